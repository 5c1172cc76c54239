#!/usr/bin/env bash
# Pastes text into the input area, presses each normalization button and
# reads the result area back through the clipboard.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ $# -eq 1 ]] || e2e_fail "usage: $0 /path/to/velmora"
e2e_setup
e2e_start_app "$1"

# U+00E9 LATIN SMALL LETTER E WITH ACUTE, U+FB01 LATIN SMALL LIGATURE FI,
# U+1F600 GRINNING FACE
input=$(printf '\u00e9\ufb01\U0001F600')
e2e_click EditField1
e2e_paste "$input"
e2e_expect_eq "input area" "00E9 FB01 1F600" "$(e2e_copy EditField1 | e2e_codepoints)"

e2e_click PushButton2
e2e_expect_eq "NFD result" "0065 0301 FB01 1F600" "$(e2e_copy EditField2 | e2e_codepoints)"

e2e_click PushButton4
e2e_expect_eq "NFKD result" "0065 0301 0066 0069 1F600" "$(e2e_copy EditField2 | e2e_codepoints)"

# Return outside the large areas presses the default button, now "NFKD";
# switch it to "NFC" first so the press is visible in the result.
e2e_click PushButton1
e2e_click EditField2
e2e_paste "x"
e2e_click Background
e2e_key Return
e2e_expect_eq "Return presses NFC again" "00E9 FB01 1F600" "$(e2e_copy EditField2 | e2e_codepoints)"

# An empty input gives an empty result.
e2e_click EditField1
e2e_key ctrl+a
e2e_key BackSpace
e2e_click PushButton3
e2e_expect_eq "empty input" "" "$(e2e_copy EditField2 | e2e_codepoints)"

e2e_quit
e2e_log "passed"
