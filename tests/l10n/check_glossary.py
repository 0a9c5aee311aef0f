#!/usr/bin/env python3
"""Fails when a Spanish text uses a word the glossary bans, so that each thing
keeps one name in the interface, the help, the manual page and the AppStream
metadata alike.

Usage: check_glossary.py GLOSSARY FILE-OR-FOLDER...
  a .ts file        its translations (not the English sources)
  a folder          the help pages (*.html) in it
  a .1 or .1.in     a manual page
  a .metainfo.xml or .metainfo.xml.in   its xml:lang="es" texts
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doctext  # noqa: E402


class Entry:
    def __init__(self, thing, word, banned, allowed):
        self.thing = thing
        self.word = word
        self.banned = [(b, phrase_pattern(b)) for b in banned]
        self.allowed = [phrase_pattern(a) for a in allowed]


def phrase_pattern(phrase):
    """A phrase matched whole, regardless of capitals, with any space between
    its words."""
    words = [re.escape(w) for w in phrase.split()]
    return re.compile(r"(?<!\w)" + r"\s+".join(words) + r"(?!\w)", re.IGNORECASE)


def read_glossary(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            columns = line.split("\t")
            if len(columns) not in (3, 4) or not all(c.strip() for c in columns[:3]):
                sys.exit(f"{path}:{number}: a line needs the thing, its word and the words "
                         "not to use, separated by tabs")

            def items(column):
                return [i.strip() for i in column.split("|") if i.strip()]

            entries.append(Entry(columns[0].strip(), columns[1].strip(), items(columns[2]),
                                 items(columns[3]) if len(columns) == 4 else []))
    if not entries:
        sys.exit(f"{path}: the glossary names nothing")
    return entries


def catalogue_texts(source):
    # A finished or unfinished translation, not one of a text the sources no
    # longer hold; the accelerator's & is no letter of the word.
    def wanted(stack):
        tag, attrs = stack[-1]
        return tag == "translation" and attrs.get("type") not in ("vanished", "obsolete")

    return [(line, re.sub(r"&(?=\w)", "", text)) for line, text in
            doctext.xml_texts(source, wanted)]


def metainfo_texts(source):
    def wanted(stack):
        return stack[-1][1].get("xml:lang") == "es"

    return doctext.xml_texts(source, wanted)


def texts_of(path):
    """The Spanish texts of a file or of a folder's help pages, as
    (file, first line, text) triples."""
    if os.path.isdir(path):
        pages = sorted(p for p in os.listdir(path) if p.endswith(".html"))
        if not pages:
            sys.exit(f"{path}: no help page here")
        found = []
        for page in pages:
            found.extend(texts_of(os.path.join(path, page)))
        return found
    with open(path, encoding="utf-8") as f:
        source = f.read()
    if path.endswith(".ts"):
        return [(path, line, text) for line, text in catalogue_texts(source)]
    if path.endswith((".metainfo.xml", ".metainfo.xml.in")):
        return [(path, line, text) for line, text in metainfo_texts(source)]
    if path.endswith(".html"):
        return [(path, 1, doctext.html_text(source))]
    if re.search(r"\.\d(\.in)?$", path):
        return [(path, 1, doctext.roff_text(source))]
    sys.exit(f"{path}: not a catalogue, help folder, manual page or AppStream file")


def findings(entries, path, line, text):
    for entry in entries:
        allowed = [m.span() for a in entry.allowed for m in a.finditer(text)]
        for banned, pattern in entry.banned:
            for m in pattern.finditer(text):
                if any(s <= m.start() and m.end() <= e for s, e in allowed):
                    continue
                at = line + text.count("\n", 0, m.start())
                context = " ".join(text[max(0, m.start() - 30) : m.end() + 30].split())
                yield (path, at), (f"{path}:{at}: «{' '.join(m.group(0).split())}» for {entry.thing}: "
                       f"use «{entry.word}» ({context})")


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    entries = read_glossary(argv[1])
    found = []
    texts = 0
    for path in argv[2:]:
        here = []
        for file, line, text in texts_of(path):
            texts += 1
            here.extend(findings(entries, file, line, text))
        found.extend(message for _, message in sorted(here, key=lambda f: f[0]))
    if texts == 0:
        sys.exit("FAIL: no Spanish text was read")
    for f in found:
        print(f)
    if found:
        print(f"FAIL: the glossary bans {len(found)} of these words")
        return 1
    print(f"ok: {texts} Spanish texts, no word the glossary bans")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
