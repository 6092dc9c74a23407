#!/usr/bin/env bash
# The service scaled out: one, two and three brisko-service nodes on one
# PostgreSQL (fsync on) behind nginx (scripts/cluster), on loopback. Through
# nginx at 64 connections, BRISKO_BENCH_SECONDS (default 5) a run: the
# leaderboard read with wrk, start+end of play as 10,000 players play
# (play-load, without its read-backs: a read through another node sees an
# end only after the change feed's delay), and start+end of play with each
# play by another of 20,000 players (wallet-load). The node counts take
# turns within each of BRISKO_BENCH_ROUNDS rounds (default 3), so a ratio
# compares runs a few seconds apart on a machine whose load moves.
#   bench/server/nodes.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
seconds=${BRISKO_BENCH_SECONDS:-5}
rounds=${BRISKO_BENCH_ROUNDS:-3}
cores=$(nproc)
threads=$(( cores / 2 > 0 ? cores / 2 : 1 ))
export BRISKO_BENCH_DIR=$here
export BRISKO_SALT_A=$(sed -n 's/^SaltA = "\(.*\)"/\1/p' "$repo/config/brisko.toml")
export BRISKO_SALT_B=$(sed -n 's/^SaltB = "\(.*\)"/\1/p' "$repo/config/brisko.toml")

work=$(mktemp -d /tmp/brisko-nodes.XXXXXX)
cleanup() {
  [ -n "${BRISKO_CLUSTER:-}" ] && "$repo/scripts/cluster" down "$BRISKO_CLUSTER"
  [ -n "${BRISKO_PG_DATA:-}" ] && "$repo/scripts/stop-postgres"
  rm -rf "$work"
}
trap cleanup EXIT

# Every end scores enough for a draw point while a draw is open; the runs
# end each session at once, where a run lasts minutes: the slack lets a
# score through as that minute of play would.
config=$work/bench.toml
sed -e 's/^min_score = .*/min_score = 2/' -e 's/^score_slack = .*/score_slack = 1000000/' \
  "$repo/config/brisko.toml" >"$config"
eval "$(BRISKO_PG_DURABLE=1 "$repo/scripts/start-postgres")"
export BRISKO_TOKENS_FILE=$work/tokens.txt
export BRISKO_TOKEN=$("$build/bench/server/seed-players" --config "$config" --db "$BRISKO_TEST_PG" --players 10000 \
  --tokens "$BRISKO_TOKENS_FILE" --token-players 64 --player-tokens "$work/players.txt" \
  --wallet-tokens "$work/wallet-tokens.txt" --wallet-players 20000)
"$build/server/brisko-service" --config "$config" --db "$BRISKO_TEST_PG" admin draw open --label "Bench week" >/dev/null
eval "$(BRISKO_CLUSTER_CONFIG=$config BRISKO_CLUSTER_NGINX_WORKERS=${BRISKO_BENCH_NGINX_WORKERS:-4} \
  "$repo/scripts/cluster" up "$build" 3)"
declare -A url
url[3]=$BRISKO_CLUSTER_URL
url[1]=$(BRISKO_CLUSTER_NGINX_WORKERS=${BRISKO_BENCH_NGINX_WORKERS:-4} "$repo/scripts/cluster" balancer "$BRISKO_CLUSTER" nginx1 1)
url[2]=$(BRISKO_CLUSTER_NGINX_WORKERS=${BRISKO_BENCH_NGINX_WORKERS:-4} "$repo/scripts/cluster" balancer "$BRISKO_CLUSTER" nginx2 1 2)

load() { # script url
  wrk -t "$threads" -c 64 -d "${seconds}s" --timeout 5s -s "$here/$1" "$2" | grep '^RESULT' | cut -d' ' -f2-
}
players_playing() { # url
  "$build/bench/server/play-load" --config "$BRISKO_CLUSTER/brisko.toml" --port "${1##*:}" \
    --tokens "$work/players.txt" --connections 64 --seconds "$seconds" --read-every 1000000 | grep '^RESULT' | cut -d' ' -f2-
}
many_players() { # url
  "$build/bench/server/wallet-load" --config "$BRISKO_CLUSTER/brisko.toml" --port "${1##*:}" \
    --tokens "$work/wallet-tokens.txt" --mode fresh --connections 64 --seconds "$seconds" | grep '^RESULT' | cut -d' ' -f2- | sed 's/  \[.*//'
}
field() { sed "s/.*$1=\([0-9.]*\).*/\1/" <<<"$2"; }

echo "nodes behind nginx (${BRISKO_BENCH_NGINX_WORKERS:-4} workers), PostgreSQL, 10000 players, wrk -t $threads -c 64," \
  "${seconds}s a run, load $(cut -d' ' -f1-3 /proc/loadavg) at the start"
wrk -t "$threads" -c 64 -d 1s -s "$here/leaderboard.lua" "${url[3]}" >/dev/null   # warm-up, not counted
declare -A lb ends many
for round in $(seq "$rounds"); do
  for n in 1 2 3; do
    result=$(load leaderboard.lua "${url[$n]}")
    echo "  round $round  $n node(s)  leaderboard      $result"
    lb[$round-$n]=$(field rps "$result")
    result=$(players_playing "${url[$n]}")
    echo "  round $round  $n node(s)  start+end play   $result"
    ends[$round-$n]=$(field ends_per_s "$result")
    result=$(many_players "${url[$n]}")
    echo "  round $round  $n node(s)  start+end play   $result  (each play another player)"
    many[$round-$n]=$(field units_per_s "$result")
  done
done
# Each round's two- and three-node rates over its one-node rate.
for n in 2 3; do
  lb_ratios="" end_ratios="" many_ratios=""
  for round in $(seq "$rounds"); do
    lb_ratios+=" $(echo "scale=2; ${lb[$round-$n]} / ${lb[$round-1]}" | bc)"
    end_ratios+=" $(echo "scale=2; ${ends[$round-$n]} / ${ends[$round-1]}" | bc)"
    many_ratios+=" $(echo "scale=2; ${many[$round-$n]} / ${many[$round-1]}" | bc)"
  done
  echo "  $n nodes over 1, each round: leaderboard$lb_ratios; play ends$end_ratios; play ends, many players$many_ratios"
done
echo "  load at the end $(cut -d' ' -f1-3 /proc/loadavg)"
