#!/bin/sh
# The browser suite: builds the web folder (tools/web.sh --build-only) and runs
# the tests in Debian's chromium, headless, driven by playwright-core from npm
# (which downloads no browser). Pictures of every stop land in build/web-shots/.
set -e
cd "$(dirname "$0")/../.."
tools/install-missing.sh chromium nodejs npm fonts-dejavu-core fonts-liberation2
[ "$1" = "--no-build" ] || tools/web.sh --build-only
cd tests/web
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
exec node --test --test-concurrency=1 suite/
