#include "LineBreaks.h"

namespace vocarium {

QString toBoxText(const QString& text) {
    if (!text.contains(u'\r'))
        return text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QString fromBoxText(QString text) {
    const auto breaks = [](QChar c) {
        return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    };
    qsizetype count = 0;
    for (const QChar c : text)
        count += breaks(c) ? 1 : 0;
    if (count == 0)
        return text;
    QString out;
    out.reserve(text.size() + count);
    for (const QChar c : text) {
        if (breaks(c))
            out.append(QStringLiteral("\r\n"));
        else
            out.append(c);
    }
    return out;
}

} // namespace vocarium
