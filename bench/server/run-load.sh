#!/usr/bin/env bash
# Loopback load on quillane-server against nginx serving a static file of the same size (the
# ceiling): requests per second and 99th-percentile latency from wrk in a second process.
# Usage: bench/server/run-load.sh [BUILD_DIR] [SECONDS] [CONNECTIONS]
# The server and nginx share the same cores (SERVER_CPUS, default 0-3); wrk runs on others
# (WRK_CPUS, default 4-7), so the two peers are measured on equal terms.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
seconds="${2:-10}"
connections="${3:-16}"
server_cpus="${SERVER_CPUS:-0-3}"
wrk_cpus="${WRK_CPUS:-4-7}"
wrk_threads="${WRK_THREADS:-4}"
per_thread=$((connections / wrk_threads))
[ "$per_thread" -ge 1 ] && [ "$per_thread" -lt 20 ] || { echo "CONNECTIONS must be 4 to 76" >&2; exit 1; }
# Each kept-alive connection holds a server thread: one thread per connection, or some would wait.
server_threads="${SERVER_THREADS:-$connections}"
binary="$build/server/quillane-server"
[ -x "$binary" ] || { echo "no server binary at $binary (build it first)" >&2; exit 1; }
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

# --- quillane-server on a fresh database
taskset -c "$server_cpus" "$binary" --db "$work/db.sqlite" --port 0 --threads "$server_threads" \
    --content "$root/tests/fixtures/content" --log-level warn --login-failures-per-address 1000000 --login-failures-per-email 1000000 >"$work/server.out" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 100); do grep -q "listening on" "$work/server.out" && break; sleep 0.1; done
port="$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/server.out")"
[ -n "$port" ] || { echo "server did not start" >&2; cat "$work/server.log" >&2; exit 1; }
url="http://127.0.0.1:$port"

# A fresh connection key of an account, by password (the key the other scenarios send).
login_key() { # EMAIL
    curl -s -X POST "$url/api/login.php" -H 'Content-Type: application/json' \
        -d "{\"login\":\"$1\",\"password\":\"$password\",\"connectionKey\":\"\",\"qrData\":\"\"}" |
        sed -n 's/.*"connectionKey":"\([^"]*\)".*/\1/p'
}

# One account per wrk thread, one live key per connection, and one spare: wrk calls request() once
# before the run to check the script, which takes a key that is never sent.
: >"$work/keys.txt"
for t in $(seq 0 $((wrk_threads - 1))); do
    email="bench$t@exemple.fr"
    echo "$password" | "$binary" --db "$work/db.sqlite" admin create-account "$email" --validated >/dev/null
    for _ in $(seq $((per_thread + 1))); do echo "$email $(login_key "$email")" >>"$work/keys.txt"; done
done

# The static file has the size of a login answer; its request carries a body of a login's size.
answer='{"error":"","id":1,"connectionKey":"0123456789012345678901234567890123456789012","profiles":[]}'
head -c "${#answer}" /dev/zero | tr '\0' 'x' >"$work/answer.json"
request_bytes=$(( ${#email} + 43 + 60 ))

run_wrk() { # NAME SCRIPT URL ARGS...
    local name="$1" script="$2" target="$3"
    shift 3
    local line
    line="$(taskset -c "$wrk_cpus" wrk -t"$wrk_threads" -c"$connections" -d"${seconds}s" --latency \
        -s "$script" "$target" -- "$@" | grep '^RESULT')"
    echo "$name $line"
}

results="$work/results.txt"
run_wrk login-by-key "$here/login-by-key.lua" "$url" "$work/keys.txt" $((per_thread + 1)) | tee -a "$results"

# A child of an account of its own plays: its inventory read again and again, and levels created
# then ended with their rewards.
player="player@exemple.fr"
echo "$password" | "$binary" --db "$work/db.sqlite" admin create-account "$player" --validated >/dev/null
player_key="$(login_key "$player")"
profile="$(curl -s -X POST "$url/api/createProfile.php" -H 'Content-Type: application/json' \
    -d "{\"name\":\"Léa\",\"age\":5,\"baseMetaLevel\":0,\"avatar\":0,\"login\":\"$player\",\"connectionKey\":\"$player_key\"}" |
    sed -n 's/.*"id":\([0-9]*\).*/\1/p')"
[ -n "$profile" ] || { echo "no profile made" >&2; exit 1; }
run_wrk inventory "$here/progress_inventory.lua" "$url" "$player" "$player_key" "$profile" | tee -a "$results"
run_wrk level-session "$here/progress_level_session.lua" "$url" "$player" "$player_key" "$profile" |
    tee -a "$results"
# More scenarios go here: run_wrk NAME SCRIPT "$url" ARGS... (a script ends with the same done()
# report line; login_key EMAIL gives a live key of one of the bench accounts bench0..3@exemple.fr).
wal_bytes="$(stat -c %s "$work/db.sqlite-wal" 2>/dev/null || echo 0)"
db_bytes="$(stat -c %s "$work/db.sqlite")"
kill "$server_pid"; wait "$server_pid" 2>/dev/null || true; server_pid=""

# --- nginx as a user process, same cores
nginx_port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
mkdir -p "$work/nginx/logs" "$work/nginx/www"
cp "$work/answer.json" "$work/nginx/www/answer.json"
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
taskset -c "$server_cpus" nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' 2>"$work/nginx/stderr" &
nginx_pid=$!
for _ in $(seq 50); do curl -sf "http://127.0.0.1:$nginx_port/answer.json" >/dev/null && break; sleep 0.1; done
curl -sfI "http://127.0.0.1:$nginx_port/answer.json" | grep -qi '^server: nginx' ||
    { echo "nginx did not start" >&2; cat "$work/nginx/stderr" "$work/nginx/logs/error.log" >&2; exit 1; }
run_wrk nginx-static "$here/static-file.lua" "http://127.0.0.1:$nginx_port" "$request_bytes" | tee -a "$results"
echo "SQLite after the run: database $((db_bytes / 1024)) KiB, WAL $((wal_bytes / 1024)) KiB"

# --- ratios against the ceiling
awk '
    { for (i = 2; i <= NF; i++) { split($i, kv, "="); v[$1, kv[1]] = kv[2] } names[NR] = $1 }
    END {
        ceiling = v["nginx-static", "requests_per_second"]
        for (n = 1; n <= NR; n++) {
            name = names[n]
            if (name == "nginx-static") continue
            printf "%-16s %8d req/s  p99 %6.2f ms  errors %d  = %.1f%% of nginx (%d req/s, p99 %.2f ms)\n", name,
                v[name, "requests_per_second"], v[name, "p99_us"] / 1000, v[name, "errors"],
                100 * v[name, "requests_per_second"] / ceiling, ceiling, v["nginx-static", "p99_us"] / 1000
        }
    }' "$results"
