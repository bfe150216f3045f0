#!/usr/bin/env bash
# Configures and builds into the given directory; extra arguments go to cmake's configure step.
# OROVIA_TARGET, when set, builds those targets alone (names separated by spaces). ccache is used
# when it is installed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$dir" "${launcher[@]}" "$@" >/dev/null
targets=()
[ -n "${OROVIA_TARGET:-}" ] && read -r -a targets <<<"$OROVIA_TARGET"
cmake --build "$dir" --parallel "$(nproc)" ${targets[@]:+--target "${targets[@]}"}
