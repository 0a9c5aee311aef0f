#pragma once

#include "progress/ProgressTypes.h"

#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

class QFontMetrics;

namespace vocarium {

// A mark on the chart's time axis and the text under it.
struct ChartTick {
    // UTC, milliseconds since the epoch.
    qint64 at = 0;
    QString label;
    // Pixels from the plot's left edge: the tick itself, and the left end and
    // width of its label, centred on the tick unless that would take it past
    // either end of the plot.
    double x = 0;
    int labelLeft = 0;
    int labelWidth = 0;
};

// The ticks for times from firstMs to lastMs spread over plotWidth pixels,
// their labels as locale writes them and measured with metrics. With every
// time on one local day, the ticks are round clock times (HH:mm); otherwise
// they are local midnights a whole number of days, weeks, months or years
// apart, the finest of those that gives at most seven ticks whose labels fit
// the plot apart from each other. Labels carry the year when the times run
// across the end of one. Never two ticks with the same label.
QList<ChartTick> dateTicks(qint64 firstMs, qint64 lastMs, int plotWidth,
                           const QFontMetrics& metrics, const QLocale& locale);

// A whole percentage as the chart writes it on its axis and beside the latest
// sitting, in the interface's language: "67%", or "67 %" with a space that
// does not break in Spanish.
QString chartPercent(int percent);

// A point of the chart's line: a sitting, or the mean score of the sittings
// of one day, week or month.
struct ScorePoint {
    // UTC milliseconds: the sitting's start, or the mean start of the sittings
    // taken together.
    qint64 at = 0;
    double percent = 0;
    // How many sittings the point stands for.
    int sittings = 1;
};

// What the line is drawn through, for scores in the order they were sat,
// over plotWidth pixels: each sitting while they lie far enough apart to
// read, otherwise the means of the sittings of each day, week or month, the
// finest of those that does. The latest sitting is always a point of its own,
// the last, and in no mean.
QList<ScorePoint> scoreSeries(const QList<SittingScore>& scores, int plotWidth);

// Each sitting's first-pass score over time: a line through one point a
// sitting, or through the means of days, weeks or months when there are too
// many to tell apart, on axes of dates and percentages, the latest sitting
// marked and its score written beside it.
class ScoreChart : public QWidget {
    Q_OBJECT

public:
    explicit ScoreChart(QWidget* parent = nullptr);
    // The scores in the order they were sat.
    void setScores(const QList<SittingScore>& scores);
    QList<SittingScore> scores() const { return shown; }
    QSize sizeHint() const override { return {520, 260}; }

    // Where everything goes at the widget's present size and font, in widget
    // coordinates.
    struct Layout {
        QRect plot;
        // Their x from the plot's left edge.
        QList<ChartTick> ticks;
        // The day the sittings were all on, written under the time ticks;
        // empty when they were on more than one.
        QString day;
        // The points the line runs through, the latest sitting's last.
        QList<QPointF> line;
        // Whether the points but the last are drawn as dots: only when they
        // stand far enough apart not to run together.
        bool dots = false;
        QString latestText;
        QRectF latestTextRect;
    };
    Layout layout() const;

    // How many dots the last paint drew, the latest sitting's mark aside.
    int dotsPainted() const { return dotCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<SittingScore> shown;
    int dotCount = 0;
};

} // namespace vocarium
