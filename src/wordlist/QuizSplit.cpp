// A list longer than a quiz, split into quiz files of nearly equal size.

#include "wordlist/QuizSplit.h"

#include "core/QuizDocument.h"
#include "quizfile/QuizFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vocarium {

QList<int> splitSizes(qsizetype pairs) {
    if (pairs <= 0)
        return {};
    // Dividing after adding MaxPairs - 1 rounds up: at 200 pairs a quiz, 400 pairs give 2 parts
    // and 401 give 3.
    const qsizetype parts = (pairs + QuizDocument::MaxPairs - 1) / QuizDocument::MaxPairs;
    // For 401 pairs in 3 parts, 401 / 3 is 133 with 2 left over, so the sizes are 134, 134 and
    // 133. They add up to pairs, which splitWordList needs in order to reach the end of the list.
    QList<int> sizes;
    // The first ones take the pairs left over, one each.
    for (qsizetype i = 0; i < parts; ++i)
        sizes.append(static_cast<int>(pairs / parts + (i < pairs % parts ? 1 : 0)));
    return sizes;
}

QList<QuizPart> splitWordList(const WordList& list, const QString& baseName) {
    QList<QuizPart> parts;
    // Where the next part starts in the whole list. It moves on by each part's size, so the slices
    // meet without a gap or an overlap, in the list's own order.
    qsizetype from = 0;
    const QList<int> sizes = splitSizes(list.pairs.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        QuizPart part;
        part.fileName = QStringLiteral("%1-%2.qz").arg(baseName).arg(i + 1);
        part.list.pairs = list.pairs.mid(from, sizes[i]);
        part.list.notes = list.notes;
        from += sizes[i];
        parts.append(std::move(part));
    }
    return parts;
}

SplitWrite writeSplitQuizzes(const WordList& list, const QString& folder, const QString& baseName,
                             bool replaceExisting) {
    SplitWrite result;
    // An empty list has no parts: nothing is written, and the result counts as a success.
    const QList<QuizPart> parts = splitWordList(list, baseName);
    const QDir dir(folder);
    if (!replaceExisting) {
        // Goes through all parts before refusing, so that existing holds every path in the way and
        // the message can count them.
        for (const QuizPart& part : parts) {
            const QString path = dir.filePath(part.fileName);
            if (QFileInfo::exists(path))
                result.existing.append(path);
        }
        if (!result.existing.isEmpty()) {
            result.error =
                result.existing.size() == 1
                    ? QCoreApplication::translate("WordList", "the file %1 is there already")
                          .arg(QDir::toNativeSeparators(result.existing.front()))
                    : QCoreApplication::translate("WordList",
                                                  "%n of the files are there already, the first %1",
                                                  nullptr, int(result.existing.size()))
                          .arg(QDir::toNativeSeparators(result.existing.front()));
            return result;
        }
    }
    for (const QuizPart& part : parts) {
        const QString path = dir.filePath(part.fileName);
        // Written as File > Save writes a quiz; every part holds far more
        // than the two pairs a quiz file needs.
        const QuizWriteResult written = writeQuizFile(part.list.pairs, path, part.list.notes);
        // The parts written before this one stay on disk and in result.written; the path that
        // failed is not added.
        if (!written.written()) {
            result.error =
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), written.reason);
            return result;
        }
        result.written.append(path);
    }
    return result;
}

} // namespace vocarium
