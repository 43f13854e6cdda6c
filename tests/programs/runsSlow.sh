# Whole runs: the seed decides them, and a killed one can be played to its end.
set -euo pipefail
drive=$1/moonleaf-drive
scenarios=$(dirname "$0")/../scenarios
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

summary() { "$drive" --seed "$1" "$scenarios/play.lua" chapter 2>/dev/null | tail -n 1; }
first=$(summary 7)
again=$(summary 7)
other=$(summary 8)
printf '%s\n' "$first" "$again" "$other"
[[ $first == "$again" && ${first#*hash=} != "${other#*hash=}" ]]

for moment in portal offer; do
  "$drive" --data "$work/$moment" "$scenarios/killed.lua" "$moment" && exit 1
  "$drive" --data "$work/$moment" "$scenarios/play.lua" chapter | grep -x continued
done
