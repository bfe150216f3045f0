#!/usr/bin/env bash
# Configures and builds into the given directory; extra arguments go to cmake's configure step.
# OROVIA_TARGET, when set, builds that target alone.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
cmake -S "$top" -B "$dir" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" ${OROVIA_TARGET:+--target "$OROVIA_TARGET"}
