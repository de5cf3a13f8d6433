#!/usr/bin/env bash
# Runs the money mixes (zov_bench_money_mix) and the peer number library's scripts on the same operations,
# alternately, and prints each line, the median of every figure and how many times faster ours is, for
# each mix: the independent one (bench/money_mix/break_infinity_peer.js: each operation on the same operands
# in a loop of its own) and the dependent one (bench/money_mix/break_infinity_dependent_peer.js: a game's
# balance, each result feeding the next; see money_mix/MoneyPeerMix.cpp).
#
#   bench/money_vs_peer.sh [runs]            (default 5; after a release build)
#
# ZOV_MONEY_MIX names another build of our mix (an older one, to compare). The peer (break_infinity.js 2.2.0
# under node) is installed with npm into a scratch folder of its own, removed at the end. Without node, npm
# or the package only our figures are printed and the script still succeeds, so CI can run it anywhere.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-5}"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "money_vs_peer: runs is a whole number of at least 1" >&2; exit 2; }
ours="${ZOV_MONEY_MIX:-build/release/bench/zov_bench_money_mix}"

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
  cp bench/money_mix/break_infinity_peer.js bench/money_mix/break_infinity_dependent_peer.js "$scratch/"
  with_peer=1
fi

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

# One mix: our program's argument, then the peer's script in the scratch folder.
compare() {
  local mix="$1" script="$scratch/$2"
  local ours_lines=() peer_lines=()
  for ((i = 0; i < runs; i++)); do
    ours_lines+=("$("$ours" "$mix")")
    if [ "$with_peer" = 1 ]; then peer_lines+=("$(node "$script")"); fi
  done
  echo "$mix mix, ours:"
  printf '  %s\n' "${ours_lines[@]}"
  local ours_medians peer_medians
  ours_medians="$(printf '%s\n' "${ours_lines[@]}" | medians)"
  if [ "$with_peer" = 0 ]; then
    read -r a m l t <<<"$ours_medians"
    printf '%s median (ns): add %s, mul %s, lt %s, toString %s\n' "$mix" "$a" "$m" "$l" "$t"
    return
  fi
  echo "$mix mix, peer:"
  printf '  %s\n' "${peer_lines[@]}"
  peer_medians="$(printf '%s\n' "${peer_lines[@]}" | medians)"
  echo "$mix mix, median ns over $runs runs, and peer time / our time:"
  awk -v ours="$ours_medians" -v peer="$peer_medians" 'BEGIN {
    split(ours, o, " "); split(peer, p, " "); split("add mul lt toString", name, " ")
    printf "  %-9s %9s %9s %8s\n", "", "ours", "peer", "ours is"
    for (i = 1; i <= 4; i++) printf "  %-9s %9.2f %9.2f %7.1fx\n", name[i], o[i], p[i], p[i] / o[i]
  }'
}

compare independent break_infinity_peer.js
compare dependent break_infinity_dependent_peer.js
