#!/usr/bin/env bash
# Show Invisibles (Ctrl+Shift+I) labels a ZERO WIDTH SPACE in the real
# window, is kept across runs in its own member of the settings file, and
# leaves the window geometry member in place.
# Usage: test_invisibles.sh /path/to/velmora

source "$(dirname "$0")/lib.sh"

APP=${1:?usage: test_invisibles.sh /path/to/velmora}
e2e_setup

PREFS_FILE="$XDG_DATA_HOME/Velmora/Velmora.pref"
SHOTS="$E2E_TMP/shots"
mkdir -p "$SHOTS"

# Prints true or false as the settings file stores "ShowInvisibles".
stored_setting()
{
    tr -d ' \t\r\n' <"$PREFS_FILE" | grep -o '"ShowInvisibles":\(true\|false\)' | cut -d: -f2
}

# Prints a digest of the input area's pixels (at 20,29 in the content,
# 288 by 127), taken with no control focused so that no caret blinks, once
# three pictures in a row agree (the click that takes the focus away
# repaints the area).
window_digest()
{
    e2e_click Background
    local dx dy previous="" current same=0 tries
    read -r dx dy <<<"$(e2e_content_offset)"
    for tries in $(seq 1 200); do
        import -window "$E2E_WINDOW" -crop "288x127+$((dx + 20))+$((dy + 29))" -depth 8 "rgb:$SHOTS/$1.rgb" \
            || e2e_fail "screenshot failed"
        current=$(md5sum <"$SHOTS/$1.rgb" | cut -d' ' -f1)
        if [[ "$current" == "$previous" ]]; then
            ((++same >= 2)) && { echo "$current"; return 0; }
        else
            same=0
        fi
        previous=$current
    done
    e2e_fail "the window never settled"
}

# a U+200B ZERO WIDTH SPACE b, in the input area.
show_text()
{
    e2e_click EditField1
    e2e_paste "$(printf 'a\u200bb')"
}

e2e_start_app "$APP"
show_text
plain=$(window_digest plain)
e2e_click EditField1
e2e_key ctrl+shift+i
labelled=$(window_digest labelled)
[[ "$plain" != "$labelled" ]] || e2e_fail "Ctrl+Shift+I drew no label"
e2e_log "ok: Ctrl+Shift+I draws labels"
e2e_expect_eq "input text with labels shown" "0061 200B 0062" "$(e2e_copy EditField1 | e2e_codepoints)"
e2e_quit
e2e_expect_eq "stored setting after turning it on" "true" "$(stored_setting)"
grep -q '"WindowLTWH"' "$PREFS_FILE" || e2e_fail "the geometry member is gone"

e2e_start_app "$APP"
show_text
e2e_expect_eq "window at start with the setting on" "$labelled" "$(window_digest restarted)"
e2e_click EditField1
e2e_key ctrl+shift+i
e2e_expect_eq "window after turning it off" "$plain" "$(window_digest off)"
e2e_quit
e2e_expect_eq "stored setting after turning it off" "false" "$(stored_setting)"
