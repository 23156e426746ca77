#!/bin/bash
# quillora --screenshot writes a PNG of the requested size from a fresh profile (the welcome
# card: one session counted, nothing else stored), and command-line mistakes exit with 2 and
# a "quillora: " message.
set -euo pipefail
quillora="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
settings="$XDG_CONFIG_HOME/group.marblefox.quillora/settings.json"

png_size() { # prints "WIDTHxHEIGHT" from the PNG header
    local hex
    hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}

out=$("$quillora" --screenshot "$work/welcome.png" --size 390x844 --locale de_DE --now 2026-05-06T09:30)
head -c 8 "$work/welcome.png" | od -An -tx1 | grep -q '89 50 4e 47' || { echo "not a PNG"; exit 1; }
[ "$(png_size "$work/welcome.png")" = 390x844 ] || { echo "wrong size: $(png_size "$work/welcome.png")"; exit 1; }
[ "$out" = "Session Count: 1" ] || { echo "unexpected output: $out"; exit 1; }
grep -q '"welcomeSeen"' "$settings" && { echo "the welcome card was dismissed by itself"; exit 1; }

# With the card seen, the tab area is rendered at another size.
printf '{"welcomeSeen": true, "sessionCount": 4}\n' > "$settings"
out=$("$quillora" --screenshot "$work/tabs.png" --tab day --size 1366x1024 --now 2026-05-06T09:30)
[ "$(png_size "$work/tabs.png")" = 1366x1024 ] || { echo "wrong size: $(png_size "$work/tabs.png")"; exit 1; }
[ "$out" = "Session Count: 5" ] || { echo "unexpected output: $out"; exit 1; }

# Mistakes: exit status 2 and one "quillora: " line naming the problem.
for args in "--size 10x10" "--size big" "--tab week2" "--date 2026-13-01" "--now yesterday" "--bogus" \
            "--screenshot" "--theme noSuchTheme" "--theme darkspace"; do
    set +e
    # shellcheck disable=SC2086
    err=$("$quillora" $args 2>&1 >/dev/null)
    rc=$?
    set -e
    [ "$rc" -eq 2 ] || { echo "'$args' exited with $rc, not 2"; exit 1; }
    echo "$err" | head -1 | grep -q '^quillora: ' || { echo "'$args' gave no quillora: message: $err"; exit 1; }
done
echo ok
