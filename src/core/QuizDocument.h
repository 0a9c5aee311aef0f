#pragma once

#include "core/TranslatedText.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace vocarium {

// One record of the bank: a question and its answer, with CR LF line breaks.
struct QuizPair {
    QString question;
    QString answer;

    // Both texts empty: the record edit mode keeps ready for the next pair.
    bool isBlank() const { return question.isEmpty() && answer.isEmpty(); }
    // Both texts there: only such a record lets edit mode move on.
    bool isComplete() const { return !question.isEmpty() && !answer.isEmpty(); }
    bool operator==(const QuizPair&) const = default;
};

// Whether two texts read the same once shown in a box: a file may break a line
// with a lone CR or LF, which a box hands back as CR LF. Otherwise exact.
bool sameText(const QString& a, const QString& b);

// What a bank is replaced with, whole: Open, Close, New and Import. Give the
// members by name (.notes = std::nullopt keeps the notes, .notes = QString()
// clears them): in a row of positional values the difference does not show.
struct BankContent {
    // An empty quiz is one blank record. A file may declare no records at all.
    QList<QuizPair> pairs{QuizPair{}};
    // Unset: the notes stay as they are, as for the blank quiz the window
    // starts with. New, Close and an Open that failed clear them with an
    // empty text.
    std::optional<QString> notes;
    // Empty: untitled.
    QString path;
    // An imported list is a change no file holds yet.
    bool modified = false;
};

// The quiz as a file holds it (the pairs, the notes, the path) with the record
// on screen and whether anything changed since it was opened or saved.
//
// The record on screen lives here rather than in a window or the session:
// edit mode stores into it, moves it and deletes it, the session sets it to
// the record it asks, a new bank puts it back on the first record, and all of
// these rules need it together with the pairs.
//
// Records are counted from 0. The record on screen may lie past the end of the
// bank: after a file that declares no records, or when a pass left over from
// before a Delete asks a record that is gone. A pair stored there stays out of
// the bank (out of the count, the file and the quiz) until the bank grows over
// it.
class QuizDocument : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxPairs = 200;
    static constexpr TranslatedText UntitledTitle{"QuizDocument",
                                                  QT_TRANSLATE_NOOP("QuizDocument", "NEW")};
    static constexpr TranslatedText QuizFullMessage{
        "QuizDocument",
        QT_TRANSLATE_NOOP("QuizDocument", "The quiz is full: a quiz holds at most 200 questions.")};
    static constexpr TranslatedText OneRecordSaveMessage{
        "QuizDocument",
        QT_TRANSLATE_NOOP("QuizDocument", "You should have more than 1 question when you SAVE")};
    static constexpr TranslatedText NoChangesMessage{
        "QuizDocument", QT_TRANSLATE_NOOP("QuizDocument", "No changes to save.")};
    static constexpr TranslatedText TooFewToSaveMessage{
        "QuizDocument",
        QT_TRANSLATE_NOOP("QuizDocument",
                          "Nothing was saved: a quiz file needs at least 2 questions.")};

    explicit QuizDocument(QObject* parent = nullptr);

    // --- The bank ---------------------------------------------------------
    // The records, the trailing blank one included.
    int count() const { return recordCount; }
    // A record; past the end, what was stored there (normally blank).
    QuizPair pair(int index) const;
    QList<QuizPair> pairs() const { return records.first(recordCount); }
    // The last record has two empty texts. Only the last one is so treated.
    bool lastIsBlank() const;
    // The records without the trailing blank one, as Properties counts them.
    int questionCount() const { return lastIsBlank() ? recordCount - 1 : recordCount; }
    // Drops the trailing blank record, if there is one, for good; the next
    // advance in edit mode makes it again. Returns whether it did.
    bool dropTrailingBlank();
    // Everything at once: the pairs, the notes if given, the path with its
    // title, the changed flag, and the first record on screen.
    void replaceBank(BankContent content);

    // --- The record on screen ---------------------------------------------
    int current() const { return currentIndex; }
    // Kept within the 200 records a quiz holds.
    void setCurrent(int index);
    QuizPair currentPair() const { return pair(currentIndex); }
    // Stores what the boxes hold into the record on screen. A pair that reads
    // differently from the stored one is a change.
    void storeCurrent(const QuizPair& pair);

    enum class Advance {
        Moved,  // stored, and the next record is on screen
        Stayed, // stored; an incomplete pair keeps its record on screen
        Full,   // stored; record 200 was complete and there is no record 201
    };
    // The big button in edit mode: store, and move on from a complete pair,
    // growing the bank by a blank record when that leaves the last one.
    Advance storeAndAdvance(const QuizPair& pair);

    void moveToFirst() { setCurrent(0); }
    // Returns false on the first record, where nothing moves.
    bool moveToPrevious();
    void moveToLast() { setCurrent(lastIndex()); }
    // Where Last and Add go.
    int lastIndex() const;
    // Deletes the stored record on screen; the ones after it move up and the
    // last one is emptied. The bank keeps at least one record; the screen shows
    // the record that followed, or the new last one. Always a change.
    void removeCurrent();

    // --- Notes, file and the changed flag ---------------------------------
    QString notes() const;
    // The length of the notes and one character of them, without joining
    // the text an edit in the middle has left in two.
    qsizetype notesSize() const;
    QChar notesAt(qsizetype position) const;
    // A text other than the notes held is a change.
    void setNotes(const QString& text);
    // Replaces length characters of the notes from at: one edit of a large
    // text without handing the whole text over. Always a change.
    void editNotes(qsizetype at, qsizetype length, const QString& text);

    QString path() const { return filePath; }
    // The file's name without its folder, or "NEW" while the quiz has no file.
    QString title() const { return fileTitle; }
    static QString titleFor(const QString& path);

    bool isModified() const { return changed; }
    void setModified(bool modified);
    // A write to path succeeded: the quiz belongs to that file from now on.
    void markSaved(const QString& path);

    // Why a Save writes nothing, or nothing when it may go ahead. Asked once
    // the boxes' edits are taken and before they are stored.
    std::optional<QString> saveRefusal() const;
    // Why Save As would write nothing, asked before the user picks a name:
    // the record on screen counts as the pair its boxes show, and the trailing
    // blank record stays out of the file.
    std::optional<QString> saveAsRefusal(const QuizPair& shown) const;

Q_SIGNALS:
    // Some record of the bank, or the number of records, changed.
    void pairsChanged();
    // The whole bank was replaced; the signals of what else changed follow.
    void bankReplaced();
    void currentChanged(int index);
    void notesChanged();
    void modifiedChanged(bool modified);
    void pathChanged(const QString& path);
    void titleChanged(const QString& title);

private:
    void setPathAndTitle(const QString& path);
    QuizPair& recordAt(int index);
    void trimPastEnd();

    // Records 0 to recordCount - 1 are the bank; any after them were stored
    // past its end.
    QList<QuizPair> records{QuizPair{}};
    int recordCount = 1;
    int currentIndex = 0;
    // The notes, whole; or, while they are being typed into, the text before
    // the caret and the text after it, the latter reversed, so that a key
    // pressed in the middle of large notes moves nothing behind it.
    mutable QString notesText;
    mutable QString notesHead;
    mutable QString notesTailReversed;
    mutable bool notesSplit = false;
    void joinNotes() const;
    QString filePath;
    QString fileTitle = UntitledTitle;
    bool changed = false;
};

} // namespace vocarium
