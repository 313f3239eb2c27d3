#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and nothing when all are there.
# Works as root and as a user with sudo.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev fonts-dejavu-core libstb-dev libgtest-dev
          libbenchmark-dev desktop-file-utils nlohmann-json3-dev python3-icalendar
          qt6-translations-l10n "$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
