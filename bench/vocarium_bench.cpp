// Throughput of the quiz file reader and writer against a plain file of the
// same bytes, of the word-list imports (through the plan, as the dialog
// imports) against the quiz file reader and the bare parsers, of the dialog's
// preview and its changed choices, of the accent conversion, and of the
// comparison of a wrong reply with its answer.

#include "core/AnswerCheck.h"
#include "core/SpanishAccents.h"
#include "quizfile/QuizFile.h"
#include "wordlist/WordList.h"
#include "wordlist/WordListPreview.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>
#include <csv.h>

using namespace vocarium;

namespace {

// 200 records of 100-character texts with accented letters, 1 MiB of notes.
QList<QuizPair> fullBank() {
    QList<QuizPair> pairs;
    const QString piece = QString::fromUtf8("¿Qué tal, niño? Está bien. ");
    for (int i = 1; i <= QuizDocument::MaxPairs; ++i)
        pairs.append({piece.repeated(4).left(100),
                      QString::fromUtf8("la canción número %1 ").arg(i).repeated(6).left(100)});
    return pairs;
}

QString megabyteOfNotes() {
    const QString line = QString::fromUtf8("Repaso: el pájaro, la montaña, el corazón.\r\n");
    QString notes;
    while (notes.size() < 1024 * 1024)
        notes += line;
    notes.truncate(1024 * 1024);
    return notes;
}

void QuizFileRoundTrip(benchmark::State& bm) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.qz"));
    const QList<QuizPair> bank = fullBank();
    const QString notes = megabyteOfNotes();
    for (auto _ : bm) {
        if (!writeQuizFile(bank, path, notes).written())
            bm.SkipWithError("write failed");
        QuizFileContent in;
        if (!readQuizFile(in, path).ok)
            bm.SkipWithError("read failed");
        benchmark::DoNotOptimize(in.notes.size());
    }
    bm.SetBytesProcessed(bm.iterations() * QFile(path).size() * 2);
}

// The same bytes, written and read back through a plain QFile.
void PlainFileRoundTrip(benchmark::State& bm) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.qz"));
    const QByteArray bytes = encodeQuizFile(fullBank(), megabyteOfNotes()).bytes;
    for (auto _ : bm) {
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                bm.SkipWithError("write failed");
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            bm.SkipWithError("read failed");
        const QByteArray back = file.readAll();
        benchmark::DoNotOptimize(back.size());
    }
    bm.SetBytesProcessed(bm.iterations() * bytes.size() * 2);
}

// The same again, but saved through QSaveFile as the program saves: the
// difference to PlainFileRoundTrip is the cost of the flush to disk and the
// rename that keep the old file safe.
void PlainSaveFileRoundTrip(benchmark::State& bm) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.qz"));
    const QByteArray bytes = encodeQuizFile(fullBank(), megabyteOfNotes()).bytes;
    for (auto _ : bm) {
        {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
                !file.commit())
                bm.SkipWithError("write failed");
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            bm.SkipWithError("read failed");
        const QByteArray back = file.readAll();
        benchmark::DoNotOptimize(back.size());
    }
    bm.SetBytesProcessed(bm.iterations() * bytes.size() * 2);
}

// The full bank as a word list, without notes: what a user brings in from a
// spreadsheet or KWordQuiz.
WordList fullList() {
    WordList list;
    list.pairs = fullBank();
    return list;
}

QByteArray fullQuizBytes() {
    return encodeQuizFile(fullBank(), QString()).bytes;
}

// As the user imports: the plan of the file, and OK in the dialog under its
// defaults.
void importBytes(benchmark::State& bm, const QByteArray& bytes) {
    for (auto _ : bm) {
        const WordListImport read = ImportPlan(bytes).take(ImportAnswer::Import);
        if (read.list.pairs.size() != QuizDocument::MaxPairs)
            bm.SkipWithError("import failed");
        benchmark::DoNotOptimize(read.list.pairs.data());
    }
    bm.SetBytesProcessed(bm.iterations() * bytes.size());
}

void importFile(benchmark::State& bm, const QByteArray& bytes, const QString& name) {
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (writeWordListFile(path, bytes).size() > 0)
        bm.SkipWithError("write failed");
    for (auto _ : bm) {
        const WordListImport read = ImportPlan::fromFile(path).take(ImportAnswer::Import);
        if (read.list.pairs.size() != QuizDocument::MaxPairs)
            bm.SkipWithError("import failed");
        benchmark::DoNotOptimize(read.list.pairs.data());
    }
    bm.SetBytesProcessed(bm.iterations() * bytes.size());
}

// The yardstick for both importers: the same pairs read from a quiz file.
void QuizRead200(benchmark::State& bm) {
    const QByteArray bytes = fullQuizBytes();
    QuizFileContent in;
    for (auto _ : bm) {
        if (!readQuizBytes(in, bytes).ok)
            bm.SkipWithError("read failed");
        benchmark::DoNotOptimize(in.pairs.constLast().answer.size());
    }
    bm.SetBytesProcessed(bm.iterations() * bytes.size());
}

