#include "wordlist/WordListPreview.h"

#include "quizfile/CodePage.h"
#include "wordlist/WordListCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <map>

namespace vocarium {

namespace wordlist {

namespace {

// Whether a column holds the same text in every row (a deck, a note type),
// and so is no text to learn.
bool constantColumn(const Table& table, int column, qsizetype firstRow) {
    // One row alone is the same in every row, which says nothing about the column, so at least two
    // are needed before it can be called constant. This also covers an empty table, where
    // textAt(firstRow) would read past the end.
    if (table.rows.size() - firstRow < 2)
        return false;
    const auto textAt = [&](qsizetype row) -> QStringView {
        const QList<Cell>& cells = table.rows[row].cells;
        // Rows may be shorter than the table is wide. A missing cell reads as empty text, so a
        // column that is blank or absent in every row is constant, too.
        return column < cells.size() ? QStringView(cells[column].text) : QStringView();
    };
    const QStringView first = textAt(firstRow);
    for (qsizetype row = firstRow + 1; row < table.rows.size(); ++row) {
        if (textAt(row) != first)
            return false;
    }
    return true;
}

struct Columns {
    int question = 0;
    int answer = 1;
};

// The question's and the answer's columns: where the file (its header or its
// line of names) calls them the front and the back, else the first two it
// calls languages, else the first two it does not call other columns that
// hold texts to learn (not the same in every row, not only numbers or
// dates), else the first two it does not call other.
Columns defaultColumns(const Table& table, bool firstLineNames) {
    Columns columns;
    QStringList names = table.names;
    if (firstLineNames && names.isEmpty() && !table.rows.isEmpty()) {
        for (const Cell& cell : table.rows.front().cells)
            names.append(cell.text);
    }
    QList<int> other = table.otherColumns;
    // Anki names its extra columns, too.
    for (int i = 0; i < names.size(); ++i) {
        const QString name = names[i].trimmed().toLower();
        if (name == u"tags" || name == u"deck" || name == u"notetype" || name == u"guid")
            other.append(i);
    }
    std::optional<int> question = table.question ? table.question : namedColumn(names, true);
    std::optional<int> answer = table.answer ? table.answer : namedColumn(names, false);
    if (!question && !answer) {
        const QList<int> languages = languageColumns(names);
        if (languages.size() >= 2) {
            question = languages[0];
            answer = languages[1];
        }
    }
    const qsizetype firstRow = firstLineNames ? 1 : 0;
    QList<int> free;
    QList<int> texts;
    for (int c = 0; c < std::max(table.columns, 2); ++c) {
        if (other.contains(c) || c == question || c == answer)
            continue;
        free.append(c);
        if (!constantColumn(table, c, firstRow) && !numericColumn(table, c, firstRow))
            texts.append(c);
    }
    // Where the file names only one of the two, the other is the first
    // column of texts.
    const QList<int>& pick = texts.size() >= (question || answer ? 1 : 2) ? texts : free;
    qsizetype next = 0;
    columns.question = question ? *question : next < pick.size() ? pick[next++] : 0;
    columns.answer = answer ? *answer : next < pick.size() ? pick[next] : 1;
    return columns;
}

// What pairUp needs to know beyond the table. The limit is passed on to finish: importQuiz keeps
// to the size of a quiz, while a preview lifts it so that a longer list can still be shown and
// split.
struct Pairing {
    int question = 0;
    int answer = 1;
    bool firstLineNames = false;
    qsizetype limit = QuizDocument::MaxPairs;
};

// The pairs of the table's rows; a row with one text is left out and counted.
// What pairUp left out, by kind, of the rows it counts as skipped.
struct LeftOut {
    int pictures = 0;
    int questionPictures = 0;
    int answerPictures = 0;
    int nuls = 0;
    // Rows left out before the pair after a quiz's worth.
    int inFirstQuiz = 0;
};

// What a column's cells hold that no quiz can: the rows (from 0) whose cell
// holds a NUL character, and those whose cell holds a character a quiz file
// cannot store, in order.
struct ColumnCheck {
    QList<qsizetype> nuls;
    QList<std::pair<qsizetype, Unstorable>> unstorable;
};

ColumnCheck checkColumn(const Table& table, int column) {
    ColumnCheck check;
    const CodePage1252& codePage = CodePage1252::instance();
    if (!codePage.valid())
        return check;
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const QList<Cell>& cells = table.rows[r].cells;
        if (column >= cells.size() || cells[column].text.isEmpty())
            continue;
        const Cell& cell = cells[column];
        if (cell.text.contains(QChar::Null))
            check.nuls.append(r);
        if (auto bad = unstorable(codePage, cell.text, cell.line))
            check.unstorable.append({r, std::move(*bad)});
    }
    return check;
}

// Walks a column's rows of one kind in order, as the rows are paired.
template <typename T> class RowCursor {
public:
    explicit RowCursor(const QList<T>& rows) : rows(rows) {}
    // The entry of row r, if it has one; r grows from call to call.
    const T* at(qsizetype r) {
        while (next < rows.size() && rowOf(rows[next]) < r)
            ++next;
        return next < rows.size() && rowOf(rows[next]) == r ? &rows[next] : nullptr;
    }

private:
    static qsizetype rowOf(qsizetype row) { return row; }
    static qsizetype rowOf(const std::pair<qsizetype, Unstorable>& entry) { return entry.first; }
    const QList<T>& rows;
    qsizetype next = 0;
};

WordListImport pairUp(const Table& table, const Pairing& how, const ColumnCheck& questionCheck,
                      const ColumnCheck& answerCheck, LeftOut* leftOut) {
    if (table.kvtml && table.columns < 2 && !table.rows.isEmpty() && !table.fault) {
        const QString language = table.names.value(0).trimmed();
        return failure(0, language.isEmpty()
                              ? QCoreApplication::translate(
                                    "WordList", "the file holds words of only one language; a "
                                                "quiz needs a question and an answer")
                              : QCoreApplication::translate(
                                    "WordList", "the file holds words of only one language (%1); "
                                                "a quiz needs a question and an answer")
                                    .arg(language.left(40)));
    }
    QList<LocatedPair> pairs;
    pairs.reserve(std::min(table.rows.size(), how.limit));
    int skipped = 0;
    LeftOut kinds;
    const int faultLine = table.fault ? table.fault->line : std::numeric_limits<int>::max();
    RowCursor questionNuls(questionCheck.nuls), answerNuls(answerCheck.nuls);
    RowCursor questionBad(questionCheck.unstorable), answerBad(answerCheck.unstorable);
    CheckedTexts checked;
    for (qsizetype r = how.firstLineNames ? 1 : 0; r < table.rows.size(); ++r) {
        const TableRow& row = table.rows[r];
        // A fault while reading refuses the file, unless a row above it does.
        if (table.fault && (faultLine == 0 || row.line >= faultLine))
            break;
        if (!table.kvtml && row.cells.size() < 2)
            return failure(row.line, QCoreApplication::translate(
                                         "WordList", "the line holds only one column; a word "
                                                     "list needs a question and an answer, "
                                                     "separated by a comma, a semicolon or a tab"));
        static const Cell none;
        const Cell& question = how.question < row.cells.size() ? row.cells[how.question] : none;
        const Cell& answer = how.answer < row.cells.size() ? row.cells[how.answer] : none;
        if (question.text.isEmpty() || answer.text.isEmpty()) {
            // A KVTML entry without either text is a separator row, like a
            // blank line.
            if (table.kvtml && question.text.isEmpty() && answer.text.isEmpty() &&
                std::none_of(row.cells.begin(), row.cells.end(),
                             [](const Cell& c) { return !c.text.isEmpty(); }))
                continue;
            ++skipped;
            if (question.picture || answer.picture)
                ++kinds.pictures;
            kinds.questionPictures += question.picture ? 1 : 0;
            kinds.answerPictures += answer.picture ? 1 : 0;
            continue;
        }
        // No one can type a NUL, nor would a quiz file keep it.
        const bool questionNul = questionNuls.at(r) != nullptr;
        if (answerNuls.at(r) != nullptr || questionNul) {
            ++skipped;
            ++kinds.nuls;
            continue;
        }
        if (!checked.first) {
            if (const auto* bad = questionBad.at(r))
                checked.first = PairFault{true, bad->second};
            else if (const auto* bad = answerBad.at(r))
                checked.first = PairFault{false, bad->second};
        }
        pairs.append({{question.text, answer.text}, question.line, answer.line});
        // The first quiz's import reads no further.
        if (pairs.size() == QuizDocument::MaxPairs)
            kinds.inFirstQuiz = skipped;
    }
    if (pairs.size() < QuizDocument::MaxPairs)
        kinds.inFirstQuiz = skipped;
    if (table.fault)
        return *table.fault;
    if (leftOut != nullptr)
        *leftOut = kinds;
    // Pictures in place of every pair: say so, not that texts are missing.
    if (pairs.isEmpty() && skipped > 0 && kinds.pictures == skipped) {
        if (kinds.questionPictures == skipped)
            return failure(0,
                           QCoreApplication::translate(
                               "WordList", "every question is a picture, which a quiz cannot "
                                           "show; a quiz needs a question and an answer of text"));
        if (kinds.answerPictures == skipped)
            return failure(0,
                           QCoreApplication::translate(
                               "WordList", "every answer is a picture, which a quiz cannot "
                                           "show; a quiz needs a question and an answer of text"));
        return failure(0, QCoreApplication::translate(
                              "WordList", "every pair has a picture in place of a text, which a "
                                          "quiz cannot show"));
    }
    const QString element = table.kvtml ? QStringLiteral("text") : QString();
    const QString notesElement = table.kvtml ? QStringLiteral("comment") : QString();
    return finish(std::move(pairs), skipped, table.notes, element, notesElement, how.limit,
                  &checked);
}

Table readTable(const QByteArray& bytes, const ImportChoices& choices, const TextScan& scan) {
    return looksLikeXml(bytes) ? readKvtmlTable(bytes) : readDelimitedTable(bytes, choices, scan);
}

// Whole phrases, one and many apart, so that every language can word them.
QString pairsText(qsizetype n) {
    const int count = static_cast<int>(n);
    return count == 1 ? QCoreApplication::translate("WordList", "%n pair", nullptr, count)
                      : QCoreApplication::translate("WordList", "%n pairs", nullptr, count);
}

// The rows left out, as KVTML entries or as lines of text.
QString leftOutText(qsizetype n, bool entries, bool picture) {
    const int count = static_cast<int>(n);
    if (picture) {
        if (entries)
            return count == 1
                       ? QCoreApplication::translate(
                             "WordList", "%n entry left out (only a picture)", nullptr, count)
                       : QCoreApplication::translate(
                             "WordList", "%n entries left out (only a picture)", nullptr, count);
        return count == 1
                   ? QCoreApplication::translate("WordList", "%n line left out (only a picture)",
                                                 nullptr, count)
                   : QCoreApplication::translate("WordList", "%n lines left out (only a picture)",
                                                 nullptr, count);
    }
    if (entries)
        return count == 1
                   ? QCoreApplication::translate("WordList", "%n entry left out (only one text)",
                                                 nullptr, count)
                   : QCoreApplication::translate("WordList", "%n entries left out (only one text)",
                                                 nullptr, count);
    return count == 1 ? QCoreApplication::translate("WordList", "%n line left out (only one text)",
                                                    nullptr, count)
                      : QCoreApplication::translate("WordList", "%n lines left out (only one text)",
                                                    nullptr, count);
}

// "line 4 was", "lines 4 and 9 were", "lines 4, 9, 12 and 3 more were" read
// as Windows-1252.
QString windows1252Text(const QList<int>& lines) {
    constexpr qsizetype Named = 5;
    QStringList named;
    for (qsizetype i = 0; i < std::min(Named, lines.size()); ++i)
        named.append(QString::number(lines[i]));
    if (lines.size() == 1)
        return QCoreApplication::translate("WordList", "line %1 was read as Windows-1252")
            .arg(named.front());
    const QString list = named.join(QStringLiteral(", "));
    if (lines.size() > Named) {
        const int more = static_cast<int>(lines.size() - Named);
        return QCoreApplication::translate(
                   "WordList", "lines %1 and %n more were read as Windows-1252", nullptr, more)
            .arg(list);
    }
    const QString last = named.takeLast();
    return QCoreApplication::translate("WordList", "lines %1 and %2 were read as Windows-1252")
        .arg(named.join(QStringLiteral(", ")), last);
}

} // namespace

// A file read with one separator, encoding and HTML choice, and what is found
// in it once: whether its first line names the columns, the columns the
// question and the answer come from, and what each column holds that a quiz
// cannot.
struct KeptTable {
    explicit KeptTable(Table read);

