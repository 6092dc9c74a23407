#!/usr/bin/env bash
# The service's headline figures, under a load that plays as players do
# (bench/server/PlayLoad.cpp: 100,000 seeded players, each logging in once
# and playing a few sessions with realistic scores, reading back its own
# best now and then; a read that misses its own end fails the run), with
# the open-session cap at its real setting. On each back end, on a fresh
# database for each figure and again on one holding a day of play:
#   - durable play ends at 64 connections, as fast as they go, repeated
#     (the last against the first tells whether the rate falls with use);
#   - the leaderboard (wrk, 64 connections) with 1,000 play ends a second
#     beside, against nginx serving a file of the reply's size;
#   - the same with the service and nginx each pinned to one core (one
#     server thread, one worker), the load on the other cores.
# nginx runs alternate with the service's in every repetition, so each
# ratio compares runs seconds apart; each repetition's ratio is printed,
# then the min, median and max.
#   bench/server/service-figures.sh BUILD_DIR
# BRISKO_BENCH_BACKENDS=sqlite narrows the runs, BRISKO_BENCH_SECONDS sets
# each run's length (default 5), BRISKO_BENCH_REPEATS the repetitions
# (default 3), BRISKO_BENCH_CONFIG the settings file.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
base_config=${BRISKO_BENCH_CONFIG:-$repo/config/brisko.toml}
service=${BRISKO_BENCH_SERVICE:-$build/server/brisko-service}
seed=$build/bench/server/seed-players
play=$build/bench/server/play-load
backends=${BRISKO_BENCH_BACKENDS:-sqlite postgres}
seconds=${BRISKO_BENCH_SECONDS:-5}
repeats=${BRISKO_BENCH_REPEATS:-3}
players=100000
day_of_play=1000000
cores=$(nproc)
threads=$(( cores / 2 > 0 ? cores / 2 : 1 ))
export BRISKO_BENCH_DIR=$here

work=$(mktemp -d /tmp/brisko-figures.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "${BRISKO_PG_DATA:-}" ]; then "$repo/scripts/stop-postgres" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The runs end each session at once, where a player's run lasts minutes:
# the slack lets a score through as that minute of play would. A draw is
# open, so ends earn draw points by the daily rule. The pinned service has
# one server thread.
config=$work/figures.toml
sed -e 's/^score_slack = .*/score_slack = 1000000/' "$base_config" >"$config"
pinned_config=$work/pinned.toml
sed 's/^threads = .*/threads = 1/' "$config" >"$pinned_config"
tokens=$work/players.txt

. "$here/bench-lib.sh"
field() { sed "s/.*$1=\([0-9.]*\).*/\1/" <<<"$2"; }
# "min–median–max" of numbers on stdin.
spread() {
  local v
  mapfile -t v < <(sort -g)
  printf '%s–%s–%s' "${v[0]}" "${v[$(( (${#v[@]} - 1) / 2 ))]}" "${v[-1]}"
}
verdict() { [ "$(echo "$1" | bc -l)" = 1 ] && echo met || echo "not met"; }

# A fresh database: 100,000 players with tokens, a day of play or none,
# a draw open. Sets db.
fresh_db() { # backend name day-of-play
  if [ "$1" = sqlite ]; then
    db="sqlite:$work/$2.db"
  else
    psql -q "$BRISKO_TEST_PG" -c "CREATE SCHEMA $2" >/dev/null
    db="$BRISKO_TEST_PG?options=-csearch_path%3D$2"
  fi
  export BRISKO_TOKEN=$("$seed" --config "$config" --db "$db" --players "$players" --player-tokens "$tokens" \
    --day-of-play "$3")
  "$service" --config "$config" --db "$db" admin draw open --label "Bench week" >/dev/null
}

start_service() { # config [cpu]
  local pin=()
  service_port=$(free_port)
  [ -n "${2:-}" ] && pin=(taskset -c "$2")
  (cd "$work" && exec "${pin[@]}" "$service" --config "$1" --db "$db" serve --listen "127.0.0.1:$service_port" \
    >"$work/service.out" 2>"$work/access.log") &
  service_pid=$!
  pids+=("$service_pid")
  for _ in $(seq 600); do grep -q listening "$work/service.out" 2>/dev/null && break; sleep 0.1; done
  sleep 1  # the open draw is looked up once a second
}
stop_service() { kill -TERM "$service_pid"; wait "$service_pid" || true; rm -f "$work/service.out"; }

mkdir -p "$work/nginx/logs" "$work/nginx/html"
chmod 755 "$work" "$work/nginx" "$work/nginx/html"
start_nginx() { # workers [cpu]
  local pin=()
  [ -n "${2:-}" ] && pin=(taskset -c "$2")
  nginx_port=$(free_port)
  write_nginx_conf "$work/nginx" "$nginx_port" $1
  "${pin[@]}" nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
  nginx_pid=$!
  pids+=("$nginx_pid")
  sleep 0.5
}
stop_nginx() { kill -QUIT "$nginx_pid"; wait "$nginx_pid" 2>/dev/null || true; }

