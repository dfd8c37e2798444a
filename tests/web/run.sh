#!/bin/sh
# The browser suite: builds the web folder (tools/web.sh --build-only) and runs
# the tests in Debian's chromium, headless, driven by playwright-core from npm
# (which downloads no browser). Pictures of every stop land in build/web-shots/.
set -e
cd "$(dirname "$0")/../.."
missing=
for p in chromium nodejs npm fonts-dejavu-core fonts-liberation2; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
[ "$1" = "--no-build" ] || tools/web.sh --build-only
cd tests/web
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
exec node --test --test-concurrency=1 suite/
