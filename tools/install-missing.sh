#!/bin/sh
# Installs those of the Debian packages named that are not installed yet; with
# all of them there, it changes nothing and asks no package list.
set -e
missing=
for p in "$@"; do
    # NodeSource's nodejs carries npm and conflicts with Debian's npm package.
    [ "$p" = npm ] && command -v npm >/dev/null 2>&1 && continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -n "$missing" ] || exit 0
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
