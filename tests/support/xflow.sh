# Sourced by the tests that drive the real program under a virtual X server with xdotool: a fresh
# working directory, waiting for windows, menus chosen from the keyboard, Exit, and running a flow
# function under its own X server.

# Test runs are headless by default; these need the real X platform.
export QT_QPA_PLATFORM=xcb

# A fresh working directory holding the map data of DATA_DIR, entered and named the program's
# (so seeding finds every file there already); removed at exit.
enter_workdir() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$1"/*.dat "$work/"
    cd "$work"
    export OROVIA_HOME=$work
}

# Waits up to SECONDS (default 20) for a visible window of that title; prints its id.
window() {
    local id
    for _ in $(seq 1 $(( ${2:-20} * 5 ))); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    echo "no window \"$1\"" >&2
    return 1
}

# Starts PROGRAM in the background, waits for its main window and gives it the keyboard: sets
# `pid` and `main`.
start_program() {
    "$1" &
    pid=$!
    main=$(window "Orovia: Western U.S.") || return 1
    sleep 1
    xdotool windowfocus --sync "$main"
}

# Chooses an item with Alt and the menu's underlined letter, then the item's.
menu() {
    xdotool key "alt+$1"
    sleep 0.4
    xdotool key "$2"
}

# Chooses File > Exit in the main window MAIN and waits up to 10 s for process PID to end.
exit_program() {
    xdotool windowfocus --sync "$1"
    menu f x
    for _ in $(seq 1 50); do kill -0 "$2" 2>/dev/null || return 0; sleep 0.2; done
    echo "the program did not end on Exit" >&2
    kill "$2"
    return 1
}

# Runs FLOW with ARGS (a function or a program) against a new virtual X server of its own (a
# screen of $XVFB_SCREEN, 1024x768x24 unless set); its status is the flow's. Servers started at the same moment can race for a display number, so
# the tests that use one take turns (RESOURCE_LOCK xserver) and the server is asked to answer
# before the flow starts. It must not reset when that question's connection closes
# (-noreset): a program connecting during the reset is refused.
under_x() {
    local numberFile xvfb display status=0
    numberFile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
        3>"$numberFile" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 1 100); do
        display=$(cat "$numberFile")
        [ -n "$display" ] && break
        sleep 0.1
    done
    rm -f "$numberFile"
    for _ in $(seq 1 50); do
        [ -n "$display" ] && xdpyinfo -display ":$display" >/dev/null 2>&1 && break
        sleep 0.1
    done
    if [ -z "$display" ] || ! xdpyinfo -display ":$display" >/dev/null 2>&1; then
        echo "the virtual X server did not start" >&2
        kill "$xvfb" 2>/dev/null
        return 1
    fi
    (set -u; DISPLAY=":$display" "$@") || status=$?
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    return "$status"
}

# Runs FLOW with ARGS (a function or a program) with the openbox window manager on the display,
# so that frames, maximising, closing and the keyboard focus are a real window manager's; its
# status is the flow's. OPENBOX_CONFIG names another configuration file than the system's.
with_openbox() {
    local wm status=0
    openbox --config-file "${OPENBOX_CONFIG:-/etc/xdg/openbox/rc.xml}" >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
        echo "the window manager did not start" >&2
        kill "$wm" 2>/dev/null
        return 1
    fi
    "$@" || status=$?
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null || true
    return "$status"
}

# Waits up to SECONDS (default 10) until no visible window has that title.
window_gone() {
    for _ in $(seq 1 $(( ${2:-10} * 5 ))); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    echo "the window \"$1\" is still there" >&2
    return 1
}

# Waits up to 10 s for process PID to end.
program_ended() {
    for _ in $(seq 1 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.2; done
    echo "the program did not end" >&2
    kill "$1"
    return 1
}

# Clicks at a point of window ID given as fractions of its width and height (NUMERATOR/DENOMINATOR
# each): X_NUM X_DEN Y_NUM Y_DEN. For controls of dialogs laid out in dialog units.
click_at_fraction() {
    local width height
    width=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
    height=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
    xdotool mousemove --window "$1" $(( width * $2 / $3 )) $(( height * $4 / $5 )) click 1
}

# Saves a picture of the whole screen as NAME.png in $OROVIA_SCREENSHOT_DIR, when that is set.
screenshot() {
    [ -n "${OROVIA_SCREENSHOT_DIR:-}" ] || return 0
    import -window root "$OROVIA_SCREENSHOT_DIR/$1.png"
}
