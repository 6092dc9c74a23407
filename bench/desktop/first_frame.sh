#!/usr/bin/env bash
# Time from launching the game to its first frame of the runner, saved as a
# picture: process start, settings, window and GL context, scene build, one
# frame, PNG. Software GL through SDL's offscreen driver. Best of 5 runs,
# each beside a run of a baseline build's brisko (BRISKO_BASELINE_BUILD)
# when one is given.
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
baseline=${BRISKO_BASELINE_BUILD:-}

# ms from launch to the picture written
one_run() {
  local start end
  rm -f "$work/first.png"
  start=$(date +%s%N)
  "$1/app/brisko" --scene 2 --seed 1 --data-dir "$work/data-$2" --frames 1 --screenshot "$work/first.png" >/dev/null 2>&1
  end=$(date +%s%N)
  [ -s "$work/first.png" ] || { echo "first_frame: $1 wrote no picture" >&2; exit 1; }
  echo $(((end - start) / 1000000))
}

best=""
best_old=""
for run in 1 2 3 4 5; do
  ms=$(one_run "$build" new)
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  if [ -n "$baseline" ]; then
    ms=$(one_run "$baseline" old)
    if [ -z "$best_old" ] || [ "$ms" -lt "$best_old" ]; then best_old=$ms; fi
  fi
done
line="launch to first frame (best of 5): ${best} ms"
if [ -n "$baseline" ]; then
  line+="; baseline $baseline: ${best_old} ms, ratio $(python3 -c "print(f'{$best / $best_old:.2f}')")"
fi
echo "$line"
