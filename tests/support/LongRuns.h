#pragma once

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace vocarium::testing {

// Texts measured against a box's lines, written as a pattern: S is a word of
// half a line of x, L a run of twenty such words without a break (ten lines),
// H half of that, N a run as long as L made of words joined by no-break
// spaces; anything else stands for itself.
class LongRuns {
public:
    explicit LongRuns(const QPlainTextEdit* box)
        : perLine(box->viewport()->width() /
                  QFontMetrics(box->font()).horizontalAdvance(QLatin1Char('x'))) {}

    QString word() const { return QString(perLine / 2, u'x'); }
    QString longRun() const { return word().repeated(20); }

    QString text(QStringView pattern) const {
        QString text;
        for (const QChar c : pattern) {
            if (c == u'S')
                text += word();
            else if (c == u'L')
                text += longRun();
            else if (c == u'H')
                text += word().repeated(10);
            else if (c == u'N')
                text += (word() + QChar::Nbsp).repeated(20).left(longRun().size());
            else
                text += c;
        }
        return text;
    }

    qsizetype perLine;
};

// Lays out the box's text and tells whether it has a line that breaks
// elsewhere than after a space, or (with wrapped) whether any line breaks.
inline bool breaksInsideWords(QPlainTextEdit* box, bool* wrapped = nullptr) {
    bool inside = false;
    if (wrapped != nullptr)
        *wrapped = false;
    QTextDocument* document = box->document();
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block); // lays the block out
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (wrapped != nullptr)
                *wrapped = true;
            if (!text.at(line.textStart() + line.textLength() - 1).isSpace())
                inside = true;
        }
    }
    return inside;
}

} // namespace vocarium::testing
