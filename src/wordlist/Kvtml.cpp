// KVTML 2, the XML of KWordQuiz and Parley: the translations of each entry
// under the first two identifiers become the question and the answer.

#include "QuizState.h"
#include "WordList.h"
#include "WordListCommon.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vocarium::wordlist {

namespace {

struct Translation {
    QString id;
    LocatedText text;
};

using Entry = QList<Translation>;

// The start of the element the reader stands on.
int lineOf(const QXmlStreamReader& xml) {
    return static_cast<int>(xml.lineNumber());
}

void readEntry(QXmlStreamReader& xml, Entry& entry) {
    while (xml.readNextStartElement()) {
        if (xml.name() != u"translation") {
            xml.skipCurrentElement();
            continue;
        }
        Translation t;
        t.id = xml.attributes().value(QLatin1String("id")).toString();
        while (xml.readNextStartElement()) {
            if (xml.name() == u"text") {
                t.text.line = lineOf(xml);
                t.text.text = xml.readElementText(QXmlStreamReader::SkipChildElements);
            } else {
                xml.skipCurrentElement();
            }
        }
        entry.append(std::move(t));
    }
}

// The text of the translation with the given identifier, with its breaks as
// CR LF. Texts are taken as they stand: KVTML writers put nothing around them.
LocatedText translation(const Entry& entry, const QString& id) {
    for (const Translation& t : entry) {
        if (t.id == id)
            return {withCrLf(t.text.text), t.text.line};
    }
    return {};
}

// XML 1.0 cannot hold most control characters, not even escaped: a text that
// came from a quiz file with such a byte loses it.
QString xmlText(const QString& text) {
    QString out = withLf(text);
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
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("%1 %2.%3.%4")
                                                          .arg(ApplicationTitle)
                                                          .arg(VersionMajor)
                                                          .arg(VersionMinor)
                                                          .arg(VersionRevision));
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
        } else if (name == u"entries") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"entry") {
                    entries.append(Entry());
                    readEntry(xml, entries.back());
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
    const QString questionId = identifiers.size() >= 2 ? identifiers[0] : QStringLiteral("0");
    const QString answerId = identifiers.size() >= 2 ? identifiers[1] : QStringLiteral("1");
    QList<LocatedPair> pairs;
    pairs.reserve(entries.size());
    int skipped = 0;
    for (const Entry& entry : std::as_const(entries)) {
        LocatedText question = translation(entry, questionId);
        LocatedText answer = translation(entry, answerId);
        // A text of white space alone is as good as none.
        if (question.text.trimmed().isEmpty() || answer.text.trimmed().isEmpty()) {
            ++skipped;
            continue;
        }
        pairs.append(
            {{std::move(question.text), std::move(answer.text)}, question.line, answer.line});
    }
    return finish(std::move(pairs), skipped, comment, QStringLiteral("text"),
                  QStringLiteral("comment"));
}

} // namespace vocarium
