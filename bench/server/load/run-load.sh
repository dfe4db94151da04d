#!/usr/bin/env bash
# The load generator in its three set-ups: SQLite with one instance, PostgreSQL with one and with
# two instances on one database (and the two behind nginx, when it is installed). Prints a Markdown table (docs/server-load.md keeps the figures).
# Usage: bench/server/load/run-load.sh [BUILD_DIR] [FAMILIES] [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build="${1:-$root/build}"
families="${2:-32}"
rounds="${3:-10}"
load="$build/bench/server/load/quillane-load"
[ -x "$load" ] || { echo "no load generator at $load (build the quillane-load target)" >&2; exit 1; }
"$load" --header
"$load" --storage sqlite --instances 1 --families "$families" --rounds "$rounds"
"$load" --storage postgresql --instances 1 --families "$families" --rounds "$rounds"
"$load" --storage postgresql --instances 2 --families "$families" --rounds "$rounds"
if command -v nginx >/dev/null; then
  "$load" --storage postgresql --instances 2 --nginx --families "$families" --rounds "$rounds"
fi
