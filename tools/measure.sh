#!/usr/bin/env bash
# The game's speed and size, each against its baseline measured in the same
# run on the same machine, runs of the two interleaved:
#   - start-up to the first drawn title, in a window (under Xvfb when there is
#     no display) and with the dummy video driver, against a bare SDL + cairo
#     program that opens a window and draws one frame;
#   - peak memory of the same runs, against the bare program's;
#   - memory held after the window grew to 8000 x 8000 and back;
#   - idle redraws on the title (should be none);
#   - a changed frame in a real window during the busiest moments (a door
#     opening, the ball maze, a swap game, the level-select page turn) at
#     phone sizes, against a whole redraw and a bare upload-and-present;
#   - level entry, against the 33 ms a tick may take;
#   - headless speed of every walkthrough against real time.
#   tools/measure.sh [BUILD_DIR] [--quick]    (--quick: fewer runs, one frame size)
set -euo pipefail
build=${1:-build}
quick=${2:-}
here=$(cd "$(dirname "$0")/.." && pwd)
runs=10
sizes="480x800 1080x1920 1440x2560"
if [ "$quick" = "--quick" ]; then runs=3; sizes="1080x1920"; fi
xvfb() {
  if [ -z "${DISPLAY:-}" ]; then xvfb-run -a -s "-screen 0 1440x2560x24" "$@"; else "$@"; fi
}
median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "n/a"; else print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2fx", a / b; else print "n/a"}'; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One program run: its start-up line and its peak memory (kB).
probe() {  # WHERE(window|dummy) PROG(bare|game)
  local where=$1 prog=$2 cmd
  if [ "$prog" = bare ]; then cmd=("$build/bench/bare_window"); else cmd=("$build/latchkey" --save-dir "$tmp/save" --startup-probe); fi
  if [ "$where" = window ]; then
    xvfb /usr/bin/time -v -o "$tmp/time.txt" "${cmd[@]}" > "$tmp/out.txt" 2>/dev/null || true
  else
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/bin/time -v -o "$tmp/time.txt" "${cmd[@]}" > "$tmp/out.txt" 2>/dev/null || true
  fi
  awk '/startup-ms/ {print $2}' "$tmp/out.txt" >> "$tmp/$where-$prog-ms"
  awk '/Maximum resident/ {print $6}' "$tmp/time.txt" >> "$tmp/$where-$prog-kb"
}

echo "| measure | game | baseline | ratio |"
echo "|---|---|---|---|"
for where in window dummy; do
  for i in $(seq "$runs"); do probe "$where" bare; probe "$where" game; done
  g=$(median < "$tmp/$where-game-ms"); b=$(median < "$tmp/$where-bare-ms")
  echo "| start-up to first drawn title, $where, median of $runs (ms) | $g | $b (bare SDL + cairo) | $(ratio "$g" "$b") |"
  g=$(median < "$tmp/$where-game-kb"); b=$(median < "$tmp/$where-bare-kb")
  echo "| peak memory, $where (MB) | $((g / 1024)) | $((b / 1024)) (bare SDL + cairo) | $(ratio "$g" "$b") |"
done

# A window grown to 8000 x 8000 and back gives its memory back.
xvfb "$build/latchkey" --save-dir "$tmp/save" --resize-probe 8000x8000 > "$tmp/resize.txt" 2>/dev/null || true
read -r _ _ grown _ before _ big _ after < "$tmp/resize.txt" || true
if [ -n "${after:-}" ]; then
  echo "| memory after the window grew to $grown and back (MB) | $((after / 1024)) (at $grown: $((big / 1024))) | $((before / 1024)) (before) | $(ratio "$after" "$before") |"
fi

idle=$(xvfb "$build/latchkey" --save-dir "$tmp/save" --idle-probe 3 | awk '/idle-redraws/ {print $2}')
echo "| redraws while idle on the title for 3 s | ${idle:-n/a} | 0 | |"

# Changed frames: every changed tick of each scene, the three ways in turn.
scenes=("$here/tests/scenarios/walkthroughs/level_001.lk"   # a door opening
        "$here/tests/scenarios/walkthroughs/level_056.lk"   # the ball maze
        "$here/tests/scenarios/walkthroughs/level_054.lk"   # a swap game
        "$here/tests/scenarios/level_select/paging.lk")     # the page turn
for size in $sizes; do
  [ -x "$build/bench/latchkey-frame-cost" ] || break
  xvfb "$build/bench/latchkey-frame-cost" --content "$here/content" "$size" "${scenes[@]}" > "$tmp/frames.txt"
  # Columns: SCRIPT at SIZE frames changes drawing whole bare redrawn [(N changed ticks drew nothing)]
  awk 'NR > 1 {
      split($5, c, "/"); split($7, w, "/"); split($8, b, "/"); quiet = $10; gsub(/[(]/, "", quiet);
      printf "| changed frame p95 (p50), %s at %s, %s frames, %s of pixels redrawn%s (ms) | %s (%s) | %s (%s) bare upload and present; whole redraw %s (%s) | %.2fx |\n",
             $1, $3, $4, $9, (quiet != "" ? ", " quiet " more changed ticks drew nothing" : ""), c[2], c[1], b[2], b[1], w[2], w[1],
             (b[2] > 0 ? c[2] / b[2] : 0) }' "$tmp/frames.txt"
done

if [ -x "$build/bench/latchkey_bench" ]; then
  SDL_VIDEODRIVER=dummy "$build/bench/latchkey_bench" --benchmark_filter='BM_EnterLevel' --benchmark_format=csv \
    > "$tmp/entry.csv" 2>/dev/null || true
  entry=$(awk -F, '/^"BM_EnterLevel"/ {printf "%.3f", $4 / 1000}' "$tmp/entry.csv")
  echo "| level entry (ms) | $entry | 33.3 (one tick at 30 a second) | $(ratio "$entry" 33.3) |"
  # The first entry into each room draws it once and builds the art it shows.
  first=$(awk -F, '/^"BM_EnterLevelFirstTime\// {printf "%.3f", $4 / 1000}' "$tmp/entry.csv")
  built=$(awk -F, '/^"BM_EnterLevelFirstTimeArtBuiltAtLoad/ {printf "%.3f", $4 / 1000}' "$tmp/entry.csv")
  if [ -n "$first" ]; then
    echo "| first entry into each room, drawn once (ms) | $first | $built (art built at load); 33.3 (one tick) | $(ratio "$first" 33.3) |"
  fi
fi

# Headless: every walkthrough in one driver run, its game time against the wall.
start=$(date +%s.%N)
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/latchkey-driver" --quiet --content "$here/content" \
  "$here"/tests/scenarios/walkthroughs/*.lk > "$tmp/walk.txt"
end=$(date +%s.%N)
awk -v wall="$(echo "$end - $start" | bc)" '/ms of game time/ {for (i = 1; i <= NF; ++i) if ($i == "ms" && $(i+1) == "of") game += $(i-1)}
  END {printf "| headless walkthroughs: game time against wall time (s) | %.1f | %.2f | %.0fx real time |\n", game / 1000, wall, game / 1000 / wall}' "$tmp/walk.txt"
