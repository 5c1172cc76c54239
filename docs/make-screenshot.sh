#!/usr/bin/env bash
# Makes docs/screenshot.png: the real window in its own Xvfb server, with
# CJK, Hangul, emoji and an accented letter converted by "NFD".
# Usage: docs/make-screenshot.sh path/to/velmora [output.png]
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"

[[ $# -ge 1 ]] || e2e_fail "usage: $0 /path/to/velmora [output.png]"
output=$(realpath -m "${2:-$(dirname "${BASH_SOURCE[0]}")/screenshot.png}")
e2e_setup
e2e_start_app "$1"

# U+1F600 GRINNING FACE, U+65E5 U+672C (Japanese), U+00E9 LATIN SMALL
# LETTER E WITH ACUTE, U+D55C U+AD6D U+C5B4 (Korean); one line of the
# 64-point areas holds about three of them.
e2e_click EditField1
e2e_paste "$(printf '\U0001F600\u65e5\u672c \ud55c\uad6d\uc5b4 caf\u00e9')"
e2e_click PushButton2
# Select everything in both areas so the readouts under them list the code
# points; the input area keeps the focus, showing its selection.
e2e_click EditField2
e2e_key ctrl+a
e2e_click EditField1
e2e_key ctrl+a
sleep 0.5
import -window "$E2E_WINDOW" "$output" || e2e_fail "screenshot failed"
e2e_log "wrote $output"
e2e_quit
