#!/usr/bin/env bash
# The long soak: hours of play by the scripted player on a release build, with restarts, every invariant
# checked each simulated second. Writes one CSV row a minute (time, money, earned, workers owned, steals,
# one column per rival bot where present) and renders it with scripts/plot-soak.sh.
#   scripts/soak.sh [--hours 8] [--seed 1] [--csv build/soak.csv] [--png build/soak.png]
set -euo pipefail

hours=8
seed=1
csv=
png=
while [ $# -gt 0 ]; do
  case "$1" in
    --hours) hours="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --csv) csv="$2"; shift 2 ;;
    --png) png="$2"; shift 2 ;;
    -h|--help) sed -n 2,5p "$0"; exit 0 ;;
    *) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[[ "$hours" =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "soak.sh: --hours takes a number" >&2; exit 2; }
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "soak.sh: --seed takes a whole number" >&2; exit 2; }
# Paths are the caller's: resolved before moving to the repository.
if [ -n "$csv" ]; then csv=$(realpath -m -- "$csv"); fi
if [ -n "$png" ]; then png=$(realpath -m -- "$png"); fi
cd "$(dirname "$0")/.."
[ -n "$csv" ] || csv="$PWD/build/soak.csv"

if [ ! -x build/release/tests/soak/tests_soak ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target tests_soak
fi
mkdir -p "$(dirname "$csv")"
start=$(date +%s)
ZOV_SOAK_HOURS="$hours" ZOV_SOAK_SEED="$seed" ZOV_SOAK_CSV="$csv" \
  build/release/tests/soak/tests_soak --gtest_filter='SoakLong.*' --gtest_also_run_disabled_tests
echo "soak: $hours h of game time in $(( $(date +%s) - start )) s, $(($(wc -l <"$csv") - 1)) rows in $csv"
if [ -n "$png" ]; then scripts/plot-soak.sh "$csv" "$png"; fi
