#!/usr/bin/env bash
# Renders a soak CSV (scripts/soak.sh) to a PNG with gnuplot, in two panels over the hours played: money and
# earnings on a logarithmic axis above; below, the highest level bought on the left axis and, on the right,
# workers owned, steals and one line per further column (a rival bot each).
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
set terminal pngcairo size 1200,800 font "DejaVu Sans,10"
set output png
set termoption noenhanced
# The first line names the columns; each plot reads it as its header.
set key autotitle columnhead
set key outside right top vertical
set grid
# Both panels over the same hours, with the same margins, so their times line up.
stats csv using ($1/3600) nooutput
set xrange [0:STATS_max]
set lmargin 12
set rmargin 28
set multiplot layout 2,1 title "Soak: the scripted player in the town"

set ylabel "money"
set logscale y
set format y "1e%T"
set format x ""
plot csv using ($1/3600):($2 > 0 ? $2 : NaN) with lines lw 2 title "money", \
     csv using ($1/3600):($3 > 0 ? $3 : NaN) with lines lw 2 title "earned"

unset logscale y
set format y "%g"
set format x "%g"
set xlabel "game time (h)"
set ylabel "highest level bought"
set y2label "workers owned, steals"
set ytics nomirror
set y2tics
set yrange [0:*]
# The right axis from 0 to its largest value (1 while nothing is owned or stolen yet).
top = 1
do for [i=4:n] {
  if (i != 6) {
    stats csv using i nooutput
    if (STATS_max > top) { top = STATS_max }
  }
}
set y2range [0:top * 1.05]
base = 'csv using ($1/3600):6 with steps lw 2 title "highest level", '. \
       'csv using ($1/3600):4 axes x1y2 with steps title "workers owned", '. \
       'csv using ($1/3600):5 axes x1y2 with steps title "steals"'
if (n > 6) {
  plot @base, for [i=7:n] csv using ($1/3600):i axes x1y2 with lines lw 0.6
} else {
  plot @base
}
unset multiplot
GNUPLOT
echo "plot-soak: $png"
