#!/usr/bin/env bash
# Runs the money mixes (zov_bench_money_mix) and the peer number library's scripts on the same operations,
# alternately, and prints each line, the median of every figure and how many times faster ours is, for
# each mix: the independent one (each operation on the same operands in a loop of its own) and the
# dependent one (a game's balance, each result feeding the next; see money_mix/MoneyPeerMix.cpp).
#
#   bench/money_vs_peer.sh [runs]            (default 5; from the project root, after a release build)
#
# The peer (break_infinity.js 2.2.0 under node) is optional: it is looked for in build/peer, where the
# shared bench README installs it, or in $ZOV_PEER_DIR. Its independent mix is the shared
# break_infinity_peer.js copied there; its dependent mix is money_mix/break_infinity_dependent_peer.js.
# Without node or the peer only our figures are printed and the script still succeeds, so CI can run it
# anywhere.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-5}"
ours="${ZOV_MONEY_MIX:-build/release/bench/zov_bench_money_mix}"
peer_dir="${ZOV_PEER_DIR:-build/peer}"
peer_script="$peer_dir/break_infinity_peer.js"
peer_dependent="bench/money_mix/break_infinity_dependent_peer.js"

if [ ! -x "$ours" ]; then
  echo "money_vs_peer: $ours is missing; build the release preset first" >&2
  exit 1
fi

with_peer=1
if ! command -v node >/dev/null 2>&1; then
  echo "money_vs_peer: node is not installed; showing our figures only"
  with_peer=0
elif [ ! -f "$peer_script" ] || [ ! -d "$peer_dir/node_modules/break_infinity.js" ]; then
  echo "money_vs_peer: no peer in $peer_dir (see the shared bench README: npm i break_infinity.js@2.2.0" \
    "there and copy break_infinity_peer.js next to it); showing our figures only"
  with_peer=0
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

# One mix: our program's argument, then the peer's command.
compare() {
  local mix="$1"
  shift
  local ours_lines=() peer_lines=()
  for ((i = 0; i < runs; i++)); do
    ours_lines+=("$("$ours" "$mix")")
    if [ "$with_peer" = 1 ]; then peer_lines+=("$(NODE_PATH="$peer_dir/node_modules" "$@")"); fi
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

compare independent node "$peer_script"
compare dependent node "$peer_dependent"
