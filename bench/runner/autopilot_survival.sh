#!/usr/bin/env bash
# How long the autopilot lasts: seeds 1 to 10, five minutes of game time
# each, headless and in review mode (no revives). Prints each run's end, its
# game time and distance, then how many runs lasted the whole five minutes.
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seconds=300
full=0
for seed in $(seq 1 10); do
  report="$work/report-$seed.json"
  "$build/app/brisko" --headless --scene 2 --autoplay --review --seed "$seed" --seconds "$seconds" \
    --data-dir "$work/data-$seed" --report "$report" >/dev/null 2>&1
  python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))
print("seed %2s: %-5s after %5.1f s, distance %d" % (sys.argv[2], r["ended_by"], r["fixed_steps"] / 50, r["distance"]))
' "$report" "$seed"
  if grep -q '"ended_by": "time"' "$report"; then full=$((full + 1)); fi
done
echo "autopilot lasted the full ${seconds} s on ${full} of 10 seeds"