void CsvImport200(benchmark::State& bm) {
    importBytes(bm, encodeWordList(fullList(), WordListFormat::Comma));
}

void KvtmlImport200(benchmark::State& bm) {
    importBytes(bm, encodeWordList(fullList(), WordListFormat::Kvtml));
}

// The floor under KvtmlImport200: the same bytes through QXmlStreamReader
// alone, every token read and nothing kept.
void KvtmlBareXmlReader200(benchmark::State& bm) {
    const QByteArray bytes = encodeWordList(fullList(), WordListFormat::Kvtml);
    for (auto _ : bm) {
        QXmlStreamReader xml(bytes);
        qsizetype tokens = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
        if (xml.hasError())
            bm.SkipWithError("not well-formed");
        benchmark::DoNotOptimize(tokens);
    }
    bm.SetBytesProcessed(bm.iterations() * bytes.size());
}

// The floor under CsvImport200: the same bytes through libcsv alone, each
// field decoded to a QString and kept, which any importer must do at least.
// The byte-order mark is left out, as the importer takes it off before the
// parser.
void CsvBareParser200(benchmark::State& bm) {
    const QByteArray bytes = encodeWordList(fullList(), WordListFormat::Comma).sliced(3);
    for (auto _ : bm) {
        csv_parser parser;
        if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
            bm.SkipWithError("no parser");
        QList<QString> fields;
        fields.reserve(2 * QuizDocument::MaxPairs);
        const auto onField = [](void* data, std::size_t size, void* out) {
            static_cast<QList<QString>*>(out)->append(
                QString::fromUtf8(static_cast<const char*>(data), static_cast<qsizetype>(size)));
        };
        const auto size = static_cast<std::size_t>(bytes.size());
        if (csv_parse(&parser, bytes.constData(), size, onField, nullptr, &fields) != size ||
            csv_fini(&parser, onField, nullptr, &fields) != 0)
            bm.SkipWithError("not parsed");
        csv_free(&parser);
        if (fields.size() != 2 * QuizDocument::MaxPairs)
            bm.SkipWithError("fields lost");
        benchmark::DoNotOptimize(fields.data());
    }
    bm.SetBytesProcessed(bm.iterations() * bytes.size());
}

// The same three from a file, as Open and Import read them.
void QuizFileRead200(benchmark::State& bm) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.qz"));
    if (writeWordListFile(path, fullQuizBytes()).size() > 0)
        bm.SkipWithError("write failed");
    QuizFileContent in;
    for (auto _ : bm) {
        if (!readQuizFile(in, path).ok)
            bm.SkipWithError("read failed");
        benchmark::DoNotOptimize(in.pairs.constLast().answer.size());
    }
}

void CsvFileImport200(benchmark::State& bm) {
    importFile(bm, encodeWordList(fullList(), WordListFormat::Comma), QStringLiteral("full.csv"));
}

void KvtmlFileImport200(benchmark::State& bm) {
    importFile(bm, encodeWordList(fullList(), WordListFormat::Kvtml), QStringLiteral("full.kvtml"));
}

void SpanishAccentsMegabyte(benchmark::State& bm) {
    const QString piece = QStringLiteral("??Como esta's? El nin'o come pin'a. ");
    QString text;
    while (text.size() < 1024 * 1024)
        text += piece;
    text.truncate(1024 * 1024);
    for (auto _ : bm) {
        const QString result = withSpanishAccents(text);
        benchmark::DoNotOptimize(result.size());
    }
    // Counted in characters of text, one per byte of a typed ASCII source.
    bm.SetBytesProcessed(bm.iterations() * text.size());
}

} // namespace

