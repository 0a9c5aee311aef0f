/*
 * Keeps one quiz in memory and tells listeners through signals when part of it changes. The record
 * list is at least as long as the bank's count, and anything beyond that count is a pair stored
 * past the end, invisible to the bank until it grows. Edits from the boxes go through one store
 * step, which compares before writing and decides whether the quiz counts as changed; advancing
 * builds on it. Notes are kept whole or as two halves, and reading them whole joins the halves
 * again.
 */
#include "core/QuizDocument.h"

#include "core/LineBreaks.h"

#include <algorithm>

namespace vocarium {

// Both texts are brought to CR LF before comparing, so "a", CR, "b" equals "a", LF, "b". U+2028
// and U+2029 count as breaks here too.
bool sameText(const QString& a, const QString& b) {
    return a == b || fromBoxText(toBoxText(a)) == fromBoxText(toBoxText(b));
}

QuizDocument::QuizDocument(QObject* parent) : QObject(parent) {}

QuizPair QuizDocument::pair(int index) const {
    return index >= 0 && index < records.size() ? records[index] : QuizPair{};
}

bool QuizDocument::lastIsBlank() const {
    return recordCount >= 1 && recordCount <= MaxPairs && records[recordCount - 1].isBlank();
}

bool QuizDocument::dropTrailingBlank() {
    if (!lastIsBlank())
        return false;
    // The record on screen is not moved: with a blank third record showing, the count goes from 3
    // to 2 while the index stays 2, now past the end. A bank of one blank record drops to none.
    --recordCount;
    trimPastEnd();
    Q_EMIT pairsChanged();
    return true;
}

void QuizDocument::replaceBank(BankContent content) {
    Q_ASSERT(content.pairs.size() <= MaxPairs);
    if (content.pairs.size() > MaxPairs)
        content.pairs.resize(MaxPairs);

    const int currentBefore = currentIndex;
    const QString pathBefore = filePath;
    const QString titleBefore = fileTitle;
    const bool changedBefore = changed;
    // Besides comparing, notes() joins split halves, so the new text can simply be assigned to
    // notesText below.
    const bool notesDiffer = content.notes && *content.notes != notes();

    records = std::move(content.pairs);
    recordCount = static_cast<int>(records.size());
    currentIndex = 0;
    if (notesDiffer)
        notesText = std::move(*content.notes);
    filePath = content.path;
    fileTitle = titleFor(filePath);
    changed = content.modified;

    // Signals wait until every field is set, so a slot that reads the document sees the new bank
    // whole.
    Q_EMIT bankReplaced();
    Q_EMIT pairsChanged();
    if (currentIndex != currentBefore)
        Q_EMIT currentChanged(currentIndex);
    if (notesDiffer)
        Q_EMIT notesChanged();
    if (filePath != pathBefore)
        Q_EMIT pathChanged(filePath);
    if (fileTitle != titleBefore)
        Q_EMIT titleChanged(fileTitle);
    if (changed != changedBefore)
        Q_EMIT modifiedChanged(changed);
}

void QuizDocument::setCurrent(int index) {
    index = std::clamp(index, 0, MaxPairs - 1);
    if (index == currentIndex)
        return;
    currentIndex = index;
    Q_EMIT currentChanged(currentIndex);
}

void QuizDocument::storeCurrent(const QuizPair& pair) {
    if (this->pair(currentIndex) == pair)
        return;
    QuizPair& stored = recordAt(currentIndex);
    // Compared before the overwrite, and more loosely than the test above: a pair differing only
    // in its kind of line break is stored but leaves the changed flag alone.
    const bool differs =
        !sameText(stored.question, pair.question) || !sameText(stored.answer, pair.answer);
    stored = pair;
    const bool inBank = currentIndex < recordCount;
    trimPastEnd();
    if (inBank)
        Q_EMIT pairsChanged();
    if (differs)
        setModified(true);
}

QuizDocument::Advance QuizDocument::storeAndAdvance(const QuizPair& pair) {
    storeCurrent(pair);
    if (!pair.isComplete())
        return Advance::Stayed;
    if (currentIndex >= MaxPairs - 1)
        return Advance::Full;
    ++currentIndex;
    // From the last of three records the index becomes 3 and the count 4. From record 0 of an
    // empty bank the count goes straight from 0 to 2.
    if (currentIndex >= recordCount) {
        // What was stored past the end, if anything, joins the bank with it.
        recordCount = currentIndex + 1;
        if (records.size() < recordCount)
            records.resize(recordCount);
        Q_EMIT pairsChanged();
    }
    Q_EMIT currentChanged(currentIndex);
    return Advance::Moved;
}

bool QuizDocument::moveToPrevious() {
    if (currentIndex <= 0)
        return false;
    setCurrent(currentIndex - 1);
    return true;
}

int QuizDocument::lastIndex() const {
    return std::clamp(recordCount, 1, MaxPairs) - 1;
}

void QuizDocument::removeCurrent() {
    const int count = std::clamp(recordCount, 1, MaxPairs);
    // An empty bank is treated as one record, so its slot must exist before it is blanked below.
    if (records.size() < count)
        records.resize(count);
    for (int i = currentIndex; i < count - 1; ++i)
        records[i] = records[i + 1];
    records[count - 1] = QuizPair{};
    recordCount = std::max(count - 1, 1);
    trimPastEnd();
    Q_EMIT pairsChanged();
    // Deleting the middle of three records leaves index 1 on the one that followed; deleting the
    // third steps back from 2 to 1.
    if (currentIndex >= recordCount) {
        --currentIndex;
        Q_EMIT currentChanged(currentIndex);
    }
    setModified(true);
}

void QuizDocument::joinNotes() const {
    if (!notesSplit)
        return;
    std::reverse(notesTailReversed.begin(), notesTailReversed.end());
    notesText = notesHead + notesTailReversed;
    notesHead.clear();
    notesTailReversed.clear();
    notesSplit = false;
}

QString QuizDocument::notes() const {
    joinNotes();
    return notesText;
}

qsizetype QuizDocument::notesSize() const {
    return notesSplit ? notesHead.size() + notesTailReversed.size() : notesText.size();
}

QChar QuizDocument::notesAt(qsizetype position) const {
    if (!notesSplit)
        return notesText.at(position);
    if (position < notesHead.size())
        return notesHead.at(position);
    // With "ab" before the split and "cd" held as "dc", position 3 gives index 2 - 1 - (3 - 2) =
    // 0, the "d".
    return notesTailReversed.at(notesTailReversed.size() - 1 - (position - notesHead.size()));
}

void QuizDocument::setNotes(const QString& text) {
    if (text == notes())
        return;
    notesText = text;
    Q_EMIT notesChanged();
    setModified(true);
}

void QuizDocument::editNotes(qsizetype at, qsizetype length, const QString& text) {
    at = std::clamp<qsizetype>(at, 0, notesSize());
    length = std::clamp<qsizetype>(length, 0, notesSize() - at);
    if (!notesSplit) {
        notesHead = notesText.left(at);
        notesTailReversed = notesText.mid(at);
        std::reverse(notesTailReversed.begin(), notesTailReversed.end());
        notesText.clear();
        notesSplit = true;
    }
    // The split follows the caret: only the characters between the last edit
    // and this one move.
    while (notesHead.size() > at) {
        notesTailReversed.append(notesHead.back());
        notesHead.chop(1);
    }
    while (notesHead.size() < at) {
        notesHead.append(notesTailReversed.back());
        notesTailReversed.chop(1);
    }
    // The characters just after the caret sit at the end of the reversed half, so chopping there
    // deletes them. Replacing two characters at 1 in "abcd" with "X" cuts "dcb" to "d" and makes
    // the head "aX".
    notesTailReversed.chop(length);
    notesHead.append(text);
    Q_EMIT notesChanged();
    setModified(true);
}

QString QuizDocument::titleFor(const QString& path) {
    if (path.isEmpty())
        return UntitledTitle;
    // Whichever separator the path uses.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // Without a separator cut is -1, and the whole path is the title.
    return path.mid(cut + 1);
}

void QuizDocument::setModified(bool modified) {
    if (modified == changed)
        return;
    changed = modified;
    Q_EMIT modifiedChanged(changed);
}

void QuizDocument::markSaved(const QString& path) {
    setPathAndTitle(path);
    setModified(false);
}

std::optional<QString> QuizDocument::saveRefusal() const {
    if (recordCount == 1)
        return OneRecordSaveMessage;
    if (!changed)
        return NoChangesMessage;
    return std::nullopt;
}

std::optional<QString> QuizDocument::saveAsRefusal(const QuizPair& shown) const {
    if (recordCount == 1)
        return OneRecordSaveMessage;
    // The boxes may hold text not stored yet, so they decide for the last record when it is on
    // screen. Two records with the second shown empty count as one and are refused.
    const bool lastBlank = currentIndex == recordCount - 1 ? shown.isBlank() : lastIsBlank();
    if (recordCount - (lastBlank ? 1 : 0) <= 1)
        return TooFewToSaveMessage;
    return std::nullopt;
}

void QuizDocument::setPathAndTitle(const QString& path) {
    const QString title = titleFor(path);
    if (path != filePath) {
        filePath = path;
        Q_EMIT pathChanged(filePath);
    }
    if (title != fileTitle) {
        fileTitle = title;
        Q_EMIT titleChanged(fileTitle);
    }
}

QuizPair& QuizDocument::recordAt(int index) {
    if (records.size() <= index)
        records.resize(index + 1);
    return records[index];
}

void QuizDocument::trimPastEnd() {
    // Stops at the bank's end, so its own trailing blank survives. Blanks before a filled record
    // past the end stay too, keeping that record at its index.
    while (records.size() > recordCount && records.constLast().isBlank())
        records.removeLast();
}

} // namespace vocarium
