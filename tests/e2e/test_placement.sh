#!/usr/bin/env bash
# The window reopens where it was closed: the settings file on first run and
# quit, a moved window, a damaged file, a place off the screen, and the
# Alt+Ctrl reset held at start-up.
# Usage: test_placement.sh /path/to/velmora

source "$(dirname "$0")/lib.sh"

APP=${1:?usage: test_placement.sh /path/to/velmora}
e2e_setup

PREFS_DIR="$XDG_DATA_HOME/Velmora"
PREFS_FILE="$PREFS_DIR/Velmora.pref"
# Xvfb's only screen, as lib.sh starts it; there is no menu bar or dock.
SCREEN_WIDTH=1280
SCREEN_HEIGHT=800

# Prints the content area's global origin and size: LEFT TOP WIDTH HEIGHT.
content_rect()
{
    local x y width height dx dy
    read -r x y width height <<<"$(e2e_window_geometry)"
    read -r dx dy <<<"$(e2e_content_offset)"
    echo "$((x + dx)) $((y + dy)) $((width - 2 * dx)) $((height - dy - E2E_STATUS_HEIGHT))"
}

# Prints the four numbers of "WindowLTWH" in the file, space-separated.
saved_geometry()
{
    tr -d ' \t\r\n' <"$PREFS_FILE" | sed -n 's/.*"WindowLTWH":\[\(-\{0,1\}[0-9]*\),\(-\{0,1\}[0-9]*\),\([0-9]*\),\([0-9]*\)\].*/\1 \2 \3 \4/p'
}

# Fails unless the whole window lies on the screen.
expect_window_on_screen()
{
    local x y width height
    read -r x y width height <<<"$(e2e_window_geometry)"
    ((x >= 0 && y >= 0 && x + width <= SCREEN_WIDTH && y + height <= SCREEN_HEIGHT)) \
        || e2e_fail "$1: window at $x,$y ${width}x$height is not on the ${SCREEN_WIDTH}x$SCREEN_HEIGHT screen"
    e2e_log "ok: $1: window at $x,$y ${width}x$height"
}

# Holds keys down until release_keys. The X server lets go of keys that an
# XTest client pressed once that client disconnects, so the pressing
# xdotool must stay alive while the application starts: it runs a sleep
# that writes its process id to a file once the keys are down.
hold_keys()
{
    local held="$E2E_TMP/keys-held"
    rm -f "$held"
    xdotool keydown "$@" exec --sync sh -c 'echo $$ >"$1.part" && mv "$1.part" "$1" && exec sleep 60' sh "$held" &
    KEY_HOLDER_PID=$!
    e2e_poll 30 "keys $* held" test -s "$held"
    KEY_SLEEP_PID=$(cat "$held")
}

release_keys()
{
    kill "$KEY_SLEEP_PID" 2>/dev/null
    wait "$KEY_HOLDER_PID" 2>/dev/null
    xdotool keyup "$@"
}

# Moves the window so that its top left corner is at x y, and waits for it;
# the application sees the move before any later key.
move_window()
{
    xdotool windowmove --sync "$E2E_WINDOW" "$1" "$2" || e2e_fail "windowmove failed"
}

e2e_log "first run: the folder appears at start-up, the file at quit"
[[ ! -e "$PREFS_DIR" ]] || e2e_fail "settings folder exists before the first run"
e2e_start_app "$APP"
[[ -d "$PREFS_DIR" ]] || e2e_fail "settings folder not created at start-up"
[[ ! -e "$PREFS_FILE" ]] || e2e_fail "settings file written before quitting"
first_content=$(content_rect)
e2e_quit
[[ -f "$PREFS_FILE" ]] || e2e_fail "no settings file after quitting"
e2e_expect_eq "saved geometry after the first run" "$first_content" "$(saved_geometry)"
e2e_expect_eq "no temporary file left" "" "$(find "$PREFS_DIR" -name '*.tmp*')"

e2e_log "a moved window reopens where it was"
e2e_start_app "$APP"
move_window 230 170
moved_content=$(content_rect)
e2e_expect_eq "content follows the move" "230" "$(cut -d' ' -f1 <<<"$moved_content")"
e2e_quit
e2e_expect_eq "saved geometry after the move" "$moved_content" "$(saved_geometry)"
e2e_start_app "$APP"
e2e_expect_eq "content after reopening" "$moved_content" "$(content_rect)"
e2e_quit

e2e_log "a damaged file gives the designed place and is set aside at quit"
printf '{"WindowLTWH":[230,170,' >"$PREFS_FILE"
e2e_start_app "$APP"
expect_window_on_screen "damaged file"
e2e_expect_eq "damaged file kept until quitting" '{"WindowLTWH":[230,170,' "$(cat "$PREFS_FILE")"
e2e_quit
[[ -n "$(saved_geometry)" ]] || e2e_fail "damaged file not replaced: $(cat "$PREFS_FILE")"
e2e_expect_eq "damaged file set aside" '{"WindowLTWH":[230,170,' "$(cat "$PREFS_DIR"/Velmora.pref.unreadable-*)"

e2e_log "a place off the screen is pulled back onto it"
printf '{"WindowLTWH":[5000,4000,700,295]}' >"$PREFS_FILE"
e2e_start_app "$APP"
expect_window_on_screen "saved off the screen"
e2e_quit
read -r left top width height <<<"$(saved_geometry)"
((left + width <= SCREEN_WIDTH && top + height <= SCREEN_HEIGHT)) \
    || e2e_fail "saved geometry still off the screen: $left $top $width $height"

e2e_log "sizes outside the fixed size are not applied"
printf '{"WindowLTWH":[100,120,100,2000]}' >"$PREFS_FILE"
e2e_start_app "$APP"
e2e_expect_eq "content with a stored odd size" "100 120 700 295" "$(content_rect)"
e2e_quit

e2e_log "Alt alone at start-up keeps the file"
printf '{"WindowLTWH":[300,200,700,295]}' >"$PREFS_FILE"
hold_keys alt
e2e_start_app "$APP"
release_keys alt
[[ -f "$PREFS_FILE" ]] || e2e_fail "the file was deleted with Alt alone"
e2e_expect_eq "content with Alt alone" "300 200 700 295" "$(content_rect)"
e2e_quit

e2e_log "Alt+Ctrl held at start-up deletes the file"
printf '{"WindowLTWH":[300,200,700,295]}' >"$PREFS_FILE"
hold_keys alt ctrl
e2e_start_app "$APP"
release_keys alt ctrl
[[ ! -e "$PREFS_FILE" ]] || e2e_fail "the file survived Alt+Ctrl at start-up"
[[ "$(content_rect)" != "300 200 700 295" ]] || e2e_fail "the deleted geometry was still applied"
e2e_quit
[[ -f "$PREFS_FILE" ]] || e2e_fail "no settings file written after the reset"

e2e_log "all placement checks passed"
