#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder above its own.

The folders of src/ are layers, bottom to top; a file may include headers of its
own folder and of the folders below it. zembix-cli sits on the portable layers.
"""
import pathlib
import re
import sys

LAYERS = ["platform", "search", "results", "toolkit", "jobs", "input", "texts", "operations", "framework", "ui", "app"]
# What zembix-cli may use: the portable layers, never the dialogs.
CLI_LAYERS = LAYERS[: LAYERS.index("operations") + 1]

root = pathlib.Path(sys.argv[1])
owner = {}  # header name -> its folder
for folder in LAYERS:
    for header in (root / "src" / folder).glob("*.h"):
        owner.setdefault(header.name, []).append(folder)

faults = []
def check(path, allowed):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
        if not match:
            continue
        folders = owner.get(pathlib.PurePath(match.group(1)).name, [])
        if folders and not any(folder in allowed for folder in folders):
            faults.append(f"{path.relative_to(root)}:{number}: includes {match.group(1)} of {'/'.join(folders)}")

unknown = sorted(p.name for p in (root / "src").iterdir() if p.is_dir() and p.name not in LAYERS)
if unknown:
    faults.append("folders of src/ in no layer: " + ", ".join(unknown))
for at, folder in enumerate(LAYERS):
    for path in sorted((root / "src" / folder).glob("*.[ch]*")):
        check(path, LAYERS[: at + 1])
for path in sorted((root / "cli").glob("*.[ch]*")):
    check(path, CLI_LAYERS)

print("\n".join(faults) if faults else "every include points down")
sys.exit(1 if faults else 0)
