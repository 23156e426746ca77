#!/bin/bash
# The desktop entry, the AppStream metadata and the icon: valid, consistent with each other,
# and put in place by `cmake --install`.
set -euo pipefail
quillora="$1"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build_dir="$(cd "$(dirname "$quillora")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

desktop="$source_dir/data/org.marblefox.Quillora.desktop"
metainfo="$source_dir/data/org.marblefox.Quillora.metainfo.xml"

appstreamcli validate --no-net "$metainfo" >"$work/validate.txt" 2>&1 || { cat "$work/validate.txt"; exit 1; }
grep -q '<launchable type="desktop-id">org.marblefox.Quillora.desktop</launchable>' "$metainfo"
grep -qx 'Exec=quillora' "$desktop" || { echo "desktop entry does not start quillora"; exit 1; }
grep -qx 'Icon=org.marblefox.Quillora' "$desktop" || { echo "desktop entry names another icon"; exit 1; }
grep -qx 'Type=Application' "$desktop"

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
for f in bin/quillora libexec/quillora/quillora-app bin/quillora-notifier \
         lib/systemd/user/quillora-notifier.service etc/xdg/autostart/org.marblefox.Quillora.Notifier.desktop \
         share/applications/org.marblefox.Quillora.desktop \
         share/metainfo/org.marblefox.Quillora.metainfo.xml \
         share/icons/hicolor/512x512/apps/org.marblefox.Quillora.png \
         "share/quillora/assets/pictures/Welcome Background.jpg"; do
    [ -f "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The alarm service starts the installed program, from systemd and from the autostart entry.
grep -qx "ExecStart=$work/prefix/bin/quillora-notifier" "$work/prefix/lib/systemd/user/quillora-notifier.service" \
    || { echo "the user unit does not start the installed notifier"; exit 1; }
grep -qx "Exec=$work/prefix/bin/quillora-notifier" "$work/prefix/etc/xdg/autostart/org.marblefox.Quillora.Notifier.desktop" \
    || { echo "the autostart entry does not start the installed notifier"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$work/prefix/etc/xdg/autostart/org.marblefox.Quillora.Notifier.desktop"
fi
if command -v systemd-analyze >/dev/null; then
    # Checked as a system unit: a user manager may not run here, and the unit's syntax is the same.
    systemd-analyze verify "$work/prefix/lib/systemd/user/quillora-notifier.service"
fi
# The installed front door finds the installed graphical program under its own prefix.
[ -x "$work/prefix/libexec/quillora/quillora-app" ] || { echo "quillora-app is not executable"; exit 1; }
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    "$work/prefix/bin/quillora" --screenshot "$work/shot.png" --size 400x300 >/dev/null
[ -s "$work/shot.png" ] || { echo "the installed quillora did not start quillora-app"; exit 1; }
echo ok
