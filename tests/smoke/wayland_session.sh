#!/usr/bin/env bash
# The real program in a Wayland session (a headless weston compositor, no X display): it starts
# on the Wayland platform and keeps running, and says nothing of a display it cannot open.
# Usage: wayland_session.sh PROGRAM DATA_DIR
set -euo pipefail
work=$(mktemp -d)
compositor=""
viewer=""
cleanup() {
    [ -n "$viewer" ] && kill "$viewer" 2>/dev/null || true
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
cp "$2"/*.dat "$work/"
cd "$work"
export XDG_RUNTIME_DIR=$work/runtime
unset DISPLAY QT_QPA_PLATFORM

weston --backend=headless-backend.so --socket=orovia-test --width=1920 --height=1080 \
    >weston.log 2>&1 &
compositor=$!
for _ in $(seq 1 50); do [ -S runtime/orovia-test ] && break; sleep 0.1; done
[ -S runtime/orovia-test ] || { echo "the compositor did not start" >&2; cat weston.log >&2; exit 1; }

WAYLAND_DISPLAY=orovia-test XDG_SESSION_TYPE=wayland "$1" 2>viewer.err &
viewer=$!
sleep 3
kill -0 "$viewer" 2>/dev/null ||
    { echo "the viewer ended in the Wayland session:" >&2; cat viewer.err >&2; exit 1; }
grep -q libqwayland "/proc/$viewer/maps" ||
    { echo "the viewer does not use the Wayland platform" >&2; exit 1; }
if grep -q "cannot open a display" viewer.err; then
    cat viewer.err >&2
    exit 1
fi
echo "the viewer runs on the Wayland platform"
