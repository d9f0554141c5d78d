#!/usr/bin/env bash
# Installs the Debian packages that are missing: those the game needs, and with --tests those its tests need too.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri
    libsqlite3-dev libphysfs-dev libzip-dev libcurl4-openssl-dev ca-certificates
    nlohmann-json3-dev libfmt-dev libpugixml-dev libgtest-dev
    xfonts-base fonts-quicksand abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base python3
)
if [[ ${1:-} == --tests ]]; then
    packages+=(git clang-format xvfb xauth xdotool openbox python3-aiosmtpd openssl zip sqlite3)
fi

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Make sure that you have the equivalents of: ${packages[*]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing the missing packages: ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get -q update
"${as_root[@]}" apt-get -q -y -o DPkg::Lock::Timeout=300 install --no-install-recommends "${missing[@]}"
