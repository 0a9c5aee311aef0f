#pragma once

#include "progress/ProgressTypes.h"

#include <QList>
#include <QWidget>

namespace vocarium {

// Each sitting's first-pass score over time: a line through one point a
// sitting, on axes of dates and percentages, the latest sitting marked.
class ScoreChart : public QWidget {
    Q_OBJECT

public:
    explicit ScoreChart(QWidget* parent = nullptr);
    void setScores(const QList<SittingScore>& scores);
    QList<SittingScore> scores() const { return shown; }
    QSize sizeHint() const override { return {520, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<SittingScore> shown;
};

} // namespace vocarium
