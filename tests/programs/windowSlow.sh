# The real program in a real window: a key and a click get through to the scripts.
set -eu
[[ ${2-} == inside ]] || exec xvfb-run --auto-servernum -s "-screen 0 1280x720x24" bash "$0" "$1" inside
build=$1
data=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; cat "$data/errors"; rm -rf "$data"' EXIT

# The probe goes in as an update, around the game's own main script.
mkdir "$data/Lua"
cp "$build/content/Lua/Main.luac" "$data/Lua/GameMain.luac"
cp "$(dirname "$0")/window_probe.lua" "$data/Lua/Main.luac"
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  "$build/moonleaf" --data "$data" 2>"$data/errors" &
game=$!

# Repeats a command until the game has logged a text.
repeat_until() {
  for _ in {1..600}; do
    grep -qs "$1" "$data"/log_*.log && return
    kill -0 "$game"
    "${@:2}" || true
    sleep 0.2
  done
  echo "The game never logged: $1"
  return 1
}

repeat_until "probe: started" true
window=$(xdotool search --name '^Moonleaf$')
xdotool windowfocus "$window"
repeat_until "probe: key" xdotool key space
repeat_until "probe: click" xdotool mousemove --window "$window" 60 60 click 1
wait "$game"
if grep -q '^error' "$data/errors"; then exit 1; fi
