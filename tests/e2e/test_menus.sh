#!/usr/bin/env bash
# Drives the Edit and File commands through their shortcuts: undo and redo
# in the input area, the find prompt, then Close, which must quit the
# application and leave its preferences file behind.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ $# -eq 1 ]] || e2e_fail "usage: $0 /path/to/velmora"
e2e_setup
e2e_start_app "$1"

# Two separate edits: "one" typed, then "X" typed in front of it.
e2e_click EditField1
e2e_type "one"
e2e_key Home
e2e_type "X"
e2e_expect_eq "typed text" "Xone" "$(e2e_copy EditField1)"

e2e_key End
e2e_key ctrl+z
e2e_expect_eq "Ctrl+Z undoes one edit" "one" "$(e2e_copy EditField1)"

e2e_key End
e2e_key ctrl+shift+z
e2e_expect_eq "Ctrl+Shift+Z redoes it" "Xone" "$(e2e_copy EditField1)"

# Ctrl+F opens the find prompt; Return selects the match in the input area.
e2e_click EditField1
e2e_key ctrl+f
prompt=$(timeout 10 xdotool search --sync --onlyvisible --name '^Find$' 2>/dev/null | head -n 1)
[[ -n "$prompt" ]] || e2e_fail "Ctrl+F did not open the find prompt"
e2e_focus "$prompt"
e2e_type "ONE"
e2e_key Return
e2e_key Escape
e2e_focus "$E2E_WINDOW"
e2e_expect_eq "find selects the match" "one" "$(e2e_copy_with ctrl+c)"

# Close is the window's command: the last window closing ends the run.
e2e_key ctrl+w
e2e_wait_for_exit "Ctrl+W ends the application"
[[ -s "$XDG_DATA_HOME/Velmora/Velmora.pref" ]] || e2e_fail "no preferences file after Ctrl+W"
e2e_log "ok: preferences file written"
e2e_log "passed"
