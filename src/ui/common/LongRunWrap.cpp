#include "ui/common/LongRunWrap.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace vocarium {

namespace {

// Where a line may break. The no-break spaces join what is either side of
// them, so they count as part of the run; any other break Qt finds inside a
// run (after a hyphen, say) only makes us wrap anywhere a little early.
bool endsRun(QChar c) {
    return c.isSpace() && c != QChar::Nbsp && c != QChar(0x2007) && c != QChar(0x202F);
}

struct Run {
    qsizetype start = 0;
    qsizetype length = 0;
};

Run longestRun(QStringView text) {
    Run longest;
    Run current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (endsRun(text[i])) {
            current = {i + 1, 0};
        } else if (++current.length > longest.length) {
            longest = current;
        }
    }
    return longest;
}

// The document's characters in [from, to), block breaks as U+2029. Read from
// the blocks: a cursor placed there would lay its block out, and in the wrap
// mode that is about to go.
QString textBetween(const QTextDocument* document, qsizetype from, qsizetype to) {
    const qsizetype end = document->characterCount() - 1; // the last block's break is not text
    from = std::clamp<qsizetype>(from, 0, end);
    to = std::clamp<qsizetype>(to, from, end);
    if (from == 0 && to == end)
        return document->toRawText();
    QString text;
    for (QTextBlock block = document->findBlock(static_cast<int>(from));
         block.isValid() && block.position() < to; block = block.next()) {
        const qsizetype start = block.position();
        const QString line = block.text();
        const qsizetype first = std::max<qsizetype>(from - start, 0);
        const qsizetype last = std::min<qsizetype>(to - start, line.size());
        if (last > first)
            text += QStringView(line).sliced(first, last - first);
        if (to - start > line.size())
            text += QChar::ParagraphSeparator;
    }
    return text;
}

// The narrowest advance of the printable ASCII characters in a font at a
// resolution. Measuring takes the metrics of 95 glyphs, so each font is
// measured once, for every box that shows it.
qreal narrowestAdvance(const QFont& font, int dpi) {
    static QHash<std::pair<QFont, int>, qreal> measured;
    const std::pair key(font, dpi);
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    const QFontMetricsF metrics(font);
    qreal least = metrics.horizontalAdvance(QLatin1Char('x'));
    for (char16_t c = u'!'; c <= u'~'; ++c)
        least = std::min(least, metrics.horizontalAdvance(QChar(c)));
    return *measured.insert(key, std::max<qreal>(least, 1));
}

} // namespace

LongRunWrap::LongRunWrap(QPlainTextEdit* box)
    : QObject(box), box(box), wordMode(box->wordWrapMode()) {
    box->installEventFilter(this);
    connect(box->document(), &QTextDocument::contentsChange, this, &LongRunWrap::contentsChanged);
    rescan();
}

qsizetype LongRunWrap::lineCapacity() {
    // The box's font is measured the first time a text needs it, not as the
    // box is made: a box gets its own font after it is made, and many a box
    // stays empty.
    if (narrowest <= 0)
        narrowest = narrowestAdvance(box->font(), box->logicalDpiY());
    // The whole box is wider than its lines, and no character of a word is
    // narrower than the narrowest one: a run with more characters cannot fit.
    return static_cast<qsizetype>(box->width() / narrowest);
}

bool LongRunWrap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
        if (event->type() == QEvent::FontChange)
            narrowest = 0;
        if (box->document()->isEmpty())
            forgetCapacity();
        else if (lineCapacity() != capacity)
            rescan();
    }
    return QObject::eventFilter(watched, event);
}

void LongRunWrap::forgetCapacity() {
    // An empty box has no run to keep and nothing to lay out: it keeps its
    // mode, and the capacity is found again for the text that comes next.
    runStart = -1;
    capacity = -1;
}

void LongRunWrap::expect(QStringView text) {
    // Only this way round: a long run laid out before the switch would be
    // slow, an ordinary text laid out twice is not. An empty text has no run.
    if (const qsizetype run = longestRun(text).length;
        !anywhere && run > 0 && run > lineCapacity()) {
        runStart = -1;
        setAnywhere(true);
    }
}

void LongRunWrap::setAnywhere(bool on) {
    if (on == anywhere)
        return;
    anywhere = on;
    box->setWordWrapMode(on ? QTextOption::WrapAnywhere : wordMode);
}

void LongRunWrap::rescan() {
    const QTextDocument* document = box->document();
    if (document->isEmpty()) {
        forgetCapacity();
        return;
    }
    capacity = lineCapacity();
    const Run run = longestRun(document->toRawText());
    if (run.length > capacity) {
        runStart = run.start;
        runLength = run.length;
        setAnywhere(true);
        return;
    }
    runStart = -1;
    setAnywhere(false);
}

void LongRunWrap::contentsChanged(int from, int removed, int added) {
    // A new text arrives as a clearing, then an insertion: the box keeps its
    // mode between the two.
    if (box->document()->isEmpty()) {
        forgetCapacity();
        return;
    }
    if (lineCapacity() != capacity || (anywhere && runStart < 0)) {
        rescan();
        return;
    }
    const QTextDocument* document = box->document();

    if (!anywhere) {
        // Every run was short before; a long one now reaches into the change,
        // so it has more than a line of characters inside this window.
        const qsizetype start = std::max<qsizetype>(0, from - capacity - 1);
        const Run run =
            longestRun(textBetween(document, start, qsizetype{from} + added + capacity + 1));
        if (run.length > capacity) {
            runStart = start + run.start;
            runLength = run.length;
            setAnywhere(true);
        }
        return;
    }

    const qsizetype runEnd = runStart + runLength;
    if (from + removed <= runStart) {
        runStart += added - removed;
        return;
    }
    if (from >= runEnd)
        return;
    // The change reaches into the known run: what is left of it either side,
    // joined to what came in, may still be longer than a line.
    const QString inserted = textBetween(document, from, qsizetype{from} + added);
    if (inserted.size() != added) {
        rescan();
        return;
    }
    const qsizetype before = std::max<qsizetype>(0, from - runStart);
    const qsizetype after = std::max<qsizetype>(0, runEnd - (from + removed));
    const auto firstBreak = std::find_if(inserted.cbegin(), inserted.cend(), endsRun);
    Run best;
    if (firstBreak == inserted.cend()) {
        best = {from - before, before + added + after};
    } else {
        const qsizetype first = firstBreak - inserted.cbegin();
        const qsizetype last =
            inserted.crend() - std::find_if(inserted.crbegin(), inserted.crend(), endsRun) - 1;
        Run inner = longestRun(inserted);
        inner.start += from;
        const Run head{from - before, before + first};
        const Run tail{from + last + 1, added - last - 1 + after};
        for (const Run& run : {head, inner, tail}) {
            if (run.length > best.length)
                best = run;
        }
    }
    if (best.length > capacity) {
        runStart = best.start;
        runLength = best.length;
        return;
    }
    rescan();
}

} // namespace vocarium
