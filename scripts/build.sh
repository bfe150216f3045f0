#!/usr/bin/env bash
# Configures and builds into the given directory; extra arguments go to cmake's configure step.
# OROVIA_TARGET, when set, builds that target alone. ccache is used when it is installed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$dir" "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" ${OROVIA_TARGET:+--target "$OROVIA_TARGET"}
