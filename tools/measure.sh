#!/usr/bin/env bash
# Start-up, memory and idle redraws of the game in a real window (under Xvfb
# when there is no display), against a bare SDL + cairo program.
#   tools/measure.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
run() {
  if [ -z "${DISPLAY:-}" ]; then xvfb-run -a -s "-screen 0 1080x1920x24" "$@"; else "$@"; fi
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
for prog in bare game; do
  for i in $(seq 10); do
    if [ $prog = bare ]; then run "$build/bench/bare_window"; else run "$build/latchkey" --save-dir "$save" --startup-probe; fi
  done | awk '/startup-ms/ {print $2}' | median | sed "s/^/$prog start-up to first frame, median of 10 (ms): /"
done
run /usr/bin/time -v "$build/latchkey" --save-dir "$save" --idle-probe 5 2> "$save/time.txt" | sed 's/^/game /'
grep "Maximum resident" "$save/time.txt" | sed 's/^\s*/game peak memory: /'
