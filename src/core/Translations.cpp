#include "core/Translations.h"

#include "core/InstallPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace vocarium {

QString translationsDirectory() {
    return QDir(dataDirectory()).filePath(QStringLiteral("translations"));
}

Translations::Translations(const QLocale& locale) {
    // es_ES, es_MX and es_AR all find vocarium_es.
    if (!program.load(locale, QStringLiteral("vocarium"), QStringLiteral("_"),
                      translationsDirectory()) ||
        program.isEmpty())
        return;
    programInstalled = QCoreApplication::installTranslator(&program);
    // Qt's in the language actually loaded, not in the next one the locale
    // would accept.
    if (qt.load(QLocale(program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled = QCoreApplication::installTranslator(&qt);
}

Translations::~Translations() {
    if (qtInstalled)
        QCoreApplication::removeTranslator(&qt);
    if (programInstalled)
        QCoreApplication::removeTranslator(&program);
}

QString Translations::language() const {
    return programInstalled ? program.language() : QString();
}

} // namespace vocarium
