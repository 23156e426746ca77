#!/bin/bash
# `quillora-notifier --list`: the coming alarms in time order, the event's start printed as
# `quillora agenda` prints it; mistakes on the command line are refused; listing writes no state.
set -euo pipefail
quillora="$1"
notifier="$(dirname "$quillora")/quillora-notifier"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache" XDG_STATE_HOME="$tmp/state"
export TZ=Europe/Berlin
mkdir -p "$tmp/cals/work"
ics() { # file uid start(yyyymmddThhmmss or yyyymmdd) trigger
    local dt="DTSTART;TZID=Europe/Berlin:$3"
    [ ${#3} -eq 8 ] && dt="DTSTART;VALUE=DATE:$3"
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20260101T000000Z\r\n%s\r\nSUMMARY:%s\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:%s\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
        "$2" "$dt" "$2" "$4" > "$tmp/cals/work/$1"
}
ics a.ics lunch 20260506T123000 -PT10M
ics b.ics standup 20260506T091500 -PT15M
ics c.ics trip 20260509 -P1D
ics d.ics past 20260506T070000 -PT5M

"$notifier" --list --now 2026-05-06T08:00 --vdir "$tmp/cals" > "$tmp/one-day.tsv"
printf '2026-05-06 09:00\t2026-05-06 09:15\tstandup\n2026-05-06 12:20\t2026-05-06 12:30\tlunch\n' | diff -u - "$tmp/one-day.tsv"

"$notifier" --list --days 3 --now 2026-05-06T08:00 --vdir "$tmp/cals" > "$tmp/three-days.tsv"
printf '2026-05-06 09:00\t2026-05-06 09:15\tstandup\n2026-05-06 12:20\t2026-05-06 12:30\tlunch\n2026-05-08 00:00\t2026-05-09\ttrip\n' \
    | diff -u - "$tmp/three-days.tsv"

# The start column is the agenda's own.
"$quillora" agenda --from 2026-05-06 --days 4 --now 2026-05-06T08:00 --vdir "$tmp/cals" | cut -f2,7 | sort > "$tmp/agenda.tsv"
cut -f2,3 "$tmp/three-days.tsv" | sort | comm -23 - "$tmp/agenda.tsv" | { ! grep .; }

[ ! -e "$tmp/state/quillora" ] || { echo "--list wrote state"; exit 1; }

refused() {
    local rc=0
    "$notifier" "$@" >/dev/null 2>"$tmp/err" || rc=$?
    [ "$rc" -eq 2 ] && grep -q . "$tmp/err" || { echo "not refused: $*"; exit 1; }
}
refused --list --days 0
refused --list --days many
refused --days 2
refused --list --now yesterday
refused --list --vdir
refused --frobnicate
echo ok
