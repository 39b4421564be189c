#!/usr/bin/env bash
# Writes the translation template translations/quill-editor.ts from the
# sources: every text a window shows, the core's marked formats included.
#   update-translations.sh [OUT.ts] [extra lupdate options...]
# Without OUT it replaces the committed template.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/translations/quill-editor.ts}
[ $# -gt 0 ] && shift
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
# The core marks its formats with QUILL_TRANSLATE_NOOP (table/message.h): it
# has no Qt of its own.
"$lupdate" -silent -no-obsolete -locations relative -extensions cpp,h \
  -tr-function-alias QT_TRANSLATE_NOOP+=QUILL_TRANSLATE_NOOP \
  "$@" app dialog table link transponders protocol -ts "$out"
