#!/usr/bin/env bash
# What a play costs the service against a leaderboard read, in the CPU time
# the service process spent (user and system, from /proc), on SQLite with
# 100,000 seeded players:
#   - play as players do (bench/server/PlayLoad.cpp) at 64 connections,
#     paced to 2,000 ends a second: CPU per start+end, with the reads the
#     players make around them, and the commits and thread switches
#     behind it;
#   - the leaderboard under wrk at 64 connections: CPU per read;
#   - the leaderboard with the service (one server thread) and nginx each
#     pinned to core 0, 1,000 ends a second beside: leaderboard ÷ nginx.
# With BRISKO_BASELINE_BUILD, that build's service takes its turn after
# this one's in every repetition, each on a fresh copy of one seeded
# database, so the two compare runs seconds apart.
#   bench/server/play-cost.sh BUILD_DIR
# BRISKO_BENCH_SECONDS sets each run's length (default 5),
# BRISKO_BENCH_REPEATS the repetitions (default 3).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
services=("$build/server/brisko-service")
names=(this)
# Each service reads the settings of its own source tree: an older build
# does not know the newer settings.
sources=("$repo")
if [ -n "${BRISKO_BASELINE_BUILD:-}" ]; then
  services+=("$(cd "$BRISKO_BASELINE_BUILD" && pwd)/server/brisko-service")
  names+=(baseline)
  sources+=("$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$BRISKO_BASELINE_BUILD/CMakeCache.txt")")
fi
seed=$build/bench/server/seed-players
play=$build/bench/server/play-load
seconds=${BRISKO_BENCH_SECONDS:-5}
repeats=${BRISKO_BENCH_REPEATS:-3}
players=100000
paced_ends=2000
cores=$(nproc)
ticks=$(getconf CLK_TCK)
export BRISKO_BENCH_DIR=$here

work=$(mktemp -d /tmp/brisko-cost.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Sessions end at once here, where a run lasts minutes: the slack lets the
# score through as that minute would. A draw is open.
configs=()
pinned_configs=()
for i in "${!services[@]}"; do
  configs+=("$work/cost-$i.toml")
  pinned_configs+=("$work/pinned-$i.toml")
  sed -e 's/^score_slack = .*/score_slack = 1000000/' -e 's/^listen = ""$/listen = "127.0.0.1:0"/' \
    "${sources[$i]}/config/brisko.toml" >"${configs[$i]}"
  sed 's/^threads = .*/threads = 1/' "${configs[$i]}" >"${pinned_configs[$i]}"
done
config=${configs[0]}
tokens=$work/players.txt
export BRISKO_TOKEN=$("$seed" --config "$config" --db "sqlite:$work/seeded.db" --players "$players" \
  --player-tokens "$tokens")
"${services[0]}" --config "$config" --db "sqlite:$work/seeded.db" admin draw open --label "Bench week" >/dev/null

. "$here/bench-lib.sh"
field() { sed "s/.*$1=\([0-9.]*\).*/\1/" <<<"$2"; }
# User and system ticks: the stat fields after the command's closing bracket.
cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat")
  read -r -a f <<<"${stat##*) }"
  echo $((f[11] + f[12]))
}
# sum_of PREFIX: the sum of the last field of the lines of standard input
# that start with PREFIX.
sum_of() {
  python3 -c 'import sys; print(int(sum(float(l.split()[-1]) for l in sys.stdin if l.startswith(sys.argv[1]))))' "$1"
}
# Transactions the writers committed, from the metrics page.
commits() {
  local port
  port=$(sed -n 's/.*metrics on port \([0-9]*\).*/\1/p' "$work/service.out")
  curl -s "http://127.0.0.1:$port/metrics" | sum_of brisko_write_commit_seconds_count
}
# Times any of the process's threads went to sleep or was preempted: the
# wake-ups a call costs.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | sed 's/^nonvoluntary_//; s/^voluntary_//' | sum_of ctxt_switches; }
spread() {
  local v
  mapfile -t v < <(sort -g)
  printf '%s–%s–%s' "${v[0]}" "${v[$(( (${#v[@]} - 1) / 2 ))]}" "${v[-1]}"
}

start_service() { # binary config [cpu]
  local pin=()
  rm -f "$work"/run.db*
  cp "$work/seeded.db" "$work/run.db"
  service_port=$(free_port)
  [ -n "${3:-}" ] && pin=(taskset -c "$3")
  (cd "$work" && exec "${pin[@]}" "$1" --config "$2" --db "sqlite:$work/run.db" serve \
    --listen "127.0.0.1:$service_port" >"$work/service.out" 2>/dev/null) &
  service_pid=$!
  pids+=("$service_pid")
  for _ in $(seq 600); do grep -q listening "$work/service.out" 2>/dev/null && break; sleep 0.1; done
  sleep 1  # the open draw is looked up once a second
}
stop_service() { kill -TERM "$service_pid"; wait "$service_pid" || true; rm -f "$work/service.out"; }

