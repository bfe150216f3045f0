#!/usr/bin/env bash
# The real program under openbox: the colour editor opened from the expanded map's legend, a
# small swatch clicked, then Escape must close the editor.
# Usage: color_editor_keys.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

flow() {
    local editor
    start_program "$1" || exit 1
    menu d t
    sleep 1.5
    # A swatch of the legend in the control strip, below the menu bar.
    xdotool mousemove --window "$main" 65 220 click 1
    editor=$(window "Color Editor") || exit 1
    sleep 0.5
    screenshot color-editor
    # Swatch 122 lies at 138, 73 (10 x 12) in the 223 x 100 dialog units of the template.
    click_at_fraction "$editor" 143 223 79 100
    sleep 0.5
    xdotool key Escape
    window_gone "Color Editor" || exit 1
    exit_program "$main" "$pid"
}
under_x with_openbox flow "$1"
