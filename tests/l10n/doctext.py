"""The words a reader sees in the program's documents, without their markup:
the help's HTML, the manual page's roff, and the texts of an XML file (the
Qt Linguist catalogue, the AppStream metadata). Each reader keeps the line
breaks of the source, so that a finding can name its line."""

import html
import re
import xml.parsers.expat

_TAG = re.compile(r"<!--.*?-->|<[^>]*>", re.S)


def _blank_keeping_lines(match):
    # A tag stands between words; its own line breaks stay, so that the lines
    # of what follows do not move.
    return " " + "\n" * match.group(0).count("\n")


def html_text(source):
    """The text of an HTML page, tags and comments gone, entities read."""
    return html.unescape(_TAG.sub(_blank_keeping_lines, source))


# The escapes the manual pages use, and what a reader sees of them.
_ROFF_ESCAPES = {
    r"\(lq": "\u201c",
    r"\(rq": "\u201d",
    r"\(Fo": "\u00ab",
    r"\(Fc": "\u00bb",
    r"\-": "-",
    r"\%": "",
    r"\&": "",
    r"\e": "\\",
    r"\ ": " ",
}
_ROFF_ESCAPE = re.compile(r"\\f[BIRP]|\\\(..|\\[-%& e]")
_ALTERNATING = {"BR", "RB", "IR", "RI", "BI", "IB"}


def _roff_args(rest):
    """The arguments of a request, as roff splits them: by spaces, with
    double quotes holding spaces."""
    return [a[1:-1] if a.startswith('"') else a for a in re.findall(r'"[^"]*"|\S+', rest)]


def _inline_runs(text, font):
    """Splits a text at its font escapes into (font, text) runs; returns the
    runs and the font at the end."""
    runs = []
    pos = 0
    previous = font
    for m in re.finditer(r"\\f([BIRP])", text):
        runs.append((font, text[pos : m.start()]))
        chosen = m.group(1)
        font, previous = (previous, font) if chosen == "P" else (chosen, font)
        pos = m.end()
    runs.append((font, text[pos:]))
    return runs, font


def _unescape(text):
    return _ROFF_ESCAPE.sub(lambda m: _ROFF_ESCAPES.get(m.group(0), ""), text)


def roff_lines(source):
    """Each line of a manual page as a list of (font, text) runs, fonts
    B, I or R; requests give their arguments' text, comments nothing."""
    lines = []
    for raw in source.split("\n"):
        runs = []
        if raw.startswith(('.\\"', "'\\\"")):
            pass
        elif raw.startswith((".", "'")):
            name, _, rest = raw[1:].partition(" ")
            args = _roff_args(rest)
            if name in _ALTERNATING:
                # The arguments alternate between two fonts, with no space
                # between them.
                for i, arg in enumerate(args):
                    runs.extend(_inline_runs(arg, name[i % 2])[0])
            elif name in ("B", "I"):
                runs.extend(_inline_runs(" ".join(args), name)[0])
            else:
                runs.extend(_inline_runs(" ".join(args), "R")[0])
        else:
            runs.extend(_inline_runs(raw, "R")[0])
        lines.append([(font, _unescape(text)) for font, text in runs if text])
    return lines


def roff_text(source):
    """The text of a manual page, one line for each line of the source."""
    return "\n".join("".join(text for _, text in runs) for runs in roff_lines(source))


def xml_texts(source, wanted):
    """The texts of the elements that wanted(stack) accepts, as (line, text)
    pairs; stack is the list of (tag, attributes) from the root to the
    element. A text holds its child elements' text too."""
    found = []
    stack = []
    # Open collections: (depth at which it started, line, parts).
    open_texts = []
    parser = xml.parsers.expat.ParserCreate()

    def start(tag, attrs):
        stack.append((tag, attrs))
        if open_texts:
            # A child element, such as each plural form, stands apart.
            open_texts[-1][2].append(" ")
        elif wanted(stack):
            open_texts.append((len(stack), parser.CurrentLineNumber, []))

    def end(tag):
        if open_texts and open_texts[-1][0] == len(stack):
            _, line, parts = open_texts.pop()
            found.append((line, "".join(parts)))
        elif open_texts:
            open_texts[-1][2].append(" ")
        stack.pop()

    def data(text):
        if open_texts:
            open_texts[-1][2].append(text)

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = data
    parser.Parse(source, True)
    return found
