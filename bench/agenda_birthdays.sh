#!/bin/bash
# What 2,000 contacts with birthdays add to `quillora agenda` (one day) and `quillora search`
# (a text every birthday matches, and one none does), with the caches of an earlier run: the
# same command without contacts and with a folder of 2,000 vCard files, one per contact, each
# with a birthday (a third without a year). Measured with hyperfine; medians.
#   bench/agenda_birthdays.sh BUILD_DIR [OTHER_QUILLORA]
# OTHER_QUILLORA, when given, is timed on the same files too (an older build, before and after).
set -euo pipefail
build="${1:?usage: bench/agenda_birthdays.sh BUILD_DIR [OTHER_QUILLORA]}"
other="${2:-}"
command -v hyperfine >/dev/null || { echo "hyperfine is not installed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=Europe/Berlin LC_ALL=C.UTF-8
mkdir -p "$work/vdir"

python3 - "$work/contacts" <<'PY'
import pathlib, sys
folder = pathlib.Path(sys.argv[1])
folder.mkdir(parents=True)
for i in range(2000):
    day, month = f"{i % 28 + 1:02d}", f"{i % 12 + 1:02d}"
    if i % 3 == 0:
        text = (f"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lindqvist{i};Maja;;;\r\nFN:Maja Lindqvist{i}\r\n"
                f"EMAIL:maja{i}@nordlicht.se\r\nADR;TYPE=HOME:;;Storgatan {i};Stockholm;;114 55;Sweden\r\n"
                f"BDAY;X-APPLE-OMIT-YEAR=1604:1604-{month}-{day}\r\nUID:apple-{i}\r\nEND:VCARD\r\n")
    elif i % 3 == 1:
        text = (f"BEGIN:VCARD\nVERSION:4.0\nUID:urn:uuid:tb-{i}\nFN:Sofía Martínez {i}\nN:Martínez {i};Sofía;;;\n"
                f"EMAIL;PREF=1:sofia{i}@martinez-ruiz.es\nBDAY:19{50 + i % 50}{month}{day}\nEND:VCARD\n")
    else:
        text = (f"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller{i};Jürgen;;;\r\nFN:Jürgen Müller{i}\r\n"
                f"EMAIL:juergen{i}@grosshandel-example.de\r\nBDAY:1965-{month}-{day}\r\nEND:VCARD\r\n")
    (folder / f"contact-{i}.vcf").write_text(text, encoding="utf-8")
PY

# Two profiles: one without contact folders, one with the 2,000 contacts.
for profile in none contacts; do
    mkdir -p "$work/$profile/config/group.marblefox.quillora" "$work/$profile/data" "$work/$profile/cache"
    folders='[]'
    [ "$profile" = contacts ] && folders="[\"$work/contacts\"]"
    echo "{\"welcomeSeen\": true, \"contactFolders\": $folders}" >"$work/$profile/config/group.marblefox.quillora/settings.json"
done
day=2026-03-15
# Files younger than two seconds are never cached; let them age, then fill the caches.
sleep 3
runs=()
add_runs() { # NAME QUILLORA
    for profile in none contacts; do
        local env=(env "XDG_CONFIG_HOME=$work/$profile/config" "XDG_DATA_HOME=$work/$profile/data"
                   "XDG_CACHE_HOME=$work/$profile/cache")
        "${env[@]}" "$2" agenda --from "$day" --vdir "$work/vdir" >"$work/$1-$profile-agenda.txt"
        "${env[@]}" "$2" search Birthday --now "${day}T10:00" --vdir "$work/vdir" >"$work/$1-$profile-search.txt"
        runs+=(-n "$1 agenda, contacts: $profile" "${env[*]} $2 agenda --from $day --vdir $work/vdir"
               -n "$1 search Birthday, contacts: $profile" "${env[*]} $2 search Birthday --now ${day}T10:00 --vdir $work/vdir"
               -n "$1 search meeting, contacts: $profile" "${env[*]} $2 search meeting --now ${day}T10:00 --vdir $work/vdir")
    done
}
add_runs this "$build/src/quillora"
echo "this build: $(wc -l <"$work/this-contacts-agenda.txt") agenda lines, $(wc -l <"$work/this-contacts-search.txt") search lines with contacts"
if [ -n "$other" ]; then
    add_runs other "$other"
    cmp -s "$work/this-contacts-agenda.txt" "$work/other-contacts-agenda.txt" || echo "the agenda output differs"
    cmp -s "$work/this-contacts-search.txt" "$work/other-contacts-search.txt" || echo "the search output differs"
fi
hyperfine -N -w 3 -r "${RUNS:-30}" --export-json "$work/result.json" "${runs[@]}" >/dev/null
python3 - "$work/result.json" <<'PY'
import json, statistics, sys
results = json.load(open(sys.argv[1]))["results"]
print(f"{'command':44} {'median ms':>10}")
for r in results:
    print(f"{r['command']:44} {statistics.median(r['times']) * 1000:10.1f}")
PY
