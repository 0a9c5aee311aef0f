#include "core/LineBreaks.h"

#include <algorithm>

namespace vocarium {

QString toBoxText(const QString& text) {
    if (!text.contains(u'\r'))
        return text;
    // A file written elsewhere may break a line with a lone CR; the box shows
    // it as a line break, the same as CR LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

namespace {

template <typename IsBreak> QString withCrLfAt(QString text, IsBreak isBreak) {
    if (std::none_of(text.cbegin(), text.cend(), isBreak))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isBreak(c)) {
            out.append(c);
            continue;
        }
        // CR LF pasted into the box stays one break.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        out.append(QStringLiteral("\r\n"));
    }
    return out;
}

} // namespace

QString fromBoxText(QString text) {
    return withCrLfAt(std::move(text), [](QChar c) {
        return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
               c == QChar::LineSeparator;
    });
}

QString withCrLfBreaks(QString text) {
    return withCrLfAt(std::move(text), [](QChar c) { return c == u'\r' || c == u'\n'; });
}

} // namespace vocarium
