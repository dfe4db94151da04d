#!/bin/sh
# Loopback load on the progress endpoints: inventory reads, and level sessions created then ended
# with their rewards. Starts its own server on a fresh database, prints wrk's figures.
# The scenarios also take the player as wrk arguments (-- LOGIN KEY PROFILE) for the load runner.
# Usage: bench/server/progress_load.sh PATH/TO/quillane-server [SECONDS] [THREADS]
set -eu
server=$1
seconds=${2:-10}
threads=${3:-4}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; grep -E "error|warn" "$work/server.log" | head -5; rm -rf "$work"' EXIT

"$server" --db "$work/db.sqlite" --port 0 --dev --outbox "$work/outbox" --content "$here/../../tests/fixtures/content" \
  > "$work/server.log" 2>&1 &
pid=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on [^:]*:\([0-9]*\).*/\1/p' "$work/server.log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { cat "$work/server.log"; exit 1; }
api=http://127.0.0.1:$port/api
login=bench@example.fr
curl -sf "$api/createAccount.php" -d "{\"login\":\"$login\",\"password\":\"Bench-2026!\"}" > /dev/null
key=$(curl -sf "$api/login.php" -d "{\"login\":\"$login\",\"password\":\"Bench-2026!\"}" |
  sed -n 's/.*"connectionKey":"\([^"]*\)".*/\1/p')
profile=$(curl -sf "$api/createProfile.php" \
  -d "{\"name\":\"Léa\",\"age\":5,\"baseMetaLevel\":0,\"avatar\":0,\"login\":\"$login\",\"connectionKey\":\"$key\"}" |
  sed -n 's/.*"id":\([0-9]*\).*/\1/p')
export QUILLANE_BENCH_LOGIN=$login QUILLANE_BENCH_KEY=$key QUILLANE_BENCH_PROFILE=$profile

echo "== inventory ($threads threads, $((threads * 8)) connections, ${seconds}s)"
wrk -t "$threads" -c "$((threads * 8))" -d "${seconds}s" --latency -s "$here/progress_inventory.lua" "http://127.0.0.1:$port" | grep -E "^RESULT|Latency|Req"
echo "== createLevelSession + updateLevelSession ($threads threads, one connection each, ${seconds}s)"
wrk -t "$threads" -c "$threads" -d "${seconds}s" --latency -s "$here/progress_level_session.lua" "http://127.0.0.1:$port" | grep -E "^RESULT|Latency|Req"
