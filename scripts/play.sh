#!/usr/bin/env bash
# Sets up, builds and runs the game: in a window when a display exists, headless otherwise.
# Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zov_game
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/apps/game/zov_game "$@"
else
  exec build/release/apps/game/zov_game --headless --seconds 10 "$@"
fi
