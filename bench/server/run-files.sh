#!/usr/bin/env bash
# Loopback load on the library's files: quillane-server serving a book's PDF (whole, one byte range,
# and a 304 for a copy the client already has) and a cover's thumbnail, against nginx serving the
# very same files from a folder (sendfile on, the usual setting), with wrk in a second process.
# Usage: bench/server/run-files.sh [BUILD_DIR] [SECONDS] [CONNECTIONS]
# The book is the first of BUILD_DIR/books (built with the content). The server and nginx share the
# same cores (SERVER_CPUS, default 0-3); wrk runs on others (WRK_CPUS, default 4-7).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$(cd "$here/../.." && pwd)/build}"
seconds="${2:-10}"
connections="${3:-16}"
server_cpus="${SERVER_CPUS:-0-3}"
wrk_cpus="${WRK_CPUS:-4-7}"
wrk_threads="${WRK_THREADS:-4}"
binary="$build/server/quillane-server"
book="$(find "$build/books" -mindepth 1 -maxdepth 1 -type d | sort | head -1)"
[ -x "$binary" ] || { echo "no server binary at $binary (build it first)" >&2; exit 1; }
[ -f "$book/book.json" ] || { echo "no built book under $build/books (build the content first)" >&2; exit 1; }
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
results="$work/results.txt"

run_wrk() { # NAME URL PATH [HEADER VALUE]
    local name="$1" target="$2"
    shift 2
    local line
    line="$(taskset -c "$wrk_cpus" wrk -t"$wrk_threads" -c"$connections" -d"${seconds}s" --latency \
        -s "$here/file-get.lua" "$target" -- "$@" | grep '^RESULT')"
    echo "$name $line" | tee -a "$results"
}

# --- quillane-server with the book imported; a family's key to ask for its files' URLs.
server=(--config /dev/null --db "$work/db.sqlite" --library "$work/library")
"$binary" "${server[@]}" admin add-book "$book" >/dev/null
echo 'Bench1234!' | "$binary" "${server[@]}" admin create-account bench@exemple.fr --validated >/dev/null
taskset -c "$server_cpus" "$binary" "${server[@]}" --port 0 --dev --log-level warn --outbox "$work/outbox" \
    >"$work/out" 2>"$work/log" &
server_pid=$!
for _ in $(seq 100); do grep -q "listening on" "$work/out" && break; sleep 0.1; done
port="$(sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$work/out")"
[ -n "$port" ] || { echo "server did not start" >&2; cat "$work/log" >&2; exit 1; }
url="http://127.0.0.1:$port"
key="$(curl -s "$url/api/login.php" -d '{"login":"bench@exemple.fr","password":"Bench1234!","connectionKey":"","qrData":""}' |
    sed -n 's/.*"connectionKey":"\([^"]*\)".*/\1/p')"
answer="$(curl -s "$url/api/digital_library/get_book.php" -H "Authorization: Bearer $key" -d '{"id":1}')"
pdf="$(echo "$answer" | sed -n 's/.*"pdf":{"id":[0-9]*,"path":"\([^"]*\)".*/\1/p')"
cover="$(echo "$answer" | sed -n 's/.*"cover":{"id":[0-9]*,"path":"\([^"]*\)".*/\1/p')"
[ -n "$pdf" ] && [ -n "$cover" ] || { echo "no file paths in $answer" >&2; exit 1; }
pdf_bytes="$(curl -s "$url/$pdf" | wc -c)"
etag="$(curl -sI "$url/$pdf" | sed -n 's/^[Ee][Tt]ag: \(.*\)\r$/\1/p')"
range="bytes=0-16383"

run_wrk "pdf/quillane" "$url" "/$pdf"
run_wrk "pdf-range/quillane" "$url" "/$pdf" Range "$range"
run_wrk "pdf-304/quillane" "$url" "/$pdf" If-None-Match "$etag"
run_wrk "thumbnail/quillane" "$url" "/$cover?thumb"

# --- nginx as a user process on the same cores, serving the same bytes.
mkdir -p "$work/nginx/logs" "$work/nginx/www"
curl -s "$url/$pdf" >"$work/nginx/www/book.pdf"
curl -s "$url/$cover?thumb" >"$work/nginx/www/thumb.png"
kill "$server_pid"
wait "$server_pid" 2>/dev/null || true
server_pid=""
nginx_port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
cores=$(taskset -c "$server_cpus" nproc)
cat >"$work/nginx/nginx.conf" <<CONF
user $(id -un);
worker_processes $cores;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log warn;
events { worker_connections 4096; }
http {
    access_log off;
    sendfile on;
    tcp_nopush on;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    keepalive_requests 1000000;
    types { application/pdf pdf; image/png png; }
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/nginx/www;
    }
}
CONF
taskset -c "$server_cpus" nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' 2>"$work/nginx/stderr" &
nginx_pid=$!
nginx_url="http://127.0.0.1:$nginx_port"
for _ in $(seq 50); do curl -sf "$nginx_url/book.pdf" >/dev/null && break; sleep 0.1; done
curl -sfI "$nginx_url/book.pdf" | grep -qi '^server: nginx' ||
    { echo "nginx did not start" >&2; cat "$work/nginx/stderr" "$work/nginx/logs/error.log" >&2; exit 1; }
nginx_etag="$(curl -sI "$nginx_url/book.pdf" | sed -n 's/^[Ee][Tt]ag: \(.*\)\r$/\1/p')"
run_wrk "pdf/nginx" "$nginx_url" /book.pdf
run_wrk "pdf-range/nginx" "$nginx_url" /book.pdf Range "$range"
run_wrk "pdf-304/nginx" "$nginx_url" /book.pdf If-None-Match "$nginx_etag"
run_wrk "thumbnail/nginx" "$nginx_url" /thumb.png

echo "book $(basename "$book"): PDF $((pdf_bytes / 1024)) KiB, range $range"
awk '
    { for (i = 2; i <= NF; i++) { split($i, kv, "="); v[$1, kv[1]] = kv[2] } names[NR] = $1 }
    END {
        for (n = 1; n <= NR; n++) {
            split(names[n], parts, "/")
            if (parts[2] != "quillane") continue
            rps = v[names[n], "requests_per_second"]
            ceiling = v[parts[1] "/nginx", "requests_per_second"]
            printf "%-10s quillane %7d req/s p99 %6.2f ms errors %d | nginx %7d req/s p99 %6.2f ms | %5.1f%% of nginx\n",
                parts[1], rps, v[names[n], "p99_us"] / 1000, v[names[n], "errors"], ceiling,
                v[parts[1] "/nginx", "p99_us"] / 1000, 100 * rps / ceiling
        }
    }' "$results"
