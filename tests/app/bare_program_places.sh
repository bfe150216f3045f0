#!/usr/bin/env bash
# The program started by itself, from a directory that holds nothing of it, under a virtual X
# server: it must do as the launcher does, working in the directory the environment names (seeded
# with the bundled map and city files), with no message, the help document found, and nothing
# written where it was started. Usage: bare_program_places.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/../support/xflow.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }

flow() {
    start_program "$1" || exit 1
    ! xdotool search --onlyvisible --name "^Error$" >/dev/null 2>&1 ||
        fail "a message box at the start"
    menu h i
    window "Orovia Help" >/dev/null || fail "the help could not be opened"
    exit_program "$main" "$pid"
}

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
export OROVIA_HOME=$scratch/home/orovia
under_x flow "$program"

[ -f "$OROVIA_HOME/50125.dat" ] && [ -f "$OROVIA_HOME/city.dat" ] ||
    fail "the working directory was not seeded"
[ -f "$OROVIA_HOME/zelk.ini" ] || fail "no settings written in the working directory"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "files written where the program was started"
echo "started from elsewhere: worked in $OROVIA_HOME, seeded, help found"
