#!/bin/sh
# Sets up everything on a fresh Debian 12 machine, builds Kontio and runs every test.
set -e
cd "$(dirname "$0")/.."
tools/install-deps.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/kontio-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cmake --preset default
cmake --build --preset default
# Every process of the tests notes the catalogue entries it shows; afterwards
# each entry must have been shown by some test in its language.
shown="$PWD/build/default/shown-entries"
rm -rf "$shown" && mkdir -p "$shown"
KONTIO_SHOWN_LOG="$shown" ctest --preset default
build/default/tests/shown_entries_check "$shown"
# The game in a browser: the same C++ as WebAssembly by Debian's emscripten,
# put together with the pictures of the build above into build/web/site, and
# its tests run by node; the pictures painted for the web come first.
cmake --build --preset default --target web_pictures
cmake --preset web
cmake --build --preset web
ctest --preset web
# Clang 14 with the address and undefined-behaviour sanitizers, at -O1: every
# test again (model, headless, offscreen screens, end to end) but the desktop
# ones under the window manager, and each fuzz target over its corpus and a
# few thousand seeded mutations.
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz
# The game in a browser: the web folder and the browser suite in Debian's
# chromium, headless (tests/web/).
tests/web/run.sh --no-build
