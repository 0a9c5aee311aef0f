#pragma once

#include "core/QuizDocument.h"
#include "core/QuizSession.h"

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QMouseEvent;

namespace vocarium {

class Pacing;
class PictureButton;
class QuizTextBox;
class NoteWatch;

// The face of the main window: the background, the big Q and A, the question
// and answer boxes, the "Next Question" button and the four labels under
// them. It shows what it is given and says what the user did; what a click or
// a box left means is the window's to decide.
class QuizFace : public QWidget {
    Q_OBJECT

public:
    enum class Box { Question, Answer };

    // The ramp's steps wait on pacing.
    explicit QuizFace(Pacing& pacing, QWidget* parent = nullptr);

    // A record in a direction (the reverse shows its answer as the question),
    // and its number, from 1.
    void showRecord(const QuizPair& pair, QuizDirection direction, int record);
    void showRecordNumber(int record);
    // A question of a pass: the prompt, and an empty box for the reply.
    void showPrompt(const QString& prompt);
    // The question's place in the pass and the pass's size, from 1, and the
    // number of the record asked.
    void showPosition(int position, int passSize, int record);
    // The score keeps its label's place and size: the text wraps, and a
    // smaller letter makes two lines fit.
    void showScore(const QString& text);
    // The place, the size and the score go blank, as when no pass is under way.
    void clearPass();

    // Edit mode: the question box takes typing, and of the four labels only
    // the record's number shows. A quiz: the question box only shows the
    // prompt, and all four labels show. The face starts with the quiz look.
    void showEditLook();
    void showQuizLook();
    // While set, the Edit menu's Ctrl shortcuts go to the menu, not the boxes.
    void setMenuShortcuts(bool menuFirst);

    // The boxes' text, with CR LF line breaks, as the user left it.
    QString typed(Box box) const;
    QuizPair typedPair() const;
    // Puts a text in a box as typing would: the caret and selection start afresh.
    void retype(Box box, const QString& text);
    void fillBoxes(const QuizPair& texts);
    // Whether the box holds this text, line breaks aside.
    bool holds(Box box, const QString& text) const;
    void focusBox(Box box);
    // The box that has the window's focus, if one has.
    std::optional<Box> focusedBox() const;
    // The selection, counted in the CR LF text.
    QString selectedText(Box box) const;
    // The whole text with its selection replaced: the caret and selection
    // start afresh.
    void replaceSelection(Box box, const QString& with);
    // Replaces the selection, or inserts at the caret.
    void insertText(Box box, const QString& text);

    // The big button in a ramp from yellow to blue under the cheer, about
    // half a second; the window takes no input meanwhile. Returns after it.
    void playColorRamp(const QString& cheer);
    bool rampPlaying() const { return rampRunning; }

    // Puts the caret in a box, counted in the characters the box shows.
    void setCaret(Box box, int position);

    // A note of one line in the gap under the answer box: rich text, cut
    // where it runs out of room, and the whole as plain text for a screen
    // reader. It takes no focus and no click, and goes at the next key, mouse
    // press or command anywhere in the program. The places of the face's
    // controls do not move for it.
    void showNote(const QString& html, const QString& plain);
    void hideNote();
    bool noteShown() const;

Q_SIGNALS:
    // The big button was pressed.
    void nextPressed();
    // The focus really moved on from a box.
    void boxLeft(QuizFace::Box box);
    // A click on a box.
    void boxClicked();
    // A click on the background itself or on the big Q or A.
    void backgroundClicked();
    // The ramp is over and the window takes input again.
    void rampEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QuizTextBox* boxFor(Box box) const;
    bool isOwnBackground(const QMouseEvent* event) const;

    Pacing& pacing;
    QuizTextBox* questionEdit = nullptr;
    QuizTextBox* answerEdit = nullptr;
    QLabel* questionLabel = nullptr;
    QLabel* answerLabel = nullptr;
    PictureButton* nextButton = nullptr;
    QPixmap buttonPicture;
    // Under the boxes: the question's place in the pass, the pass's size, the
    // record's number and the score.
    QLabel* positionLabel = nullptr;
    QLabel* passSizeLabel = nullptr;
    QLabel* recordLabel = nullptr;
    QLabel* scoreLabel = nullptr;
    bool rampRunning = false;
    QLabel* note = nullptr;
    // Watches the whole program for the input that ends the note.
    NoteWatch* noteWatch = nullptr;
};

} // namespace vocarium
