#!/usr/bin/env bash
# Makes docs/tints.png (the runs "NFD" changed, tinted in both areas, one of
# them selected so that its counterpart is selected too) and
# docs/area-tooltip.png (a character hovered in the result area, with the
# reason its run changed): the real window in its own Xvfb server.
# Usage: docs/make-tint-screenshots.sh path/to/velmora [output-folder]
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"

[[ $# -ge 1 ]] || e2e_fail "usage: $0 /path/to/velmora [output-folder]"
folder=$(realpath -m "${2:-$(dirname "${BASH_SOURCE[0]}")}")
e2e_setup
e2e_start_app "$1"

# U+00E9 e acute, a, U+00C5 A ring, b, U+D55C HANGUL SYLLABLE HAN: three
# runs that "NFD" decomposes.
e2e_click EditField1
e2e_paste "$(printf '\u00e9a\u00c5b\ud55c')"
e2e_click PushButton2
# Select the A ring in the input: the result selects A + U+030A, and the
# readouts show 00C5 beside 0041 030A.
e2e_click EditField1
e2e_key ctrl+Home Right Right shift+Right
sleep 1
import -window "$E2E_WINDOW" "$folder/tints.png" || e2e_fail "screenshot failed"

# Hover the e + U+0301 in the result area (its first character); the
# tooltip is a window of its own, so the picture is cut from the whole screen.
e2e_click Background
read -r dx dy <<<"$(e2e_content_offset)"
for step in 1 2 3 4 5; do
    xdotool mousemove --window "$E2E_WINDOW" $((dx + ${HOVER_X:-418} + step)) $((dy + 70))
    sleep 0.1
done
sleep 1.5
read -r x y width height <<<"$(e2e_window_geometry)"
import -window root -crop "$((width + 80))x$((height))+$((x))+$((y))" +repage \
    "$folder/area-tooltip.png" || e2e_fail "screenshot failed"
e2e_log "wrote $folder/tints.png and $folder/area-tooltip.png"
e2e_quit
