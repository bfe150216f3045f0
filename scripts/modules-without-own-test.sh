#!/usr/bin/env bash
# Lists each module of src/ (a .cpp file) that has no test file named after it (NameTest.cpp
# under tests/), with the test files that include its header: the ones it is tested through
# directly. The rest are reached only through the tests of the modules that use them.
# Run from anywhere in the tree; prints a count at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

count=0 total=0
while IFS= read -r source; do
    name=$(basename "$source" .cpp)
    total=$((total + 1))
    if [[ -n $(find tests -name "${name}Test.cpp" -print -quit) ]]; then continue; fi
    count=$((count + 1))
    through=$(grep -rlE "#include \"([^\"]*/)?${name}\.h\"" tests --include='*.cpp' \
        | xargs -r -n1 basename | sort -u | tr "\n" " " || true)
    if [[ ! -f ${source%.cpp}.h && ! -f $(dirname "$source")/internal/${name}.h ]]; then
        through="(no header of its own: tested through the tests of what it defines)"
    fi
    printf '%s: %s\n' "${source#src/}" "${through:-(only through the tests of what uses it)}"
done < <(find src -name '*.cpp' | sort)
printf '%d of %d modules have no test file named after them\n' "$count" "$total"
