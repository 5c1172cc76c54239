#!/usr/bin/env bash
# Selects text in both areas and reads the code-point readouts under them
# back through the clipboard; types code points into the entry field and
# turns them into the input area's text with "Get Character".
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ $# -eq 1 ]] || e2e_fail "usage: $0 /path/to/velmora"
e2e_setup
e2e_start_app "$1"

# U+0065 U+0301 COMBINING ACUTE ACCENT, then U+1F600 GRINNING FACE.
e2e_click EditField1
e2e_paste "$(printf 'e\u0301\U0001F600')"
e2e_click EditField1
e2e_key ctrl+a
e2e_expect_eq "input readout" "0065 0301 1F600" "$(e2e_copy EditField3)"

# "NFC" composes U+00E9; selecting the result fills only the field under it.
e2e_click PushButton1
e2e_click EditField2
e2e_key ctrl+a
e2e_expect_eq "result readout" "00E9 1F600" "$(e2e_copy EditField4)"
e2e_expect_eq "input readout untouched" "0065 0301 1F600" "$(e2e_copy EditField3)"

# A bare insertion point empties the readout under that area.
e2e_click EditField2
e2e_key End
e2e_expect_eq "insertion point" "" "$(e2e_copy EditField4)"

# A long selection gives the whole line, not only what the field shows.
long=$(printf 'ab%.0s' $(seq 1 1500))
e2e_click EditField1
e2e_key ctrl+a
e2e_paste "$long"
e2e_key ctrl+a
readout=$(e2e_copy EditField3)
e2e_expect_eq "long readout entries" 3000 "$(wc -w <<<"$readout")"
e2e_expect_eq "long readout start" "0061 0062 0061" "${readout:0:14}"
e2e_expect_eq "long readout end" "0061 0062" "${readout: -9}"

# The first click clears the prompt; the typed code points replace the input.
e2e_click EditField5
e2e_type "41 e9 1F600"
e2e_expect_eq "entry field" "41 e9 1F600" "$(e2e_copy EditField5)"
e2e_click BevelButton2
e2e_expect_eq "input from code points" "0041 00E9 1F600" "$(e2e_copy EditField1 | e2e_codepoints)"
e2e_expect_eq "its readout" "0041 00E9 1F600" "$(e2e_copy EditField3)"

# U+3000 IDEOGRAPHIC SPACE separates; two blanks give U+0000 in between.
e2e_click EditField5
e2e_key ctrl+a
e2e_paste "$(printf '3042\u30003044')"
e2e_click BevelButton2
e2e_expect_eq "ideographic space" "3042 3044" "$(e2e_copy EditField1 | e2e_codepoints)"

e2e_quit
e2e_log "passed"
