#!/usr/bin/env python3
"""Follows the README's recipe for adding a window on a copy of the source.

The recipe: the window's layout files, its class in windows/, one row of the
window table and its place among the windows the owner holds. This copies the
source tree, adds the notice window of tests/windows/fixture-window/ by those
four steps and nothing else, builds
the copy, and checks that the new window is a window of the program like the
others: listed by the window table, its layout keeping every layout rule, its
background drawn at every ratio, its class opened by its row, and its
controls found by a screen reader.

Usage: add_a_window.py --source ROOT --work DIR
"""
import argparse
import os
import shutil
import subprocess
import sys
from pathlib import Path

FIXTURE = Path(__file__).resolve().parent / "fixture-window"
ROW = '    {"NoticeWindow", "notice", &form6Layout},'
DECLARATION = 'const WindowLayout& form6Layout();'


def copy_source(root: Path, tree: Path) -> None:
    """The source as a checkout holds it: without build folders or Git's own."""
    try:
        listed = subprocess.run(["git", "-C", str(root), "ls-files", "-co", "--exclude-standard", "-z"],
                                capture_output=True)
    except FileNotFoundError:  # no Git on the machine
        listed = None
    if listed is not None and listed.returncode == 0:
        for name in filter(None, listed.stdout.decode().split("\0")):
            source = root / name
            if source.is_file():
                target = tree / name
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(source, target, follow_symlinks=False)
    else:  # not a Git checkout (an unpacked source archive), or no Git
        def builds(folder, names):  # the build folders at the top, and Git's own
            return {".git"} | ({name for name in names if name.startswith("build") or name == "screenshots"}
                               if Path(folder) == root else set())
        shutil.copytree(root, tree, symlinks=True, ignore=builds)


def insert_after_last(lines, starts_with: str, new_line: str) -> None:
    last = max(i for i, line in enumerate(lines) if line.lstrip().startswith(starts_with))
    lines.insert(last + 1, new_line)


def add_row(tree: Path) -> None:
    table = tree / "layouts/WindowLayouts.h"
    lines = table.read_text().splitlines()
    insert_after_last(lines, "const WindowLayout& form", DECLARATION)
    insert_after_last(lines, '{"', ROW)
    table.write_text("\n".join(lines) + "\n")


def add_to_owner(tree: Path) -> None:
    """Its header included, and its pointer the last of the owner's windows."""
    owner = tree / "windows/WindowOwner.h"
    lines = owner.read_text().splitlines()
    insert_after_last(lines, '#include "windows/', '#include "windows/NoticeWindow.h"')
    last = max(i for i, line in enumerate(lines) if line.rstrip().endswith("Window>>"))
    lines[last] = lines[last].rstrip()[:-1] + ","
    lines.insert(last + 1, " " * (len(lines[last]) - len(lines[last].lstrip())) + "QPointer<NoticeWindow>>")
    owner.write_text("\n".join(lines) + "\n")


# The README's four steps, each what it adds.
RECIPE = [
    ("its layout file", lambda tree: [shutil.copy(FIXTURE / name, tree / "layouts")
                                      for name in ("Form6Layout.h", "Form6Layout.cpp")]),
    ("its class in windows/", lambda tree: [shutil.copy(FIXTURE / name, tree / "windows")
                                           for name in ("NoticeWindow.h", "NoticeWindow.cpp")]),
    ("one row of the window table", add_row),
    ("its place among the owner's windows", add_to_owner),
]


def run(command, **kwargs) -> subprocess.CompletedProcess:
    return subprocess.run([str(part) for part in command], capture_output=True, text=True, **kwargs)


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--work", type=Path, required=True)
    args = parser.parse_args()
    tree, build = args.work / "source", args.work / "build"
    shutil.rmtree(args.work, ignore_errors=True)
    copy_source(args.source.resolve(), tree)
    for step, apply in RECIPE:
        apply(tree)
        print(f"added {step}")

    # Unoptimised and without debugging information: what the checks prove
    # does not depend on either, and the build takes a third less time.
    configure = run(["cmake", "-S", tree, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
                     "-DCMAKE_CXX_FLAGS_DEBUG=-O0", "-DDICT_BENCHMARKS=OFF"])
    targets = ["window_table", "layouts_tests", "assets_tests", "window_table_tests", "accessibility_census"]
    built = configure if configure.returncode else run(
        ["cmake", "--build", build, "--parallel", str(os.cpu_count() or 1), "--target", *targets])
    if built.returncode:
        print(built.stdout[-6000:], built.stderr[-6000:], sep="\n")
        print("FAIL: the copy with the notice window does not build")
        return 1

    offscreen = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    pictures = build / "assets/pictures"
    # What each check runs, and what its output must hold.
    checks = [
        ("the window table lists it", [build / "layouts/window_table"], "NoticeWindow\tnotice\tNotice\n"),
        ("its layout keeps every layout rule", [build / "tests/layouts/layouts_tests"], "[  PASSED  ]"),
        ("its background is drawn and embedded at every ratio", [build / "tests/layouts/assets_tests"],
         "[  PASSED  ]"),
        ("its class has its row, which opens it",
         [build / "tests/windows/window_table_tests"], "[  PASSED  ]"),
        ("a screen reader finds its text and its close button",
         [build / "tests/windows/accessibility_census"], "named   2 with action   1 press   1"),
    ]
    failed = 0
    for name, command, expected in checks:
        result = run(command, env=offscreen)
        lines = [line for line in result.stdout.splitlines() if "notice" in line.lower()] or [result.stdout[-2000:]]
        ok = result.returncode == 0 and expected in result.stdout
        print(f"{'ok  ' if ok else 'FAIL'} {name}")
        if not ok:
            failed += 1
            print("\n".join(lines), result.stderr[-2000:], sep="\n")
    for ratio in ("", "2x/"):
        drawn = pictures / f"{ratio}notice-background.png"
        ok = drawn.is_file()
        print(f"{'ok  ' if ok else 'FAIL'} {ratio}{drawn.name} drawn")
        failed += not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
