#!/usr/bin/env bash
# Builds the desktop program and starts it (it needs a graphical session).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset run >/dev/null
cmake --build --preset run --target QuorKVT
exec build/bin/QuorKVT
