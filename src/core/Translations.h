#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace vocarium {

// The program's texts in the user's language, installed on the running
// application for as long as this lives. Qt's own texts (dialog buttons, the
// command line's help) follow only into a language the program has too, so a
// desktop in any other language reads English throughout, not a mix.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language loaded ("es"), or empty when the program shows its own
    // English texts.
    QString language() const;

private:
    QTranslator program;
    QTranslator qt;
    bool programInstalled = false;
    bool qtInstalled = false;
    QString previousLanguage;
};

// Where the compiled translations are: beside the other data.
QString translationsDirectory();

// The language of the program's texts now installed ("es"), or empty for its
// own English ones.
QString interfaceLanguage();
// The locale dates and times are written in beside those texts: the
// interface's language, English for the program's own texts.
QLocale interfaceLocale();

// The help pages in the interface's language: help/es beside help for the
// Spanish edition, help itself for the English one.
QString helpDirectory();
// The help collection Qt Assistant shows from that folder.
QString helpCollectionFile();

} // namespace vocarium
