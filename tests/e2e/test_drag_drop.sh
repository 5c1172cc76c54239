#!/usr/bin/env bash
# Drags the whole input, a leading byte-order mark and a CR LF among it, with
# the mouse into the result area: the text moves there byte for byte and
# leaves the input empty.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ $# -eq 1 ]] || e2e_fail "usage: $0 /path/to/velmora"
e2e_setup
e2e_start_app "$1"

text=$'\xef\xbb\xbfdrag this line across\r\nand this one\xc2\xa0too'
e2e_click EditField1
e2e_paste_bytes "$text"
e2e_key ctrl+a

# Press on the first line of the selection (the input starts at 20,29 in the
# content), move past the drag distance in steps, drop in the result area.
read -r dx dy <<<"$(e2e_content_offset)"
xdotool mousemove --window "$E2E_WINDOW" $((dx + 40)) $((dy + 37)) mousedown 1 || e2e_fail "press failed"
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$E2E_WINDOW" $((dx + 40 + step * 60)) $((dy + 37 + step * 6)) || e2e_fail "move failed"
done
xdotool mousemove --window "$E2E_WINDOW" $((dx + 536)) $((dy + 94)) mouseup 1 || e2e_fail "release failed"

e2e_expect_eq "result area" "$(e2e_hex "$text")" "$(e2e_copy_bytes EditField2)"
e2e_expect_eq "input area after the move" "" "$(e2e_copy_bytes EditField1)"

e2e_quit
e2e_log "passed"
