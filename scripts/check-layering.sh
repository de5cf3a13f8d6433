#!/usr/bin/env bash
# The engine stand-in never includes game code.
set -euo pipefail
cd "$(dirname "$0")/.."
if git grep -nE '#include "(framework|ui_framework|play_flow|characters|economy|world_objects|screens|publisher|apps)/' -- platform/; then
  echo "platform/ must not include game code" >&2
  exit 1
fi
