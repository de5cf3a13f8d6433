#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need. Quiet when nothing is missing.
set -euo pipefail

packages=(
  build-essential clang cmake ninja-build pkg-config git locales clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libfmt-dev libsqlite3-dev
  libsdl2-dev libsdl2-mixer-dev libgl-dev
  libbullet-dev librecast-dev
  libxml2-dev
  libcurl4-openssl-dev ca-certificates
  libimgui-dev libstb-dev fonts-dejavu-core
  gnuplot-nox
  sqlite3
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
