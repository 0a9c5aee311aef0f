#include "core/Translations.h"

#include "core/InstallPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace vocarium {

namespace {

// The language the installed translation gave, for what picks files by it.
QString installedLanguage;

} // namespace

QString translationsDirectory() {
    return QDir(dataDirectory()).filePath(QStringLiteral("translations"));
}

QString interfaceLanguage() {
    return installedLanguage;
}

QLocale interfaceLocale() {
    const QString language = interfaceLanguage();
    return language.isEmpty() ? QLocale(QLocale::English) : QLocale(language);
}

QString helpDirectory() {
    const QDir help(QDir(dataDirectory()).filePath(QStringLiteral("help")));
    const QString language = interfaceLanguage();
    return language.isEmpty() ? help.path() : help.filePath(language);
}

QString helpCollectionFile() {
    const QString language = interfaceLanguage();
    return QDir(helpDirectory())
        .filePath(language.isEmpty() ? QStringLiteral("vocarium.qhc")
                                     : QStringLiteral("vocarium_%1.qhc").arg(language));
}

Translations::Translations(const QLocale& locale) {
    // es_ES, es_MX and es_AR all find vocarium_es.
    if (!program.load(locale, QStringLiteral("vocarium"), QStringLiteral("_"),
                      translationsDirectory()) ||
        program.isEmpty())
        return;
    programInstalled = QCoreApplication::installTranslator(&program);
    if (programInstalled) {
        previousLanguage = installedLanguage;
        installedLanguage = language();
    }
    // Qt's in the language actually loaded, not in the next one the locale
    // would accept.
    if (qt.load(QLocale(program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtInstalled = QCoreApplication::installTranslator(&qt);
}

Translations::~Translations() {
    if (qtInstalled)
        QCoreApplication::removeTranslator(&qt);
    if (programInstalled) {
        QCoreApplication::removeTranslator(&program);
        installedLanguage = previousLanguage;
    }
}

QString Translations::language() const {
    // The language alone: es_ES and es find the same pages.
    return programInstalled ? QLocale(program.language()).name().section(u'_', 0, 0) : QString();
}

} // namespace vocarium
