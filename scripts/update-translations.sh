#!/usr/bin/env bash
# Writes the translation template translations/quill-editor.ts from the
# sources: every text a window shows, the core's marked formats included.
#   update-translations.sh [OUT.ts] [extra lupdate options...]
# Without OUT it replaces the committed template and brings every
# translations/quill-editor_LANG.ts up to the sources (new texts unfinished,
# vanished ones dropped); NEW_LANGUAGES="de fr" starts files for those.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/translations/quill-editor.ts}
languages=()
if [ $# -gt 0 ]; then
  shift
else
  for lang in ${NEW_LANGUAGES:-}; do
    [ -e "$root/translations/quill-editor_$lang.ts" ] || languages+=("$root/translations/quill-editor_$lang.ts")
  done
  for ts in "$root"/translations/quill-editor_*.ts; do
    [ -e "$ts" ] && [[ ! " ${languages[*]} " == *" $ts "* ]] && languages+=("$ts")
  done
fi
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
# The core marks its formats with QUILL_TRANSLATE_NOOP (table/message.h): it
# has no Qt of its own.
"$lupdate" -silent -no-obsolete -locations relative -extensions cpp,h \
  -tr-function-alias QT_TRANSLATE_NOOP+=QUILL_TRANSLATE_NOOP \
  "$@" app dialog table link transponders protocol -ts "$out"
for ts in "${languages[@]}"; do
  lang=$(basename "$ts" .ts); lang=${lang#quill-editor_}
  "$lupdate" -silent -no-obsolete -locations relative -extensions cpp,h \
    -tr-function-alias QT_TRANSLATE_NOOP+=QUILL_TRANSLATE_NOOP \
    -target-language "$lang" app dialog table link transponders protocol -ts "$ts"
done
