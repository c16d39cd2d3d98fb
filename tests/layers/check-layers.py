#!/usr/bin/env python3
"""Checks what the build cannot in the layering of the source tree.

Each row of the layer table (cmake/layers.txt) names a folder (or several)
and the folders its code may use ("everything": any); README.md's map shows
the same table, row for row, and is checked against it. The build itself
stops a link that climbs, and an #include "folder/..." that
climbs in a source file (each layer's include path holds only the layers it
links). What it cannot see is checked here: an include in a header, which is
compiled only inside the files that include it, perhaps in a higher layer;
an include by a relative path ("../windows/WindowOwner.h"), which the compiler finds
beside the including file whatever the include path; and the top-level
CMakeLists.txt, which must add every layer after the layers it uses.
Usage: check-layers.py ROOT
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
problems = []


def read_table():
    """The layer table: each folder's allowed folders (None: everything)."""
    uses = {}
    for line in (root / "cmake/layers.txt").read_text(encoding="utf-8").splitlines():
        if line.startswith("#") or ":" not in line:
            continue
        folders, allowed = (part.split() for part in line.split(":", 1))
        for folder in folders:
            uses[folder] = None if allowed == ["everything"] else set(allowed)
    return uses


def read_readme_table():
    """README.md's table under "## Map", as read_table() gives it ({} if none)."""
    readme = root / "README.md"
    text = readme.read_text(encoding="utf-8") if readme.exists() else ""
    if "## Map" not in text:
        return {}
    section = text.split("## Map", 1)[1]
    uses = {}
    for line in section.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 3 or not cells[0].startswith("`"):
            if uses and not line.startswith("|"):
                break  # the table has ended
            continue
        allowed = None if cells[2] == "everything" else set(re.findall(r"`([a-z.]+)/`", cells[2]))
        for folder in re.findall(r"`([a-z.]+)/`", cells[0]):
            uses[folder] = allowed
    return uses


uses = read_table()
if not uses:
    sys.exit("check-layers.py: no layer table in cmake/layers.txt")


def said(table, folder):
    """A row's uses as the messages tell them."""
    if folder not in table:
        return "no row"
    allowed = table[folder]
    return "everything" if allowed is None else " ".join(f"{name}/" for name in sorted(allowed)) or "nothing"


shown = read_readme_table()
for folder in sorted(set(uses) | set(shown)) if shown else ():
    if said(shown, folder) != said(uses, folder):
        problems.append(f"README.md: its map has {folder}/ use {said(shown, folder)}, "
                        f"cmake/layers.txt {said(uses, folder)}")
layers = {folder for folder in uses if (root / folder).is_dir()}

include = re.compile(r'^\s*#\s*include\s+"([^"]*/[^"]*)"', re.MULTILINE)
for layer in sorted(layers):
    allowed = uses[layer]
    if allowed is None:
        continue
    for source in sorted((root / layer).rglob("*")):
        if source.suffix not in {".h", ".cpp", ".inc"}:
            continue
        text = source.read_text(encoding="utf-8", errors="replace")
        for match in include.finditer(text):
            path = match.group(1)
            if path.startswith("."):
                try:
                    folder = (source.parent / path).resolve().relative_to(root.resolve()).parts[0]
                except (ValueError, IndexError):
                    continue  # outside the tree: not a layer
            elif source.suffix == ".cpp":
                continue  # the compiler's
            else:
                folder = path.split("/", 1)[0]
            if folder == layer or folder in allowed or folder not in uses:
                continue
            line = text.count("\n", 0, match.start()) + 1
            names = " ".join(f"{name}/" for name in sorted(allowed))
            may = f"may use only {names}" if names else "may use no other layer"
            problems.append(f"{source.relative_to(root)}:{line}: includes {folder}/, but {layer}/ {may} "
                            "(cmake/layers.txt)")

# The top-level CMakeLists.txt adds the layers lowest first.
cmake = (root / "CMakeLists.txt").read_text(encoding="utf-8")
order = re.search(r"foreach\(layer ([^)]*)\)", cmake)
if not order:
    problems.append("CMakeLists.txt: no foreach(layer ...) adding the layers")
else:
    added = order.group(1).split()
    for position, layer in enumerate(added):
        for used in sorted(uses.get(layer) or ()):
            if used in added and added.index(used) > position:
                problems.append(f"CMakeLists.txt: adds {layer}/ before {used}/, which it uses")
    built = {layer for layer in layers if (root / layer / "CMakeLists.txt").exists()}
    for layer in sorted(built - set(added) - {"tests", "bench"}):
        problems.append(f"CMakeLists.txt: the layer {layer}/ is not added")

for problem in problems:
    print(problem)
if problems:
    sys.exit(1)
print(f"layers: {len(layers)} folders as cmake/layers.txt says" + (", which README.md shows" if shown else ""))
