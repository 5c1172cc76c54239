#!/usr/bin/env bash
# Makes docs/status-line.png (the status line after "NFD") and
# docs/tooltip.png (the details of a code point hovered in a readout): the
# real window in its own Xvfb server.
# Usage: docs/make-inspector-screenshots.sh path/to/velmora [output-folder]
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"

[[ $# -ge 1 ]] || e2e_fail "usage: $0 /path/to/velmora [output-folder]"
folder=$(realpath -m "${2:-$(dirname "${BASH_SOURCE[0]}")}")
e2e_setup
e2e_start_app "$1"

# "café" with a precomposed U+00E9, U+FB01 LATIN SMALL LIGATURE FI and
# U+AC00 HANGUL SYLLABLE GA, converted by "NFD".
e2e_click EditField1
e2e_paste "$(printf 'caf\u00e9 \ufb01 \uac00')"
e2e_click PushButton2
e2e_click EditField2
e2e_key ctrl+a
# The status line settles after a pause in typing.
sleep 1
import -window "$E2E_WINDOW" "$folder/status-line.png" || e2e_fail "screenshot failed"

# Hover U+0301 in the result's readout (its fifth code point); the tooltip
# is a window of its own, so the picture is cut from the whole screen.
read -r dx dy <<<"$(e2e_content_offset)"
for step in 1 2 3 4 5; do
    xdotool mousemove --window "$E2E_WINDOW" $((dx + 570 + step)) $((dy + 180))
    sleep 0.1
done
sleep 1.5
read -r x y width height <<<"$(e2e_window_geometry)"
import -window root -crop "$((width + 320))x$((height + 60))+$((x))+$((y))" +repage \
    "$folder/tooltip.png" || e2e_fail "screenshot failed"
e2e_log "wrote $folder/status-line.png and $folder/tooltip.png"
e2e_quit
