#!/bin/bash
# Birthdays of the contact folders in `quillora agenda` and `quillora search`: on their days
# (29 February on the 28th in common years, not before the year of birth, across the new
# year), found by their title and never by a notes tag; the same from the cache of a run before.
set -euo pipefail
quillora="$1"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
export TZ=Europe/Berlin
mkdir -p "$XDG_CONFIG_HOME/group.marblefox.quillora" "$tmp/contacts/book" "$tmp/cals"
printf '{"contactFolders": ["%s"]}\n' "$tmp/contacts" > "$XDG_CONFIG_HOME/group.marblefox.quillora/settings.json"
card() { # file uid name bday
    printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%s\r\nFN:%s\r\nN:%s;;;;\r\nBDAY:%s\r\nEND:VCARD\r\n' "$2" "$3" "$3" "$4" \
        > "$tmp/contacts/$1"
}
card anna.vcf anna "Anna Berg" 1985-12-16
card book/ben.vcf ben "Ben Ott" --0101
card lea.vcf lea "Lea Sand" 1992-02-29
card tim.vcf tim "Tim Roth" 2030-12-16
# Files younger than two seconds are not cached: let them age, so the second runs use the cache.
sleep 2.1

failures=0
fail() { echo "FAIL $1"; failures=$((failures + 1)); }
line() { # day end title
    printf '%s\t%s\t%s\tevent\tclear\tBirthdays\t%s\n' "$1" "$1" "$2" "$3"
}
check() { # name expected arguments...
    local name="$1" expected="$2"
    shift 2
    for run in first cached; do
        "$quillora" "$@" --vdir "$tmp/cals" > "$tmp/out.tsv" || { fail "$name ($run run): exited with an error"; continue; }
        if diff -u <(printf '%s' "$expected") "$tmp/out.tsv"; then
            echo "ok   $name ($run run)"
        else
            fail "$name ($run run): output differs (above)"
        fi
    done
}

check "on its day" "$(line 2026-12-16 2026-12-17 "Anna Berg's Birthday")
" agenda --from 2026-12-16
check "a day without" "" agenda --from 2026-12-17
check "across the new year" "$(line 2027-01-01 2027-01-02 "Ben Ott's Birthday")
" agenda --from 2026-12-30 --days 3
check "29 February in a common year" "$(line 2027-02-28 2027-03-01 "Lea Sand's Birthday")
" agenda --from 2027-02-27 --days 3
check "29 February in a leap year" "$(line 2028-02-29 2028-03-01 "Lea Sand's Birthday")
" agenda --from 2028-02-28 --days 3
check "by title" "$(line 2026-12-16 2026-12-17 "Anna Berg's Birthday")
$(line 2025-12-16 2025-12-17 "Anna Berg's Birthday")
" search berg --now 2026-12-14T10:00
check "never by a tag" "" search --tag @task:unfinished --now 2026-12-14T10:00

exit $((failures > 0))
