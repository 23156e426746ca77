#!/bin/bash
# `quillora search` on a small vdir fixture: a title search in list order (latest window
# first, an event across a window boundary listed once, nothing outside the period), a tag
# search over the notes, the period from the settings, and the mistakes it refuses.
set -euo pipefail
quillora="$1"
data="$2/search"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$data/cals" "$tmp/cals"
cals=$(realpath "$tmp/cals")
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
export TZ=Europe/Berlin
settings_dir="$XDG_CONFIG_HOME/group.marblefox.quillora"
mkdir -p "$settings_dir"
now=2026-12-14T10:00

failures=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
check() { # name expected-file arguments...
    local name="$1" expected="$2"
    shift 2
    local out="$tmp/$name.tsv"
    if ! "$quillora" search "$@" --now "$now" --vdir "$cals" > "$out"; then
        fail "$name: quillora search exited with an error"
        return
    fi
    if diff -u "$expected" "$out"; then echo "ok   $name"; else fail "$name: output differs (above)"; fi
}

check title "$data/expected-title.tsv" dentist
check tag "$data/expected-tag.tsv" --tag @task:unfinished
check tag-without-at "$data/expected-tag.tsv" --tag task:unfinished

# A shorter period from the settings: a month back, nothing ahead.
printf '{"numberOfMonthsBack": 1, "numberOfMonthsAhead": 0}\n' > "$settings_dir/settings.json"
printf '2026-12-13\t2026-12-13\t2026-12-16\tevent\tclear\tHome\tTrip to the dentist congress\n2026-12-01\t2026-12-01 09:00\t2026-12-01 10:00\tevent\tclear\tHome\tDentist\n' > "$tmp/short.tsv"
check settings-period "$tmp/short.tsv" DENTIST

for args in "" "--tag @color:pink dentist" "--tag"; do
    # shellcheck disable=SC2086
    if "$quillora" search $args --vdir "$cals" > /dev/null 2>&1; then
        fail "refused: 'search $args' was accepted"
    else
        echo "ok   refused: search $args"
    fi
done

exit $((failures > 0))
