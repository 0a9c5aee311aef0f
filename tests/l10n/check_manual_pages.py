#!/usr/bin/env python3
"""Fails when the English and the Spanish manual pages do not name the same
things: the options, the files, the header lines of word lists, the names in
brackets, the names in bold (environment variables, file endings, keys) and
the menu items, the Spanish ones by the catalogue's translation of the
English. Prose may differ; these names may not, so a page that gains one
and not the other shows.

Usage: check_manual_pages.py ENGLISH-PAGE SPANISH-PAGE CATALOGUE
"""

import os
import re
import sys
import xml.etree.ElementTree as ET
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doctext  # noqa: E402

PATTERNS = {
    "options": re.compile(r"(?<![\w-])(?:--?[a-z][a-z-]*|--)(?![\w.])"),
    "files": re.compile(r"~?/[\w.*/-]*[\w*/]|\*\.\w+|(?<![\w*.])\.[a-z]{2,5}\b"),
    "header lines": re.compile(r"#[a-z]+(?: column)?:[a-z]*"),
}
# Looked for outside italics: an italic word is a placeholder, such as the
# synopsis's [FILE], and is translated.
BRACKETS = re.compile(r"\[[A-Za-z][^\]\s]*\]")


class Section:
    """What a section of a page names: each kind of name with the number of
    times the section names it."""

    def __init__(self, title, source_lines, lines):
        self.title = title
        text = " ".join(" ".join("".join(t for _, t in runs) for runs in lines).split())
        self.text = text
        self.names = {kind: Counter(p.findall(text)) for kind, p in PATTERNS.items()}
        roman_and_bold = " ".join(
            "".join("_" if font == "I" else t for font, t in runs) for runs in lines)
        self.names["names in brackets"] = Counter(BRACKETS.findall(roman_and_bold))
        bold = Counter()
        example = False
        for raw, runs in zip(source_lines, lines):
            # An example of use may name its file in the page's language.
            if raw.startswith(".RS"):
                example = True
            elif raw.startswith(".RE"):
                example = False
            if example or raw.startswith(".SH"):
                continue
            for font, t in runs:
                name = " ".join(t.split())
                if font == "B" and name:
                    bold[name] += 1
        self.names["names in bold"] = bold


class Page:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            source = f.read()
        self.path = path
        source_lines = source.split("\n")
        lines = doctext.roff_lines(source)
        starts = [i for i, raw in enumerate(source_lines) if raw.startswith(".SH")]
        self.sections = []
        for n, start in enumerate(starts):
            end = starts[n + 1] if n + 1 < len(starts) else len(lines)
            title = "".join(t for _, t in lines[start]).strip()
            self.sections.append(Section(title, source_lines[start:end], lines[start:end]))
        # The section names that the prose refers to are no names in bold.
        titles = {s.title for s in self.sections}
        for s in self.sections:
            for title in titles:
                s.names["names in bold"].pop(title, None)


def catalogue_names(path):
    """The main window's menus and menu items, English to Spanish, without
    their accelerators' &."""
    names = {}
    for context in ET.parse(path).getroot().iter("context"):
        if context.findtext("name") != "vocarium::MainWindow":
            continue
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if "&" not in source or translation is None or not (translation.text or ""):
                continue
            names[source.replace("&", "")] = translation.text.replace("&", "")
    return names


def menu_paths(text, names):
    """The "Menu > Item" paths of a text among the given names, each as often
    as the text names it, and the places of " > " that are no such path."""
    alternatives = "|".join(re.escape(n) for n in sorted(names, key=len, reverse=True))
    path = re.compile(rf"(?<!\w)({alternatives}) > ({alternatives})(?!\w)")
    found = []
    covered = set()
    for m in path.finditer(text):
        found.append((m.group(1), m.group(2)))
        covered.add(m.start(2) - 3)
    stray = [text[max(0, i - 25) : i + 25] for i in (m.start() for m in re.finditer(" > ", text))
             if i not in covered]
    return found, stray


def compare(where, kind, english, spanish):
    failures = []
    for name in sorted(set(english) | set(spanish)):
        if english[name] != spanish[name]:
            failures.append(f"FAIL: {where}: {kind}: {name} is named {english[name]} times "
                            f"in English, {spanish[name]} in Spanish")
    return failures


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    english, spanish = Page(argv[1]), Page(argv[2])
    names = catalogue_names(argv[3])
    if not names:
        sys.exit(f"FAIL: {argv[3]} names no menu item of the main window")
    if len(english.sections) != len(spanish.sections):
        print(f"FAIL: the English page has the sections "
              f"{', '.join(s.title for s in english.sections)}; the Spanish one "
              f"{', '.join(s.title for s in spanish.sections)}")
        return 1

    failures = []
    totals = Counter()
    for en, es in zip(english.sections, spanish.sections):
        where = f"{en.title} / {es.title}"
        for kind in en.names:
            failures += compare(where, kind, en.names[kind], es.names[kind])
            totals[kind] += sum(en.names[kind].values())

        en_paths, en_stray = menu_paths(en.text, names)
        es_paths, es_stray = menu_paths(es.text, names.values())
        for page, stray in ((english, en_stray), (spanish, es_stray)):
            for context in stray:
                failures.append(f"FAIL: {page.path}: a menu path the catalogue does not name: "
                                f"...{context}...")
        spanish_of = {(names[a], names[b]): f"{a} > {b}" for a, b in en_paths}
        failures += compare(where, "menu items", Counter(f"{a} > {b}" for a, b in en_paths),
                            Counter(spanish_of.get(p, f"{p[0]} > {p[1]}") for p in es_paths))
        totals["menu items"] += len(en_paths)

    if not totals["menu items"] or not totals["names in bold"]:
        failures.append("FAIL: the English page named nothing to compare")
    for f in failures:
        print(f)
    if failures:
        return 1
    print("ok: both pages name the same " + ", ".join(f"{n} {k}" for k, n in totals.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
