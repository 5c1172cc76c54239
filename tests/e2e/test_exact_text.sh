#!/usr/bin/env bash
# Pastes text with every kind of line break, a leading byte-order mark and
# other easily lost characters through the real clipboard, presses "NFC" and
# copies the result out: every byte comes back. Then selects a combining
# mark on its own with Alt+arrows and reads its code point.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ $# -eq 1 ]] || e2e_fail "usage: $0 /path/to/velmora"
e2e_setup
e2e_start_app "$1"

# U+FEFF first; CR LF, CR, NEL, LS, PS, FF, VT, NBSP, U+FDD0, U+FFFC,
# U+E000, and U+0065 U+0301, which NFC composes to U+00E9.
input=$'\xef\xbb\xbfa\r\nb\rc\xc2\x85d\xe2\x80\xa8e\xe2\x80\xa9f\x0c\x0b\xc2\xa0\xef\xb7\x90\xef\xbf\xbc\xee\x80\x80e\xcc\x81'
expected=$'\xef\xbb\xbfa\r\nb\rc\xc2\x85d\xe2\x80\xa8e\xe2\x80\xa9f\x0c\x0b\xc2\xa0\xef\xb7\x90\xef\xbf\xbc\xee\x80\x80\xc3\xa9'

e2e_click EditField1
e2e_paste_bytes "$input"
e2e_click PushButton1
e2e_expect_eq "NFC result bytes" "$(e2e_hex "$expected")" "$(e2e_copy_bytes EditField2)"

# U+0065 U+0301: Alt+Right steps into the cluster, Shift+Alt+Right selects the mark.
e2e_click EditField1
e2e_key ctrl+a
e2e_paste "$(printf 'e\u0301')"
e2e_key ctrl+Home
e2e_key alt+Right
e2e_key shift+alt+Right
e2e_expect_eq "lone mark readout" "0301" "$(e2e_copy EditField3)"

e2e_quit
e2e_log "passed"
