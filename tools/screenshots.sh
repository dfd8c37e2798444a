#!/bin/sh
# Takes a picture of every window and panel of the game, on its own pictures,
# at the three screen sizes it is played at, into build/screenshots/<size>/,
# and reports any control that is cut off. Run after a build of the default
# preset: tools/screenshots.sh [folder]
set -e
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
cmake --build --preset default --target kontio_screen_tour
runtime=$(mktemp -d)
mkdir -p "$out"
status=0
for size in 1920x1080 1280x800 1024x768; do
  rm -rf "$out/$size"
  XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen \
    build/default/tests/screens/kontio_screen_tour build/default/Kontio "$out/$size" \
    -screen "$size" >"$out/$size.log" 2>&1 || status=1
  grep -v "^  message:\|plugin does not support" "$out/$size.log" | grep ":" || true
  echo "$size: $(ls "$out/$size" | wc -l) pictures in $out/$size"
done
rm -rf "$runtime"
exit $status
