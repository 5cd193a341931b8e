#!/usr/bin/env bash
# Builds the program (only what it needs: no tests, no benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
CORVANE_TARGETS="corvane corvane-cli" bash scripts/build.sh
exec build/src/app/corvane "$@"
