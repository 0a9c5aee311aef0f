// What is kept between sittings: each judged answer recorded, the review of
// the pairs that are due, and the statistics window.

#include "ui/main/MainWindow.h"

#include "ui/auxiliary/StatisticsWindow.h"
#include "ui/main/QuizTextBox.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace vocarium {

// Called by answerStep after the session has judged the reply and may have moved on, so the pair
// is looked up by the record number saved in the question, not by the record on screen.
void MainWindow::recordAnswer(const QuizQuestion& asked, bool redoPass, bool right) {
    history.recordAnswer(doc.pair(asked.record), asked.direction, right, redoPass, doc.path());
}

// Unlike startQuizMode, this starts a pass without asking first. Coming from edit mode, the switch
// stores the boxes into the record before the due pairs are drawn.
void MainWindow::startReview() {
    if (currentMode != Mode::Review)
        switchToQuizMode(Mode::Review);

    // The due pairs are the source for this one start only. The shuffled source goes back at once,
    // whatever the result, or the next ordinary quiz would draw from the due pairs too.
    quiz.setPassSource(duePass);
    const QuizSession::Start started = quiz.start(QuizDirection::Forward);
    quiz.setPassSource(shuffled);
    // showStart says nothing for this result, so the message is given here, with the next due time
    // if there is one.
    if (started == QuizSession::Start::NothingToAsk) {
        const std::optional<QDateTime> next = history.nextDue(doc);
        outside.boxes.show(next ? tr("Nothing is due. The next pair is due %1.")
                                      .arg(LearningHistory::describeWhen(history.now(), *next))
                                : tr("Nothing is due."));
    } else {
        showStart(started, tr("Review [%1]"));
    }
    answerEdit->setFocus(Qt::OtherFocusReason);
}

// Pending edits are taken first so that the figures are refreshed from the current document. The
// window is reused while it exists; the QPointer turns null when it is destroyed, and the next
// call makes another.
void MainWindow::showStatistics() {
    takePendingEdits();
    if (!statistics)
        statistics = new StatisticsWindow(history, doc, outside.boxes, this);
    statistics->refresh();
    statistics->show();
    statistics->raise();
    statistics->activateWindow();
}

void MainWindow::showProgressProblem(const ProgressProblem& problem) {
    // The quiz goes on; one word about it a run is enough.
    if (progressProblemShown)
        return;
    // One flag serves every kind of problem: after a Timeout message, a later DiskFull stays
    // silent too.
    progressProblemShown = true;
    const QString folder = QDir::toNativeSeparators(QFileInfo(problem.databasePath).absolutePath());
    // Added only where a later answer may still be recorded; Damaged and TooNew leave it out.
    const QString retry = QStringLiteral("\r\n\r\n") +
                          tr("The quiz goes on, and Vocarium tries again with the next answer.");
    QString text;
    switch (problem.kind) {
    case ProgressProblem::Kind::Damaged:
        text = tr("The record of your answers was damaged, so Vocarium started a new "
                  "one. The damaged record was moved to:") +
               QStringLiteral("\r\n") + QDir::toNativeSeparators(problem.movedTo);
        break;
    case ProgressProblem::Kind::Timeout:
        text = tr("Your answers could not be recorded: another copy of Vocarium kept "
                  "the record busy for too long.") +
               retry;
        break;
    case ProgressProblem::Kind::DiskFull:
        text = tr("Your answers could not be recorded: the disk holding %1 is full.").arg(folder) +
               retry;
        break;
    case ProgressProblem::Kind::NoWriteRight:
        text = tr("Your answers could not be recorded: Vocarium may not write in %1.").arg(folder) +
               retry;
        break;
    case ProgressProblem::Kind::TooNew:
        text =
            tr("The record of your answers in %1 was written by a newer Vocarium. It is left as it "
               "is, and your answers are not recorded in this run.")
                .arg(folder);
        break;
    case ProgressProblem::Kind::Failed:
        // Both values go into one arg call, so a "%2" within the folder name is not taken for a
        // placeholder.
        text = tr("Your answers could not be recorded in %1 (%2).").arg(folder, problem.detail) +
               retry;
        break;
    }
    outside.boxes.show(text, MsgButtons::OK, MsgIcon::Information);
}

} // namespace vocarium