# wrk on a URL; its RESULT line.  wrk_run URL SCRIPT WRK_THREADS [CPU_LIST]
wrk_run() {
  local pin=()
  [ -n "${4:-}" ] && pin=(taskset -c "$4")
  "${pin[@]}" wrk -t "$3" -c 64 -d "${seconds}s" --timeout 5s -s "$here/$2" "$1" | grep '^RESULT' | cut -d' ' -f2-
}
# The play load; its RESULT line (a read that missed its own end fails).
play_run() { # connections ends-per-second [cpu-list]
  local pin=()
  [ -n "${3:-}" ] && pin=(taskset -c "$3")
  "${pin[@]}" "$play" --config "$config" --port "$service_port" --tokens "$tokens" --connections "$1" \
    --seconds "$seconds" --ends-per-second "$2" --seed "$RANDOM" | grep '^RESULT' | cut -d' ' -f2-
}

# The static file for nginx, of the leaderboard reply's size.
board_file() {
  head -c "$(curl -s -H "Authorization: $BRISKO_TOKEN" "http://127.0.0.1:$service_port/v2/play/leaderboard" | wc -c)" \
    /dev/zero | tr '\0' 'x' >"$work/nginx/html/leaderboard.json"
  chmod 644 "$work/nginx/html/leaderboard.json"
}

summary=()
# The leaderboard and nginx's static page in turn, each repetition with
# 1,000 play ends a second beside the board's run; prints each repetition
# and leaves its ratios in `ratios`.  board_against_nginx WHAT WRK_THREADS [CPU_LIST]
board_against_nginx() {
  ratios=()
  local r static beside board ratio
  for r in $(seq "$repeats"); do
    static=$(wrk_run "http://127.0.0.1:$nginx_port" static.lua "$2" ${3:+"$3"})
    play_run 16 1000 ${3:+"$3"} >"$work/beside.out" &
    beside=$!
    board=$(wrk_run "http://127.0.0.1:$service_port" leaderboard.lua "$2" ${3:+"$3"})
    wait "$beside" || { echo "the play load beside the reads failed: $(cat "$work/beside.out")"; exit 1; }
    ratio=$(echo "$(field rps "$board") / $(field rps "$static")" | bc -l)
    ratios+=("$(printf '%.2f' "$ratio")")
    printf '%s  %s  repetition %s  %s  nginx %s  with %s ends/s beside  ratio %.2f\n' "$label" "$1" "$r" \
      "$(field rps "$board")" "$(field rps "$static")" "$(field ends_per_s "$(cat "$work/beside.out")")" "$ratio"
  done
}

for backend in $backends; do
  if [ "$backend" = postgres ]; then
    eval "$(BRISKO_PG_DURABLE=1 "$repo/scripts/start-postgres")"
  fi
  for state in fresh day; do
    sessions=0
    [ "$state" = day ] && sessions=$day_of_play
    label="$backend, $([ "$state" = day ] && echo "after a day of play" || echo "fresh database")"

    # Durable play ends as fast as they go.
    fresh_db "$backend" "ends_$state" "$sessions"
    start_service "$config"
    rates=()
    p99s=()
    for r in $(seq "$repeats"); do
      result=$(play_run 64 0)
      echo "$label  play ends  c=64  repetition $r  $result"
      rates+=("$(field ends_per_s "$result")")
      p99s+=("$(field end_p99_ms "$result")")
    done
    stop_service
    first=${rates[0]}
    last=${rates[-1]}
    low=$(printf '%s\n' "${rates[@]}" | sort -g | head -1)
    worst=$(printf '%s\n' "${p99s[@]}" | sort -g | tail -1)
    summary+=("$(printf '%-40s durable ends/s %s, end p99 up to %s ms, last/first %.2f  (>= 10000, <= 20 ms, >= 0.90: %s)' \
      "$label" "$(printf '%s\n' "${rates[@]}" | spread)" "$worst" "$(echo "$last / $first" | bc -l)" \
      "$(verdict "$low >= 10000 && $worst <= 20 && $last >= 0.9 * $first")")")

    # The leaderboard with 1,000 ends a second beside, against nginx.
    fresh_db "$backend" "board_$state" "$sessions"
    start_service "$config"
    board_file
    start_nginx auto
    board_against_nginx "leaderboard c=64" "$threads"
    stop_nginx
    stop_service
    summary+=("$(printf '%-40s leaderboard/nginx, 1,000 ends/s beside %s' "$label" "$(printf '%s\n' "${ratios[@]}" | spread)")")

    # The same, the service and nginx each on core 0 alone.
    fresh_db "$backend" "pinned_$state" "$sessions"
    start_service "$pinned_config" 0
    start_nginx 1 0
    board_against_nginx "one core each" 4 "2-$((cores - 1))"
    stop_nginx
    stop_service
    low=$(printf '%s\n' "${ratios[@]}" | sort -g | head -1)
    summary+=("$(printf '%-40s leaderboard/nginx, one core each, 1,000 ends/s beside %s  (>= 0.70: %s)' \
      "$label" "$(printf '%s\n' "${ratios[@]}" | spread)" "$(verdict "$low >= 0.7")")")
  done
  if [ "$backend" = postgres ]; then "$repo/scripts/stop-postgres"; unset BRISKO_PG_DATA; fi
done

echo "service figures, min–median–max of $repeats repetitions, machine load $(cut -d' ' -f1-3 /proc/loadavg):"
printf '  %s\n' "${summary[@]}"
