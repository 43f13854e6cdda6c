# What the game and the driver say, and how they end, when things go wrong.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# expect STATUS PATTERN COMMAND...
expect() {
  output=$("${@:3}" 2>&1)
  [[ $? == "$1" && $output =~ $2 ]] && return
  printf 'Expected status %s and /%s/ from: %s\n%s\n' "$1" "$2" "${*:3}" "$output"
  status=1
}

game() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    timeout 60 "$build/moonleaf" --data "$work/data" "$@"
}

# scenario SOURCE [ARGUMENT...]
scenario() {
  echo "$1" >"$work/scenario.lua"
  "$build/moonleaf-drive" "$work/scenario.lua" "${@:2}"
}

line=$'[^\n]*'
expect 0 "^Moonleaf [0-9.]+$" game --version
expect 0 "--platform" game --help
expect 1 "^moonleaf: $line--sped$line$" game --sped
expect 1 "^moonleaf: --platform$line$" game --platform toaster
expect 1 "^moonleaf: --size$line$" game --size 10x
expect 1 "^moonleaf: ${line}nothing$line$" game --set nothing=1
expect 1 "^moonleaf: --config$line$" game --config "$work/absent"
expect 1 "^moonleaf: There is no packed content$line$" game --content "$work/absent"
expect 1 "^moonleaf: ${line}no display$" game

summary="frames=[0-9]+ errors"
expect 0 "^a.b.*$summary=0 hash=[0-9a-f]+$" scenario 'print(arg[1], arg[2])' a b
expect 1 "scenario.lua:1: broken.*$summary=0" scenario 'drive.frames(2) error("broken")'
expect 1 "$summary=1" scenario 'Log.Error("surprise")'
expect 0 "$summary=0" scenario 'drive.expectErrors("sur%a+") Log.Error("surprise")'
expect 1 "still waiting after 3 frames" scenario 'drive.wait(function() end, 3)'
expect 1 "there is no Nothing" scenario 'drive.click("Nothing")'
cover='local sheet = SceneObject.Create(name) sheet:AddComponent("Canvas") sheet:AddComponent("Image")'
expect 1 "Lower is covered by Upper" scenario \
  "for _, name in ipairs({'Lower', 'Upper'}) do $cover end drive.click('Lower')"
expect 1 "^moonleaf-drive: ${line}scenario.lua:1$line" scenario 'not lua at all'

echo 'return "from a module"' >"$work/shared.lua"
expect 0 "^from a module" scenario 'print((require("shared")))'

printf '# A comment\nIsLogAbInfo = maybe\n' >"$work/config"
expect 1 "IsLogAbInfo must be true or false" scenario '' --config "$work/config"

dice='drive.ready() Store.SetInt("roll", math.random(1e6))'
expect 0 "$(scenario "$dice" --seed 7 | tail -n 1)" scenario "$dice" --seed 7
[[ $(scenario "$dice" --seed 7) != "$(scenario "$dice" --seed 8)" ]] || status=1
exit $status
