#!/bin/bash
# quillora --theme-sheet FILE writes one PNG with every theme and reports each theme's contrast.
set -euo pipefail
quillora="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

"$quillora" --theme-sheet "$work/sheet.png" >"$work/out.txt"
head -c 8 "$work/sheet.png" | od -An -tx1 | grep -q '89 50 4e 47' || { echo "not a PNG"; exit 1; }
lines=$(grep -c $'\t' "$work/out.txt")
[ "$lines" -eq 33 ] || { echo "expected 33 theme lines, got $lines"; cat "$work/out.txt"; exit 1; }
head -1 "$work/out.txt" | grep -q '^dynamicDefault' || { echo "catalogue order broken"; exit 1; }
grep -q '^lowest contrast: ' "$work/out.txt" || { echo "no lowest contrast line"; exit 1; }
# Text in every theme's colours stays readable on its page pictures (WCAG AA: 4.5).
awk -F'\t' 'NF == 2 && $2 < 4.5 { print "contrast too low: " $0; bad = 1 } END { exit bad }' "$work/out.txt"

# An unwritable destination is an error, not a silent success.
if "$quillora" --theme-sheet "$work/missing-folder/sheet.png" >/dev/null 2>&1; then
    echo "writing into a missing folder succeeded"; exit 1
fi
echo ok
