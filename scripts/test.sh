#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, checks the names and layout
# (scripts/check-style.sh) and runs every test headless, in the C locale and again under German
# and Turkish ones (a decimal comma, and a case mapping that keeps "I" unlike "i"), which the
# script generates when missing; then builds again with the address
# and undefined-behaviour sanitizers and the leak checker and runs the tests there too, in the C
# locale; then the tests of drawing in bands on several threads under the thread sanitizer; then
# runs each fuzzer for a minute (scripts/fuzz.sh).
# Set OROVIA_SKIP_SANITIZE=1 to skip the sanitizer passes, OROVIA_SKIP_FUZZ=1 the fuzzers.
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

"$top/scripts/build.sh" "$top/build-test" -DOROVIA_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
"$top/scripts/check-style.sh" "$top/build-test"
(cd "$top/build-test" && ctest --output-on-failure --timeout 600 --parallel "$(nproc)")
# The same build and the whole suite again under each locale: nothing is rebuilt, so each pass
# costs what the first one's tests took.
for locale in "${locales[@]}"; do
    echo "Running the tests under $locale"
    (cd "$top/build-test" &&
        LANG=$locale LC_ALL=$locale ctest --output-on-failure --timeout 600 --parallel "$(nproc)")
done

if [ "${OROVIA_SKIP_SANITIZE:-0}" != 1 ]; then
    # Memory still allocated at exit fails a test, but for what system libraries keep by design.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS=suppressions=$top/tests/sanitizers/lsan.supp
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    "$top/scripts/build.sh" "$top/build-asan" -DOROVIA_WERROR=ON -DOROVIA_SANITIZE=ON \
        -DOROVIA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    (cd "$top/build-asan" && ctest --output-on-failure --timeout 900 --parallel "$(nproc)" -LE nosanitize)

    # Only the code that shares bands between threads, with the tests that draw that way: deferred
    # shapes at several band heights on one thread and two, the 3D view in bands, and the fills,
    # whose version is chosen at run time (a loader's choice would not survive the sanitizer).
    echo "Running the tests of drawing in bands under the thread sanitizer"
    export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
    OROVIA_TARGET="gdi_deferred_drawing_test gdi_shapes_test render_perspective_tests" \
        "$top/scripts/build.sh" "$top/build-tsan" -DOROVIA_WERROR=ON -DOROVIA_TSAN=ON \
        -DOROVIA_BUILD_BENCH=OFF -DOROVIA_BUILD_TOOLS=OFF
    (cd "$top/build-tsan" && ctest --output-on-failure --timeout 900 --parallel "$(nproc)" \
        -R 'DeferredDrawing|PerspectiveBands|PixelFillTest')
fi

# Each fuzzer for a fixed time besides the replay of its corpus above; a crash fails the script.
if [ "${OROVIA_SKIP_FUZZ:-0}" != 1 ]; then
    "$top/scripts/fuzz.sh" "$top/build-fuzz"
fi
