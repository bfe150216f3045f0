#!/usr/bin/env bash
# Qt belongs to the platform stand-in alone: the program folders talk to it only through the
# stand-in's calls. Fails, naming the lines, when a program file includes a Qt header.
# Usage: qt_stays_in_platform.sh SOURCE_DIR
set -euo pipefail
top=$1
folders=()
for dir in src/fileio src/terrain src/view src/palette src/render src/dialogs src/closeup \
           src/mainwin src/app resources; do
    [ -d "$top/$dir" ] && folders+=("$top/$dir")
done
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*(\.h)?[>"])'
if grep -rnE --include='*.h' --include='*.cpp' --include='*.inl' "$pattern" "${folders[@]}"; then
    echo "program code includes Qt headers (above): use the platform's calls instead" >&2
    exit 1
fi
echo "no Qt header in ${#folders[@]} program folders"
