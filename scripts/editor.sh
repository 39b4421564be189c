#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor in the current folder
# (its working file tuning.tmp lives there).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$root/build/release" -DQUILL_BENCH=OFF
exec "$root/build/release/app/quill-editor" "$@"