    const ColumnCheck& check(int column) const {
        auto found = checks.find(column);
        if (found == checks.end())
            found = checks.emplace(column, checkColumn(table, column)).first;
        return found->second;
    }

    Table table;
    bool namesFound = false;
    Columns withNames;
    Columns withoutNames;

private:
    // Filled as the columns are chosen.
    mutable std::map<int, ColumnCheck> checks;
};

KeptTable::KeptTable(Table read) : table(std::move(read)) {
    withNames = defaultColumns(table, true);
    withoutNames = defaultColumns(table, false);
    // A first line of names: one that repeats what "#columns:" says, or one
    // whose cells are the words lists name their columns with.
    bool names = false;
    if (!table.kvtml && !table.rows.isEmpty()) {
        const QList<Cell>& first = table.rows.front().cells;
        if (!table.names.isEmpty()) {
            names = first.size() == table.names.size();
            for (qsizetype i = 0; names && i < first.size(); ++i)
                names = first[i].text.compare(table.names[i], Qt::CaseInsensitive) == 0;
        }
        // Where the file names its columns, only a line that repeats the
        // names is taken for them.
        if (!names && table.names.isEmpty())
            names = looksLikeColumnNames(table, withNames.question, withNames.answer);
        // A title above the pairs: one text alone on the first line, and two
        // or more on each line below it that the table shows.
        const auto below = table.rows.cbegin() + 1;
        const auto belowEnd =
            below + std::min<qsizetype>(table.rows.size() - 1, WordListPreview::PreviewRows);
        names = names || (first.size() == 1 && below != belowEnd &&
                          std::all_of(below, belowEnd,
                                      [](const TableRow& row) { return row.cells.size() >= 2; }));
    }
    namesFound = names;
}

namespace {

// The kept table read as a word list with the given choices.
WordListPreview previewWordList(const KeptTable& kept, const ImportChoices& choices) {
    const Table& table = kept.table;
    WordListPreview preview;
    preview.kvtml = table.kvtml;
    preview.separator = table.separator;
    preview.encoding = table.encoding;
    preview.windows1252Lines = table.windows1252Lines;
    preview.html = table.html;
    preview.columnCount = table.columns;

    preview.firstLineNames = !table.kvtml && choices.firstLineNames.value_or(kept.namesFound);
    if (preview.firstLineNames && !table.rows.isEmpty()) {
        for (const Cell& cell : table.rows.front().cells)
            preview.columnNames.append(cell.text);
    } else {
        preview.columnNames = table.names;
    }

    const Columns& found = preview.firstLineNames ? kept.withNames : kept.withoutNames;
    const auto inRange = [&](std::optional<int> column) {
        return column && *column >= 0 && *column < std::max(table.columns, 2);
    };
    preview.questionColumn =
        inRange(choices.questionColumn) ? *choices.questionColumn : found.question;
    preview.answerColumn = inRange(choices.answerColumn) ? *choices.answerColumn : found.answer;

    for (qsizetype r = 0; r < std::min<qsizetype>(table.rows.size(), WordListPreview::PreviewRows);
         ++r) {
        QStringList cells;
        for (const Cell& cell : table.rows[r].cells)
            cells.append(cell.text);
        preview.rows.append(std::move(cells));
    }
    LeftOut leftOut;
    preview.read =
        pairUp(table,
               {preview.questionColumn, preview.answerColumn, preview.firstLineNames,
                std::numeric_limits<qsizetype>::max()},
               kept.check(preview.questionColumn), kept.check(preview.answerColumn), &leftOut);
    preview.pictures = leftOut.pictures;
    preview.nuls = leftOut.nuls;
    preview.skippedInFirstQuiz = leftOut.inFirstQuiz;
    return preview;
}

} // namespace

} // namespace wordlist

