#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# and any further packages named as arguments (the clang scripts' own).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-declarative-dev
    libqt6svg6 flite1-dev libflite1
    libgl-dev libxkbcommon-dev
    libbenchmark-dev
    fonts-dejavu-core
    desktop-file-utils libxml2-utils libglib2.0-bin
    pulseaudio-utils
    poppler-utils
    "$@"
)

# A private sound server for the real-sound test; not beside PipeWire's
# PulseAudio service, whose place it would take in the desktop's sound
# (that test then skips).
dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q 'install ok installed' || packages+=(pulseaudio)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q "${missing[@]}"
