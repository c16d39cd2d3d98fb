#!/usr/bin/env bash
# Checks the desktop integration files: the desktop entry passes
# desktop-file-validate without even a hint, the AppStream metainfo passes
# appstreamcli's pedantic validation with nothing beyond information, and each
# icon of the hicolor folder is the size its folder names, the scalable one
# drawn without text elements (which would need a font where it is shown).
# Usage: check-desktop-files.sh DESKTOP_FILE METAINFO_FILE HICOLOR_DIR
set -euo pipefail
desktop="$1" metainfo="$2" icons="$3"
status=0

report=$(desktop-file-validate "$desktop" 2>&1) || status=1
if [[ -n "$report" ]]; then echo "$report"; status=1; fi

report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || status=1
if grep -E '^[EWP]:' <<<"$report"; then status=1; fi

pngs=0
for png in "$icons"/*x*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(identify -format '%wx%h' "$png")
    if [[ "$size" != "$folder" ]]; then echo "$png is $size"; status=1; fi
    pngs=$((pngs + 1))
done
if ((pngs == 0)); then echo "no PNG icon in $icons"; status=1; fi
svgs=("$icons"/scalable/apps/*.svg)
if [[ ! -s "${svgs[0]}" ]]; then echo "no scalable icon in $icons"; status=1;
elif grep -l '<text' "${svgs[@]}"; then status=1; fi
exit "$status"
