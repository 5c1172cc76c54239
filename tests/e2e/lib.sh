# Shared helpers for the end-to-end tests: each test sources this file, then
#   e2e_setup                  own Xvfb server, HOME and XDG folders, cleanup trap
#   e2e_start_app PATH         starts the executable and waits for its window
#   e2e_click CONTROL          clicks a control of the main window by its name
#   e2e_paste TEXT / e2e_copy  clipboard in and out through xclip
#   e2e_paste_bytes / e2e_copy_bytes  the same, byte for byte, as UTF-8 bytes
#   e2e_quit                   quits through the menu shortcut and checks the exit
#   e2e_poll SECONDS WHAT CMD  waits until CMD succeeds
# Every helper that cannot do its job calls e2e_fail, which ends the test
# with a non-zero status. Nothing sleeps for a fixed time: input events
# reach the application in the order they are sent, and whatever a test
# reads (a window, the clipboard, a file) is polled for until it is there.

set -u

E2E_TMP=""
E2E_XVFB_PID=""
E2E_APP_PID=""
E2E_APP_EXIT=""
E2E_WINDOW=""
# The main window's fixed content size; the menu bar sits above the content
# and the status line, of a fixed height, below it.
E2E_CONTENT_WIDTH=700
E2E_CONTENT_HEIGHT=295
E2E_STATUS_HEIGHT=36

# Content-relative centre of each control of the main window.
declare -A E2E_CONTROL_CENTRE=(
    [EditField1]="164 92" [EditField2]="536 94" [EditField3]="164 180" [EditField4]="536 180"
    [EditField5]="164 263" [PushButton1]="350 48" [PushButton2]="350 79" [PushButton3]="350 110"
    [PushButton4]="350 141" [BevelButton2]="164 231" [PopupMenu1]="530 247"
    [Background]="350 290"
)

e2e_log() { printf '[e2e] %s\n' "$*" >&2; }

# Runs a command every 50 ms until it succeeds; fails the test with "what"
# if it has not after the given number of seconds (generous: a loaded
# machine can be slow, and a passing check returns at once).
e2e_poll()
{
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || e2e_fail "timed out after ${seconds} s: $what"
        sleep 0.05
    done
}

# Succeeds when the main window has the keyboard focus.
e2e_window_has_focus()
{
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}

# Gives a window the keyboard focus and waits until it has it (without a
# window manager nothing else does).
e2e_focus()
{
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    e2e_poll 30 "focus on window $1" e2e_window_has_focus "$1"
}

e2e_fail()
{
    printf '[e2e] FAIL: %s\n' "$*" >&2
    exit 1
}

e2e_cleanup()
{
    if [[ -n "$E2E_APP_PID" ]] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
        kill "$E2E_APP_PID" 2>/dev/null
        wait "$E2E_APP_PID" 2>/dev/null
    fi
    # xclip stays behind to serve the selection it owns; end only ours.
    if [[ -n "$E2E_TMP" && -f "$E2E_TMP/xclip.pids" ]]; then
        while read -r pid; do kill "$pid" 2>/dev/null; done <"$E2E_TMP/xclip.pids"
    fi
    if [[ -n "$E2E_XVFB_PID" ]]; then
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
    fi
    [[ -n "$E2E_TMP" ]] && rm -rf "$E2E_TMP"
}

# Starts Xvfb on a free display with a fresh HOME and XDG folders.
e2e_setup()
{
    for tool in Xvfb xdotool xclip xdpyinfo iconv od; do
        command -v "$tool" >/dev/null || e2e_fail "missing tool: $tool"
    done
    E2E_TMP=$(mktemp -d /tmp/velmora-e2e.XXXXXX) || e2e_fail "no temporary folder"
    trap e2e_cleanup EXIT
    export HOME="$E2E_TMP/home"
    export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export LANG=C.UTF-8 LC_ALL=C.UTF-8

    # Xvfb picks a free display itself and reports it, so parallel tests
    # never share a server.
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 1280x800x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local display=""
    read -r -t 30 -u "$displayfd" display || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    exec {displayfd}<&-
    export DISPLAY=":$display"
    e2e_poll 30 "Xvfb on $DISPLAY answers" eval 'xdpyinfo >/dev/null 2>&1'
}

