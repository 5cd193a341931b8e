#!/usr/bin/env bash
# Configures and builds into build/ (extra CMake arguments are passed through). CORVANE_TARGETS,
# when set, names the targets to build instead of everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
# shellcheck disable=SC2086 # the target list is meant to split into words
cmake --build build -j"$(nproc)" ${CORVANE_TARGETS:+--target $CORVANE_TARGETS}
