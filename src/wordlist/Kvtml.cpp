// KVTML, the XML of KWordQuiz and Parley: version 2 with its identifiers and
// translations, and the <e><o>..</o><t>..</t></e> entries of version 1 that
// older KDE programs wrote. Each language is a column.

#include "core/LineBreaks.h"
#include "core/QuizDocument.h"
#include "core/Version.h"
#include "wordlist/WordList.h"
#include "wordlist/WordListCommon.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <optional>

namespace vocarium::wordlist {

namespace {

struct Translation {
    QString id;
    LocatedText text;
    bool image = false; // KWordQuiz's <image>, which a quiz cannot show
};

// The start of the element the reader stands on.
int lineOf(const QXmlStreamReader& xml) {
    return static_cast<int>(xml.lineNumber());
}

// Every translation of a KVTML 2 entry, with the text of each.
QList<Translation> readEntry(QXmlStreamReader& xml) {
    QList<Translation> all;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"translation") {
            xml.skipCurrentElement();
            continue;
        }
        all.append({xml.attributes().value(QLatin1String("id")).toString(), {}});
        LocatedText& text = all.back().text;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"text") {
                text.line = lineOf(xml);
                text.text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (xml.name() == u"image") {
                all.back().image = true;
                if (text.line == 0)
                    text.line = lineOf(xml);
                xml.skipCurrentElement();
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    return all;
}

// A KVTML 1 entry: the original, then its translations. A text may carry
// elements of its own (conjugations, comparisons) before it; only the text
// counts, without the white space around it.
QList<LocatedText> readOldEntry(QXmlStreamReader& xml, QStringList& languages) {
    QList<LocatedText> texts;
    while (xml.readNextStartElement()) {
        const bool original = xml.name() == u"o";
        // The original is the first column, and there is one.
        if ((!original && xml.name() != u"t") || (original && !texts.isEmpty())) {
            xml.skipCurrentElement();
            continue;
        }
        if (!original && texts.isEmpty())
            texts.append(LocatedText());
        const qsizetype column = texts.size();
        if (column >= languages.size())
            languages.resize(column + 1);
        if (languages[column].isEmpty())
            languages[column] = xml.attributes().value(QLatin1String("l")).toString();
        LocatedText text;
        text.line = lineOf(xml);
        text.text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        texts.append(std::move(text));
    }
    return texts;
}

// As good as no text at all.
bool isBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// KVTML 1 files of KVocTrain declare their type in lower case, which XML does
// not allow; the same declaration in upper case reads as they meant it.
QByteArray withUpperCaseDoctype(const QByteArray& bytes) {
    const qsizetype at = bytes.left(4096).indexOf("<!doctype");
    if (at < 0)
        return bytes;
    QByteArray fixed = bytes;
    fixed.replace(at, 9, "<!DOCTYPE");
    const qsizetype end = fixed.indexOf('>', at);
    for (const char* word : {" system ", " public "}) {
        const qsizetype w = fixed.indexOf(word, at);
        if (w >= 0 && (end < 0 || w < end))
            fixed.replace(w, 8, QByteArray(word).toUpper());
    }
    return fixed;
}

// XML 1.0 cannot hold most control characters, not even escaped: a text that
// came from a quiz file with such a byte loses it.
QString xmlText(const QString& text) {
    // XML holds line breaks as LF, the same as a text box shows them.
    QString out = toBoxText(text);
    out.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n') || u == 0xFFFE || u == 0xFFFF;
    });
    return out;
}

} // namespace

QByteArray exportKvtml(const WordList& list, const QString& title) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral(
        "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"),
                         ApplicationTitle + u' ' + QLatin1String(VersionText));
    // The DTD asks for a title, and KWordQuiz shows it.
    xml.writeTextElement(QStringLiteral("title"),
                         xmlText(title.isEmpty() ? ApplicationTitle : title));
    if (!list.notes.isEmpty())
        xml.writeTextElement(QStringLiteral("comment"), xmlText(list.notes));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    const std::array<QString, 2> names = {QStringLiteral("Question"), QStringLiteral("Answer")};
    for (int id = 0; id < 2; ++id) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(id));
        xml.writeTextElement(QStringLiteral("name"), names[id]);
        // A quiz does not say its languages; KWordQuiz, too, writes a
        // column's name where it knows no locale.
        xml.writeTextElement(QStringLiteral("locale"), names[id]);
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("entries"));
    for (qsizetype i = 0; i < list.pairs.size(); ++i) {
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        const std::array<const QString*, 2> texts = {&list.pairs[i].question,
                                                     &list.pairs[i].answer};
        for (int id = 0; id < 2; ++id) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(id));
            xml.writeTextElement(QStringLiteral("text"), xmlText(*texts[id]));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    // Parley shows only the entries of a lesson.
    xml.writeStartElement(QStringLiteral("lessons"));
    xml.writeStartElement(QStringLiteral("container"));
    xml.writeTextElement(QStringLiteral("name"), ApplicationTitle);
    xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
    for (qsizetype i = 0; i < list.pairs.size(); ++i) {
        xml.writeEmptyElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
    }
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

