/*
 * Lays out the quiz widget and passes text in and user actions out: the caller fills the boxes and
 * labels through methods, and clicks, the button and lost focus come back as signals. It works on
 * the texts it is given and keeps no record or score of its own. Two event filters on the whole
 * application do the timing: one swallows input while the colour ramp plays, the other hides the
 * note at the next input and lets that input through. The ramp blocks its caller, yet runs events
 * between its steps.
 */
#include "ui/main/QuizFace.h"

#include "core/Outside.h"
#include "core/Twips.h"
#include "ui/common/Background.h"
#include "ui/common/ObjectNames.h"
#include "ui/main/PictureButton.h"
#include "ui/main/QuizTextBox.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <array>
#include <chrono>

namespace vocarium {

namespace {

using namespace std::chrono_literals;

const QColor DarkRed(64, 0, 0);

// 86 steps of the ramp, about half a second in all.
constexpr auto RampStepPause = 6ms;

QFont boxFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

QFont letterFont(bool italic) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPointSizeF(72);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

QFont buttonFont() {
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPointSizeF(20.25);
    f.setBold(true);
    return f;
}

void showNumber(QLabel* label, int value) {
    label->setText(QString::number(value));
}

// While the ramp plays, the window repaints but takes no input: a click or key
// then would otherwise answer the next question before it is on screen.
class InputHold : public QObject {
public:
    // The hold lasts as long as the object lives. Installed on the application, the filter also
    // sees events meant for other windows and dialogs, so they take no input either.
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        // Closing is held as well, since the ramp runs events from inside a call on the face,
        // which must still exist when that call goes on.
        case QEvent::Close:
            // True ends the event here; it is dropped, not kept for later.
            return true;
        default:
            return false;
        }
    }
};

} // namespace

// Ends the note at the first key, press or shortcut the program gets, at
// once: whatever that input goes on to do, a new note among it, comes after.
class NoteWatch final : public QObject {
public:
    // The note is the parent, so the watch is destroyed along with it.
    explicit NoteWatch(QWidget* note) : QObject(note), note(note) {}
    ~NoteWatch() override { stop(); }

    void start() {
        if (!watching)
            qApp->installEventFilter(this);
        watching = true;
    }
    // May be called when nothing is watched, as hideNote and the destructor do.
    void stop() {
        // Qt lets a filter be removed while the events go through it.
        if (watching)
            qApp->removeEventFilter(this);
        watching = false;
    }

    // Releases are not in the list: a note shown while a press or click is handled outlives the
    // release that follows. Returning false lets the input go on to its target.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            note->hide();
            stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* note;
    bool watching = false;
};

