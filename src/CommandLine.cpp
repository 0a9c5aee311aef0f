#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdlib>
#include <optional>

namespace vocarium {

namespace {

struct QtOption {
    QLatin1StringView name;
    bool takesValue;
};

// What Qt 6 takes out of a command line, with one dash or two: QCoreApplication,
// QGuiApplication, the xcb platform and QApplication. -geometry, -title,
// -icon, -display, -name, -visual, -nograb and -dograb count only where xcb
// is the platform, and other platforms leave them unused: Qt's words still.
constexpr QtOption QtOptions[] = {
    {QLatin1StringView("qmljsdebugger"), true},
    {QLatin1StringView("platform"), true},
    {QLatin1StringView("platformpluginpath"), true},
    {QLatin1StringView("platformtheme"), true},
    {QLatin1StringView("plugin"), true},
    {QLatin1StringView("qwindowgeometry"), true},
    {QLatin1StringView("qwindowicon"), true},
    {QLatin1StringView("qwindowtitle"), true},
    {QLatin1StringView("geometry"), true},
    {QLatin1StringView("icon"), true},
    {QLatin1StringView("title"), true},
    {QLatin1StringView("reverse"), false},
    {QLatin1StringView("session"), true},
    {QLatin1StringView("testability"), false},
    {QLatin1StringView("style"), true},
    {QLatin1StringView("stylesheet"), true},
    {QLatin1StringView("widgetcount"), false},
    {QLatin1StringView("display"), true},
    {QLatin1StringView("name"), true},
    {QLatin1StringView("visual"), true},
    {QLatin1StringView("nograb"), false},
    {QLatin1StringView("dograb"), false},
};

// Whether `word` is one of Qt's options and, if so, whether the next word is
// its value. These three take theirs after "=" too.
std::optional<bool> qtOption(const QString& word) {
    if (!word.startsWith(u'-'))
        return std::nullopt;
    const QStringView name =
        QStringView(word).mid(word.startsWith(QLatin1StringView("--")) ? 2 : 1);
    for (const char* joined : {"style=", "stylesheet=", "qmljsdebugger="}) {
        if (name.startsWith(QLatin1StringView(joined)))
            return false;
    }
    for (const QtOption& option : QtOptions) {
        if (name == option.name)
            return option.takesValue;
    }
    return std::nullopt;
}

// Qt's own words for its help options, which Qt 6.4 leaves untranslated in
// some languages: the program's translation supplies them.
[[maybe_unused]] constexpr const char* QtHelpOptionTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

// The same parser for the plain help and for --help-all.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Drill Spanish and English vocabulary with quizzes."));
    // "-dash.qz" is one unknown option, not six unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption(); // -h, --help and --help-all
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "FILE"),
        QCoreApplication::translate("CommandLine", "A quiz file (.qz) to open at start."),
        QCoreApplication::translate("CommandLine", "[FILE]"));
}

// A word as a shell takes it back unchanged.
QString shellWord(const QString& word) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=,+@%-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    return u'\'' + QString(word).replace(u'\'', QLatin1StringView("'\\''")) + u'\'';
}

// Qt names an unknown option without its dashes. An unknown word with one
// dash is shown whole, as it may well be a file name, and how to open such a
// file is said.
QString parseError(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    const auto listed = [](const QStringList& names) {
        return names.size() == 1 ? QCommandLineParser::tr("Unknown option '%1'.").arg(names.front())
                                 : QCommandLineParser::tr("Unknown options: %1.")
                                       .arg(names.join(QStringLiteral(", ")));
    };
    // Another error (a value after --help=...) is Qt's to word.
    if (unknown.isEmpty() || parser.errorText() != listed(unknown))
        return parser.errorText();

    QStringList shown;
    QString fileLike;
    for (const QString& word : arguments.mid(1)) {
        if (word == QLatin1StringView("--") || shown.size() == unknown.size())
            break;
        if (word.size() < 2 || !word.startsWith(u'-'))
            continue;
        const bool singleDash = !word.startsWith(QLatin1StringView("--"));
        const QString name = word.mid(singleDash ? 1 : 2).section(u'=', 0, 0);
        if (name != unknown.at(shown.size()))
            continue;
        shown.append(singleDash ? u'-' + name : name);
        if (singleDash && fileLike.isEmpty())
            fileLike = word;
    }
    if (shown.size() != unknown.size())
        return parser.errorText();
    QString text = listed(shown);
    if (!fileLike.isEmpty()) {
        QString program = QFileInfo(arguments.front()).fileName();
        if (program.isEmpty())
            program = QStringLiteral("vocarium");
        text +=
            QCoreApplication::translate(
                "CommandLine", "\nTo open a file whose name begins with \"-\", put -- before it: "
                               "%1 -- %2")
                .arg(shellWord(program), shellWord(fileLike));
    }
    return text;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments, const QDir& currentFolder) {
    CommandLine line;
    // Worded as QCommandLineParser::process() words its own errors.
    const auto fail = [&line](const QString& message) {
        line.run = false;
        line.exitCode = 1;
        line.standardError = QCoreApplication::applicationName() + QStringLiteral(": ") + message +
                             QLatin1Char('\n');
    };

    // Qt's options go to QApplication; after "--" every word is ours.
    QStringList ours{arguments.value(0)};
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        if (word == QLatin1StringView("--")) {
            ours += arguments.mid(i);
            break;
        }
        const std::optional<bool> takesValue = qtOption(word);
        if (!takesValue) {
            ours.append(word);
            continue;
        }
        line.qtArguments.append(i);
        if (*takesValue) {
            if (i + 1 == arguments.size()) {
                fail(QCommandLineParser::tr("Missing value after '%1'.").arg(word));
                return line;
            }
            line.qtArguments.append(++i);
        }
    }

    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(ours)) {
        fail(parseError(parser, ours));
        return line;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        line.run = false;
        line.standardOutput = parser.helpText();
        return line;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        line.run = false;
        line.allOptions = true;
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.run = false;
        line.standardOutput = QCoreApplication::applicationName() + QLatin1Char(' ') +
                              QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        fail(QCoreApplication::translate("CommandLine",
                                         "Only one file can be opened; %n were given.", nullptr,
                                         int(files.size())));
        return line;
    }
    if (!files.isEmpty())
        line.file = QDir::cleanPath(currentFolder.absoluteFilePath(files.front()));
    return line;
}

int printAllOptions() {
    QCommandLineParser parser;
    describe(parser);
    // Only process() prints Qt's options; it ends the process itself.
    parser.process(
        QStringList{QCoreApplication::arguments().value(0), QStringLiteral("--help-all")});
    return EXIT_SUCCESS;
}

} // namespace vocarium
