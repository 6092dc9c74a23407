#!/usr/bin/env bash
# Load runs of the game service, on loopback only, each bounded to a few
# seconds, on SQLite and PostgreSQL with 10k, 100k and 1M players seeded:
#   - the leaderboard read (wrk) at 64 and 256 connections, alone and while
#     1,000 play ends a second are written beside it by players playing
#     (bench/server/PlayLoad.cpp: each end a player reads back is checked);
#   - play as players play, at 64 and 256 connections, as fast as it goes;
#   - a client's p99 while 2,000 idle connections are held;
#   - with the fewest players, at 64 connections (bench/server/WalletLoad):
#     the reward redeem pair (nonce and redeem), data-pack purchases, and
#     start+end of play with every end earning a draw point.
# The ratios to nginx, measured alternately with the service, and the
# durable play ends over repetitions are service-figures.sh's.
#   bench/server/load.sh BUILD_DIR
# BRISKO_BENCH_PLAYERS="10000 100000" and BRISKO_BENCH_BACKENDS=sqlite
# narrow the runs; BRISKO_BENCH_SECONDS sets each run's length (default 5)
# and BRISKO_BENCH_CONFIG the settings file (default config/brisko.toml);
# BRISKO_BENCH_SERVICE names another brisko-service binary (to compare two).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
base_config=${BRISKO_BENCH_CONFIG:-$repo/config/brisko.toml}
service=${BRISKO_BENCH_SERVICE:-$build/server/brisko-service}
seed=$build/bench/server/seed-players
wallet=$build/bench/server/wallet-load
play=$build/bench/server/play-load
players=${BRISKO_BENCH_PLAYERS:-10000 100000 1000000}
backends=${BRISKO_BENCH_BACKENDS:-sqlite postgres}
seconds=${BRISKO_BENCH_SECONDS:-5}
cores=$(nproc)
threads=$(( cores / 2 > 0 ? cores / 2 : 1 ))
export BRISKO_BENCH_DIR=$here
export BRISKO_SALT_A=$(sed -n 's/^SaltA = "\(.*\)"/\1/p' "$base_config")
export BRISKO_SALT_B=$(sed -n 's/^SaltB = "\(.*\)"/\1/p' "$base_config")

work=$(mktemp -d /tmp/brisko-bench.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "${BRISKO_PG_DATA:-}" ]; then "$repo/scripts/stop-postgres" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Every redeem gives a gift, within caps and a budget the runs do not
# reach, and every end of the wallet's runs scores enough for a draw point
# (a draw is open). The play runs end each session at once, where a run
# lasts minutes: the slack lets a score through as that minute would.
config=$work/bench.toml
sed -e 's/^score_slack = .*/score_slack = 1000000/' \
    -e 's/^chance = .*/chance = 1/' \
    -e 's/^daily_budget_mb = .*/daily_budget_mb = 1099511627776/' \
    -e 's/^per_session = .*/per_session = 1000000/' \
    -e 's/^per_user_per_day = .*/per_user_per_day = 1000000/' \
    -e 's/^min_score = .*/min_score = 2/' \
    "$base_config" >"$config"
tokens=$work/players.txt

. "$here/bench-lib.sh"
field() { sed "s/.*$1=\([0-9.]*\).*/\1/" <<<"$2"; }

# wrk, bounded in time and connections; prints its RESULT line.
#   load SCRIPT CONNECTIONS [WRK_THREADS [CPU_LIST]]
load() {
  local pin=()
  [ -n "${4:-}" ] && pin=(taskset -c "$4")
  "${pin[@]}" wrk -t "${3:-$threads}" -c "$2" -d "${seconds}s" --timeout 5s -s "$here/$1" "$url" |
    grep '^RESULT' | cut -d' ' -f2-
}

start_service() { # db-url [config [cpu]]
  local port pin=()
  port=$(free_port)
  [ -n "${3:-}" ] && pin=(taskset -c "$3")
  (cd "$work" && exec "${pin[@]}" "$service" --config "${2:-$config}" --db "$1" serve --listen "127.0.0.1:$port" \
    >"$work/service.out" 2>"$work/access.log") &
  service_pid=$!
  pids+=("$service_pid")
  for _ in $(seq 300); do grep -q listening "$work/service.out" 2>/dev/null && break; sleep 0.1; done
  url=http://127.0.0.1:$port
  service_port=$port
}

stop_service() { kill -TERM "$service_pid"; wait "$service_pid" || true; rm -f "$work/service.out"; }

# Players playing (bench/server/PlayLoad.cpp); its RESULT line.
play_load() { # connections ends-per-second
  "$play" --config "$config" --port "$service_port" --tokens "$tokens" --connections "$1" --seconds "$seconds" \
    --ends-per-second "$2" | grep '^RESULT' | cut -d' ' -f2-
}