// Builds the child widgets at fixed places and leaves the face in its quiz look, with the question
// box read-only. What the boxes and the button report is forwarded as signals of the face.
QuizFace::QuizFace(Pacing& rampPacing, QWidget* parent) : QWidget(parent), pacing(rampPacing) {
    setObjectName(QStringLiteral("client"));
    // The background picture covers all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The face filters its own events too, so eventFilter handles clicks on the background and on
    // the two letters in one place.
    installEventFilter(this);

    questionLabel = new QLabel(tr("Q"), this);
    questionLabel->setObjectName(objectName::questionLabel);
    questionLabel->setGeometry(twipsRect(600, 480, 1455, 1815));
    questionLabel->setFont(letterFont(true));
    answerLabel = new QLabel(tr("A"), this);
    answerLabel->setObjectName(objectName::answerLabel);
    answerLabel->setGeometry(twipsRect(600, 2520, 1455, 1815));
    answerLabel->setFont(letterFont(false));
    for (QLabel* l : {questionLabel, answerLabel}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
        // Lets the background picture show through behind the letters.
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->installEventFilter(this);
    }

    questionEdit = new QuizTextBox(this);
    questionEdit->setObjectName(objectName::questionEdit);
    questionEdit->setGeometry(twipsRect(2040, 600, 4095, 1575));
    answerEdit = new QuizTextBox(this);
    answerEdit->setObjectName(objectName::answerEdit);
    answerEdit->setGeometry(twipsRect(2040, 2400, 4095, 1575));
    for (QuizTextBox* box : {questionEdit, answerEdit}) {
        box->setFont(boxFont());
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, DarkRed);
        pal.setColor(QPalette::Text, Qt::white);
        box->setPalette(pal);
        box->setFrameShape(QFrame::Box);
        connect(box, &QuizTextBox::clicked, this, &QuizFace::boxClicked);
    }
    questionEdit->setReadOnly(true);
    // The signal names the box that was left, so one slot can serve both.
    connect(questionEdit, &QuizTextBox::lostFocus, this, [this] { Q_EMIT boxLeft(Box::Question); });
    connect(answerEdit, &QuizTextBox::lostFocus, this, [this] { Q_EMIT boxLeft(Box::Answer); });

    nextButton = new PictureButton(this);
    nextButton->setObjectName(objectName::nextButton);
    // At 15 twips a pixel this is 209 by 41, the least size that PictureButton::sizeHint gives.
    nextButton->setGeometry(twipsRect(2520, 4200, 3135, 615));
    nextButton->setText(tr("Next Question"));
    nextButton->setFont(buttonFont());
    nextButton->setBackColor(DarkRed);
    buttonPicture = QPixmap(QStringLiteral(":/command1.png"));
    nextButton->setPicture(buttonPicture);
    connect(nextButton, &PictureButton::clicked, this, &QuizFace::nextPressed);

    const std::array<QRect, 4> infoPlaces = {
        twipsRect(120, 5040, 735, 375), twipsRect(1080, 5040, 735, 375),
        twipsRect(2760, 5040, 735, 375), twipsRect(4080, 5040, 2055, 375)};
    const std::array<QLatin1String, 4> infoNames = {
        objectName::positionLabel, objectName::passSizeLabel, objectName::recordLabel,
        objectName::scoreLabel};
    positionLabel = new QLabel(this);
    passSizeLabel = new QLabel(this);
    recordLabel = new QLabel(this);
    scoreLabel = new QLabel(this);
    const std::array<QLabel*, 4> info = {positionLabel, passSizeLabel, recordLabel, scoreLabel};
    // The places, names and labels are matched by index, so the three arrays must keep the same
    // order.
    for (int i = 0; i < 4; ++i) {
        info[i]->setObjectName(infoNames[i]);
        info[i]->setGeometry(infoPlaces[i]);
        info[i]->setFrameShape(QFrame::Box);
        info[i]->setAlignment(Qt::AlignCenter);
        info[i]->setAutoFillBackground(true);
    }
    recordLabel->setText(QStringLiteral("1"));
    scoreLabel->setWordWrap(true);

    // Hidden until there is something to note.
    note = new QLabel(this);
    note->setObjectName(objectName::slipNote);
    // The text is read as markup, so a plain "<" in it has to be escaped by the caller.
    note->setTextFormat(Qt::RichText);
    note->setWordWrap(false);
    note->setFocusPolicy(Qt::NoFocus);
    // A click on the note goes to the widget beneath it.
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setAutoFillBackground(true);
    note->setFrameShape(QFrame::Box);
    note->setMargin(0);
    note->setIndent(3);
    QPalette colours = note->palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225));
    colours.setColor(QPalette::WindowText, Qt::black);
    note->setPalette(colours);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSizeF(7.5);
    note->setFont(small);
    note->hide();
    noteWatch = new NoteWatch(note);

    setTabOrder(questionEdit, answerEdit);
    setTabOrder(answerEdit, nextButton);
}

void QuizFace::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    paintBackground(p, event->region());
}

QuizTextBox* QuizFace::boxFor(Box box) const {
    return box == Box::Question ? questionEdit : answerEdit;
}

