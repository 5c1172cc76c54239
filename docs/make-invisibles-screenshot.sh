#!/usr/bin/env bash
# Makes docs/invisibles.png: the real window in its own Xvfb server with
# Show Invisibles on, labelling format characters, spaces and line breaks.
# Usage: docs/make-invisibles-screenshot.sh path/to/velmora [output.png]
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"

[[ $# -ge 1 ]] || e2e_fail "usage: $0 /path/to/velmora [output.png]"
output=$(realpath -m "${2:-$(dirname "${BASH_SOURCE[0]}")/invisibles.png}")
e2e_setup
e2e_start_app "$1"

# a U+200B ZERO WIDTH SPACE b U+00A0 NO-BREAK SPACE U+2764 U+FE0F (emoji
# heart), CR LF; U+200F RIGHT-TO-LEFT MARK, U+05E9 HEBREW LETTER SHIN. A
# 64-point area shows about one line, so the input goes back to its start.
e2e_click EditField1
e2e_paste "$(printf 'a\u200bb\u00a0\u2764\ufe0f\r\n\u200f\u05e9')"
e2e_key ctrl+Home
e2e_key ctrl+shift+i
e2e_click PushButton2
# No focus anywhere, so no caret blinks over the labels.
e2e_click Background
sleep 0.5
import -window "$E2E_WINDOW" "$output" || e2e_fail "screenshot failed"
e2e_log "wrote $output"
e2e_quit