using namespace wordlist;

// Can be true only because the preview collects pairs without a limit. A failed read has no pairs
// and so is never too long.
bool WordListPreview::longerThanAQuiz() const {
    return read.list.pairs.size() > QuizDocument::MaxPairs;
}

QString WordListPreview::lengthNote() const {
    if (!longerThanAQuiz())
        return {};
    const int pairs = static_cast<int>(read.list.pairs.size());
    return QCoreApplication::translate("WordList", "%n pairs: a quiz holds %1", nullptr, pairs)
        .arg(QuizDocument::MaxPairs);
}

QString WordListPreview::summary() const {
    if (!read.ok())
        return read.message();
    QStringList parts;
    parts.append(longerThanAQuiz() ? lengthNote() : pairsText(read.list.pairs.size()));
    const int texts = read.list.skipped - pictures - nuls;
    if (texts > 0)
        parts.append(leftOutText(texts, kvtml, false));
    if (pictures > 0)
        parts.append(leftOutText(pictures, kvtml, true));
    if (nuls > 0)
        parts.append(
            nuls == 1
                ? QCoreApplication::translate(
                      "WordList", "%n line left out (a NUL character, which no one can type)",
                      nullptr, nuls)
                : QCoreApplication::translate(
                      "WordList", "%n lines left out (a NUL character, which no one can type)",
                      nullptr, nuls));
    QString text = parts.join(QStringLiteral(", "));
    if (firstLineNames) {
        // A line of thousands of names is named by its first few.
        constexpr int Named = 10;
        QStringList names;
        int more = 0;
        for (const QString& name : columnNames) {
            if (name.isEmpty())
                continue;
            if (names.size() < Named)
                names.append(name);
            else
                ++more;
        }
        QString list = names.join(QStringLiteral(", "));
        if (more > 0)
            list =
                QCoreApplication::translate("WordList", "%1 and %n more", nullptr, more).arg(list);
        text +=
            QStringLiteral("; ") +
            QCoreApplication::translate("WordList", "the first line is taken as column names: %1")
                .arg(list);
    }
    if (!windows1252Lines.isEmpty())
        text += QStringLiteral("; ") + windows1252Text(windows1252Lines);
    return text;
}

