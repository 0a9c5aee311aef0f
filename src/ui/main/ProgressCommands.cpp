// What is kept between sittings: the review of the pairs that are due, the
// statistics window, and what the window says when the history fails.

#include "ui/main/MainWindow.h"

#include "ui/auxiliary/StatisticsWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>

namespace vocarium {

// Starts a review in two halves: this one checks the bank and asks the history for the due pairs,
// and beginReview goes on when the reply is in. In between the window stays usable, so the user
// may edit, cancel or open a box, and the reply has to cope with that. The mode's tick is put back
// first because the command's own item may have taken it.
void MainWindow::startReview() {
    // The mode changes only once there is a review to take.
    setMode(currentMode);
    // A second request while one is waiting would set the busy cursor twice and outdate the ticket
    // of the first.
    if (reviewWaiting || face->rampPlaying())
        return;
    if (currentMode == Mode::Edit)
        takePendingEdits();
    if (doc.count() < 2) {
        outside.boxes.show(QuizSession::TooFewQuestionsMessage);
        return;
    }
    // The boxes go into the record before the pairs are handed over below, so the history is asked
    // about the text on screen.
    if (currentMode == Mode::Edit)
        storeBoxes();
    reviewWaiting = true;
    // The flag alone cannot tell an old reply from a new one. Start makes ticket 1, cancelling
    // makes 2, the next start makes 3: the late reply for 1 finds reviewWaiting true again, but
    // its ticket no longer matches.
    const quint64 ticket = ++reviewTicket;
    // Busy, yet the window takes input: over the boxes and the menus too.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // The ticket is compared inside the quiet step, not before it, so a review cancelled while the
    // step is queued is dropped too. The reading is captured by copy because the step may run
    // after the callback has returned.
    history.readDue(doc.pairs(), this, [this, ticket](const DueReading& reading) {
        whenQuiet([this, ticket, reading] {
            if (ticket == reviewTicket && reviewWaiting)
                beginReview(reading);
        });
    });
}

// Ends the waiting state, both for a review given up and, from beginReview, for one whose list has
// come. The early return keeps the override cursor balanced: Qt stacks these cursors, so one
// restore must answer one set.
void MainWindow::cancelReview() {
    if (!reviewWaiting)
        return;
    reviewWaiting = false;
    ++reviewTicket;
    QGuiApplication::restoreOverrideCursor();
}

// Takes the due list to a running review, or tells the user why there is none. The waiting state
// ends first: otherwise the boxes would show under the busy cursor, and the restart below would
// return at once from startReview.
void MainWindow::beginReview(const DueReading& reading) {
    cancelReview();
    if (!reading.readable) {
        outside.boxes.show(tr("Your learning history cannot be read now, so Vocarium cannot "
                              "tell which pairs are due. Try again later."));
        return;
    }
    // The bank was edited while its list was read: read it again.
    if (reading.bank != doc.pairs()) {
        // Going through startReview repeats its checks, so a bank cut down to one pair meanwhile
        // ends with the message about too few questions.
        startReview();
        return;
    }
    // One moment serves both the order and the search for the next due pair, so the two cannot
    // disagree about a pair that falls due in between.
    const qint64 now = history.now().toMSecsSinceEpoch();
    const QList<QuizQuestion> order =
        LearningHistory::reviewOrder(reading.questions, now, outside.random);
    // With nothing due the mode has not been touched yet, so the user stays in the edit mode or
    // quiz they were in.
    if (order.isEmpty()) {
        const std::optional<QDateTime> next = LearningHistory::nextDue(reading.questions, now);
        outside.boxes.show(next ? tr("Nothing is due. The next pair is due %1.")
                                      .arg(LearningHistory::describeWhen(history.now(), *next))
                                : tr("Nothing is due."));
        face->focusBox(QuizFace::Box::Answer);
        return;
    }
    if (currentMode != Mode::Review)
        switchToQuizMode(Mode::Review);
    ListedPass due(order);
    // The due list is a local object, so it serves for this one start and the shuffled source is
    // put back before the function ends.
    quiz.setPassSource(due);
    const QuizSession::Start started = quiz.start(QuizDirection::Forward);
    quiz.setPassSource(shuffled);
    showStart(started, tr("Review [%1]"));
    face->focusBox(QuizFace::Box::Answer);
}

// Opens the statistics window, or brings the existing one to the front. The pointer is a QPointer,
// which turns null when the window is destroyed, so the next call makes a new one. The window is
// the context of both connections, so they end with it.
void MainWindow::showStatistics() {
    takePendingEdits();
    if (!statistics) {
        statistics = new StatisticsWindow(history, doc, outside.boxes, this);
        connect(&quiz, &QuizSession::sittingEnded, statistics, &StatisticsWindow::refresh);
        // Another computer's answers, merged while the window is open.
        connect(&history, &LearningHistory::sharedAnswersMerged, statistics, [this] {
            if (statistics->isVisible())
                statistics->refresh();
        });
    }
    // Refreshing on every call makes up for merged answers that were passed over while the window
    // was hidden.
    statistics->refresh();
    statistics->show();
    statistics->raise();
    statistics->activateWindow();
}

// Keeps steps in the order they came. A step that arrives in a quiet moment still joins the queue
// if others wait there, and a queued call then empties it. While the window is busy nothing is
// posted from here: whoever ends the ramp or closes the last box has to see to runQuietSteps.
void MainWindow::whenQuiet(std::function<void()> step) {
    // Never over the ramp, whose hold would leave a box unanswerable, nor
    // over another box.
    const bool busy = face->rampPlaying() || trackedBoxes.anyOpen();
    if (busy || !quietSteps.isEmpty()) {
        quietSteps.append(std::move(step));
        if (!busy)
            QMetaObject::invokeMethod(this, &MainWindow::runQuietSteps, Qt::QueuedConnection);
        return;
    }
    step();
}

void MainWindow::runQuietSteps() {
    // The conditions are tested again before each step, since a step may itself open a box.
    // takeFirst removes the step before it runs, so a nested call cannot run it twice.
    while (!quietSteps.isEmpty() && !face->rampPlaying() && !trackedBoxes.anyOpen())
        quietSteps.takeFirst()();
}

// Uses two flags: held while the message waits for a quiet moment, shown once it has been told. Of
// two failures during one ramp, the second finds the held flag and is dropped.
void MainWindow::showProgressProblem(const ProgressProblem& problem) {
    // The quiz goes on; one word about it a run is enough.
    if (progressProblemShown || progressProblemHeld)
        return;
    progressProblemHeld = true;
    whenQuiet([this, problem] {
        progressProblemHeld = false;
        showProblemNow(problem);
    });
}

void MainWindow::showProblemNow(const ProgressProblem& problem) {
    if (progressProblemShown)
        return;
    // Set before the box opens, because the box runs an event loop in which the next failure can
    // arrive.
    progressProblemShown = true;
    const QString folder = QDir::toNativeSeparators(QFileInfo(problem.databasePath).absolutePath());
    // Added to the kinds after which recording is tried again; the damaged and too new records go
    // without it.
    const QString retry = QStringLiteral("\r\n\r\n") +
                          tr("The quiz goes on, and Vocarium tries again with the next answer.");
    QString text;
    // There is no default branch: a kind added without a case would open a box with an empty text.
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
    case ProgressProblem::Kind::NotAFile:
        text = tr("Your answers could not be recorded: %1 is a folder or another thing that is "
                  "not a file. Move it away, and Vocarium starts a new record there.")
                   .arg(QDir::toNativeSeparators(problem.databasePath)) +
               retry;
        break;
    case ProgressProblem::Kind::Failed:
        text = tr("Your answers could not be recorded in %1.").arg(folder) + retry +
               QStringLiteral("\r\n\r\n") + tr("What the database said: %1").arg(problem.detail);
        break;
    }
    outside.boxes.show(text, MsgButtons::OK, MsgIcon::Information);
}

