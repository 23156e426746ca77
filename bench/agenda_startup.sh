#!/bin/bash
# Whole-process time of `quillora agenda` for one day, on an empty calendar folder and on the
# benchmark's 10,000 generated events with a valid cache, side by side with `khal list` on the
# same files (when khal is installed), measured with hyperfine in one run.
#   bench/agenda_startup.sh BUILD_DIR [OTHER_QUILLORA]
# OTHER_QUILLORA, when given, is timed too (an older build, to compare before and after).
set -euo pipefail
build="${1:?usage: bench/agenda_startup.sh BUILD_DIR [OTHER_QUILLORA]}"
other="${2:-}"
quillora="$build/src/quillora"
command -v hyperfine >/dev/null || { echo "hyperfine is not installed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=Europe/Berlin LC_ALL=C.UTF-8
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$work/empty"

# The generated calendars, kept for the other programs.
QUILLORA_BENCH_DATA="$work/gen" "$build/bench/bench_store" --benchmark_filter=NONE >/dev/null 2>&1
day=2026-03-18
# Files younger than two seconds are never cached; let them age, then fill the cache.
sleep 3
"$quillora" agenda --from "$day" --vdir "$work/gen/vdir" >"$work/quillora.txt"

runs=(-n "quillora agenda, empty folder" "$quillora agenda --from $day --vdir $work/empty"
      -n "quillora agenda, 10,000 events, valid cache" "$quillora agenda --from $day --vdir $work/gen/vdir")
if [ -n "$other" ]; then
    "$other" agenda --from "$day" --vdir "$work/gen/vdir" >/dev/null
    runs+=(-n "other build, empty folder" "$other agenda --from $day --vdir $work/empty"
           -n "other build, 10,000 events" "$other agenda --from $day --vdir $work/gen/vdir")
fi
if command -v khal >/dev/null; then
    mkdir -p "$work/khal"
    {
        echo "[calendars]"
        echo "[[gen]]"
        echo "path = $work/gen/vdir/*"
        echo "type = discover"
        echo "[locale]"
        echo "timeformat = %H:%M"
        echo "dateformat = %Y-%m-%d"
        echo "longdateformat = %Y-%m-%d"
        echo "datetimeformat = %Y-%m-%d %H:%M"
        echo "longdatetimeformat = %Y-%m-%d %H:%M"
        echo "[sqlite]"
        echo "path = $work/khal/khal.db"
    } >"$work/khal/config"
    # The first run builds khal's database; only runs after it are timed.
    khal -c "$work/khal/config" list "$day" 1d >"$work/khal.txt" 2>/dev/null
    echo "quillora lists $(wc -l <"$work/quillora.txt") events, khal $(grep -c . "$work/khal.txt") lines (with its day heading)"
    runs+=(-n "khal list, 10,000 events, database built" "khal -c $work/khal/config list $day 1d")
fi
hyperfine -N -w 3 -r 30 --export-json "$work/result.json" "${runs[@]}" >/dev/null
python3 - "$work/result.json" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
first = statistics.median(results[1]["times"]) if len(results) > 1 else None
print(f"{'command':48} {'median ms':>10} {'× 10,000-event quillora':>24}")
for r in results:
    m = statistics.median(r["times"])
    ratio = f"{m / first:.2f}" if first else ""
    print(f"{r['command']:48} {m * 1000:10.1f} {ratio:>24}")
PY
