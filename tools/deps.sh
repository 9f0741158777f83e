#!/usr/bin/env bash
# Installs the Debian packages Latchkey builds and runs with, when missing.
#   tools/deps.sh [--web]   --web: also the browser build and its tests
#                           (emscripten, headless Chromium and its driver)
set -euo pipefail
pkgs=(cmake g++ make pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpixman-1-dev nlohmann-json3-dev
      libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core python3
      desktop-file-utils appstream dpkg-dev file
      clang libclang-rt-dev)  # clang: the second compiler, and libFuzzer with the sanitizers
if [ "${1:-}" = "--web" ]; then
  pkgs+=(emscripten chromium chromium-driver python3-selenium)
elif [ -n "${1:-}" ]; then
  echo "usage: tools/deps.sh [--web]" >&2
  exit 1
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
