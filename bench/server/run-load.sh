#!/usr/bin/env bash
# Loopback load on quillane-server against nginx serving a static file of the same size (the
# ceiling): requests per second and 99th-percentile latency from wrk in a second process, for
# sign-in by key, a child's inventory, and a level played (created then ended with its rewards).
# Usage: bench/server/run-load.sh [BUILD_DIR] [SECONDS] [CONNECTIONS]
# COMPARE_BINARY=PATH also measures another quillane-server build in the same run (e.g. the one
# before a change), each scenario on a fresh database.
# The server and nginx share the same cores (SERVER_CPUS, default 0-3); wrk runs on others
# (WRK_CPUS, default 4-7), so the peers are measured on equal terms. A shared machine's load
# comes and goes: ROUNDS (default 3) rounds take turns between the peers, and the table shows each
# one's median round.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
seconds="${2:-10}"
connections="${3:-16}"
server_cpus="${SERVER_CPUS:-0-3}"
wrk_cpus="${WRK_CPUS:-4-7}"
wrk_threads="${WRK_THREADS:-4}"
rounds="${ROUNDS:-3}"
# On a machine busy with other work, the peers (and wrk) run at a higher priority, so that a thread
# woken by a request is not kept waiting behind other programs (PRIORITY=0 leaves them as they are).
priority="${PRIORITY:--10}"
pinned() { # CPUS COMMAND... (in a subshell or in the background: it becomes the command)
    local cpus="$1"
    shift
    if [ "$priority" != 0 ] && nice -n "$priority" true 2>/dev/null; then
        exec taskset -c "$cpus" nice -n "$priority" "$@"
    fi
    exec taskset -c "$cpus" "$@"
}
per_thread=$((connections / wrk_threads))
[ "$per_thread" -ge 1 ] && [ "$connections" -le 64 ] || { echo "CONNECTIONS must be 4 to 64" >&2; exit 1; }
binaries=("$build/server/quillane-server")
labels=("this")
if [ -n "${COMPARE_BINARY:-}" ]; then
    binaries+=("$COMPARE_BINARY")
    labels+=("compared")
fi
for binary in "${binaries[@]}"; do
    [ -x "$binary" ] || { echo "no server binary at $binary (build it first)" >&2; exit 1; }
done
command -v wrk >/dev/null && command -v nginx >/dev/null || { echo "wrk and nginx are needed" >&2; exit 1; }

work="$(mktemp -d)"
server_pid=""
nginx_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
    [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

password='Bench1234!'
results="$work/results.txt"

run_wrk() { # NAME THREADS SCRIPT URL ARGS...
    local name="$1" threads="$2" script="$3" target="$4"
    shift 4
    local line
    line="$(pinned "$wrk_cpus" wrk -t"$threads" -c"$connections" -d"${seconds}s" --latency \
        -s "$script" "$target" -- "$@" | grep '^RESULT')"
    echo "$name $line" | tee -a "$results"
}

# --- quillane-server on a fresh database: BINARY
start_server() {
    rm -rf "$work/server"
    mkdir -p "$work/server"
    pinned "$server_cpus" "$1" --db "$work/server/db.sqlite" --port 0 --dev --log-level warn \
        --content "$root/tests/fixtures/content" --outbox "$work/server/outbox" \
        --login-failures-per-address 1000000 --login-failures-per-email 1000000 \
        >"$work/server/out" 2>"$work/server/log" &
    server_pid=$!
    for _ in $(seq 100); do grep -q "listening on" "$work/server/out" && break; sleep 0.1; done
    port="$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/server/out")"
    [ -n "$port" ] || { echo "server did not start" >&2; cat "$work/server/log" >&2; exit 1; }
    url="http://127.0.0.1:$port"
}
stop_server() {
    kill "$server_pid"
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
}

# A fresh connection key of an account, by password.
login_key() { # EMAIL
    curl -s -X POST "$url/api/login.php" -H 'Content-Type: application/json' \
        -d "{\"login\":\"$1\",\"password\":\"$password\",\"connectionKey\":\"\",\"qrData\":\"\"}" |
        sed -n 's/.*"connectionKey":"\([^"]*\)".*/\1/p'
}
create_account() { # BINARY EMAIL
    echo "$password" | "$1" --db "$work/server/db.sqlite" admin create-account "$2" --validated >/dev/null
}

