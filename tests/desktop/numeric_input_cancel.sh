#!/usr/bin/env bash
# The real program under openbox: a value typed into Focus Dimensions and then left by Escape,
# by the window manager's Alt+F4 and by a click on Cancel, the keyboard focus still in the edit
# box each time, must not stay in force; Exit then keeps the width the program opened with.
# Usage: numeric_input_cancel.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

# Opens Focus Dimensions, types TEXT over the width and leaves with COMMAND...
type_and_leave() {
    local text=$1 dialog
    shift
    menu o d
    dialog=$(window "Set Focus Area") || exit 1
    sleep 0.5
    xdotool type --delay 50 "$text"
    sleep 0.3
    "$@" "$dialog"
    window_gone "Set Focus Area" || exit 1
    sleep 0.5
}

escape() { xdotool key Escape; }
close_by_window_manager() { xdotool key alt+F4; }
# Cancel lies at 85, 59 (40 x 14) in the 142 x 82 dialog units of the template.
click_cancel() { click_at_fraction "$1" 105 142 66 82; }

flow() {
    start_program "$1" || exit 1
    type_and_leave abc escape || exit 1
    type_and_leave 30000 close_by_window_manager || exit 1
    menu o d
    window "Set Focus Area" >/dev/null || exit 1
    screenshot numeric-input-dialog
    xdotool key Escape
    window_gone "Set Focus Area" || exit 1
    type_and_leave 30000 click_cancel || exit 1
    exit_program "$main" "$pid"
}
under_x with_openbox flow "$1"

[ -f zelk.ini ] || { echo "no settings file written" >&2; exit 1; }
read -r _ _ _ _ width _ < <(od -An -t d2 -w12 zelk.ini)
echo "focus width kept: $width"
[ "$width" = 100 ] || { echo "a cancelled value stayed in force" >&2; exit 1; }