ImportPlan::ImportPlan(QByteArray bytes) : bytes(std::move(bytes)) {
    TextScan scan = scanText(this->bytes);
    utf16 = scan.utf16;
    utf8 = scan.utf8;
    refused = std::move(scan.refusal);
    read();
}

ImportPlan ImportPlan::fromFile(const QString& path) {
    QByteArray bytes;
    std::optional<WordListImport> failed = readListFile(path, bytes);
    ImportPlan plan(std::move(bytes));
    if (failed) {
        plan.current = {};
        plan.current.read = *failed;
        plan.refused = std::move(failed);
    }
    return plan;
}

void ImportPlan::setSeparator(char separator) {
    chosen = {separator, chosen.encoding, {}, {}, {}, chosen.html};
    read();
}

void ImportPlan::setEncoding(TextEncoding encoding) {
    chosen = {chosen.separator, encoding, {}, {}, {}, chosen.html};
    read();
}

// Columns the user has chosen are kept; those not chosen are looked for again and may move.
void ImportPlan::setFirstLineNames(bool names) {
    chosen.firstLineNames = names;
    update();
}

void ImportPlan::setColumns(int question, int answer) {
    chosen.questionColumn = question;
    chosen.answerColumn = answer;
    update();
}

void ImportPlan::setHtml(bool html) {
    chosen.html = html;
    read();
}

