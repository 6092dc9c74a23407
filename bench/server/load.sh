#!/usr/bin/env bash
# Load runs of the game service with wrk, on loopback only, each bounded to
# a few seconds, on SQLite and PostgreSQL with 10k, 100k and 1M players
# seeded:
#   - the leaderboard read at 64 and 256 connections, alone and while 1,000
#     play ends a second are written beside it (each end read back at once
#     by its player, the board is kept in memory, so the read sees it);
#   - start+end of play at 64 and 256 connections, as fast as it goes;
#   - the leaderboard read with the service pinned to one core (wrk on
#     others), and a client's p99 while 2,000 idle connections are held;
#   - with the fewest players, at 64 connections (bench/server/WalletLoad):
#     the reward redeem pair (nonce and redeem), data-pack purchases, and
#     start+end of play with every end earning a draw point;
# and nginx serving a static file of the leaderboard reply's size, alone
# and pinned to one core, for the ratios.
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

# The load runs play as a few players, each with many sessions at once: the
# open-session cap is lifted for them. Every redeem gives a gift, within
# caps and a budget the runs do not reach, and every end of play scores
# enough for a draw point (a draw is open). The pinned runs use one server
# thread.
config=$work/bench.toml
sed -e 's/^max_open_sessions = .*/max_open_sessions = 10000/' \
    -e 's/^chance = .*/chance = 1/' \
    -e 's/^daily_budget_mb = .*/daily_budget_mb = 1099511627776/' \
    -e 's/^per_session = .*/per_session = 1000000/' \
    -e 's/^per_user_per_day = .*/per_user_per_day = 1000000/' \
    -e 's/^min_score = .*/min_score = 2/' \
    "$base_config" >"$config"
pinned_config=$work/pinned.toml
sed 's/^threads = .*/threads = 1/' "$config" >"$pinned_config"
export BRISKO_TOKENS_FILE=$work/tokens.txt

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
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

declare -A lb_rps lb_p99 rw_rps pinned_rps
# "met" or "not met": verdict condition-in-bc
verdict() { [ "$(echo "$1" | bc -l)" = 1 ] && echo met || echo "not met"; }
reply_size=0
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
    export BRISKO_TOKEN=$("$seed" --config "$config" --db "$db" --players "$n" --tokens "$BRISKO_TOKENS_FILE" \
      --token-players 64 "${wallet_seed[@]}")
    "$service" --config "$config" --db "$db" admin draw open --label "Bench week" >/dev/null
    printf '%-8s %8s players: seeded in %.1fs\n' "$backend" "$n" "$(echo "$(date +%s.%N) - $started" | bc)"
    started=$(date +%s.%N)
    start_service "$db"
    printf '  service started (every player loaded) in %.1fs, resident memory %s MB\n' \
      "$(echo "$(date +%s.%N) - $started" | bc)" "$(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$service_pid/status")"
    reply_size=$(curl -s -H "Authorization: $BRISKO_TOKEN" "$url/v2/play/leaderboard" | wc -c)
    # Warm-up, not counted.
    wrk -t "$threads" -c 64 -d 1s -s "$here/leaderboard.lua" "$url" >/dev/null
    for c in 64 256; do
      result=$(load leaderboard.lua "$c")
      echo "  leaderboard      c=$c  $result"
      lb_rps[$backend-$n-$c]=$(field rps "$result")
      lb_p99[$backend-$n-$c]=$(field p99_ms "$result")
    done
    # About 1,000 ends a second beside the reads: 24 connections, 10 ms
    # apart, a start and an end per play.
    for c in 64 256; do
      BRISKO_PLAY_DELAY_MS=10 load play.lua 24 2 >"$work/paced.out" &
      paced=$!
      result=$(load leaderboard.lua "$c")
      wait "$paced"
      echo "  leaderboard      c=$c  $result  with $(field ends_per_s "$(cat "$work/paced.out")") play ends/s beside"
      rw_rps[$backend-$n-$c]=$(field rps "$result")
    done
    for c in 64 256; do
      result=$(load play.lua "$c")
      ends=$(field ends_per_s "$result")
      echo "  start+end play   c=$c  $result  (draw points by the daily rule; target >= 10000 ends/s: $(verdict "$ends >= 10000"))"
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
    if [ "$n" = "$first" ]; then
      # The service on core 0 alone (one server thread), wrk elsewhere.
      start_service "$db" "$pinned_config" 0
      result=$(load leaderboard.lua 64 4 "2-$((cores - 1))")
      echo "  leaderboard      c=64  $result  (service pinned to one core)"
      pinned_rps[$backend]=$(field rps "$result")
      stop_service
    fi
  done
  if [ "$backend" = postgres ]; then "$repo/scripts/stop-postgres"; unset BRISKO_PG_DATA; fi
