#!/usr/bin/env bash
# Sets up the machine, builds the game (release) and runs it with the arguments given.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
exec build/release/app/standpoint "$@"
