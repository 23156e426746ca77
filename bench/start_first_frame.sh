#!/bin/bash
# Start-up to the first rendered frame of the week page, on the benchmark's 10,000 generated
# events with a valid cache, against a bare Qt Quick window with one Controls button, side by
# side in one hyperfine run (offscreen, software rendering, medians).
#   bench/start_first_frame.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: bench/start_first_frame.sh BUILD_DIR}"
command -v hyperfine >/dev/null || { echo "hyperfine is not installed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=Europe/Berlin LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_CONFIG_HOME/group.marblefox.quillora"
echo '{"welcomeSeen": true, "sessionCount": 3}' >"$XDG_CONFIG_HOME/group.marblefox.quillora/settings.json"

QUILLORA_BENCH_DATA="$work/gen" "$build/bench/bench_store" --benchmark_filter=NONE >/dev/null 2>&1
sleep 3 # files younger than two seconds are never cached
day=2026-03-18T09:00
quillora=("$build/src/quillora" --exit-after-first-frame --now "$day" --vdir "$work/gen/vdir")
"${quillora[@]}" >/dev/null # fills the cache

hyperfine -N -w 3 -r 20 --export-json "$work/result.json" \
    -n "bare Qt Quick window, one Controls button" "$build/bench/bench_bare_quick_window" \
    -n "quillora, week page, 10,000 events, valid cache" "${quillora[*]}" >/dev/null
python3 - "$work/result.json" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
base = statistics.median(results[0]["times"])
for r in results:
    m = statistics.median(r["times"])
    print(f"{r['command']:52} {m * 1000:8.1f} ms  {m / base:5.2f}x")
PY
