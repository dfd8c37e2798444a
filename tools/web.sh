#!/bin/sh
# Builds Kontio for web browsers into a folder of static files and serves it.
#
#   tools/web.sh               installs what is missing, builds, serves on http://localhost:8000
#   tools/web.sh --build-only  installs and builds only (the browser tests use this)
#   PORT=8080 tools/web.sh     serves on another port
#
# The folder, build/web/site/, is all a web host needs: copy it anywhere a
# static web server serves files.
set -e
cd "$(dirname "$0")/.."
top=$(pwd)
site="$top/build/web/site"
port="${PORT:-8000}"

# What building needs on Debian 12: Debian's emscripten for the game, and the
# desktop toolchain for the painter of the pictures.
missing=
for p in emscripten node-acorn python3 cmake ninja-build g++ qt6-base-dev libgl-dev \
         nlohmann-json3-dev fonts-dejavu-core fonts-liberation2; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

# The pictures are painted by the desktop build's painter; the game itself is
# built by emscripten.
cmake --preset default >/dev/null
cmake --build --preset default --target artwork_pictures
cmake --preset web
cmake --build --preset web
native="$top/build/default/Kontio"
wasm=$(find "$top/build/web" -path "$site" -prune -o -name kontio.wasm -print | head -n 1)
[ -n "$wasm" ] || { echo "the web build made no kontio.wasm" >&2; exit 1; }

# The folder: the page, the module, the pictures (their names in lower case,
# as the game names them in any case), the two guides and the ending's picture.
rm -rf "$site"
mkdir -p "$site/kuvat"
cp web/index.html web/page.css web/*.js web/layout.json "$site/"
cp "$(dirname "$wasm")"/kontio.js "$wasm" "$site/"
for f in "$(dirname "$wasm")"/kontio.data; do [ -f "$f" ] && cp "$f" "$site/"; done
python3 -c '
import os, shutil, sys
src, dst = sys.argv[1], sys.argv[2]
for name in os.listdir(src):
    if os.path.isfile(os.path.join(src, name)) and not name.startswith("."):
        shutil.copyfile(os.path.join(src, name), os.path.join(dst, name.lower()))
' "$native/Kuvat" "$site/kuvat"
cp -r "$native"/ohjeita.htm "$native"/guide.htm "$native"/ohjekuvat "$site/"
cp "$native"/Data/Loppu.jpg "$site/loppu.jpg"
echo "The game for browsers is in $site ($(du -sh "$site" | cut -f1))."

[ "$1" = "--build-only" ] && exit 0
echo "Kontio: http://localhost:$port/"
cd "$site"
exec python3 -m http.server "$port" --bind 127.0.0.1
