#!/bin/sh
# Renews web/layout.json, where the web page places each control of each
# window: the desktop's screen tour lays every window out offscreen at the three
# sizes the game is played at, in each language, and records every control's rectangle,
# font and colours (build/web-layout/<language>/<size>/layout.json); this merges them.
# Run it after a window's layout changes.
set -e
cd "$(dirname "$0")/.."
tour="${TOUR:-build/default/tests/screens/kontio_screen_tour}"
install="${INSTALL:-build/default/Kontio}"
out="${OUT:-build/web-layout}"
if [ -z "$TOUR" ]; then
    cmake --preset default >/dev/null
    cmake --build --preset default --target kontio_screen_tour
fi
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/kontio-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
for language in fi en; do
    for size in 1920x1080 1280x800 1024x768; do
        "$tour" "$install" "$out/$language/$size" -screen "$size" -language "$language" \
            >"$out-$language-$size.log" 2>&1 ||
            echo "the tour at $size in $language found problems (see $out-$language-$size.log)"
    done
done
python3 tools/web_layout_merge.py "$out/fi" "$out/en" web/layout.json
echo "wrote web/layout.json"