# Starts the executable and waits up to 60 s (a loaded machine starts Qt
# slowly) for its window "Velmora".
e2e_start_app()
{
    local executable=$1
    [[ -x "$executable" ]] || e2e_fail "not an executable: $executable"
    "$executable" >"$E2E_TMP/app.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velmora$' 2>"$E2E_TMP/search.log" | head -n 1)
    [[ -n "$E2E_WINDOW" ]] \
        || e2e_fail "window 'Velmora' did not appear ($(cat "$E2E_TMP/app.log" "$E2E_TMP/search.log"))"
    e2e_focus "$E2E_WINDOW"
}

# Prints the window's position and size: X Y WIDTH HEIGHT.
e2e_window_geometry()
{
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$E2E_WINDOW")" || e2e_fail "no window geometry"
    echo "$X $Y $WIDTH $HEIGHT"
}

# Prints the offset of the content area inside the window: the menu bar
# above it takes whatever height the window has beyond the content and the
# status line.
e2e_content_offset()
{
    local x y width height
    read -r x y width height <<<"$(e2e_window_geometry)"
    echo "$(( (width - E2E_CONTENT_WIDTH) / 2 )) $(( height - E2E_CONTENT_HEIGHT - E2E_STATUS_HEIGHT ))"
}

# Clicks at a content-relative position.
e2e_click_at()
{
    local cx=$1 cy=$2 dx dy
    read -r dx dy <<<"$(e2e_content_offset)"
    xdotool mousemove --window "$E2E_WINDOW" $((dx + cx)) $((dy + cy)) click 1 \
        || e2e_fail "click at $cx,$cy failed"
}

# Clicks the centre of a control (or "Background") by its name.
e2e_click()
{
    local centre=${E2E_CONTROL_CENTRE[$1]:-}
    [[ -n "$centre" ]] || e2e_fail "unknown control: $1"
    # shellcheck disable=SC2086
    e2e_click_at $centre
}

# Sends a key chord (xdotool notation, e.g. ctrl+v) to the window.
e2e_key()
{
    xdotool key --clearmodifiers "$@" || e2e_fail "key $* failed"
}

# Types text (UTF-8) as keystrokes into the focused control.
e2e_type()
{
    xdotool type --delay 20 -- "$1" || e2e_fail "typing failed"
}

# Puts UTF-8 text on the clipboard.
e2e_set_clipboard()
{
    # -quiet keeps xclip in the foreground, so its id is known; it ends by
    # itself when the next owner takes the clipboard.
    printf '%s' "$1" | xclip -selection clipboard -t UTF8_STRING -i -quiet >/dev/null 2>&1 &
    echo $! >>"$E2E_TMP/xclip.pids"
    e2e_poll 30 "clipboard set" e2e_clipboard_is "$1"
}

# Prints the clipboard's UTF-8 text.
e2e_get_clipboard()
{
    timeout 5 xclip -selection clipboard -t UTF8_STRING -o 2>/dev/null
}

e2e_clipboard_is() { [[ "$(e2e_get_clipboard)" == "$1" ]]; }
e2e_clipboard_is_not() { [[ "$(e2e_get_clipboard)" != "$1" ]]; }

# How long a copy may take to reach the clipboard. Copying an empty area
# leaves the clipboard alone, so only then is the whole time waited for.
E2E_COPY_SECONDS=${E2E_COPY_SECONDS:-8}

# Sends a copy key chord and prints what it put on the clipboard; empty
# text when the copy changed nothing (an empty selection copies nothing).
e2e_copy_with()
{
    local sentinel="velmora-e2e-sentinel-$RANDOM$RANDOM"
    e2e_set_clipboard "$sentinel"
    e2e_key "$@"
    local deadline=$((SECONDS + E2E_COPY_SECONDS))
    while e2e_clipboard_is "$sentinel"; do
        ((SECONDS < deadline)) || return 0
        sleep 0.05
    done
    e2e_get_clipboard
}

# Pastes text into the focused control through the clipboard.
e2e_paste()
{
    e2e_set_clipboard "$1"
    e2e_key ctrl+v
}

