#!/usr/bin/env bash
# Runs the money mix (zov_bench_money_mix) and the peer number library's script
# (bench/money_mix/break_infinity_peer.js, the same operations) alternately, and prints each line, the median
# of every figure and how many times faster ours is.
#
#   bench/money_vs_peer.sh [runs]            (default 5; after a release build)
#
# The peer (break_infinity.js 2.2.0 under node) is installed with npm into a scratch folder of its own,
# removed at the end. Without node, npm or the package only our figures are printed and the script still
# succeeds, so CI can run it anywhere.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-5}"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "money_vs_peer: runs is a whole number of at least 1" >&2; exit 2; }
ours=build/release/bench/zov_bench_money_mix

if [ ! -x "$ours" ]; then
  echo "money_vs_peer: $ours is missing; build the release preset first" >&2
  exit 1
fi

with_peer=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  echo "money_vs_peer: node or npm is not installed; showing our figures only"
elif ! (cd "$scratch" && npm init -y >/dev/null 2>&1 &&
        timeout 300 npm install --no-audit --no-fund --silent break_infinity.js@2.2.0 >/dev/null 2>&1); then
  echo "money_vs_peer: the peer package could not be installed; showing our figures only"
else
  cp bench/money_mix/break_infinity_peer.js "$scratch/"
  with_peer=1
fi
peer_script="$scratch/break_infinity_peer.js"

ours_lines=()
peer_lines=()
for ((i = 0; i < runs; i++)); do
  ours_lines+=("$("$ours")")
  if [ "$with_peer" = 1 ]; then peer_lines+=("$(node "$peer_script")"); fi
done

# "add 2.4 ns, mul 1.0 ns, lt 0.5 ns, toString 7.6 ns <results>" -> the median of each of the four figures.
medians() {
  awk '{ for (f = 1; f <= 4; f++) v[f, NR] = $(3 * f - 1) + 0 }
       END {
         for (f = 1; f <= 4; f++) {
           for (i = 1; i <= NR; i++) a[i] = v[f, i]
           for (i = 2; i <= NR; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
           m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
           printf "%s%.2f", (f > 1 ? " " : ""), m
         }
         print ""
       }'
}

echo "ours:"
printf '  %s\n' "${ours_lines[@]}"
ours_medians="$(printf '%s\n' "${ours_lines[@]}" | medians)"
if [ "$with_peer" = 0 ]; then
  read -r a m l t <<<"$ours_medians"
  printf 'median (ns): add %s, mul %s, lt %s, toString %s\n' "$a" "$m" "$l" "$t"
  exit 0
fi
echo "peer:"
printf '  %s\n' "${peer_lines[@]}"
peer_medians="$(printf '%s\n' "${peer_lines[@]}" | medians)"

echo "median ns over $runs runs, and peer time / our time:"
awk -v ours="$ours_medians" -v peer="$peer_medians" 'BEGIN {
  split(ours, o, " "); split(peer, p, " "); split("add mul lt toString", name, " ")
  printf "  %-9s %9s %9s %8s\n", "", "ours", "peer", "ours is"
  for (i = 1; i <= 4; i++) printf "  %-9s %9.2f %9.2f %7.1fx\n", name[i], o[i], p[i], p[i] / o[i]
}'