Table readKvtmlTable(const QByteArray& input) {
    Table table;
    table.kvtml = true;
    const QByteArray bytes = withUpperCaseDoctype(input);
    QXmlStreamReader xml(bytes);
    const auto refuse = [&](int line, const QString& error, const QString& element = {}) {
        table.fault = failure(line, error, element);
        return table;
    };
    const auto notWellFormed = [&] {
        return refuse(lineOf(xml), QCoreApplication::translate(
                                       "WordList", "the file is not well-formed XML (%1)")
                                       .arg(xml.errorString()));
    };

    if (!xml.readNextStartElement())
        return xml.hasError()
                   ? notWellFormed()
                   : refuse(lineOf(xml), QCoreApplication::translate(
                                             "WordList", "the file holds no XML element"));
    if (xml.name() != u"kvtml")
        return refuse(lineOf(xml),
                      QCoreApplication::translate(
                          "WordList", "this is not a KVTML file: it begins with <%1>, not <kvtml>")
                          .arg(xml.name().left(40)),
                      xml.name().left(40).toString());
    const QString version = xml.attributes().value(QLatin1String("version")).toString();
    if (!version.isEmpty() && !version.startsWith(u'2') && !version.startsWith(u'1') &&
        !version.startsWith(u'0'))
        return refuse(lineOf(xml),
                      QCoreApplication::translate(
                          "WordList", "this is a KVTML %1 file; only KVTML 1 and 2 can be imported")
                          .arg(version.left(10)),
                      QStringLiteral("kvtml"));

    struct Identifier {
        QString id;
        QString name;
    };
    QList<Identifier> identifiers;
    QList<QList<Translation>> entries;
    // KVTML 1: the texts of each entry, and the language of each column.
    QList<QList<LocatedText>> oldEntries;
    QStringList oldLanguages;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == u"information") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"comment") {
                    table.notes.line = lineOf(xml);
                    table.notes.text =
                        withCrLfBreaks(xml.readElementText(QXmlStreamReader::SkipChildElements));
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else if (name == u"identifiers") {
            while (xml.readNextStartElement()) {
                if (xml.name() != u"identifier") {
                    xml.skipCurrentElement();
                    continue;
                }
                Identifier identifier{xml.attributes().value(QLatin1String("id")).toString(), {}};
                QString locale;
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"name")
                        identifier.name = xml.readElementText(QXmlStreamReader::SkipChildElements);
                    else if (xml.name() == u"locale")
                        locale = xml.readElementText(QXmlStreamReader::SkipChildElements);
                    else
                        xml.skipCurrentElement();
                }
                if (identifier.name.trimmed().isEmpty())
                    identifier.name = locale;
                identifiers.append(std::move(identifier));
            }
        } else if (name == u"entries") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"entry")
                    entries.append(readEntry(xml));
                else
                    xml.skipCurrentElement();
            }
        } else if (name == u"e") {
            oldEntries.append(readOldEntry(xml, oldLanguages));
        } else {
            xml.skipCurrentElement();
        }
    }
    // Whatever follows the root element must be well-formed too.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError())
        return notWellFormed();

    // A text of white space only is none.
    const auto cell = [](LocatedText&& text) {
        Cell c;
        if (!isBlank(text.text))
            c.text = withCrLfBreaks(std::move(text.text));
        c.line = text.line;
        return c;
    };
    if (entries.isEmpty() && !oldEntries.isEmpty()) {
        for (QString& language : oldLanguages)
            table.names.append(std::move(language));
        for (QList<LocatedText>& texts : oldEntries) {
            TableRow row;
            row.line = texts.isEmpty() ? 0 : texts.front().line;
            for (LocatedText& text : texts)
                row.cells.append(cell(std::move(text)));
            table.columns = std::max(table.columns, static_cast<int>(row.cells.size()));
            table.rows.append(std::move(row));
        }
        return table;
    }

    // Files without identifiers number their translations 0 and 1 all the same.
    if (identifiers.isEmpty())
        identifiers = {{QStringLiteral("0"), {}}, {QStringLiteral("1"), {}}};
    // A translation whose identifier is not declared is a language of its
    // own, without a name.
    for (const QList<Translation>& all : std::as_const(entries)) {
        for (const Translation& t : all) {
            if (std::none_of(identifiers.begin(), identifiers.end(),
                             [&](const Identifier& i) { return i.id == t.id; }))
                identifiers.append({t.id, {}});
        }
    }
    for (const Identifier& identifier : std::as_const(identifiers))
        table.names.append(identifier.name);
    table.columns = static_cast<int>(identifiers.size());
    for (QList<Translation>& all : entries) {
        TableRow row;
        for (const Identifier& identifier : std::as_const(identifiers)) {
            // The first translation with the identifier; the same identifier
            // twice takes the same text twice.
            LocatedText text;
            bool image = false;
            for (const Translation& t : std::as_const(all)) {
                if (t.id == identifier.id) {
                    text = t.text;
                    image = t.image;
                    break;
                }
            }
            if (row.line == 0)
                row.line = text.line;
            Cell c = cell(std::move(text));
            c.picture = image && c.text.isEmpty();
            row.cells.append(std::move(c));
        }
        table.rows.append(std::move(row));
    }
    return table;
}

} // namespace vocarium::wordlist
