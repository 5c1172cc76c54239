#!/usr/bin/env bash
# Makes docs/help-en.png and docs/help-ja.png: the window with the Help
# menu's usage reference open, under Xvfb, once in English and once in
# Japanese, to see every text Velmora adds in both languages.
#   bash docs/make-help-screenshots.sh /path/to/velmora
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"

[[ $# -eq 1 ]] || e2e_fail "usage: $0 /path/to/velmora"
executable=$(realpath "$1")
docs=$(realpath "$(dirname "${BASH_SOURCE[0]}")")

# Starts the application in the given locale, selects a decomposed "é" so
# the readout shows, opens the usage reference with F1 and saves the screen
# cropped to the windows.
shoot()
{
    local locale=$1 picture=$2
    e2e_setup
    export LANG=$locale LC_ALL=$locale
    e2e_start_app "$executable"
    e2e_click EditField1
    e2e_paste "$(printf 'e\u0301')"
    e2e_key ctrl+a
    e2e_key F1
    # No window manager places it: set it beside the main window.
    local reference="" tries
    for tries in $(seq 1 100); do
        reference=$(xdotool search --onlyvisible --name . | grep -vx "$E2E_WINDOW" | head -n 1)
        [[ -n "$reference" ]] && break
        sleep 0.2
    done
    [[ -n "$reference" ]] || e2e_fail "the usage reference did not open"
    xdotool windowmove --sync "$reference" 720 0
    sleep 1
    import -window root -trim +repage "$picture" || e2e_fail "screenshot failed"
    e2e_log "wrote $picture"
}

(shoot C.UTF-8 "$docs/help-en.png")
(shoot ja_JP.UTF-8 "$docs/help-ja.png")
