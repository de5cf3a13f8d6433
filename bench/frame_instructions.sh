#!/usr/bin/env bash
# Instructions per measured frame of the frame benchmarks, counted by callgrind: unlike times, the count
# does not depend on what else the machine runs, so two builds compare on a shared machine.
#
#   bench/frame_instructions.sh [filter] [zov_bench]     (from the project root, after a release build)
#
# Each benchmark matching the filter (default: the whole-world frames) runs alone under callgrind,
# counting only inside bench::RunMeasured (FrameStats.h), and prints its instructions per measured frame.
# Benchmarks that do not measure through FrameStats print 0. Needs valgrind.
set -euo pipefail
cd "$(dirname "$0")/.."

filter="${1:-BM_WholeWorldFrame(Late|Rivals)}"
bench="${2:-build/release/bench/zov_bench}"

if ! command -v valgrind >/dev/null 2>&1; then
  echo "frame_instructions: valgrind is not installed" >&2
  exit 1
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$bench" --benchmark_list_tests --benchmark_filter="$filter" | while read -r name; do
  valgrind --tool=callgrind --callgrind-out-file="$out/cg" --collect-atstart=no --toggle-collect='bench::RunMeasured*' \
    "$bench" --benchmark_filter="^${name}\$" --benchmark_format=json >"$out/json" 2>"$out/log" || {
    echo "frame_instructions: $name failed" >&2
    tail -5 "$out/log" >&2
    exit 1
  }
  collected="$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/log")"
  frames="$(sed -n 's/.*"iterations": \([0-9]*\).*/\1/p' "$out/json" | head -1)"
  awk -v n="$name" -v c="$collected" -v f="$frames" \
    'BEGIN { printf "%-44s %12.0f instructions/frame over %d frames\n", n, (f > 0 ? c / f : 0), f }'
done
