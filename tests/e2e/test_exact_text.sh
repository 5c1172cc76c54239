#!/usr/bin/env bash
# Pastes text with every kind of line break, a leading byte-order mark and
# other easily lost characters through the real clipboard, presses "NFC" and
# copies the result out: every byte comes back. Then selects a combining
# mark on its own with Alt+arrows and reads its code point.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ $# -eq 1 ]] || e2e_fail "usage: $0 /path/to/velmora"
e2e_setup
e2e_start_app "$1"

UTF8_TARGET='text/plain;charset=utf-8'

# Prints the clipboard's bytes as hexadecimal, polling until it holds some.
clipboard_hex()
{
    local tries hex
    for tries in $(seq 1 50); do
        hex=$(timeout 5 xclip -selection clipboard -t "$UTF8_TARGET" -o 2>/dev/null | od -An -v -tx1 | tr -d ' \n')
        [[ -n "$hex" ]] && { echo "$hex"; return 0; }
        sleep 0.1
    done
    echo ""
}

# U+FEFF first; CR LF, CR, NEL, LS, PS, FF, VT, NBSP, U+FDD0, U+FFFC,
# U+E000, and U+0065 U+0301, which NFC composes to U+00E9.
input='\xef\xbb\xbfa\r\nb\rc\xc2\x85d\xe2\x80\xa8e\xe2\x80\xa9f\x0c\x0b\xc2\xa0\xef\xb7\x90\xef\xbf\xbc\xee\x80\x80e\xcc\x81'
expected='\xef\xbb\xbfa\r\nb\rc\xc2\x85d\xe2\x80\xa8e\xe2\x80\xa9f\x0c\x0b\xc2\xa0\xef\xb7\x90\xef\xbf\xbc\xee\x80\x80\xc3\xa9'
expected_hex=$(printf "$expected" | od -An -v -tx1 | tr -d ' \n')

e2e_click EditField1
printf "$input" | xclip -selection clipboard -t "$UTF8_TARGET" -i -quiet >/dev/null 2>&1 &
echo $! >>"$E2E_TMP/xclip.pids"
sleep 0.3
e2e_key ctrl+v
e2e_click PushButton1

# Empty the clipboard, then copy the whole result out.
printf '' | xclip -selection clipboard -t "$UTF8_TARGET" -i -quiet >/dev/null 2>&1 &
echo $! >>"$E2E_TMP/xclip.pids"
sleep 0.3
e2e_click EditField2
e2e_key ctrl+a
e2e_key ctrl+c
e2e_expect_eq "NFC result bytes" "$expected_hex" "$(clipboard_hex)"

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
