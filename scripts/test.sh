#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test headless, in the C
# locale and again under German and Turkish ones (a decimal comma, and a case mapping that keeps
# "I" unlike "i"), which the script generates when missing; then builds again with the address
# and undefined-behaviour sanitizers and runs the tests there too, in the C locale.
# Set OROVIA_SKIP_SANITIZE=1 to skip the sanitizer pass.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen

locales=(de_DE.UTF-8 tr_TR.UTF-8)

# Generates LOCALE (as de_DE.UTF-8) from the sources the locales package installs, unless the
# C library has it already.
ensure_locale() {
    local name=${1%%.*} sudo=()
    locale -a | grep -qix "$name.utf-\?8" && return 0
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Generating the $1 locale"
    "${sudo[@]}" localedef -i "$name" -c -f UTF-8 "$1"
}
for locale in "${locales[@]}"; do ensure_locale "$locale"; done

"$top/scripts/build.sh" "$top/build-test" -DOROVIA_WERROR=ON
(cd "$top/build-test" && ctest --output-on-failure --timeout 600 --parallel "$(nproc)")
# The same build and the whole suite again under each locale: nothing is rebuilt, so each pass
# costs what the first one's tests took.
for locale in "${locales[@]}"; do
    echo "Running the tests under $locale"
    (cd "$top/build-test" &&
        LANG=$locale LC_ALL=$locale ctest --output-on-failure --timeout 600 --parallel "$(nproc)")
done

if [ "${OROVIA_SKIP_SANITIZE:-0}" != 1 ]; then
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    "$top/scripts/build.sh" "$top/build-asan" -DOROVIA_WERROR=ON -DOROVIA_SANITIZE=ON \
        -DOROVIA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    (cd "$top/build-asan" && ctest --output-on-failure --timeout 900 --parallel "$(nproc)" -LE nosanitize)
fi
