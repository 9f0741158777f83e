#!/usr/bin/env bash
# Builds the game for the browser into a static folder (default build-web/)
# that any web server can serve:
#   tools/web/build.sh [OUTDIR]
# It installs what it needs with apt-get when missing (Debian's emscripten,
# the DejaVu fonts, nlohmann-json) and downloads nothing else.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/build-web}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
obj="${out%/}-obj"

missing=()
command -v em++ >/dev/null || missing+=(emscripten)
command -v make >/dev/null || missing+=(make)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ] || missing+=(fonts-dejavu-core)
[ -d /usr/include/nlohmann ] || missing+=(nlohmann-json3-dev)
if [ ${#missing[@]} -gt 0 ]; then
  echo "build.sh: installing ${missing[*]}"
  if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
# Debian's emscripten runs its tools on Debian's nodejs, whose modules live here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

jobs="${LATCHKEY_WEB_JOBS:-$(nproc)}"
make -s -f "$root/tools/web/web.mk" ROOT="$root" OUT="$out" OBJ="$obj" -j"$jobs"

page="$root/src/platform/web/page"
cp "$page/index.html" "$page/manifest.webmanifest" "$page/icon.svg" "$out/"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$out/"

# The service worker keeps every file of this build for offline play; its
# cache is named after the build's contents, so a new build replaces it.
files=(index.html manifest.webmanifest icon.svg DejaVuSans.ttf DejaVuSans-Bold.ttf latchkey.js latchkey.wasm latchkey.data)
version="$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)"
list="$(printf '"%s",' "${files[@]}")"
sed -e "s/@VERSION@/$version/" -e "s/@FILES@/${list%,}/" "$page/sw.js" > "$out/sw.js"

total=$(cd "$out" && cat "${files[@]}" sw.js | wc -c)
gz=0
for f in "${files[@]}" sw.js; do gz=$((gz + $(gzip -9c "$out/$f" | wc -c))); done
echo "build.sh: wrote $out ($((total / 1024)) KiB, $((gz / 1024)) KiB gzipped)"
