#!/usr/bin/env bash
# Installs the Debian packages the build, the data-tree generator and the tests need.
# Only packages that are missing are installed. Packages given as arguments are added
# (`make fuzz` asks for clang and its sanitizer runtimes this way).
set -eu

PKGS=(
  build-essential cmake pkg-config make
  libsdl2-dev libgl-dev libgl1-mesa-dev libgl1-mesa-dri
  libpng-dev zlib1g-dev libfreetype-dev
  libogg-dev libvorbis-dev
  libopenal-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libxtst-dev
  xvfb xauth
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-freefont-ttf
  fonts-roboto-unhinted fonts-yanone-kaffeesatz fonts-bebas-neue
  python3-fonttools
  "$@"
)

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