WordListImport ImportPlan::take(ImportAnswer answer) const {
    switch (answer) {
    case ImportAnswer::Cancel:
        return {};
    case ImportAnswer::Import:
        if (current.read.ok() && current.longerThanAQuiz())
            return failure(0,
                           QCoreApplication::translate(
                               "WordList", "the list holds %n pairs, but a quiz holds at most %1",
                               nullptr, int(current.read.list.pairs.size()))
                               .arg(QuizDocument::MaxPairs));
        return current.read;
    case ImportAnswer::FirstQuiz: {
        WordListImport first = current.read;
        if (first.list.pairs.size() > QuizDocument::MaxPairs) {
            first.list.cut = static_cast<int>(first.list.pairs.size() - QuizDocument::MaxPairs);
            first.list.pairs.resize(QuizDocument::MaxPairs);
            first.list.skipped = current.skippedInFirstQuiz;
        }
        return first;
    }
    case ImportAnswer::Split:
        return current.read;
    }
    return {};
}

void ImportPlan::read() {
    TextScan scan;
    scan.utf16 = utf16;
    scan.utf8 = utf8;
    // The old preview shares the old table's texts: let both go before the
    // new ones are made.
    current = {};
    table.reset();
    table = std::make_shared<const KeptTable>(readTable(bytes, chosen, scan));
    update();
}

void ImportPlan::update() {
    current = previewWordList(*table, chosen);
}

} // namespace vocarium
