#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test headless; then
# builds again with the address and undefined-behaviour sanitizers and runs the tests there too.
# Set OROVIA_SKIP_SANITIZE=1 to skip the second pass.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
export QT_QPA_PLATFORM=offscreen

"$top/scripts/build.sh" "$top/build-test" -DOROVIA_WERROR=ON
(cd "$top/build-test" && ctest --output-on-failure --timeout 600 --parallel "$(nproc)")

if [ "${OROVIA_SKIP_SANITIZE:-0}" != 1 ]; then
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    "$top/scripts/build.sh" "$top/build-asan" -DOROVIA_WERROR=ON -DOROVIA_SANITIZE=ON \
        -DOROVIA_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    (cd "$top/build-asan" && ctest --output-on-failure --timeout 900 --parallel "$(nproc)" -LE nosanitize)
fi
