#!/bin/bash
# Start-up of `quillora-notifier` on the benchmark's 10,000 generated events over five years
# (2024 to 2028; a third with an alarm, series among them) with a valid cache: the store's open time, the time from the
# program's start to its first armed timer, and its resident memory once settled, as medians of
# several runs on a private session bus. `quillora agenda` on the same files (the store's
# open plus one day's query, as a whole process) is timed beside it.
#   bench/notifier_startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build="${1:?usage: bench/notifier_startup.sh BUILD_DIR [RUNS]}"
runs="${2:-15}"
notifier="$build/src/quillora-notifier"
quillora="$build/src/quillora"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=Europe/Berlin LC_ALL=C.UTF-8
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"

QUILLORA_BENCH_DATA="$work/gen" QUILLORA_BENCH_YEARS=5 "$build/bench/bench_store" --benchmark_filter=NONE >/dev/null 2>&1
now=2026-03-18T08:00
# Files younger than two seconds are never cached; let them age, then fill the cache.
sleep 3
"$notifier" --list --now "$now" --vdir "$work/gen/vdir" >"$work/alarms.txt"
echo "alarms in the next day: $(wc -l <"$work/alarms.txt")"

dbus-run-session -- bash -s "$notifier" "$quillora" "$work" "$now" "$runs" <<'INNER'
set -euo pipefail
notifier="$1" quillora="$2" work="$3" now="$4" runs="$5"
ms() { echo $(( $(date +%s%N) / 1000000 )); }
for _ in $(seq "$runs"); do
    t0=$(ms)
    "$notifier" --exit-when-armed --now "$now" --vdir "$work/gen/vdir" >>"$work/notifier.txt"
    t1=$(ms)
    "$quillora" agenda --from 2026-03-18 --now "$now" --vdir "$work/gen/vdir" >/dev/null
    t2=$(ms)
    echo "$((t1 - t0)) $((t2 - t1))" >>"$work/process.txt"
done
INNER

python3 - "$work/notifier.txt" "$work/process.txt" <<'PY'
import re, statistics, sys
own = [tuple(map(float, re.findall(r"[\d.]+", l))) for l in open(sys.argv[1]) if l.strip()]
proc = [tuple(map(float, l.split())) for l in open(sys.argv[2]) if l.strip()]
med = lambda xs: statistics.median(xs)
store, armed, rss = (med([r[i] for r in own]) for i in range(3))
notifier_proc, agenda_proc = (med([r[i] for r in proc]) for i in range(2))
print(f"runs: {len(own)}")
print(f"store open (in the notifier)              {store:8.1f} ms")
print(f"start to first armed timer                {armed:8.1f} ms   {armed / store:.2f} x the store's open (target <= 1.5)")
print(f"resident memory when settled              {rss:8.1f} MB   (target <= 30)")
print(f"whole process: quillora-notifier          {notifier_proc:8.1f} ms")
print(f"whole process: quillora agenda (one day)  {agenda_proc:8.1f} ms   notifier / agenda {notifier_proc / agenda_proc:.2f}")
PY