// Puts the pair into the boxes by direction: for the pair "dog" and "Hund", Reverse shows "Hund"
// in the question box and "dog" in the answer box.
void QuizFace::showRecord(const QuizPair& pair, QuizDirection direction, int record) {
    const bool reverse = direction == QuizDirection::Reverse;
    questionEdit->setText(reverse ? pair.answer : pair.question);
    answerEdit->setText(reverse ? pair.question : pair.answer);
    showNumber(recordLabel, record);
}

void QuizFace::showRecordNumber(int record) {
    showNumber(recordLabel, record);
}

// Empties the answer box along with the new prompt, so the last reply does not stay under the next
// question.
void QuizFace::showPrompt(const QString& prompt) {
    questionEdit->setText(prompt);
    answerEdit->setText(QString());
}

void QuizFace::showPosition(int position, int passSize, int record) {
    showNumber(positionLabel, position);
    showNumber(passSizeLabel, passSize);
    showNumber(recordLabel, record);
}

// Shrinks the font in half points until the wrapped text fits the label. It starts from the
// parent's font, not the label's own, so a long text does not leave the next short one small.
void QuizFace::showScore(const QString& text) {
    QLabel* label = scoreLabel;
    label->setText(text);
    const QRect room = label->contentsRect();
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = label->parentWidget()->font();
    // From 9 points it tries 9, 8.5 and so on down to 5.5, which stays even if the text still does
    // not fit. A font without a point size reports -1, skips the loop and is used as it is.
    for (qreal size = font.pointSizeF(); size > 5.0; size -= 0.5) {
        font.setPointSizeF(size);
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    label->setFont(font);
}

// The record number stays, since it is shown in edit mode too.
void QuizFace::clearPass() {
    positionLabel->clear();
    passSizeLabel->clear();
    scoreLabel->clear();
}

void QuizFace::showEditLook() {
    questionEdit->setReadOnly(false);
    // Hides the four fields together and then brings back the record number, the one that has a
    // meaning outside a pass.
    for (QLabel* info : {positionLabel, passSizeLabel, recordLabel, scoreLabel})
        info->setVisible(false);
    recordLabel->setVisible(true);
}

void QuizFace::showQuizLook() {
    questionEdit->setReadOnly(true);
    for (QLabel* info : {positionLabel, passSizeLabel, recordLabel, scoreLabel})
        info->setVisible(true);
}

void QuizFace::setMenuShortcuts(bool menuFirst) {
    questionEdit->setMenuShortcutsFirst(menuFirst);
    answerEdit->setMenuShortcutsFirst(menuFirst);
}

QString QuizFace::typed(Box box) const {
    return boxFor(box)->text();
}

// Returns the texts by box, not by direction: after a reverse showRecord the pair comes back with
// its halves swapped.
QuizPair QuizFace::typedPair() const {
    return {questionEdit->text(), answerEdit->text()};
}

void QuizFace::retype(Box box, const QString& text) {
    boxFor(box)->setText(text);
}

void QuizFace::fillBoxes(const QuizPair& texts) {
    questionEdit->setText(texts.question);
    answerEdit->setText(texts.answer);
}

bool QuizFace::holds(Box box, const QString& text) const {
    return boxFor(box)->holds(text);
}

void QuizFace::focusBox(Box box) {
    boxFor(box)->setFocus(Qt::OtherFocusReason);
}

// Asks the window for its focus widget, which it remembers while a menu or another window has the
// keyboard, so a menu command still finds the box the user was in. Empty when something else, such
// as the button, holds the focus.
std::optional<QuizFace::Box> QuizFace::focusedBox() const {
    const QWidget* focused = window()->focusWidget();
    if (focused == questionEdit)
        return Box::Question;
    if (focused == answerEdit)
        return Box::Answer;
    return std::nullopt;
}

QString QuizFace::selectedText(Box box) const {
    return boxFor(box)->selectedText();
}

// Rebuilds the text around the selection: in "abcdef" with start 2 and length 3, replacing by "X"
// joins "ab", "X" and the last 6 - 2 - 3 = 1 letter to "abXf". With length 0 it inserts at the
// start position.
void QuizFace::replaceSelection(Box which, const QString& with) {
    QuizTextBox* box = boxFor(which);
    const QString text = box->text();
    const int start = box->selectionStart();
    const int length = box->selectionLength();
    box->setText(text.left(start) + with + text.right(text.size() - start - length));
}

void QuizFace::insertText(Box box, const QString& text) {
    boxFor(box)->insert(text);
}

// Plays the cheer on the button and returns when it is over. The hold is the first local and so
// goes last: a slot connected directly to rampEnded still runs with input blocked, and a box
// opened there could not be answered.
void QuizFace::playColorRamp(const QString& cheer) {
    InputHold hold;
    rampRunning = true;
    nextButton->setText(cheer);

    // The picture waits in memory: the system clipboard belongs to the user.
    const QPixmap own = nextButton->picture();
    // The picture would cover the back colour, which is what the ramp changes.
    nextButton->setPicture(QPixmap());

    // Runs from yellow (255, 255, 0) to blue (0, 0, 255) in 255 / 3 + 1 = 86 steps; 86 pauses of 6
    // ms make 516 ms.
    for (int c = 0; c <= 255; c += 3) {
        nextButton->setBackColor(QColor(255 - c, 255 - c, c));
        // setBackColor merely asks for a repaint, so without this the button would not change
        // before the end. Other events run here too, which is why messages have to wait for the
        // ramp.
        pacing.letEventsRun();
        pacing.pause(RampStepPause);
    }

    nextButton->setPicture(own);
    nextButton->setText(tr("Next Question"));
    // Cleared before the signal, so its slots find the ramp over.
    rampRunning = false;
    Q_EMIT rampEnded();
}

// Takes an event delivered to the face itself, since its position is read in the face's
// coordinates.
bool QuizFace::isOwnBackground(const QMouseEvent* event) const {
    // A label or the toolbar that takes no click hands it on to the face
    // beneath; only a click on the background itself is the face's.
    return childAt(event->position().toPoint()) == nullptr;
}

// A press on a letter is reported from the label. When the label hands the press on, the face sees
// it a second time, but isOwnBackground finds the label at that point and no second signal
// follows.
bool QuizFace::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == questionLabel || watched == answerLabel ||
            (watched == this && isOwnBackground(static_cast<QMouseEvent*>(event))))
            Q_EMIT backgroundClicked();
    }
    return QWidget::eventFilter(watched, event);
}