bench_server() { # LABEL BINARY
    local label="$1" binary="$2"
    # Sign-in by key: every sign-in trades the key for a new one. One account per wrk thread, one
    # live key per connection, and one spare: wrk calls request() once before the run to check the
    # script, which takes a key that is never sent.
    start_server "$binary"
    : >"$work/keys.txt"
    for t in $(seq 0 $((wrk_threads - 1))); do
        create_account "$binary" "bench$t@exemple.fr"
        for _ in $(seq $((per_thread + 1))); do
            echo "bench$t@exemple.fr $(login_key "bench$t@exemple.fr")" >>"$work/keys.txt"
        done
    done
    run_wrk "login-by-key/$label" "$wrk_threads" "$here/login-by-key.lua" "$url" "$work/keys.txt" $((per_thread + 1))
    stop_server

    # One child's inventory read by every connection, then levels played: each connection its own
    # wrk thread, so that a session's end follows its creation on the same connection.
    start_server "$binary"
    create_account "$binary" player@exemple.fr
    local key profile
    key="$(login_key player@exemple.fr)"
    profile="$(curl -s "$url/api/createProfile.php" -d "{\"name\":\"Léa\",\"age\":5,\"baseMetaLevel\":0,\"avatar\":0,\"login\":\"player@exemple.fr\",\"connectionKey\":\"$key\"}" |
        sed -n 's/.*"id":\([0-9]*\).*/\1/p')"
    [ -n "$profile" ] || { echo "no profile created" >&2; exit 1; }
    run_wrk "inventory/$label" "$wrk_threads" "$here/progress_inventory.lua" "$url" player@exemple.fr "$key" "$profile"
    run_wrk "level-session/$label" "$connections" "$here/progress_level_session.lua" "$url" player@exemple.fr "$key" "$profile"
    local wal_bytes db_bytes
    wal_bytes="$(stat -c %s "$work/server/db.sqlite-wal" 2>/dev/null || echo 0)"
    db_bytes="$(stat -c %s "$work/server/db.sqlite")"
    echo "SQLite after the levels played ($label): database $((db_bytes / 1024)) KiB, WAL $((wal_bytes / 1024)) KiB" >>"$work/sizes.txt"
    stop_server
}

# --- nginx as a user process, same cores. The static file has the size of a login answer; its
# request carries a body of a login's size.
answer='{"error":"","id":1,"connectionKey":"0123456789012345678901234567890123456789012","profiles":[]}'
request_bytes=$(( 17 + 43 + 60 )) # the e-mail of bench0@exemple.fr, a key, the rest of the body
nginx_port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
mkdir -p "$work/nginx/logs" "$work/nginx/www"
head -c "${#answer}" /dev/zero | tr '\0' 'x' >"$work/nginx/www/answer.json"
cores=$(taskset -c "$server_cpus" nproc)
cat >"$work/nginx/nginx.conf" <<CONF
user $(id -un);
worker_processes $cores;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log warn;
events { worker_connections 4096; }
http {
    access_log off;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    keepalive_requests 1000000;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/nginx/www;
        default_type application/json;
    }
}
CONF
pinned "$server_cpus" nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' 2>"$work/nginx/stderr" &
nginx_pid=$!
for _ in $(seq 50); do curl -sf "http://127.0.0.1:$nginx_port/answer.json" >/dev/null && break; sleep 0.1; done
curl -sfI "http://127.0.0.1:$nginx_port/answer.json" | grep -qi '^server: nginx' ||
    { echo "nginx did not start" >&2; cat "$work/nginx/stderr" "$work/nginx/logs/error.log" >&2; exit 1; }

for _ in $(seq "$rounds"); do
    for i in "${!binaries[@]}"; do
        bench_server "${labels[$i]}" "${binaries[$i]}"
    done
    run_wrk nginx-static "$wrk_threads" "$here/static-file.lua" "http://127.0.0.1:$nginx_port" "$request_bytes"
done
cat "$work/sizes.txt"

# --- medians; ratios against the ceiling, and of this build against the compared one
python3 - "$results" <<'REPORT'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, _, *fields = line.split()
    values = dict(field.split("=") for field in fields)
    runs.setdefault(name, []).append(values)
def median(name, key):
    return statistics.median(float(run[key]) for run in runs[name])
ceiling = median("nginx-static", "requests_per_second")
print(f"{'nginx-static':24} {ceiling:8.0f} req/s  p99 {median('nginx-static', 'p99_us') / 1000:6.2f} ms")
for name in runs:
    if name == "nginx-static":
        continue
    rps = median(name, "requests_per_second")
    errors = sum(int(run["errors"]) for run in runs[name])
    line = (f"{name:24} {rps:8.0f} req/s  p99 {median(name, 'p99_us') / 1000:6.2f} ms  errors {errors}"
            f"  = {100 * rps / ceiling:5.1f}% of nginx")
    scenario, label = name.split("/")
    if label == "this" and f"{scenario}/compared" in runs:
        line += f"  = {rps / median(scenario + '/compared', 'requests_per_second'):.2f}x the compared build"
    print(line)
REPORT
