#!/usr/bin/env bash
# Time from starting brisko (its exec, so the dynamic loader counts) to the
# main menu's first interactive frame: the first frame in which a button of
# the menu that fades in has finished its fade and takes presses. With the
# embedded service, on a fresh data folder (a first open: the language
# panel), software GL through SDL's offscreen driver, frames paced at 60 a
# second as in a played window. The floor is the start-up's 50-step
# hand-over (1.0 s) plus the buttons' fade (0.5 s); the target is within
# 0.2 s of it. Best and median of 5 runs, each beside a run of a baseline
# build's brisko (BRISKO_BASELINE_BUILD) when one is given. A brisko whose UI
# report has no wall clock is timed from main() plus its `--help` time.
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}

baseline=${BRISKO_BASELINE_BUILD:-}

# Seconds from the exec (wall clock in ms, given) to the first interactive
# menu frame; with no wall clock in the report, from main() plus `pre_main`.
interactive_at() {
  python3 -c '
import json, sys
for line in open(sys.argv[1]):
    entry = json.loads(line)
    if entry["scene"] == 1 and any(item["fades"] for item in entry["pressable"]):
        if "wall_ms" in entry:
            print((entry["wall_ms"] - int(sys.argv[2])) / 1000)
        else:
            print(entry["t"] + float(sys.argv[3]))
        break
' "$1" "$2" "$3"
}

# exec to exit of `brisko --help`, in seconds: what a launch pays before main()
pre_main() {
  local start end
  start=$(date +%s%N)
  "$1/app/brisko" --help >/dev/null
  end=$(date +%s%N)
  python3 -c "print(($end - $start) / 1e9)"
}

one_run() {
  local brisko_build=$1 pre=$2 launched at
  rm -rf "$work/data" "$work/ui.jsonl"
  launched=$(($(date +%s%N) / 1000000))
  "$brisko_build/app/brisko" --data-dir "$work/data" --ui-report "$work/ui.jsonl" >"$work/game.log" 2>&1 &
  pid=$!
  at=""
  for _ in $(seq 200); do
    at=$(interactive_at "$work/ui.jsonl" "$launched" "$pre" 2>/dev/null || true)
    [ -n "$at" ] && break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  [ -n "$at" ] || { echo "start_to_menu: the menu never took a press" >&2; tail -5 "$work/game.log" >&2; exit 1; }
  echo "$at"
}

pre_new=$(pre_main "$build")
pre_old=""
[ -n "$baseline" ] && pre_old=$(pre_main "$baseline")
times=()
old=()
for run in 1 2 3 4 5; do
  times+=("$(one_run "$build" "$pre_new")")
  if [ -n "$baseline" ]; then old+=("$(one_run "$baseline" "$pre_old")"); fi
done
python3 - "$baseline" "${times[*]}" "${old[*]:-}" <<'PY'
import statistics, sys
baseline = sys.argv[1]
times = sorted(float(t) for t in sys.argv[2].split())
old = sorted(float(t) for t in sys.argv[3].split())
best, median = times[0], statistics.median(times)
floor, target = 1.5, 1.7
def verdict(t):
    return "met" if t <= target else "not met"
line = (f"start (exec) to the menu taking presses: best {best:.3f} s ({verdict(best)}), median {median:.3f} s "
        f"({verdict(median)}); floor {floor:.1f} s (50 steps + a 0.5 s fade), target {target:.1f} s")
if old:
    line += f"; baseline {baseline}: best {old[0]:.3f} s, median {statistics.median(old):.3f} s, ratio {median / statistics.median(old):.2f}"
print(line)
PY
