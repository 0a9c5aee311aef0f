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
// pairs missed most, and a way to forget the quiz's history.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    StatisticsWindow(LearningHistory& history, const QuizDocument& document, MessageBoxes& boxes,
                     QWidget* parent = nullptr);

    // Reads everything again for the document as it is now.
    void refresh();

    // The counts shown, for the tests and the benchmark.
    DueCounts dueCounts() const { return due; }
    QList<MissedPair> missed() const { return misses; }
    QList<SittingScore> scores() const;

private:
    void forgetHistory();

    LearningHistory& history;
    const QuizDocument& document;
    MessageBoxes& boxes;
    QLabel* titleLabel = nullptr;
    ScoreChart* chart = nullptr;
    QLabel* dueLabel = nullptr;
    QTreeWidget* missedList = nullptr;
    QPushButton* forgetButton = nullptr;
    DueCounts due;
    QList<MissedPair> misses;
};

} // namespace vocarium
