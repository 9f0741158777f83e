#!/usr/bin/env bash
# Renders every room as the player first sees it and lays the 100 pictures
# out on one sheet: docs/rooms.png (10 x 10, 120 x 200 each).
#   tools/contact_sheet.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/rooms.png}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
pictures=()
for n in $(seq 1 100); do
  f=$(printf '%s/room_%03d.png' "$scratch" "$n")
  printf 'store saved=saved game_level=100\nstart\ngoto gameMc s%d\nwait 200\nscreenshot %s\n' "$n" "$f" >"$scratch/room.lk"
  "$build/latchkey-driver" --quiet "$scratch/room.lk" >/dev/null
  pictures+=("$f")
done
"$build/latchkey-contact-sheet" "$out" 10 120 200 "${pictures[@]}"
echo "wrote $out"
