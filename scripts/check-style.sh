#!/usr/bin/env bash
# Checks the naming rule (.clang-tidy, run by clang-tidy 14 over every translation unit of the
# program, its tools, tests, benchmarks and fuzzers in BUILD_DIR's compile_commands.json) and the
# layout (.clang-format, clang-format 14 over every tracked .cpp and .h); any finding fails.
#   scripts/check-style.sh BUILD_DIR [FILES]
# FILES, a regular expression, limits the naming check to the translation units whose paths match
# it, relative to the top (as src/terrain/); the layout check always covers the whole tree.
# BUILD_DIR must have been configured with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON and built (the
# generated headers must exist). OROVIA_CHECK_FORMAT=0 leaves the layout check out;
# OROVIA_CHECK_JOBS sets how many clang-tidy run at once (default: every core).
# Reformatting the tree: git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 -i
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
only=${2:-}

# --- Not checked: paths (relative to the top) and names (as clang-tidy quotes them). None now. --
unchecked_paths=()
unchecked_names=()
check_format=${OROVIA_CHECK_FORMAT:-1}
# ----------------------------------------------------------------------------------------------

jobs=${OROVIA_CHECK_JOBS:-$(nproc)}
status=0
own="^$top/(src|tests|tools|bench|fuzz|resources)/"
files=$own
[ -z "$only" ] || files="^$top/($only)"

# The findings come coloured, and name a file as the compiler reached it (gdi/../win/X.h):
# plain and normalised before matching the unchecked paths.
skip_paths=$(printf '%s|' "${unchecked_paths[@]}"); skip_paths=${skip_paths%|}
skip_names=$(printf '%s|' "${unchecked_names[@]}"); skip_names=${skip_names%|}
findings=$(mktemp); trap 'rm -f "$findings"' EXIT
# NDEBUG undefined: the names inside assert() are checked too.
run-clang-tidy-14 -quiet -p "$build" -j "$jobs" -extra-arg=-UNDEBUG -header-filter="$own" "$files" 2>/dev/null |
    sed -E 's/\x1b\[[0-9;]*m//g' |
    grep -E '^[^ ].*: (warning|error): |^(warning|error): ' |
    python3 -c '
import os, re, sys
top, paths, names = sys.argv[1], sys.argv[2], sys.argv[3]
seen = set()
for line in sys.stdin:
    m = re.match(r"(/[^:]+)(:.*)", line)
    if m: line = os.path.relpath(os.path.normpath(m[1]), top) + m[2] + "\n"
    if paths and re.match(r"(%s)/" % paths, line): continue
    if names and re.search(r"invalid case style for [a-z ]+ .(%s).( |$)" % names, line): continue
    if line not in seen: seen.add(line); sys.stdout.write(line)
' "$top" "$skip_paths" "$skip_names" >"$findings" || true
if [ -s "$findings" ]; then
    echo "Names that do not follow .clang-tidy:"; cat "$findings"; status=1
fi

if [ "$check_format" = 1 ]; then
    cd "$top"
    if ! git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$jobs" -n 50 clang-format-14 --dry-run -Werror; then
        echo "Files not laid out as .clang-format says; reformat: git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 -i"
        status=1
    fi
fi
exit $status
