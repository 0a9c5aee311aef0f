// Quizzes and reverse quizzes: the start, the judging of each reply, the score,
// the colour ramp and the redo passes over missed questions.

#include "frmMain.h"

#include "PictureButton.h"
#include "QuizOrder.h"
#include "QuizTextBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>

#include <chrono>

namespace vocarium {

namespace {

using namespace std::chrono_literals;

// 86 steps of the ramp, about half a second in all.
constexpr auto RampStepPause = 6ms;

// The share of right answers among those given, in percent: up to 15
// significant digits, no exponent, no trailing zeros, the user's decimal sign.
QString scoreText(int right, int answered) {
    const double score = static_cast<double>(right) / static_cast<double>(answered) * 100.0;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // A score lies between 0 and 100, so the general form never needs an exponent.
    return locale.toString(score, 'g', 15);
}

// While the ramp plays, the window repaints but takes no input: a click or key
// then would otherwise answer the next question before it is on screen.
class InputHold : public QObject {
public:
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
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

const QString& frmMain::promptOf(int record) const {
    return s.ReverseMode ? s.Answers[record] : s.Questions[record];
}

const QString& frmMain::expectedReplyOf(int record) const {
    return s.ReverseMode ? s.Questions[record] : s.Answers[record];
}

void frmMain::mnuViewQuiz_Click() {
    startQuiz(false);
}

void frmMain::mnuViewReverseQuiz_Click() {
    startQuiz(true);
}

void frmMain::switchToQuizMode(bool reverse) {
    if (EditMode) {
        Text1_LostFocus();
        Text2_LostFocus();
        storeBoxes();
    }
    EditMode = false;
    s.ReverseMode = reverse;
    Text1->setReadOnly(true);
    mnuViewEdit->setChecked(false);
    (reverse ? mnuViewQuiz : mnuViewReverseQuiz)->setChecked(false);
    (reverse ? mnuViewReverseQuiz : mnuViewQuiz)->setChecked(true);
    setEditMenuEnabled(false);
    setQuizButtonsHidden();
    for (QLabel* info : Info)
        info->setVisible(true);
}

void frmMain::startQuiz(bool reverse) {
    QAction* item = reverse ? mnuViewReverseQuiz : mnuViewQuiz;
    if (!item->isChecked())
        switchToQuizMode(reverse);

    const MessageRequest ask{
        reverse ? QStringLiteral("Start New Reverse Quiz?") : QStringLiteral("Start New Quiz?"),
        MsgButtons::OKCancel, MsgIcon::None,
        reverse ? QStringLiteral("New Reverse Quiz") : QStringLiteral("New Quiz"), std::nullopt};
    if (outside.boxes.show(ask) == MsgResult::OK && ShuffleQuiz(s, outside.random, outside.boxes)) {
        s.CurrentIndex = s.QuizOrder[s.QuizPos];
        setWindowTitle(
            (reverse ? QStringLiteral("Reverse Quiz Time! [") : QStringLiteral("Quiz Time! [")) +
            s.FileTitle + QStringLiteral("]"));
        showInfo(0, s.QuizPos);
        showInfo(1, s.QuizSize);
        showInfo(2, s.CurrentIndex);
        showPrompt();
    }
    Text2->setFocus(Qt::OtherFocusReason);
}

void frmMain::showScore(const QString& text) {
    // The label keeps its place and size: the text wraps, and where two lines
    // do not fit its height, a smaller letter makes them fit.
    QLabel* label = Info[3];
    label->setText(text);
    const QRect room = label->contentsRect();
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = label->parentWidget()->font();
    for (qreal size = font.pointSizeF(); size > 5.0; size -= 0.5) {
        font.setPointSizeF(size);
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    label->setFont(font);
}

void frmMain::showPrompt() {
    Text1->setText(promptOf(s.CurrentIndex));
    Text2->setText(QString());
}

void frmMain::answerStep() {
    // With no pass under way there is no question to answer.
    if (s.QuizSize < 1) {
        Text2->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int record = std::clamp<int>(s.CurrentIndex, 1, MaxRecords);
    const QString& expected = expectedReplyOf(record);
    // Exact, but a line break counts the same however the file wrote it.
    if (!Text2->holds(expected)) {
        outside.boxes.show(QStringLiteral("The Correct Answer is:") + s.CrLf + expected,
                           MsgButtons::OK, MsgIcon::Information, QStringLiteral("Incorrect"));
        if (s.MissedCount < MaxRecords) {
            ++s.MissedCount;
            s.MissedList[s.MissedCount] = static_cast<std::int16_t>(record);
        }
    } else if (s.ColorRampOn) {
        playColorRamp();
    }

    if (s.QuizPos >= s.QuizSize) {
        endOfPass();
        return;
    }
    ++s.QuizPos;
    s.CurrentIndex = s.QuizOrder[s.QuizPos];
    showInfo(0, s.QuizPos);
    showInfo(1, s.QuizSize);
    showInfo(2, s.CurrentIndex);
    showScore(QString::number(s.MissedCount) + QStringLiteral(" wrong: ") +
              scoreText(s.QuizPos - s.MissedCount - 1, s.QuizPos - 1) + QStringLiteral("%"));
    showPrompt();
    Text2->setFocus(Qt::OtherFocusReason);
}

void frmMain::playColorRamp() {
    InputHold hold;
    rampRunning = true;
    Command1->setText(s.SpanishOn ? QStringLiteral("Correcto!") : QStringLiteral("Correct!"));

    // The picture waits in memory: the system clipboard belongs to the user.
    const QPixmap own = Command1->picture();
    Command1->setPicture(QPixmap());

    for (int c = 0; c <= 255; c += 3) {
        Command1->setBackColor(QColor(255 - c, 255 - c, c));
        outside.pacing.letEventsRun();
        outside.pacing.pause(RampStepPause);
    }

    Command1->setPicture(own);
    Command1->setText(QStringLiteral("Next Question"));
    rampRunning = false;
}

void frmMain::endOfPass() {
    if (s.MissedCount == 0) {
        outside.boxes.show(QStringLiteral("Congratulations..  End Quiz"));
        s.CurrentIndex = 1;
        mnuViewEdit_Click();
        Text2->setFocus(Qt::OtherFocusReason);
        return;
    }

    outside.boxes.show(QStringLiteral("Reviewing Missed Questions"));
    showScore(QString::number(s.MissedCount) + QStringLiteral(" wrong: "));
    if (s.QuizPos > 1)
        showScore(QString::number(s.MissedCount) + QStringLiteral(" wrong: ") +
                  scoreText(s.QuizPos - s.MissedCount, s.QuizPos) + QStringLiteral("%"));
    LoadMissedQuiz(s);
    s.CurrentIndex = s.QuizOrder[s.QuizPos];
    setWindowTitle(QStringLiteral("Redo Missed Questions!"));
    showInfo(0, s.QuizPos);
    showInfo(1, s.QuizSize);
    showInfo(2, s.CurrentIndex);
    showPrompt();
    Text2->setFocus(Qt::OtherFocusReason);
}

} // namespace vocarium
