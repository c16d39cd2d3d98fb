#!/usr/bin/env bash
# Rewrites the reference images of the visual tests from the current build,
# at ratios 1 and 2, after a change that is meant to alter what windows look
# like. Look at the changed images (git status lists them) before committing.
# On the Qt version that references/qt-version names it rewrites the common
# images; on another, only that version's own images where its drawing differs
# (see VisualTest.cpp).
# Usage: tests/scale/update-references.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build}"
"$root/scripts/build" "$build" >/dev/null
for ratio in 1 2; do
    QT_SCALE_FACTOR=$ratio UPDATE_REFERENCES=1 "$build/tests/scale/visual_tests" --gtest_filter='AtTheScreensRatio/*' \
        >/dev/null 2> >(grep -vE 'does not support|XDG_RUNTIME_DIR' >&2)
done
du -ch "$root"/tests/scale/references/*.png | tail -1
git -C "$root" status --short --untracked-files=all -- tests/scale/references
