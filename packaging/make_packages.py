#!/usr/bin/env python3
"""Makes Zembix's Windows packages: the portable zip and the installer (make dist).

The zip's bytes depend only on the files it holds and the time of the commit
they were built from (SOURCE_DATE_EPOCH when set): fixed order, every entry
dated at that time, no owner or permission bits. The installer is built by wixl from zembix.wxs.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import textwrap
import time
import uuid
import zipfile
from pathlib import Path

# The heading at which the README turns from users to developers.
DEVELOPER_HEADING = "## For developers"
# Stands for an escaped bar (\|) while a README table is split into cells.
ESCAPED_BAR = "\0"
# The earliest time a zip entry can carry.
EARLIEST_ZIP_TIME = (1980, 1, 1, 0, 0, 0)


def inline_plain(text):
    """Markdown's inline markup removed from a run of text lines."""
    text = re.sub(r"!\[[^\]]*\]\([^)]*\)", "", text)
    text = re.sub(r"\[([^\]]+)\]\((https?://[^)]+)\)", r"\1 (\2)", text)
    text = re.sub(r"\[([^\]]+)\]\([^)]+\)", r"\1", text)
    text = re.sub(r"\*\*([^*]+)\*\*", r"\1", text)
    text = re.sub(r"(?<![\w*])\*([^*\s][^*]*?)\*(?![\w*])", r"\1", text)
    return text.replace("`", "")


def table_rows(lines):
    """A Markdown table as a list: each row's first cell, the others indented below it."""
    out = []
    for index, line in enumerate(lines):
        is_heading = index + 1 < len(lines) and re.fullmatch(r"\|[-:| ]+\|", lines[index + 1])
        if is_heading or re.fullmatch(r"\|[-:| ]+\|", line):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        out.append("  " + cells[0])
        for cell in cells[1:]:
            out += textwrap.wrap(cell, width=80, initial_indent="      ", subsequent_indent="      ")
    return out


def plain_text(markdown):
    """The README's Markdown as plain text for Notepad, with CR LF line ends."""
    lines = []
    blocks = re.split(r"^```[^\n]*\n(.*?)^```\n?", markdown, flags=re.S | re.M)
    for index, block in enumerate(blocks):
        if index % 2 == 1:  # the inside of a fenced code block
            lines += ["    " + line if line else "" for line in block.splitlines()]
            continue
        table = []
        # An escaped | is a cell's text, not a border: kept aside until the table is laid out.
        for line in inline_plain(block.replace("\\|", ESCAPED_BAR)).splitlines():
            if line.startswith("|"):
                table.append(line)
                continue
            if table:
                lines += table_rows(table)
                table = []
            heading = re.match(r"(#+) (.*)", line)
            if heading:
                level, title = len(heading.group(1)), heading.group(2)
                lines.append(title)
                if level <= 2:
                    lines.append(("=" if level == 1 else "-") * len(title))
                continue
            lines.append(line.rstrip())
        lines += table_rows(table)
    text = "\n".join(lines)
    text = re.sub(r"\n{3,}", "\n\n", text).strip("\n")
    return "".join(line + "\r\n" for line in text.replace(ESCAPED_BAR, "|").split("\n"))


def users_part(readme):
    """The README up to the developers' part."""
    text = readme.read_text(encoding="utf-8")
    end = text.find("\n" + DEVELOPER_HEADING + "\n")
    if end < 0:
        sys.exit(f"make_packages: {readme} has no heading '{DEVELOPER_HEADING}'")
    return text[:end]


def with_crlf(path):
    return "".join(line + "\r\n" for line in path.read_text(encoding="utf-8").splitlines())