void MainWindow::showSharingProblem(const SharingProblem& problem) {
    // The history tells each kind once a run; it waits for a quiet moment.
    whenQuiet([this, problem] {
        outside.boxes.show(sharingProblemText(problem), MsgButtons::OK, MsgIcon::Information);
    });
}

// Builds the text for one problem without touching the window. The promise to try later goes with
// a missing folder and with failed writes, not with lines or files that are left out.
QString MainWindow::sharingProblemText(const SharingProblem& problem) {
    const QString path = QDir::toNativeSeparators(problem.path);
    const QString later = QStringLiteral("\r\n\r\n") +
                          tr("Your answers are kept on this computer, and Vocarium tries the "
                             "shared folder again later.");
    switch (problem.kind) {
    case SharingProblem::Kind::FolderMissing:
        return tr("The folder you share the learning history through is not there: %1").arg(path) +
               later;
    case SharingProblem::Kind::NoWriteRight:
        return tr("Vocarium may not write in %1, so your answers are not shared for now.")
                   .arg(path) +
               later;
    case SharingProblem::Kind::DiskFull:
        return tr("The disk holding %1 is full, so your answers are not shared for now.")
                   .arg(path) +
               later;
    case SharingProblem::Kind::WriteFailed:
        return tr("Your answers could not be written to %1.").arg(path) + later +
               (problem.detail.isEmpty() ? QString()
                                         : QStringLiteral("\r\n\r\n") +
                                               tr("What the system said: %1").arg(problem.detail));
    // A count of 0 is worded like 1, so the text never speaks of 0 answers.
    case SharingProblem::Kind::LineTooLong:
        // English has no plural forms of its own here: a text for one, and one for more.
        return problem.count <= 1
                   ? tr("%n answer has a pair too long to share through the folder; it stays on "
                        "this computer.",
                        nullptr, 1)
                   : tr("%n answers have pairs too long to share through the folder; they stay on "
                        "this computer.",
                        nullptr, problem.count);
    case SharingProblem::Kind::LinesSkipped:
        // tr fills in %n first and arg then puts the path at %1, so a count of 3 starts with "3
        // lines".
        return (problem.count <= 1
                    ? tr("%n line of the shared learning history could not be read and was left "
                         "out: %1",
                         nullptr, 1)
                    : tr("%n lines of the shared learning history could not be read and were left "
                         "out: %1",
                         nullptr, problem.count))
            .arg(path);
    case SharingProblem::Kind::NewerFormat:
        return tr("%1 was written by a newer Vocarium and is left unread.").arg(path);
    case SharingProblem::Kind::NotAFile:
        return tr("%1 in the shared folder is not a file and is left unread.").arg(path);
    }
    return {};
}

} // namespace vocarium
