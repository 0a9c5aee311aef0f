#pragma once

#include <QCoreApplication>
#include <QString>

namespace vocarium {

// A text fixed in the source and translated each time it is read, so that a
// constant made before any translator is installed still reads in the user's
// language. Mark the source with QT_TRANSLATE_NOOP(context, text).
struct TranslatedText {
    const char* context;
    const char* source;

    QString text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return text(); }
    friend bool operator==(const TranslatedText& a, const QString& b) { return a.text() == b; }
};

} // namespace vocarium
