#!/bin/sh
# Sets up everything on a fresh Debian 12 machine, builds Kontio and starts it.
set -e
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default
cmake --build --preset default --target Kontio Loppu artwork_pictures
exec build/default/Kontio/Kontio
