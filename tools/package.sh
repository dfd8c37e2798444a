#!/bin/sh
# Builds Kontio's Debian package on Debian 12: installs what building and
# checking the package needs, configures a Release build with Debian's
# hardening flags, builds the package and checks it with the validators.
# The package lands in build/package/ as kontio_<version>_<arch>.deb.
set -e
cd "$(dirname "$0")/.."
tools/install-deps.sh
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends \
    dpkg-dev file desktop-file-utils appstream lintian
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/kontio-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Debian's compiler and linker flags: optimised (-O2), fortified,
# stack-protected, RELRO and bind-now, as lintian expects of a packaged
# program. The Release build adds only NDEBUG to them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DKONTIO_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr "$@"
cmake --build build/package -j2 --target package

deb=$(ls build/package/kontio_*.deb)
echo "Built $deb"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
dpkg-deb -x "$deb" "$data"
echo "desktop-file-validate:"
desktop-file-validate "$data"/usr/share/applications/*.desktop
echo "appstreamcli validate:"
appstreamcli validate --no-net "$data"/usr/share/metainfo/*.metainfo.xml
echo "lintian:"
lintian --info "$deb"