declare -A lb_p99
# "met" or "not met": verdict condition-in-bc
verdict() { [ "$(echo "$1" | bc -l)" = 1 ] && echo met || echo "not met"; }
first=${players%% *}
last=${players##* }
for backend in $backends; do
  if [ "$backend" = postgres ]; then
    eval "$(BRISKO_PG_DURABLE=1 "$repo/scripts/start-postgres")"
  fi
  for n in $players; do
    if [ "$backend" = sqlite ]; then
      db="sqlite:$work/bench-$n.db"
    else
      schema="bench_$n"
      psql -q "$BRISKO_TEST_PG" -c "CREATE SCHEMA $schema" >/dev/null
      db="$BRISKO_TEST_PG?options=-csearch_path%3D$schema"
    fi
    started=$(date +%s.%N)
    wallet_seed=()
    [ "$n" = "$first" ] && wallet_seed=(--wallet-tokens "$work/wallet-tokens.txt" --wallet-players 150000)
    export BRISKO_TOKEN=$("$seed" --config "$config" --db "$db" --players "$n" --player-tokens "$tokens" \
      "${wallet_seed[@]}")
    "$service" --config "$config" --db "$db" admin draw open --label "Bench week" >/dev/null
    printf '%-8s %8s players: seeded in %.1fs\n' "$backend" "$n" "$(echo "$(date +%s.%N) - $started" | bc)"
    started=$(date +%s.%N)
    start_service "$db"
    printf '  service started (every player loaded) in %.1fs, resident memory %s MB\n' \
      "$(echo "$(date +%s.%N) - $started" | bc)" "$(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$service_pid/status")"
    # Warm-up, not counted.
    wrk -t "$threads" -c 64 -d 1s -s "$here/leaderboard.lua" "$url" >/dev/null
    for c in 64 256; do
      result=$(load leaderboard.lua "$c")
      echo "  leaderboard      c=$c  $result"
      lb_p99[$backend-$n-$c]=$(field p99_ms "$result")
    done
    # 1,000 ends a second beside the reads, by players playing.
    for c in 64 256; do
      play_load 16 1000 >"$work/paced.out" &
      paced=$!
      result=$(load leaderboard.lua "$c")
      wait "$paced" || { echo "the play load beside the reads failed: $(cat "$work/paced.out")"; exit 1; }
      echo "  leaderboard      c=$c  $result  with $(field ends_per_s "$(cat "$work/paced.out")") play ends/s beside"
    done
    for c in 64 256; do
      result=$(play_load "$c" 0)
      ends=$(field ends_per_s "$result")
      echo "  play as players  c=$c  $result  (target >= 10000 ends/s: $(verdict "$ends >= 10000"))"
    done
    if [ "$n" = "$first" ]; then
      wallet_load() { # mode
        "$wallet" --config "$config" --port "$service_port" --tokens "$work/wallet-tokens.txt" --mode "$1" \
          --connections 64 --seconds "$seconds" | grep '^RESULT' | cut -d' ' -f2- | sed 's/  \[.*//'
      }
      echo "  redeem pair      c=64  $(wallet_load redeem)  (units: nonce and redeem)"
      echo "  data-pack buy    c=64  $(wallet_load datapack)"
      # Each play by a player of its own (a first best score each time),
      # scoring one below a draw point, then enough for one.
      echo "  start+end play   c=64  $(wallet_load fresh)  (each play a new player, no draw point)"
      result=$(wallet_load earn)
      ends=$(field units_per_s "$result")
      echo "  start+end play   c=64  $result  (each play a new player, every end earns a draw point; target >= 10000 ends/s: $(verdict "$ends >= 10000"))"
    fi
    if [ "$n" = "$first" ]; then
      # A client's p99 with 2,000 idle connections held open, against without.
      result=$(load leaderboard.lua 16 4)
      echo "  leaderboard      c=16  $result  (no idle connections)"
      python3 "$here/hold_idle.py" "$service_port" 2000 >"$work/idle.out" &
      holder=$!
      pids+=("$holder")
      for _ in $(seq 100); do grep -q holding "$work/idle.out" 2>/dev/null && break; sleep 0.1; done
      result=$(load leaderboard.lua 16 4)
      echo "  leaderboard      c=16  $result  ($(cat "$work/idle.out") idle connections)"
      kill -TERM "$holder"; wait "$holder" 2>/dev/null || true
    fi
    stop_service
  done
  if [ "$backend" = postgres ]; then "$repo/scripts/stop-postgres"; unset BRISKO_PG_DATA; fi
done

for backend in $backends; do
  for c in 64 256; do
    a=${lb_p99[$backend-$first-$c]:-}; b=${lb_p99[$backend-$last-$c]:-}
    [ -n "$a" ] && [ -n "$b" ] &&
      printf 'leaderboard p99 %s c=%s: %s ms at %s players, %s ms at %s (x%.2f, target <= x1.50: %s)\n' \
        "$backend" "$c" "$a" "$first" "$b" "$last" "$(echo "$b / $a" | bc -l)" "$(verdict "$b <= 1.5 * $a")"
  done
done
