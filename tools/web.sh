#!/bin/sh
# Builds Kontio for web browsers into a folder of static files and serves it.
#
#   tools/web.sh               installs what is missing, builds, serves on http://localhost:8000
#   tools/web.sh --build-only  installs and builds only (the browser tests use this)
#   PORT=8080 tools/web.sh     serves on another port
#
# The folder, build/web/site/, is all a web host needs: copy it to any static
# web server.
set -e
cd "$(dirname "$0")/.."
site="$(pwd)/build/web/site"
port="${PORT:-8000}"

# What building needs on Debian 12: Debian's emscripten for the game, and the
# desktop build's tools for its pictures and guides.
tools/install-missing.sh emscripten node-acorn nodejs python3 cmake ninja-build g++ pkg-config \
    qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev nlohmann-json3-dev fonts-dejavu-core \
    fonts-liberation2

# The pictures are painted and the guides copied by the desktop build; the web
# build compiles the game with emscripten and puts the folder together.
cmake --preset default >/dev/null
cmake --build --preset default --target artwork_pictures web_pictures guide
cmake --preset web >/dev/null
cmake --build --preset web
[ -f "$site/index.html" ] && [ -f "$site/kontio.wasm" ] || {
    echo "the web build left no page in $site" >&2
    exit 1
}
echo "The game for browsers is in $site ($(du -sh "$site" | cut -f1))."

[ "$1" = "--build-only" ] && exit 0
echo "Kontio: http://localhost:$port/"
cd "$site"
exec python3 -m http.server "$port" --bind 127.0.0.1
