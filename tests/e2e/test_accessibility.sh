#!/usr/bin/env bash
# Reads the window over AT-SPI, as a screen reader does: every control's name
# and role, a readout's text after a selection, and the status line. atspi_check.py holds the
# table of controls; add a row there, or a text check here, for a new one.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ $# -eq 1 ]] || e2e_fail "usage: $0 /path/to/velmora"
# The accessibility bus hangs off a session bus: a private one per test.
# Debian's python3-pyatspi serves the system interpreter only.
if [[ -z "${E2E_PRIVATE_BUS:-}" ]]; then
    for tool in dbus-run-session /usr/bin/python3; do
        command -v "$tool" >/dev/null || e2e_fail "missing tool: $tool"
    done
    E2E_PRIVATE_BUS=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

atspi()
{
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_check.py" "$@" || e2e_fail "AT-SPI: $*"
}

e2e_setup
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_app "$1"

atspi names

# U+0065 U+0301 COMBINING ACUTE ACCENT, selected in the input area.
e2e_click EditField1
e2e_paste "$(printf 'e\u0301')"
e2e_key ctrl+a
atspi text "Target code points" "0065 0301"

# "NFC" composes U+00E9; its readout follows a selection in the result area.
e2e_click PushButton1
e2e_click EditField2
e2e_key ctrl+a
atspi text "Result code points" "00E9"
# The status line tells what the result is and how the two texts relate.
atspi status "Result = NFC of Target"
atspi status "canonically equivalent"

e2e_quit
e2e_log "passed"
