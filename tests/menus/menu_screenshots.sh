#!/usr/bin/env bash
# Makes docs/menu-edit-en.png and docs/menu-edit-ja.png: the open Edit menu
# under Xvfb, once in English and once in Japanese.
#   bash tests/menus/menu_screenshots.sh /path/to/velmora
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

[[ $# -eq 1 ]] || e2e_fail "usage: $0 /path/to/velmora"
executable=$(realpath "$1")
docs=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../docs")

# Starts the application in the given locale, opens its Edit menu from the
# keyboard (Alt, then right to Edit, then down) and saves the window.
shoot()
{
    local locale=$1 picture=$2
    e2e_setup
    export LANG=$locale LC_ALL=$locale
    e2e_start_app "$executable"
    e2e_click EditField1
    e2e_type "Velmora"
    e2e_key alt
    e2e_key Right
    e2e_key Down
    sleep 0.5
    local x y width height
    read -r x y width height <<<"$(e2e_window_geometry)"
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$picture" \
        || e2e_fail "screenshot failed"
    e2e_log "wrote $picture"
}

(shoot C.UTF-8 "$docs/menu-edit-en.png")
(shoot ja_JP.UTF-8 "$docs/menu-edit-ja.png")
