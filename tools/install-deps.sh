#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need;
# packages already present are left alone.  Runs as root (or through sudo).
set -euo pipefail

packages=(
  cmake ninja-build g++ g++-multilib pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 qt6-qpa-plugins libgl-dev
  qt6-translations-l10n
  fonts-ipaexfont fonts-ipafont-gothic fonts-wine fontconfig libfontconfig-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libical-dev
  libqpdf-dev libpoppler-qt6-dev zlib1g-dev libdeflate-dev libfreetype-dev fonts-dejavu-core
  cups cups-bsd cups-ipp-utils printer-driver-cups-pdf poppler-utils libcups2-dev
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
