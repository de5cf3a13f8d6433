#!/usr/bin/env bash
# Sets up, builds and runs the game: in a window when a display exists, headless otherwise (the game
# decides). Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zov_game
exec build/release/apps/game/zov_game "$@"
