# Whole runs: the seed decides them, and a killed one can be played to its end.
set -euo pipefail
drive=$1/moonleaf-drive
play=$(dirname "$0")/../scenarios/play.lua
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

summary() { "$drive" --seed "$1" "$play" chapter 2>/dev/null | tail -n 1; }
first=$(summary 7)
again=$(summary 7)
other=$(summary 8)
printf '%s\n' "$first" "$again" "$other"
[[ $first == "$again" && ${first#*hash=} != "${other#*hash=}" ]]

# killed_when CONDITION
killed_when() {
  cat >"$work/killed.lua" <<LUA
local frames = drive.frames
function drive.frames(count)
  frames(count)
  local battle = drive.battle()
  if battle and $1 then os.execute("kill -KILL \$PPID") end
end
package.path = "$(dirname "$play")/?.lua"
dofile("$play")
LUA
  rm -rf "$work/data"
  "$drive" --data "$work/data" "$work/killed.lua" chapter && exit 1
  "$drive" --data "$work/data" "$play" chapter | grep -x continued
}

killed_when 'battle.room == 8 and battle.isLeaving'
killed_when 'battle.room >= 6 and drive.find("LevelWakeUI")'
