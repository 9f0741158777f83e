#!/usr/bin/env bash
# Renders every mini-game as the player finds it open (its box opened, its
# panel zoomed, room 7's shutter up) and lays the pictures out on one sheet:
# docs/panels.png (4 across, 360 x 600 each), so each shows its rule strip
# and its links.
#   tools/panels_sheet.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/panels.png}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# room: what opens its puzzle (host: its box; zoom: its panel; a driver line otherwise)
rooms=(7:"goto gameMc.board2 10" 8:host 14: 16: 19:host 22: 24:host 27: 28: 41: 45:host 49:host
       52: 54: 56:host 58: 61:host 63:host 68: 72:zoom 81:host 83:host 86: 96:host)
pictures=()
for entry in "${rooms[@]}"; do
  n=${entry%%:*}
  how=${entry#*:}
  f=$(printf '%s/panel_%03d.png' "$scratch" "$n")
  {
    printf 'store saved=saved game_level=100\nstart\ngoto gameMc s%d\nwait 200\n' "$n"
    case "$how" in
      host) printf 'click gameMc.host1.m1\nwait 300\n' ;;
      zoom) printf 'click gameMc.solve1\nwait 1100\n' ;;
      "") ;;
      *) printf '%s\nwait 300\n' "$how" ;;
    esac
    printf 'screenshot %s\n' "$f"
  } >"$scratch/panel.lk"
  "$build/latchkey-driver" --quiet "$scratch/panel.lk" >/dev/null
  pictures+=("$f")
done
"$build/latchkey-contact-sheet" "$out" 4 360 600 "${pictures[@]}"
echo "wrote $out"
