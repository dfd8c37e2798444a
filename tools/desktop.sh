#!/bin/sh
# Runs a command on a desktop as a player has one: a virtual X screen of the
# given size with the openbox window manager and the accessibility bus.
#
#   tools/desktop.sh WIDTHxHEIGHT command [arguments...]
#
# The command sees DISPLAY, a session bus with the accessibility bus behind it,
# and QT_ACCESSIBILITY=1, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, so Qt programs
# answer screen readers. The exit status is the command's.
set -e
size="$1"
shift
[ -n "$size" ] && [ $# -gt 0 ] || { echo "usage: $0 WxH command..." >&2; exit 2; }
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/kontio-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# A free display number: one no other X server holds.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT INT TERM
for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
done
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# The rest runs in a session bus of its own, with openbox managing the windows.
status=0
dbus-run-session -- sh -c '
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    # openbox is ready once it has claimed the screen.
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
    status=0
    "$@" || status=$?
    kill $wm 2>/dev/null || true
    exit $status
' desktop "$@" || status=$?
exit $status
