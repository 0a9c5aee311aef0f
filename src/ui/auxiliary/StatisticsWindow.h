#pragma once

#include "core/Outside.h"
#include "core/QuizDocument.h"
#include "progress/LearningHistory.h"
#include "progress/ProgressTypes.h"
#include "ui/auxiliary/ScoreChart.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vocarium {

// How the learner is doing with the open quiz: the chart, what falls due, the
// pairs missed most, and a way to forget the quiz's history. It follows the
// document: a new bank, a new path or title, and the end of a sitting read it
// again. The window opens at once and fills in when its reading comes.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    StatisticsWindow(LearningHistory& history, const QuizDocument& document, MessageBoxes& boxes,
                     QWidget* parent = nullptr);

    // Reads everything again for the document as it is now.
    void refresh();

    // Whether the reading last asked for has come and is shown.
    bool isFilled() const { return filledIn; }
    // The file whose history is shown; empty for an untitled quiz.
    QString shownPath() const { return shown.path; }
    // The counts shown, for the tests and the benchmark.
    DueCounts dueCounts() const { return due; }
    QList<MissedPair> missed() const { return shown.missed; }
    QList<SittingScore> scores() const;

    // The misses column's text: the count, and of how many of those misses
    // the kind of slip most of them had, accents first among equals; the
    // count alone when none slipped in a way the list names.
    static QString missesText(const MissedPair& missed);

Q_SIGNALS:
    // A reading has come and is shown.
    void filled();

private:
    void display(const StatisticsReading& reading);
    void forgetHistory();

    LearningHistory& history;
    const QuizDocument& document;
    MessageBoxes& boxes;
    QLabel* titleLabel = nullptr;
    ScoreChart* chart = nullptr;
    QLabel* dueLabel = nullptr;
    QLabel* workLabel = nullptr;
    QTreeWidget* missedList = nullptr;
    QPushButton* forgetButton = nullptr;
    StatisticsReading shown;
    QString shownTitle;
    DueCounts due;
    bool filledIn = false;
    bool forgetting = false;
    // Tells a reading that comes late from the one last asked for.
    quint64 ticket = 0;
    bool refreshQueued = false;
};

} // namespace vocarium