void QuizFace::setCaret(Box box, int position) {
    QuizTextBox* edit = boxFor(box);
    QTextCursor cursor = edit->textCursor();
    // The document counts its closing paragraph mark as a character: "abc" has 4, so 3, behind the
    // "c", is the last position. An empty box gives 0, and so does a negative position.
    cursor.setPosition(std::clamp(position, 0, int(edit->document()->characterCount()) - 1));
    edit->setTextCursor(cursor);
}

// Shows the markup on screen and gives the plain text to screen readers. A note already showing is
// replaced, and the watch simply goes on.
void QuizFace::showNote(const QString& html, const QString& plain) {
    note->setText(html);
    note->setAccessibleName(tr("Note"));
    note->setAccessibleDescription(plain);
    // One line, in the gap between the answer box and the button as far as
    // it goes; what does not fit is cut, and a screen reader reads it all.
    const QRect box = answerEdit->geometry();
    const int height = note->fontMetrics().height() + 2 * (note->margin() + note->frameWidth());
    // QRect::bottom() is the last row inside the box, so the note starts one below it: a box of
    // 105 rows from 160 ends at 264, and the note begins at 265.
    note->setGeometry(box.left(), box.bottom() + 1, box.width(), height);
    // Keeps the note above the button where its height goes beyond the gap.
    note->raise();
    note->show();
    noteWatch->start();
}

void QuizFace::hideNote() {
    noteWatch->stop();
    note->hide();
}

// False also while the window itself is hidden, even if the note was not taken away.
bool QuizFace::noteShown() const {
    return note != nullptr && note->isVisible();
}

} // namespace vocarium
