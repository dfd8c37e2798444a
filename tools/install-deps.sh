#!/bin/sh
# Installs what building, playing and testing Kontio needs on Debian 12.
set -e
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
    ca-certificates g++ cmake ninja-build \
    clang-14 libclang-rt-14-dev llvm-14 \
    qt6-base-dev qt6-translations-l10n libgl-dev libxcb1-dev libfontconfig-dev pkg-config \
    libgtest-dev libbenchmark-dev nlohmann-json3-dev \
    fonts-noto-color-emoji fonts-dejavu-core fonts-liberation2 \
    xvfb xauth xdotool imagemagick x11-utils \
    openbox dbus dbus-x11 at-spi2-core python3 python3-pyatspi tidy gettext \
    emscripten node-acorn nodejs chromium
# npm comes with NodeSource's nodejs, whose package refuses Debian's npm.
command -v npm >/dev/null 2>&1 || $SUDO apt-get install -y --no-install-recommends npm
