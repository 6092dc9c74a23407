#!/usr/bin/env bash
# Time from starting brisko to the main menu's first interactive frame: the
# first frame in which a button of the menu that fades in has finished its
# fade and takes presses. With the embedded service, on a fresh data folder
# (a first open: the language panel), software GL through SDL's offscreen
# driver, frames paced at 60 a second as in a played window. The floor is
# the start-up's 50-step hand-over (1.0 s) plus the buttons' fade (0.5 s);
# the target is within 0.2 s of it. Best and median of 5 runs.
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}

interactive_at() {
  python3 -c '
import json, sys
for line in open(sys.argv[1]):
    entry = json.loads(line)
    if entry["scene"] == 1 and any(item["fades"] for item in entry["pressable"]):
        print(entry["t"])
        break
' "$1"
}

times=()
for run in 1 2 3 4 5; do
  rm -rf "$work/data" "$work/ui.jsonl"
  "$build/app/brisko" --data-dir "$work/data" --ui-report "$work/ui.jsonl" >"$work/game.log" 2>&1 &
  pid=$!
  at=""
  for _ in $(seq 200); do
    at=$(interactive_at "$work/ui.jsonl" 2>/dev/null || true)
    [ -n "$at" ] && break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  [ -n "$at" ] || { echo "start_to_menu: the menu never took a press" >&2; tail -5 "$work/game.log" >&2; exit 1; }
  times+=("$at")
done
printf '%s\n' "${times[@]}" | sort -n | python3 -c '
import sys
times = [float(t) for t in sys.stdin]
best, median = times[0], times[len(times) // 2]
floor, target = 1.5, 1.7
def verdict(t):
    return "met" if t <= target else "not met"
print(f"start to the menu taking presses: best {best:.3f} s ({verdict(best)}), median {median:.3f} s "
      f"({verdict(median)}); floor {floor:.1f} s (50 steps + a 0.5 s fade), target {target:.1f} s")
'
