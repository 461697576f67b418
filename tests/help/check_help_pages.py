#!/usr/bin/env python3
"""The help pages: well formed, self-contained, one section per window's help
context, every link inside a page leads somewhere, and both languages have the
same sections.

check_help_pages.py PAGE...   (each page named zembix-LANG.html)
"""

import re
import sys
from html.parser import HTMLParser
from pathlib import Path

# The help contexts of the windows: 0x20000 plus the dialog template's number.
WINDOW_CONTEXTS = ["context-0x20066", "context-0x20064", "context-0x20067", "context-0x20068", "context-0x20069",
                   "context-0x2006a"]
VOID_ELEMENTS = {"meta", "br", "img", "link", "hr", "input"}


class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids, self.links, self.problems, self.open = [], [], [], []
        self.language = None

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "html":
            self.language = attributes.get("lang")
        if "id" in attributes:
            self.ids.append(attributes["id"])
        for name in ("href", "src"):
            if name in attributes:
                self.links.append(attributes[name])
        if tag == "link" or tag == "script":
            self.problems.append(f"<{tag}> loads another file")
        if tag not in VOID_ELEMENTS:
            self.open.append((tag, self.getpos()[0]))

    def handle_endtag(self, tag):
        if not self.open or self.open[-1][0] != tag:
            self.problems.append(f"</{tag}> on line {self.getpos()[0]} closes nothing open")
            return
        self.open.pop()


def check(path):
    problems = []
    language = re.fullmatch(r"zembix-(\w+)\.html", path.name).group(1)
    page = Page()
    page.feed(path.read_bytes().decode("utf-8"))
    page.close()
    problems += page.problems
    problems += [f"<{tag}> from line {line} is not closed" for tag, line in page.open]
    if page.language != language:
        problems.append(f"the page's language is {page.language!r}, not {language!r}")
    for context in WINDOW_CONTEXTS:
        if context not in page.ids:
            problems.append(f"no section {context}")
    duplicates = {i for i in page.ids if page.ids.count(i) > 1}
    if duplicates:
        problems.append(f"ids given twice: {sorted(duplicates)}")
    for link in page.links:
        if link.startswith("#"):
            if link[1:] not in page.ids:
                problems.append(f"the link {link} leads nowhere")
        elif not re.fullmatch(r"zembix-\w+\.html", link) or not (path.parent / link).is_file():
            problems.append(f"the link {link} leaves the help pages")
    return page.ids, [f"{path.name}: {problem}" for problem in problems]


def main():
    problems, sections = [], {}
    for name in sys.argv[1:]:
        ids, found = check(Path(name))
        sections[Path(name).name] = sorted(ids)
        problems += found
    if len({tuple(ids) for ids in sections.values()}) > 1:
        problems.append(f"the languages have different sections: {sections}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
