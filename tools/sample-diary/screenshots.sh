#!/usr/bin/env bash
# Renders the year, month, week and day pages of the sample diary in the themes, sizes and locales a
# designer wants to look at, into OUT_DIR.
#
#     tools/sample-diary/screenshots.sh OUT_DIR [QUILLORA]
#
# QUILLORA defaults to build/src/quillora. Each picture is named
# TAB-THEME-WxH[-extra].png, e.g. week-dynamicDefault-1366x1024.png.
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 OUT_DIR [QUILLORA]" >&2
    exit 2
fi

out=$1
here=$(cd "$(dirname "$0")" && pwd)
quillora=${2:-$here/../../build/src/quillora}
mkdir -p "$out"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/group.marblefox.quillora" "$home/data" "$home/cache"
# The sample invitation is addressed to me@example.org: the user can answer it. The sample
# address book feeds the contact picker.
echo "{\"welcomeSeen\": true, \"userEmailAddresses\": [\"me@example.org\"], \"contactFolders\": [\"$home/contacts\"]}" \
    > "$home/config/group.marblefox.quillora/settings.json"
python3 "$here/generate.py" "$home/vdir" 2026-12-14 --contacts "$home/contacts"

export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin

phone=390x844
tablet=1366x1024

# shot NAME TAB SIZE THEME [EXTRA ARGS...]
shot() {
    local name=$1 tab=$2 size=$3 theme=$4
    shift 4
    echo "$name.png"
    "$quillora" --screenshot "$out/$name.png" --tab "$tab" --size "$size" --theme "$theme" \
        --now 2026-12-16T10:00 --date 2026-12-16 --vdir "$home/vdir" "$@" >/dev/null
}

for theme in dynamicDefault lightPage customColor lightSunny darkSpace darkLeather; do
    for tab in week day; do
        for size in $phone $tablet; do
            shot "$tab-$theme-$size" $tab $size $theme
        done
    done
done

for tab in week day; do
    shot "$tab-dynamicDefault-$tablet-he_IL" $tab $tablet dynamicDefault --locale he_IL
    # A large tablet: 1366 × 1024 points at two pixels a point.
    QT_SCALE_FACTOR=2 shot "$tab-dynamicDefault-2732x2048" $tab $tablet dynamicDefault
done

for size in $tablet $phone; do
    shot "week-dynamicDefault-$size-midturn" week $size dynamicDefault --mid-turn 0.4
done

# Friday holds thirty events; --date comes last so it wins over the default above.
for size in $phone $tablet; do
    shot "day-dynamicDefault-$size-friday" day $size dynamicDefault --date 2026-12-18
done

# Month pages: dots on a phone, lists on a tablet; year pages upright, on their side and wide,
# and in a locale whose week starts on Sunday.
for theme in lightSunny darkSpace customColor; do
    for size in $phone $tablet; do
        shot "month-$theme-$size" month $size $theme
    done
    for size in 768x1024 $tablet 2732x1024; do
        shot "year-$theme-$size" year $size $theme
    done
done
shot "year-dynamicDefault-$tablet-en_US" year $tablet dynamicDefault --locale en_US
shot "year-dynamicDefault-$tablet-de_DE" year $tablet dynamicDefault --locale de_DE
shot "month-dynamicDefault-$tablet-he_IL" month $tablet dynamicDefault --locale he_IL

# The event dialog of a task, of an invitation with attendees and of notes full of links
# (all on Monday 14 December), in a light, a dark and the custom-colour theme.
for theme in lightPage darkSpace customColor; do
    for size in $phone $tablet; do
        for event in sample-task sample-invitation sample-notes; do
            shot "dialog-$event-$theme-$size" day $size $theme --date 2026-12-14 --open-event $event
        done
    done
done
shot "dialog-sample-invitation-lightPage-$tablet-he_IL" day $tablet lightPage --date 2026-12-14 \
    --open-event sample-invitation --locale he_IL

# The event editor: a timed event with links in its notes, and a new event; compact date rows,
# the month and the time picker open, and the inline rows of large text with their pickers.
for theme in lightPage darkSpace customColor; do
    for size in $phone $tablet; do
        shot "editor-sample-notes-$theme-$size" day $size $theme --date 2026-12-14 --open-editor sample-notes
        shot "editor-new-$theme-$size-date" day $size $theme --date 2026-12-14 --new-event --picker date
        shot "editor-new-$theme-$size-time" day $size $theme --date 2026-12-14 --new-event --picker time
        QUILLORA_TEXT_SCALE=1.3 shot "editor-sample-notes-$theme-$size-inline" day $size $theme --date 2026-12-14 \
            --open-editor sample-notes --picker date
    done
done
shot "editor-sample-notes-lightPage-$tablet-he_IL" day $tablet lightPage --date 2026-12-14 \
    --open-editor sample-notes --locale he_IL
# The search tab: the panel of ready-made searches, and a result list that runs over several
# months, in a light, a dark and the custom-colour theme.
for theme in lightPage darkSpace customColor; do
    for size in $phone $tablet; do
        shot "search-panel-$theme-$size" search $size $theme
        shot "search-results-$theme-$size" search $size $theme --search review
    done
done
shot "search-results-lightPage-$tablet-he_IL" search $tablet lightPage --search review --locale he_IL
# The recurrence choices and the full recurrence editor in each frequency (the weekly stand-up
# on Monday 14 December), and the alert rows of the invitation, in a light, a dark and the
# custom-colour theme.
for theme in lightPage darkSpace customColor; do
    for size in $phone $tablet; do
        shot "recurrence-list-$theme-$size" day $size $theme --date 2026-12-14 --open-recurrence sample-standup
        for frequency in daily weekly monthly yearly; do
            shot "recurrence-$frequency-$theme-$size" day $size $theme --date 2026-12-14 \
                --open-recurrence sample-standup --recurrence-frequency $frequency
        done
        shot "alerts-sample-invitation-$theme-$size" day $size $theme --date 2026-12-14 \
            --open-alerts sample-invitation
        shot "attendees-sample-invitation-$theme-$size" day $size $theme --date 2026-12-14 \
            --open-attendees sample-invitation
        shot "contacts-sample-invitation-$theme-$size" day $size $theme --date 2026-12-14 \
            --open-attendees sample-invitation --open-contacts
    done
done
# The location editor (the sample address book's addresses) and the contact picker from right to left.
shot "location-sample-standup-lightPage-$phone-he_IL" day $phone lightPage --date 2026-12-14 \
    --open-location sample-standup --locale he_IL
shot "contacts-sample-invitation-lightPage-$phone-he_IL" day $phone lightPage --date 2026-12-14 \
    --open-attendees sample-invitation --open-contacts --locale he_IL
# The settings tab in the dynamic, the white, the custom-colour and a dark picture theme; the
# sample diary's folder shows among the calendar folders.
for theme in dynamicDefault lightPage customColor darkSpace; do
    for size in $phone $tablet; do
        shot "settings-$theme-$size" settings $size $theme
    done
done
shot "settings-dynamicDefault-$tablet-de_DE" settings $tablet dynamicDefault --locale de_DE
