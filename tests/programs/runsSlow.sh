# Whole runs: the seed decides them, and a killed one can be played to its end.
set -euo pipefail
drive=$1/moonleaf-drive
play=$(dirname "$0")/../scenarios/play.lua
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

summary() { "$drive" --seed "$1" "$play" chapter | tail -n 1; }
first=$(summary 7)
again=$(summary 7)
other=$(summary 8)
printf '%s\n' "$first" "$again" "$other"
[[ $first == "$again" && ${first#*hash=} != "${other#*hash=}" ]]

# The log names each map as its room begins.
coproc run { exec "$drive" --data "$work" "$play" chapter 2>&1; }
pid=$run_PID
grep -m 4 mapName <&"${run[0]}"
kill -KILL "$pid"
wait "$pid" || true
"$drive" --data "$work" "$play" chapter | grep -x continued
