#!/usr/bin/env bash
# Load runs of the game service with wrk, on loopback only, each bounded to
# a few seconds: the leaderboard read and start+end of play at 64 and 256
# connections, on SQLite and PostgreSQL, with 10k, 100k and 1M players
# seeded; and nginx serving a static file of the leaderboard reply's size,
# for the ratio.
#   bench/server/load.sh BUILD_DIR
# BRISKO_BENCH_PLAYERS="10000 100000" and BRISKO_BENCH_BACKENDS=sqlite
# narrow the runs; BRISKO_BENCH_SECONDS sets each run's length (default 5)
# and BRISKO_BENCH_CONFIG the settings file (default config/brisko.toml).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
config=${BRISKO_BENCH_CONFIG:-$repo/config/brisko.toml}
service=$build/server/brisko-service
seed=$build/bench/server/seed-players
players=${BRISKO_BENCH_PLAYERS:-10000 100000 1000000}
backends=${BRISKO_BENCH_BACKENDS:-sqlite postgres}
seconds=${BRISKO_BENCH_SECONDS:-5}
threads=$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))
export BRISKO_BENCH_DIR=$here
export BRISKO_SALT_A=$(sed -n 's/^SaltA = "\(.*\)"/\1/p' "$config")
export BRISKO_SALT_B=$(sed -n 's/^SaltB = "\(.*\)"/\1/p' "$config")

work=$(mktemp -d /tmp/brisko-bench.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "${BRISKO_PG_DATA:-}" ]; then "$repo/scripts/stop-postgres" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# wrk, bounded in time and connections; prints its RESULT line.
load() { # script connections
  wrk -t "$threads" -c "$2" -d "${seconds}s" --timeout 5s -s "$here/$1" "$url" | grep '^RESULT' | cut -d' ' -f2-
}

start_service() { # db-url
  local port; port=$(free_port)
  (cd "$work" && exec "$service" --config "$config" --db "$1" serve --listen "127.0.0.1:$port" \
    >"$work/service.out" 2>"$work/access.log") &
  service_pid=$!
  pids+=("$service_pid")
  for _ in $(seq 100); do grep -q listening "$work/service.out" 2>/dev/null && break; sleep 0.1; done
  url=http://127.0.0.1:$port
}

stop_service() { kill -TERM "$service_pid"; wait "$service_pid" || true; }

declare -A lb_rps lb_p99
# "met" or "not met": verdict condition-in-bc
verdict() { [ "$(echo "$1" | bc -l)" = 1 ] && echo met || echo "not met"; }
reply_size=0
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
    export BRISKO_TOKEN=$("$seed" --config "$config" --db "$db" --players "$n")
    printf '%-8s %8s players: seeded in %.1fs\n' "$backend" "$n" "$(echo "$(date +%s.%N) - $started" | bc)"
    start_service "$db"
    reply_size=$(curl -s -H "Authorization: $BRISKO_TOKEN" "$url/v2/play/leaderboard" | wc -c)
    for c in 64 256; do
      result=$(load leaderboard.lua "$c")
      echo "  leaderboard      c=$c  $result"
      lb_rps[$backend-$n-$c]=$(sed 's/.*rps=\([0-9]*\).*/\1/' <<<"$result")
      lb_p99[$backend-$n-$c]=$(sed 's/.*p99_ms=\([0-9.]*\).*/\1/' <<<"$result")
    done
    for c in 64 256; do
      result=$(load play.lua "$c")
      ends=$(sed 's/.*ends_per_s=\([0-9]*\).*/\1/' <<<"$result")
      echo "  start+end play   c=$c  $result  (target >= 10000 ends/s: $(verdict "$ends >= 10000"))"
    done
    stop_service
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
nginx_port=$(free_port)
cat >"$work/nginx/nginx.conf" <<NGINX
daemon off;
worker_processes auto;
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
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
nginx_pid=$!
pids+=("$nginx_pid")
sleep 0.5
url=http://127.0.0.1:$nginx_port
echo "nginx static file of $reply_size bytes"
for c in 64 256; do
  result=$(load static.lua "$c")
  echo "  static file      c=$c  $result"
  nginx_rps=$(sed 's/.*rps=\([0-9]*\).*/\1/' <<<"$result")
  for key in "${!lb_rps[@]}"; do
    [[ $key == *-$c ]] || continue
    ratio=$(echo "${lb_rps[$key]} / $nginx_rps" | bc -l)
    printf '  ratio leaderboard/nginx %-22s %.2f  (target >= 0.50: %s)\n' "$key" "$ratio" "$(verdict "$ratio >= 0.5")"
  done
done
kill -QUIT "$nginx_pid"; wait "$nginx_pid" 2>/dev/null || true

first=${players%% *}
last=${players##* }
for backend in $backends; do
  for c in 64 256; do
    a=${lb_p99[$backend-$first-$c]:-}; b=${lb_p99[$backend-$last-$c]:-}
    [ -n "$a" ] && [ -n "$b" ] &&
      printf 'leaderboard p99 %s c=%s: %s ms at %s players, %s ms at %s (x%.2f, target <= x1.50: %s)\n' \
        "$backend" "$c" "$a" "$first" "$b" "$last" "$(echo "$b / $a" | bc -l)" "$(verdict "$b <= 1.5 * $a")"
  done
done