def stage(args, folder):
    """Lays out the files of both packages in folder; returns their names in package order."""
    shutil.rmtree(folder, ignore_errors=True)
    (folder / "help").mkdir(parents=True)
    shutil.copyfile(args.zembix, folder / "Zembix.exe")
    shutil.copyfile(args.cli, folder / "zembix-cli.exe")
    # UTF-8 with a byte-order mark, so that every Notepad shows the Polish letters.
    (folder / "README.txt").write_bytes(b"\xef\xbb\xbf" + plain_text(users_part(args.readme)).encode("utf-8"))
    (folder / "LICENSE.txt").write_bytes(with_crlf(args.license).encode("utf-8"))
    names = ["Zembix.exe", "zembix-cli.exe", "README.txt", "LICENSE.txt"]
    for page in sorted(args.help_pages, key=lambda page: page.name):
        shutil.copyfile(page, folder / "help" / page.name)
        names.append("help/" + page.name)
    shutil.copyfile(args.icon, folder / "zembix.ico")
    return names


def source_time(source):
    """When the sources were last committed, in UTC, as a zip entry's time.

    SOURCE_DATE_EPOCH, when set, says it; otherwise the last commit of the source
    folder; without either (sources not in git), the earliest time a zip can carry."""
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if epoch is None:
        try:
            epoch = subprocess.run(["git", "-C", str(source), "log", "-1", "--format=%ct"], check=True,
                                   capture_output=True, text=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError):
            epoch = ""
    if not epoch:
        return EARLIEST_ZIP_TIME
    return max(EARLIEST_ZIP_TIME, tuple(time.gmtime(int(epoch))[:6]))


def write_zip(folder, names, target, when):
    with zipfile.ZipFile(target, "w") as archive:
        for name in names:
            entry = zipfile.ZipInfo(name, when)
            entry.create_system = 0  # MS-DOS: no Unix owner or permission bits
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, (folder / name).read_bytes(), compresslevel=9)


def write_msi(args, folder, target):
    upgrade_code = re.search(r'<\?define UpgradeCode = "([^"]+)"\?>', args.wxs.read_text(encoding="utf-8")).group(1)
    # One product code per version, the same whenever that version is built.
    product_code = str(uuid.uuid5(uuid.UUID(upgrade_code), "Zembix " + args.version)).upper()
    major, minor, build = (args.version.split(".") + ["0", "0"])[:3]
    # Windows Installer compares only the first three numbers: every Zembix below the
    # next build number is this one's predecessor, whatever its fourth number.
    upgrade_ceiling = f"{major}.{minor}.{int(build) + 1}"
    defines = {
        "Version": args.version,
        "ProductCode": product_code,
        "UpgradeCeiling": upgrade_ceiling,
        "Publisher": args.publisher,
        "WebAddress": args.web_address,
    }
    command = ["wixl", "-a", "x64", "-o", str(target.resolve())]
    for name, value in defines.items():
        command += ["-D", f"{name}={value}"]
    command.append(str(args.wxs.resolve()))
    subprocess.run(command, cwd=folder, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--version", required=True)
    parser.add_argument("--publisher", required=True)
    parser.add_argument("--web-address", required=True)
    parser.add_argument("--zembix", type=Path, required=True)
    parser.add_argument("--cli", type=Path, required=True)
    parser.add_argument("--help-pages", type=Path, nargs="+", required=True)
    parser.add_argument("--readme", type=Path, required=True)
    parser.add_argument("--license", type=Path, required=True)
    parser.add_argument("--icon", type=Path, required=True)
    parser.add_argument("--wxs", type=Path, required=True)
    parser.add_argument("--source", type=Path, required=True, help="the source folder, for the time of its last commit")
    parser.add_argument("--stage", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()

    names = stage(args, args.stage)
    args.out.mkdir(parents=True, exist_ok=True)
    base = f"Zembix-{args.version}-win64"
    packages = [args.out / (base + ".zip"), args.out / (base + ".msi")]
    write_zip(args.stage, names, packages[0], source_time(args.source))
    write_msi(args, args.stage, packages[1])
    for package in packages:
        print(f"{package}: {package.stat().st_size} bytes")


if __name__ == "__main__":
    main()
