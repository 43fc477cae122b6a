#!/usr/bin/env python3
"""Every link and image in the README and docs/ leads somewhere: a file of
the source tree, a heading of the page it names, or a web address; and
every page of docs/ can be reached from the README."""

import re
import sys
import unicodedata
from pathlib import Path

ROOT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
# [text](target) and ![alt](target), a title after the target allowed;
# not inside code, which is taken out first.
LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
FENCE = re.compile(r"^(```|~~~).*?^\1", re.M | re.S)
INDENTED = re.compile(r"(?:^(?: {4}|\t).*\n?)+", re.M)
CODE = re.compile(r"`+[^`]*`+")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$", re.M)


def prose(text):
    return CODE.sub("", INDENTED.sub("", FENCE.sub("", text)))


def anchor(heading):
    """The anchor a heading gets where Markdown is shown on the web: lower
    case, punctuation dropped, spaces as hyphens."""
    heading = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", CODE.sub(lambda m: m.group().strip("`"), heading))
    kept = "".join(c for c in heading.lower()
                   if c in " -_" or unicodedata.category(c)[0] in "LN")
    return kept.replace(" ", "-")


def anchors(page):
    seen, result = {}, set()
    for heading in HEADING.findall(prose(page.read_text())):
        name = anchor(heading)
        count = seen.get(name, 0)
        seen[name] = count + 1
        result.add(name if count == 0 else f"{name}-{count}")
    return result


def check(page):
    faults, reached = [], set()
    for target in LINK.findall(prose(page.read_text())):
        if re.match(r"https?://", target):
            continue
        if re.match(r"[a-z]+:", target):
            faults.append(f"{page.relative_to(ROOT)}: {target}: not a web address or a file here")
            continue
        path, _, fragment = target.partition("#")
        linked = (page.parent / path).resolve() if path else page
        if not linked.is_relative_to(ROOT) or not linked.exists():
            faults.append(f"{page.relative_to(ROOT)}: {target}: no such file")
            continue
        if fragment and (linked.suffix != ".md" or fragment not in anchors(linked)):
            faults.append(f"{page.relative_to(ROOT)}: {target}: no such heading")
        reached.add(linked)
    return faults, reached


def main():
    pages = [ROOT / "README.md", *sorted((ROOT / "docs").glob("*.md"))]
    faults, links = [], {}
    for page in pages:
        found, reached = check(page)
        faults += found
        links[page] = reached
    # The pages the README leads to, through the pages it leads to.
    reachable, todo = set(), [ROOT / "README.md"]
    while todo:
        page = todo.pop()
        if page not in reachable:
            reachable.add(page)
            todo += [p for p in links.get(page, ()) if p.suffix == ".md"]
    faults += [f"{p.relative_to(ROOT)}: no link from the README leads here" for p in pages if p not in reachable]
    for fault in faults:
        print(fault)
    print(f"{len(pages)} pages, {sum(len(r) for r in links.values())} targets, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
