#!/usr/bin/env bash
# Renders a soak CSV (scripts/soak.sh) to a PNG with gnuplot: money and earnings over the hours played on
# the left axis, workers owned and steals on the right, and one line per further column (a rival bot each).
#   scripts/plot-soak.sh build/soak.csv docs/soak.png
set -euo pipefail
csv="${1:?usage: plot-soak.sh <soak.csv> <out.png>}"
png="${2:?usage: plot-soak.sh <soak.csv> <out.png>}"
command -v gnuplot >/dev/null || { echo "plot-soak.sh: gnuplot is missing (scripts/setup.sh installs it)" >&2; exit 1; }
[ -s "$csv" ] || { echo "plot-soak.sh: $csv is empty or missing" >&2; exit 1; }
columns=$(head -1 "$csv" | awk -F, '{print NF}')

# The file names go to gnuplot as variables, never pasted into its script.
gnuplot -e "csv='$(printf '%s' "$csv" | sed "s/'/''/g")'; png='$(printf '%s' "$png" | sed "s/'/''/g")'; n=$columns" \
  /dev/stdin <<'GNUPLOT'
set datafile separator ","
set terminal pngcairo size 1200,600 font "DejaVu Sans,10"
set output png
set title "Soak: the scripted player in the town"
set xlabel "game time (h)"
set ylabel "money"
set y2label "workers owned, steals"
set ytics nomirror
set y2tics
set key outside bottom center horizontal
set grid
set yrange [0:*]
set offsets 0, 0, graph 0.08, 0
set format y "%.1s%c"
set termoption noenhanced
# The first line names the columns; each plot reads it as its header.
set key autotitle columnhead
# The right axis from 0 to its largest value (1 while nothing is owned or stolen yet).
top = 1
do for [i=4:n] {
  stats csv using i nooutput
  if (STATS_max > top) { top = STATS_max }
}
set y2range [0:top * 1.05]
base = 'csv using ($1/3600):2 with lines lw 2 title "money", '. \
       'csv using ($1/3600):3 with lines lw 2 title "earned", '. \
       'csv using ($1/3600):4 axes x1y2 with steps title "workers owned", '. \
       'csv using ($1/3600):5 axes x1y2 with steps title "steals"'
if (n > 5) {
  plot @base, for [i=6:n] csv using ($1/3600):i axes x1y2 with lines
} else {
  plot @base
}
GNUPLOT
echo "plot-soak: $png"
