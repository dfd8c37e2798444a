#!/bin/sh
# Takes a picture of every window and panel of the game, on its own pictures,
# at every screen size it is played at, into build/screenshots/<size>/, on a
# desktop with the openbox window manager (tools/desktop.sh), and reports any
# control that is cut off, lies under the cash sign or over another control,
# and what a screen reader would stumble on. Run after a build of the default
# preset: tools/screenshots.sh [folder] [language]; with the language "en" the
# tour plays in English (its pictures then go to build/screenshots-en/).
set -e
cd "$(dirname "$0")/.."
language=${2:-fi}
if [ "$language" = fi ]; then default_out=build/screenshots; else default_out=build/screenshots-$language; fi
out=${1:-$default_out}
cmake --build --preset default --target kontio_screen_tour
mkdir -p "$out"
status=0
for size in 1920x1080 1280x800 1024x768 1024x600; do
  rm -rf "$out/$size"
  KONTIO_TOUR_WALK=tests/desktop/accessibility_walk.py \
    tools/desktop.sh "$size" build/default/tests/screens/kontio_screen_tour \
    build/default/Kontio "$out/$size" -language "$language" >"$out/$size.log" 2>&1 || status=1
  grep -v "^  message:\|plugin does not support" "$out/$size.log" | grep ":" || true
  echo "$size: $(ls "$out/$size" | grep -c png) pictures in $out/$size"
done
exit $status
