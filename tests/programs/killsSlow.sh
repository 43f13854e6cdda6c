# Runs of each mode, killed at random moments and started again until they end: each must resume
# where it was, and its account must hold just what the battle reported. Arguments: the build
# folder, how many kills (6 unless told), and the seed of the moments (1 unless told).
set -euo pipefail
drive=$1/moonleaf-drive
kills=${2:-6}
RANDOM=${3:-1}
scenario=$(dirname "$0")/../scenarios/restarted.lua
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
modes=(chapter elite arena)

# A moment from 0.2 s to 6 s after the launch, which takes about 0.1 s; a whole run takes 4 to 10.
moment() { printf '%d.%03d' $((RANDOM % 6)) $((RANDOM % 800 + 200)); }

killed=0
for ((run = 0; killed < kills; ++run)); do
  mode=${modes[run % ${#modes[@]}]}
  data=$work/$run
  status=137
  while ((status == 137)); do
    status=0
    # The shell would tell of each kill.
    { timeout -s KILL "$(moment)" "$drive" --data "$data" --seed $((run + 1)) "$scenario" "$mode" \
      >>"$data.output" 2>&1 || status=$?; } 2>/dev/null
    ((status != 137)) || ((++killed))
  done
  if ((status != 0)) || ! grep -qx checked "$data.output"; then
    grep -v headLine "$data.output" | tail -n 20
    trap - EXIT
    echo "the $mode run $run has failed after $killed kills; its data folder is $data"
    exit 1
  fi
  echo "$mode run $run: checked after $(ls "$data"/log_*.log | wc -l) launches"
done
echo "kills=$killed runs=$run"