namespace {

// A spreadsheet of n rows in five columns, with a line of column names and
// accents: what the import dialog previews the moment the file is chosen.
QByteArray spreadsheet(int rows) {
    QByteArray bytes = "Word,Meaning,Example,Level,Notes\r\n";
    for (int i = 1; i <= rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        bytes += "la canci\xc3\xb3n " + n + ",the song " + n +
                 ",\"Escucho la canci\xc3\xb3n, y canto.\",A" + QByteArray::number(i % 3 + 1) +
                 ",nota " + n + "\r\n";
    }
    return bytes;
}

void checkPairs(benchmark::State& bm, const ImportPlan& plan, qsizetype pairs) {
    if (plan.preview().read.list.pairs.size() != pairs)
        bm.SkipWithError("preview failed");
    benchmark::DoNotOptimize(plan.preview().rows.data());
}

void PreviewSpreadsheet(benchmark::State& bm) {
    const int rows = static_cast<int>(bm.range(0));
    const QByteArray bytes = spreadsheet(rows);
    for (auto _ : bm) {
        const ImportPlan plan(bytes);
        checkPairs(bm, plan, rows);
    }
    bm.SetBytesProcessed(bm.iterations() * bytes.size());
}

// A changed choice in the dialog: the other columns.
void PreviewChangedColumns(benchmark::State& bm) {
    const int rows = static_cast<int>(bm.range(0));
    ImportPlan plan(spreadsheet(rows));
    bool swapped = false;
    for (auto _ : bm) {
        swapped = !swapped;
        plan.setColumns(swapped ? 1 : 0, swapped ? 0 : 1);
        checkPairs(bm, plan, rows);
    }
}

// The line of names taken for a pair and back.
void PreviewChangedNames(benchmark::State& bm) {
    const int rows = static_cast<int>(bm.range(0));
    ImportPlan plan(spreadsheet(rows));
    bool names = true;
    for (auto _ : bm) {
        names = !names;
        plan.setFirstLineNames(names);
        checkPairs(bm, plan, names ? rows : rows + 1);
    }
}

// Another separator, and back: the file is split anew each time.
void PreviewChangedSeparator(benchmark::State& bm) {
    const int rows = static_cast<int>(bm.range(0));
    ImportPlan plan(spreadsheet(rows));
    bool comma = true;
    for (auto _ : bm) {
        comma = !comma;
        plan.setSeparator(comma ? ',' : ';');
        if (comma)
            checkPairs(bm, plan, rows);
        benchmark::DoNotOptimize(plan.preview().rows.data());
    }
}

// A text of n characters with accented letters, spaces and punctuation.
QString accentedText(qsizetype n) {
    const QString piece = QString::fromUtf8("¿Qué tal, niño? El pájaro canta en la montaña. ");
    return piece.repeated(n / piece.size() + 1).left(n);
}

// The reply: the answer with a letter changed, one added and one left out
// around each of the given places.
QString mistyped(QString answer, const QList<qsizetype>& places) {
    for (qsizetype at : places) {
        answer[at] = u'x';
        answer.insert(at + 7, u'y');
        answer.remove(at + 20, 1);
    }
    return answer;
}

void compare(benchmark::State& bm, const QString& reply, const QString& answer) {
    for (auto _ : bm) {
        const Comparison c = compareReply(reply, answer);
        benchmark::DoNotOptimize(c.differingUnits);
    }
    bm.SetItemsProcessed(bm.iterations() * (reply.size() + answer.size()));
}

// Two 100-character texts, three slips apart.
void CompareReply100(benchmark::State& bm) {
    const QString answer = accentedText(100);
    compare(bm, mistyped(answer, {40}), answer);
}

// Two texts of 1,000,000 characters, with a few slips near the middle: the
// common beginning and end are set aside, the middle compared letter by letter.
void CompareReplyMillion(benchmark::State& bm) {
    const QString answer = accentedText(1000000);
    compare(bm, mistyped(answer, {499900, 500000, 500100}), answer);
}

// The same, but the slips 800,000 characters apart: the middle is too long to
// compare letter by letter and becomes one changed stretch.
void CompareReplyMillionFarApart(benchmark::State& bm) {
    const QString answer = accentedText(1000000);
    compare(bm, mistyped(answer, {100000, 900000}), answer);
}

// The dearest middle: just short enough to compare letter by letter, but so
// different ("baba..." against "caca...") that the diff gives up at its
// limit of edits and makes it one changed stretch.
void CompareReplyTooManyEdits(benchmark::State& bm) {
    compare(bm, QStringLiteral("ba").repeated(1999), QStringLiteral("ca").repeated(1999));
}

} // namespace

BENCHMARK(QuizFileRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainFileRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSaveFileRoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(QuizRead200)->Unit(benchmark::kMicrosecond);
BENCHMARK(CsvImport200)->Unit(benchmark::kMicrosecond);
BENCHMARK(KvtmlImport200)->Unit(benchmark::kMicrosecond);
BENCHMARK(KvtmlBareXmlReader200)->Unit(benchmark::kMicrosecond);
BENCHMARK(CsvBareParser200)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuizFileRead200)->Unit(benchmark::kMicrosecond);
BENCHMARK(CsvFileImport200)->Unit(benchmark::kMicrosecond);
BENCHMARK(KvtmlFileImport200)->Unit(benchmark::kMicrosecond);
BENCHMARK(PreviewSpreadsheet)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewChangedColumns)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewChangedNames)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewChangedSeparator)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SpanishAccentsMegabyte)->Name("SpanishAccents")->Unit(benchmark::kMillisecond);
BENCHMARK(CompareReply100)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareReplyMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(CompareReplyMillionFarApart)->Unit(benchmark::kMillisecond);
BENCHMARK(CompareReplyTooManyEdits)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