# The clipboard target that carries text as exact UTF-8 bytes: a leading
# U+FEFF and every CR survive it.
E2E_UTF8_TARGET='text/plain;charset=utf-8'

# Prints text's bytes as hexadecimal.
e2e_hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }

# Prints the clipboard's UTF-8 bytes as hexadecimal.
e2e_clipboard_hex()
{
    timeout 5 xclip -selection clipboard -t "$E2E_UTF8_TARGET" -o 2>/dev/null | od -An -v -tx1 | tr -d ' \n'
}

e2e_clipboard_hex_is() { [[ "$(e2e_clipboard_hex)" == "$1" ]]; }

# Puts text on the clipboard as exact UTF-8 bytes.
e2e_set_clipboard_bytes()
{
    printf '%s' "$1" | xclip -selection clipboard -t "$E2E_UTF8_TARGET" -i -quiet >/dev/null 2>&1 &
    echo $! >>"$E2E_TMP/xclip.pids"
    e2e_poll 30 "clipboard holds the bytes" e2e_clipboard_hex_is "$(e2e_hex "$1")"
}

# Pastes text, byte for byte, into the focused control.
e2e_paste_bytes()
{
    e2e_set_clipboard_bytes "$1"
    e2e_key ctrl+v
}

# Content-relative points that focus a readout without hitting a code point
# (a click on one selects it in the area above): the field's left margin.
declare -A E2E_READOUT_MARGIN=([EditField3]="22 180" [EditField4]="394 180")

# Prints the whole text of a text area, copied out through the clipboard.
e2e_copy()
{
    if [[ -n "${E2E_READOUT_MARGIN[$1]:-}" ]]; then
        # shellcheck disable=SC2086
        e2e_click_at ${E2E_READOUT_MARGIN[$1]}
    else
        e2e_click "$1"
    fi
    e2e_key ctrl+a
    e2e_copy_with ctrl+c
}

# Prints the whole text of a text area as hexadecimal UTF-8 bytes, copied
# out through the clipboard; empty for an empty area.
e2e_copy_bytes()
{
    local sentinel="velmora-e2e-sentinel-$RANDOM$RANDOM"
    local sentinel_hex
    sentinel_hex=$(e2e_hex "$sentinel")
    e2e_set_clipboard_bytes "$sentinel"
    e2e_click "$1"
    e2e_key ctrl+a
    e2e_key ctrl+c
    local deadline=$((SECONDS + E2E_COPY_SECONDS)) hex
    while hex=$(e2e_clipboard_hex) && [[ "$hex" == "$sentinel_hex" ]]; do
        ((SECONDS < deadline)) || return 0
        sleep 0.05
    done
    echo "$hex"
}

# Prints the code points of UTF-8 text on stdin, upper-case hex with at
# least four digits, separated by spaces.
e2e_codepoints()
{
    local a b c d
    iconv -f UTF-8 -t UTF-32BE | od -An -v -tx1 | xargs -r -n 4 | while read -r a b c d; do
        printf '%04X\n' "0x$a$b$c$d"
    done | paste -sd ' ' -
}

# Fails unless the two values are equal.
e2e_expect_eq()
{
    local what=$1 expected=$2 actual=$3
    [[ "$expected" == "$actual" ]] || e2e_fail "$what: expected '$expected', got '$actual'"
    e2e_log "ok: $what = '$actual'"
}

# Saves a picture of the whole screen.
e2e_screenshot()
{
    import -window root "$1" || e2e_fail "screenshot failed"
}

# Quits through the menu's shortcut and checks that the process ends cleanly.
e2e_quit()
{
    e2e_key ctrl+q
    e2e_wait_for_exit "application quits"
}

# Waits for the application to end and checks that it ended cleanly.
e2e_wait_for_exit()
{
    e2e_poll 30 "$1" eval '! kill -0 "$E2E_APP_PID" 2>/dev/null'
    wait "$E2E_APP_PID"
    E2E_APP_EXIT=$?
    E2E_APP_PID=""
    [[ "$E2E_APP_EXIT" == 0 ]] || e2e_fail "application exited with $E2E_APP_EXIT"
}
