#!/bin/bash
# `quillora agenda` on a small vdir fixture: the same events in the order the sort settings
# ask for, tasks and markers read from the notes, hidden calendars and untitled events left out.
set -euo pipefail
quillora="$1"
data="$2/agenda"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$data/cals" "$tmp/cals"
cals=$(realpath "$tmp/cals")
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
export TZ=Europe/Berlin
settings_dir="$XDG_CONFIG_HOME/group.marblefox.quillora"
mkdir -p "$settings_dir"

failures=0
check() { # name primary secondary expected-file
    printf '{"primarySortSetting": %s, "secondarySortSetting": %s, "unselected_calendar_ids": ["%s"]}\n' \
        "$2" "$3" "$cals/archive" > "$settings_dir/settings.json"
    local out="$tmp/$1.tsv"
    if ! "$quillora" agenda --from 2024-05-06 --days 2 --now 2024-05-06T08:00 --vdir "$cals" > "$out"; then
        echo "FAIL $1: quillora agenda exited with an error"
        failures=$((failures + 1))
        return
    fi
    if diff -u "$data/$4" "$out"; then
        echo "ok   $1"
    else
        echo "FAIL $1: output differs (above)"
        failures=$((failures + 1))
    fi
}

check defaults 0 1 expected-start-calendar.tsv
check out-of-range 7 7 expected-start-calendar.tsv
check tasks-alphabetical 2 3 expected-tasks-alphabetical.tsv
check alphabetical 3 3 expected-alphabetical.tsv

# Without --from the agenda starts today by the program's clock.
printf '{}\n' > "$settings_dir/settings.json"
today=$("$quillora" agenda --now 2024-05-07T10:00 --vdir "$cals" | cut -f1 | sort -u)
if [ "$today" = "2024-05-07" ]; then echo "ok   today"; else echo "FAIL today: got '$today'"; failures=$((failures + 1)); fi

exit $((failures > 0))
