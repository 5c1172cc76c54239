#!/usr/bin/env bash
# Copies a readout's code points "as" other notations through its context
# menu and reads them back from the clipboard.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ $# -eq 1 ]] || e2e_fail "usage: $0 /path/to/velmora"
e2e_setup
e2e_start_app "$1"

# Waits for the clipboard to hold the expected text.
expect_clipboard()
{
    local what=$1 expected=$2
    e2e_poll 10 "$what: clipboard '$(e2e_get_clipboard)', expected '$expected'" e2e_clipboard_is "$expected"
    e2e_log "ok: $what = '$expected'"
}

# Succeeds while a popup menu window is mapped over the main window.
menu_is_open()
{
    [[ -n "$(xdotool search --onlyvisible --class velmora 2>/dev/null | grep -vx "$E2E_WINDOW")" ]]
}

# Opens the result readout's context menu and picks the item of "Copy As"
# that the given keys reach from its first item.
copy_result_readout_as()
{
    e2e_set_clipboard "velmora-e2e-before-copy"
    local dx dy x y
    read -r dx dy <<<"$(e2e_content_offset)"
    read -r x y <<<"${E2E_READOUT_MARGIN[EditField4]}"
    xdotool mousemove --window "$E2E_WINDOW" $((dx + x)) $((dy + y)) click 3 || e2e_fail "right click failed"
    e2e_poll 10 "the context menu opens" menu_is_open
    # "Copy As" is the menu's last item: Up wraps round to it.
    e2e_key Up
    e2e_key Right
    local key
    for key in "$@"; do e2e_key "$key"; done
    e2e_key Return
}

# U+00E9 LATIN SMALL LETTER E WITH ACUTE becomes U+0065 U+0301 under NFD.
e2e_click EditField1
e2e_paste "$(printf '\u00e9')"
e2e_click PushButton2
e2e_click EditField2
e2e_key ctrl+a
e2e_expect_eq "result readout" "0065 0301" "$(e2e_copy EditField4)"

copy_result_readout_as
expect_clipboard "copied as U+" "U+0065 U+0301"
copy_result_readout_as Down
expect_clipboard "copied as \\u escapes" '\u0065\u0301'
copy_result_readout_as Down Down Down Down
expect_clipboard "copied as UTF-8 bytes" "65 CC 81"
copy_result_readout_as Up
expect_clipboard "copied as names" "$(printf 'U+0065 LATIN SMALL LETTER E\nU+0301 COMBINING ACUTE ACCENT')"
e2e_expect_eq "the readout keeps its bare hex" "0065 0301" "$(e2e_copy EditField4)"

e2e_quit
e2e_log "passed"
