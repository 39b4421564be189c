#!/usr/bin/env bash
# Installs what building and running the programs needs, builds them (no tests,
# no benchmarks) in build/editor and starts the editor outside the checkout:
#   editor.sh          in "Quill channel lists" in your documents folder, as the
#                      desktop menu entry does
#   editor.sh FOLDER   in FOLDER, made when it is missing
# The editor keeps its working file tuning.tmp in the folder it starts in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd -P)
folder=
if [ $# -gt 0 ]; then
  folder=$(realpath -m -- "$1")
  case "$folder/" in
    "$root/"*)
      echo "editor.sh: $folder is inside the checkout; name a folder outside it" >&2
      exit 64 ;;
  esac
fi

bash "$root/scripts/deps.sh" editor
bash "$root/scripts/build.sh" "$root/build/editor" -DQUILL_TESTS=OFF -DQUILL_BENCH=OFF

if [ -z "$folder" ]; then
  exec "$root/build/editor/packaging/quill-editor-menu"
fi
mkdir -p -- "$folder"
cd -- "$folder"
echo "Working file: $folder/tuning.tmp" >&2
exec "$root/build/editor/app/quill-editor"
