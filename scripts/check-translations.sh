#!/usr/bin/env bash
# Fails when a text of the windows lacks a finished translation: merges the texts of the
# sources into copies of translations/*.ts (as the datelark_ui_lupdate target does) and looks
# for unfinished entries. Usage: scripts/check-translations.sh [lupdate]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The folders to scan, as translations/sources.txt names them for the build's lupdate target too.
mapfile -t sources < <(grep -v '^#' translations/sources.txt)
cp translations/datelark_*.ts "$work"/
"$lupdate" -silent -locations none -no-obsolete -I src "${sources[@]}" -ts "$work"/datelark_*.ts
# English needs only the texts with a count, in their singular and plural.
cp translations/plurals_en.ts "$work"/
"$lupdate" -silent -locations none -no-obsolete -pluralonly -I src "${sources[@]}" -ts "$work"/plurals_en.ts
status=0
for ts in "$work"/datelark_*.ts "$work"/plurals_en.ts; do
  # A message without a finished translation: new, never translated, or changed in the source.
  missing=$(grep -B3 'type="unfinished"' "$ts" | sed -n 's/.*<source>\(.*\)/\1/; T; s/<\/source>$//; p' || true)
  if [[ -n "$missing" ]]; then
    echo "$(basename "$ts"): no translation for:"
    printf '  %s\n' "$missing"
    status=1
  fi
done
((status == 0)) && echo "Every text has its translation in $(ls translations/datelark_*.ts | wc -l) languages."
exit $status