done

# nginx, in the foreground with its own prefix, serving a file of the
# leaderboard reply's size.
mkdir -p "$work/nginx/logs" "$work/nginx/html"
head -c "$reply_size" /dev/zero | tr '\0' 'x' >"$work/nginx/html/leaderboard.json"
# nginx's workers drop root's rights and must be able to read the file.
chmod 755 "$work" "$work/nginx" "$work/nginx/html"
chmod 644 "$work/nginx/html/leaderboard.json"
start_nginx() { # workers [cpu]
  local pin=()
  [ -n "${2:-}" ] && pin=(taskset -c "$2")
  nginx_port=$(free_port)
  cat >"$work/nginx/nginx.conf" <<NGINX
daemon off;
worker_processes $1;
error_log $work/nginx/logs/error.log;
pid $work/nginx/nginx.pid;
events { worker_connections 4096; }
http {
  access_log off;
  keepalive_requests 1000000;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  server { listen 127.0.0.1:$nginx_port; root $work/nginx/html; }
}
NGINX
  "${pin[@]}" nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
  nginx_pid=$!
  pids+=("$nginx_pid")
  sleep 0.5
  url=http://127.0.0.1:$nginx_port
}
stop_nginx() { kill -QUIT "$nginx_pid"; wait "$nginx_pid" 2>/dev/null || true; }

start_nginx auto
echo "nginx static file of $reply_size bytes"
for c in 64 256; do
  result=$(load static.lua "$c")
  echo "  static file      c=$c  $result"
  nginx_rps=$(field rps "$result")
  for key in $(printf '%s\n' "${!lb_rps[@]}" | sort); do
    [[ $key == *-$c ]] || continue
    ratio=$(echo "${lb_rps[$key]} / $nginx_rps" | bc -l)
    rw=$(echo "${rw_rps[$key]} / $nginx_rps" | bc -l)
    printf '  ratio leaderboard/nginx %-22s %.2f; with 1,000 ends/s beside %.2f  (target >= 0.50: %s)\n' \
      "$key" "$ratio" "$rw" "$(verdict "$rw >= 0.5")"
  done
done
stop_nginx

start_nginx 1 0
result=$(load static.lua 64 4 "2-$((cores - 1))")
echo "  static file      c=64  $result  (nginx pinned to one core, one worker)"
nginx_rps=$(field rps "$result")
for backend in $(printf '%s\n' "${!pinned_rps[@]}" | sort); do
  ratio=$(echo "${pinned_rps[$backend]} / $nginx_rps" | bc -l)
  printf '  ratio leaderboard/nginx, one core each, %-8s %.2f  (target >= 0.70: %s)\n' \
    "$backend" "$ratio" "$(verdict "$ratio >= 0.7")"
done
stop_nginx

for backend in $backends; do
  for c in 64 256; do
    a=${lb_p99[$backend-$first-$c]:-}; b=${lb_p99[$backend-$last-$c]:-}
    [ -n "$a" ] && [ -n "$b" ] &&
      printf 'leaderboard p99 %s c=%s: %s ms at %s players, %s ms at %s (x%.2f, target <= x1.50: %s)\n' \
        "$backend" "$c" "$a" "$first" "$b" "$last" "$(echo "$b / $a" | bc -l)" "$(verdict "$b <= 1.5 * $a")"
  done
done