play_run() { # connections ends-per-second [cpu-list]
  local pin=()
  [ -n "${3:-}" ] && pin=(taskset -c "$3")
  "${pin[@]}" "$play" --config "$config" --port "$service_port" --tokens "$tokens" --connections "$1" \
    --seconds "$seconds" --ends-per-second "$2" --seed "$RANDOM" | grep '^RESULT' | cut -d' ' -f2-
}
wrk_run() { # url script threads [cpu-list]
  local pin=()
  [ -n "${4:-}" ] && pin=(taskset -c "$4")
  "${pin[@]}" wrk -t "$3" -c 64 -d "${seconds}s" --timeout 5s -s "$here/$2" "$1" | grep '^RESULT' | cut -d' ' -f2-
}

mkdir -p "$work/nginx/logs" "$work/nginx/html"
chmod 755 "$work" "$work/nginx" "$work/nginx/html"
nginx_port=$(free_port)
write_nginx_conf "$work/nginx" "$nginx_port" 1
# nginx's file is the size of the leaderboard reply.
start_service "${services[0]}" "$config"
head -c "$(curl -s -H "Authorization: $BRISKO_TOKEN" "http://127.0.0.1:$service_port/v2/play/leaderboard" | wc -c)" \
  /dev/zero | tr '\0' 'x' >"$work/nginx/html/leaderboard.json"
chmod 644 "$work/nginx/html/leaderboard.json"
stop_service
taskset -c 0 nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
pids+=("$!")
sleep 0.5

declare -A per_end switches_of commits_of per_read ratio_of one_core
load="2-$((cores - 1))"
for r in $(seq "$repeats"); do
  for i in "${!services[@]}"; do
    name=${names[$i]}
    start_service "${services[$i]}" "${configs[$i]}"
    before=$(cpu_ticks "$service_pid")
    slept=$(switches "$service_pid")
    committed=$(commits)
    played=$(play_run 64 "$paced_ends")
    ends=$(echo "$(field ends_per_s "$played") * $seconds" | bc -l)
    end_us=$(echo "($(cpu_ticks "$service_pid") - $before) * 1000000 / $ticks / $ends" | bc -l)
    end_switches=$(echo "($(switches "$service_pid") - $slept) / $ends" | bc -l)
    end_commits=$(echo "($(commits) - $committed) / $ends" | bc -l)
    before=$(cpu_ticks "$service_pid")
    read=$(wrk_run "http://127.0.0.1:$service_port" leaderboard.lua "$((cores / 2))")
    read_us=$(echo "($(cpu_ticks "$service_pid") - $before) * 1000000 / $ticks / ($(field rps "$read") * $seconds)" | bc -l)
    stop_service

    start_service "${services[$i]}" "${pinned_configs[$i]}" 0
    static=$(wrk_run "http://127.0.0.1:$nginx_port" static.lua 4 "$load")
    play_run 16 1000 "$load" >"$work/beside.out" &
    beside=$!
    board=$(wrk_run "http://127.0.0.1:$service_port" leaderboard.lua 4 "$load")
    wait "$beside" || { echo "the play load beside the reads failed: $(cat "$work/beside.out")"; exit 1; }
    stop_service
    pinned=$(echo "$(field rps "$board") / $(field rps "$static")" | bc -l)

    printf '%-8s repetition %s  play %s ends/s, %.0f us, %.2f commits and %.1f switches a start+end  board %s rps, %.1f us a read  ratio %.1f  one core: %s / nginx %s = %.2f\n' \
      "$name" "$r" "$(field ends_per_s "$played")" "$end_us" "$end_commits" "$end_switches" "$(field rps "$read")" "$read_us" \
      "$(echo "$end_us / $read_us" | bc -l)" "$(field rps "$board")" "$(field rps "$static")" "$pinned"
    per_end[$name]+="$end_us "
    switches_of[$name]+="$end_switches "
    commits_of[$name]+="$end_commits "
    per_read[$name]+="$read_us "
    ratio_of[$name]+="$(echo "$end_us / $read_us" | bc -l) "
    one_core[$name]+="$pinned "
  done
done

list() { tr ' ' '\n' <<<"$1" | grep . | xargs printf '%.2f\n' | spread; }
echo "play cost, min–median–max of $repeats repetitions, machine load $(cut -d' ' -f1-3 /proc/loadavg):"
for name in "${names[@]}"; do
  printf '  %-8s CPU us a start+end %s (%s commits, %s thread switches), a read %s, start+end ÷ read %s (<= 2), one core leaderboard ÷ nginx %s (>= 0.70)\n' \
    "$name" "$(list "${per_end[$name]}")" "$(list "${commits_of[$name]}")" "$(list "${switches_of[$name]}")" "$(list "${per_read[$name]}")" "$(list "${ratio_of[$name]}")" \
    "$(list "${one_core[$name]}")"
done
