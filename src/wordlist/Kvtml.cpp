// KVTML 2, the XML of KWordQuiz and Parley: the translations of each entry
// under the first two identifiers become the question and the answer.

#include "LineBreaks.h"
#include "QuizDocument.h"
#include "Version.h"
#include "WordList.h"
#include "WordListCommon.h"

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
};

// An entry's texts. Once the identifiers are known, only the question and the
// answer are kept; an entry read before them keeps every translation until the
// end shows which ones count.
struct Entry {
    LocatedText question;
    LocatedText answer;
    QList<Translation> all;
};

// The start of the element the reader stands on.
int lineOf(const QXmlStreamReader& xml) {
    return static_cast<int>(xml.lineNumber());
}

// The texts of the first translations with the two identifiers, or of every
// translation when ids is null.
void readEntry(QXmlStreamReader& xml, const std::array<QString, 2>* ids, Entry& entry) {
    std::array<bool, 2> found{};
    while (xml.readNextStartElement()) {
        if (xml.name() != u"translation") {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView id = attributes.value(QLatin1String("id"));
        LocatedText* text = nullptr;
        if (ids == nullptr) {
            entry.all.append({id.toString(), {}});
            text = &entry.all.back().text;
        } else if (!found[0] && id == (*ids)[0]) {
            found[0] = true;
            text = &entry.question;
        } else if (!found[1] && id == (*ids)[1]) {
            found[1] = true;
            text = &entry.answer;
        }
        // The same identifier for both takes the first text for both.
        const bool both = ids != nullptr && text == &entry.question && (*ids)[0] == (*ids)[1];
        if (both)
            found[1] = true;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"text" && text != nullptr) {
                text->line = lineOf(xml);
                text->text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            } else {
                xml.skipCurrentElement();
            }
        }
        if (both)
            entry.answer = entry.question;
    }
}

// As good as no text at all.
bool isBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// The text of the translation with the given identifier.
LocatedText translation(const QList<Translation>& all, const QString& id) {
    for (const Translation& t : all) {
        if (t.id == id)
            return t.text;
    }
    return {};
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

QByteArray exportKvtml(const WordList& list) {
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
    if (!list.notes.isEmpty())
        xml.writeTextElement(QStringLiteral("comment"), xmlText(list.notes));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    const std::array<QString, 2> names = {QStringLiteral("Question"), QStringLiteral("Answer")};
    for (int id = 0; id < 2; ++id) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(id));
        xml.writeTextElement(QStringLiteral("name"), names[id]);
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

} // namespace vocarium::wordlist

namespace vocarium {

using namespace wordlist;

WordListImport ImportKvtml(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    const auto notWellFormed = [&] {
        return failure(
            lineOf(xml),
            QStringLiteral("the file is not well-formed XML (%1)").arg(xml.errorString()));
    };

    if (!xml.readNextStartElement())
        return xml.hasError()
                   ? notWellFormed()
                   : failure(lineOf(xml), QStringLiteral("the file holds no XML element"));
    if (xml.name() != u"kvtml")
        return failure(lineOf(xml),
                       QStringLiteral("this is not a KVTML file: it begins with <%1>, not <kvtml>")
                           .arg(xml.name().left(40)),
                       xml.name().left(40).toString());
    const QString version = xml.attributes().value(QLatin1String("version")).toString();
    if (!version.isEmpty() && !version.startsWith(u'2'))
        return failure(lineOf(xml),
                       QStringLiteral("this is a KVTML %1 file; only KVTML 2 can be imported")
                           .arg(version.left(10)),
                       QStringLiteral("kvtml"));

    QStringList identifiers;
    // The question's and the answer's identifiers once two are known: later
    // ones change nothing.
    std::optional<std::array<QString, 2>> ids;
    QList<Entry> entries;
    LocatedText comment;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == u"information") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"comment") {
                    comment.line = lineOf(xml);
                    comment.text =
                        withCrLf(xml.readElementText(QXmlStreamReader::SkipChildElements));
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else if (name == u"identifiers") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"identifier")
                    identifiers.append(xml.attributes().value(QLatin1String("id")).toString());
                xml.skipCurrentElement();
            }
            if (!ids && identifiers.size() >= 2)
                ids = {identifiers[0], identifiers[1]};
        } else if (name == u"entries") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"entry") {
                    entries.append(Entry());
                    readEntry(xml, ids ? &*ids : nullptr, entries.back());
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // Whatever follows the root element must be well-formed too.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError())
        return notWellFormed();

    // Files without identifiers number their translations 0 and 1 all the same.
    const QString questionId = ids ? (*ids)[0] : QStringLiteral("0");
    const QString answerId = ids ? (*ids)[1] : QStringLiteral("1");
    QList<LocatedPair> pairs;
    pairs.reserve(std::min<qsizetype>(entries.size(), QuizDocument::MaxPairs + 1));
    int skipped = 0;
    for (Entry& entry : entries) {
        if (!entry.all.isEmpty()) {
            entry.question = translation(entry.all, questionId);
            entry.answer = translation(entry.all, answerId);
        }
        if (isBlank(entry.question.text) || isBlank(entry.answer.text)) {
            ++skipped;
            continue;
        }
        // Texts are taken as they stand (KVTML writers put nothing around
        // them), with their breaks as CR LF.
        pairs.append(
            {{withCrLf(std::move(entry.question.text)), withCrLf(std::move(entry.answer.text))},
             entry.question.line,
             entry.answer.line});
    }
    return finish(std::move(pairs), skipped, comment, QStringLiteral("text"),
                  QStringLiteral("comment"));
}

} // namespace vocarium
