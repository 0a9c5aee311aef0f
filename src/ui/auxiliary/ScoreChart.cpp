#include "ui/auxiliary/ScoreChart.h"

#include "core/Translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vocarium {

namespace {

// More ticks than this make the axis a ruler rather than a guide.
constexpr int MostTicks = 7;
// The line is drawn through the sittings themselves, or through the means of
// days, weeks, ..., as long as no stretch of this many pixels holds more
// than PointsAWindow points of it; with no more than DotsAWindow, each point
// gets a dot.
constexpr double Window = 24;
constexpr int PointsAWindow = 7;
constexpr int DotsAWindow = 3;

constexpr double DotRadius = 3.5;
constexpr double RingRadius = 6;

QDateTime localAt(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime();
}

double percent(const SittingScore& s) {
    return s.asked ? 100.0 * s.right / s.asked : 0.0;
}

// Where a time falls across width pixels from first to last; a single time
// stands in the middle.
double xOf(qint64 at, qint64 first, qint64 last, double width) {
    if (last <= first)
        return width / 2;
    return width * double(at - first) / double(last - first);
}

ChartTick tickAt(qint64 ms, const QString& label, double x) {
    ChartTick t;
    t.at = ms;
    t.label = label;
    t.x = x;
    return t;
}

// Lays the labels out under their ticks, or says they cannot be: one wider
// than the plot, two the same, or two closer than a gap.
bool laidOut(QList<ChartTick>& ticks, int plotWidth, const QFontMetrics& metrics) {
    const int gap = 2 * metrics.averageCharWidth();
    QSet<QString> seen;
    std::optional<int> previousRight;
    for (ChartTick& t : ticks) {
        if (seen.contains(t.label))
            return false;
        seen.insert(t.label);
        t.labelWidth = metrics.horizontalAdvance(t.label);
        if (t.labelWidth > plotWidth)
            return false;
        t.labelLeft =
            std::clamp(int(std::lround(t.x - t.labelWidth / 2.0)), 0, plotWidth - t.labelWidth);
        if (previousRight && t.labelLeft < *previousRight + gap)
            return false;
        previousRight = t.labelLeft + t.labelWidth;
    }
    return true;
}

// Round clock times of the one day from first to last.
QList<ChartTick> timeTicks(qint64 first, qint64 last, int plotWidth, const QFontMetrics& metrics,
                           const QLocale& locale) {
    const QString format = QStringLiteral("HH:mm");
    const QDateTime from = localAt(first);
    const QDate day = from.date();
    const int firstMinute = from.time().msecsSinceStartOfDay() / 60000;
    for (int step : {1, 2, 5, 10, 15, 30, 60, 120, 180, 240, 360, 720}) {
        QList<ChartTick> ticks;
        for (int minute = firstMinute / step * step; minute < 24 * 60; minute += step) {
            const QTime clock(minute / 60, minute % 60);
            const QDateTime at(day, clock);
            // A time the change to summer time skips.
            if (!at.isValid() || at.date() != day || at.time() != clock)
                continue;
            const qint64 ms = at.toMSecsSinceEpoch();
            if (ms > last || ticks.size() > MostTicks)
                break;
            if (ms >= first)
                ticks.append(
                    tickAt(ms, locale.toString(at, format), xOf(ms, first, last, plotWidth)));
        }
        if (ticks.isEmpty())
            break;
        if (ticks.size() <= MostTicks && laidOut(ticks, plotWidth, metrics))
            return ticks;
    }
    // No round time between them, or none whose labels fit: the first time,
    // and the last beside it when there is room.
    QList<ChartTick> ends{
        tickAt(first, locale.toString(from, format), xOf(first, first, last, plotWidth))};
    if (last > first) {
        QList<ChartTick> both = ends;
        both.append(tickAt(last, locale.toString(localAt(last), format), plotWidth));
        if (laidOut(both, plotWidth, metrics))
            return both;
    }
    if (laidOut(ends, plotWidth, metrics))
        return ends;
    return {};
}

enum class Unit { Days, Weeks, Months, Years };

// The first day on or after from that begins a stretch of step units, the
// stretches counted from a fixed day so that they do not move with from.
QDate firstOnOrAfter(QDate from, Unit unit, int step) {
    switch (unit) {
    case Unit::Days:
        return from.addDays((step - from.toJulianDay() % step) % step);
    case Unit::Weeks: {
        // Mondays; Julian day 0 was one.
        const qint64 monday = (from.toJulianDay() + 6) / 7 * 7;
        const qint64 week = monday / 7;
        return QDate::fromJulianDay(monday + 7 * ((step - week % step) % step));
    }
    case Unit::Months: {
        QDate d(from.year(), from.month(), 1);
        if (d < from)
            d = d.addMonths(1);
        while ((d.month() - 1) % step != 0)
            d = d.addMonths(1);
        return d;
    }
    case Unit::Years: {
        int year = from.year();
        if (QDate(year, 1, 1) < from)
            ++year;
        year += (step - year % step) % step;
        return QDate(year, 1, 1);
    }
    }
    return from;
}

QDate advanced(QDate d, Unit unit, int step) {
    switch (unit) {
    case Unit::Days:
        return d.addDays(step);
    case Unit::Weeks:
        return d.addDays(7 * step);
    case Unit::Months:
        return d.addMonths(step);
    case Unit::Years:
        return d.addYears(step);
    }
    return d;
}

} // namespace

QList<ChartTick> dateTicks(qint64 firstMs, qint64 lastMs, int plotWidth,
                           const QFontMetrics& metrics, const QLocale& locale) {
    if (plotWidth <= 0)
        return {};
    lastMs = std::max(firstMs, lastMs);
    const QDate from = localAt(firstMs).date();
    const QDate to = localAt(lastMs).date();
    if (from == to)
        return timeTicks(firstMs, lastMs, plotWidth, metrics, locale);

    const bool years = from.year() != to.year();
    const QString dayFormat = years ? QStringLiteral("d MMM yyyy") : QStringLiteral("d MMM");
    struct Spacing {
        Unit unit;
        int step;
    };
    static constexpr Spacing spacings[] = {
        {Unit::Days, 1},   {Unit::Days, 2},   {Unit::Days, 3},   {Unit::Weeks, 1},
        {Unit::Weeks, 2},  {Unit::Months, 1}, {Unit::Months, 2}, {Unit::Months, 3},
        {Unit::Months, 6}, {Unit::Years, 1},  {Unit::Years, 2},  {Unit::Years, 5},
        {Unit::Years, 10}, {Unit::Years, 20}, {Unit::Years, 50}, {Unit::Years, 100}};
    for (const Spacing& s : spacings) {
        const QString format = s.unit == Unit::Years    ? QStringLiteral("yyyy")
                               : s.unit == Unit::Months ? QStringLiteral("MMM yyyy")
                                                        : dayFormat;
        QList<ChartTick> ticks;
        for (QDate d = firstOnOrAfter(from, s.unit, s.step); d <= to && ticks.size() <= MostTicks;
             d = advanced(d, s.unit, s.step)) {
            // Local midnight, or the first moment of a day whose midnight
            // the clocks skip.
            const qint64 ms = d.startOfDay().toMSecsSinceEpoch();
            if (ms >= firstMs && ms <= lastMs)
                ticks.append(
                    tickAt(ms, locale.toString(d, format), xOf(ms, firstMs, lastMs, plotWidth)));
        }
        if (!ticks.isEmpty() && ticks.size() <= MostTicks && laidOut(ticks, plotWidth, metrics))
            return ticks;
    }
    // Too narrow for any of those: the one midnight nearest the middle.
    QDate middle = localAt(firstMs + (lastMs - firstMs) / 2).date();
    if (middle.startOfDay().toMSecsSinceEpoch() < firstMs)
        middle = middle.addDays(1);
    const qint64 ms = middle.startOfDay().toMSecsSinceEpoch();
    QList<ChartTick> one{
        tickAt(ms, locale.toString(middle, dayFormat), xOf(ms, firstMs, lastMs, plotWidth))};
    if (laidOut(one, plotWidth, metrics))
        return one;
    return {};
}

QString chartPercent(int percent) {
    //: A whole percentage on the chart's axis or beside its latest point.
    return QCoreApplication::translate("vocarium::ScoreChart", "%1%").arg(percent);
}

QList<ScorePoint> scoreSeries(const QList<SittingScore>& scores, int plotWidth) {
    if (scores.isEmpty())
        return {};
    const qint64 first = scores.first().startedAt;
    const qint64 last = scores.last().startedAt;
    const SittingScore& latest = scores.last();
    const ScorePoint latestPoint{latest.startedAt, percent(latest), 1};

    auto readable = [&](const QList<ScorePoint>& points) {
        qsizetype start = 0;
        for (qsizetype end = 0; end < points.size(); ++end) {
            const double x = xOf(points[end].at, first, last, plotWidth);
            while (x - xOf(points[start].at, first, last, plotWidth) >= Window)
                ++start;
            if (end - start + 1 > PointsAWindow)
                return false;
        }
        return true;
    };

    QList<ScorePoint> points;
    points.reserve(scores.size());
    for (const SittingScore& s : scores)
        points.append({s.startedAt, percent(s), 1});
    if (readable(points))
        return points;

    // Each sitting's local day stands for it in the means of its day, its
    // week (from Monday), its month, its quarter and its year.
    QList<QDate> days;
    days.reserve(scores.size());
    for (const SittingScore& s : scores)
        days.append(localAt(s.startedAt).date());
    using Period = qint64 (*)(QDate);
    static constexpr Period periods[] = {
        [](QDate d) { return d.toJulianDay(); },
        [](QDate d) { return d.toJulianDay() - (d.dayOfWeek() - 1); },
        [](QDate d) { return qint64(d.year()) * 12 + d.month() - 1; },
        [](QDate d) { return qint64(d.year()) * 4 + (d.month() - 1) / 3; },
        [](QDate d) { return qint64(d.year()); },
    };
    for (Period period : periods) {
        points.clear();
        qsizetype i = 0;
        while (i + 1 < scores.size()) {
            const qint64 key = period(days[i]);
            const qint64 base = scores[i].startedAt;
            qint64 offsets = 0;
            double sum = 0;
            int count = 0;
            for (; i + 1 < scores.size() && period(days[i]) == key; ++i, ++count) {
                offsets += scores[i].startedAt - base;
                sum += percent(scores[i]);
            }
            points.append({base + offsets / count, sum / count, count});
        }
        points.append(latestPoint);
        if (readable(points))
            break;
    }
    return points;
}

ScoreChart::ScoreChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtScores"));
    setMinimumSize(360, 200);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void ScoreChart::setScores(const QList<SittingScore>& scores) {
    shown = scores;
    update();
}

namespace {

// Whether the segment from a to b passes through r (Liang and Barsky's
// clipping, stopped at the first sign of a crossing).
bool crosses(const QPointF& a, const QPointF& b, const QRectF& r) {
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

double distance(const QPointF& p, const QRectF& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Where the latest score's text of the given size goes beside its mark at
// the end of line: clear of the mark and of every segment of the line, inside
// bounds, and as near the mark as that allows. Above the mark when the line
// climbs to it, below when it falls.
QRectF latestTextPlace(const QList<QPointF>& line, QSizeF size, const QRectF& bounds) {
    const QPointF at = line.last();
    const bool climbs = line.size() < 2 || line[line.size() - 2].y() >= at.y();
    const double w = size.width();
    const double h = size.height();
    // Leave the line's pen and its dots this much room.
    const double clearance = DotRadius + 1.5;

    auto clear = [&](const QRectF& r) {
        if (!bounds.contains(r) || distance(at, r) < RingRadius + 3)
            return false;
        const QRectF kept = r.adjusted(-clearance, -clearance, clearance, clearance);
        for (qsizetype i = 1; i < line.size(); ++i)
            if (crosses(line[i - 1], line[i], kept))
                return false;
        return true;
    };

    QList<QRectF> tried;
    for (double gap : {4.0, 8.0, 14.0, 22.0, 32.0, 46.0, 64.0}) {
        const double above = at.y() - RingRadius - gap - h;
        const double below = at.y() + RingRadius + gap;
        const double beside = at.y() - h / 2;
        const double tops[] = {climbs ? above : below, climbs ? below : above};
        // Centred over or under the mark, then moved towards where the line
        // comes from, then away from it.
        for (double top : tops)
            for (double left :
                 {at.x() - w / 2, at.x() - 0.75 * w, at.x() - w, at.x() - 0.25 * w, at.x()})
                tried.append(QRectF(left, top, w, h));
        tried.append(QRectF(at.x() + RingRadius + gap, beside, w, h));
        tried.append(QRectF(at.x() - RingRadius - gap - w, beside, w, h));
    }
    for (const QRectF& r : tried)
        if (clear(r))
            return r;
    // Nowhere clear of the line: at least inside the widget, over the mark.
    QRectF r = tried.first();
    r.moveLeft(std::clamp(r.left(), bounds.left(), std::max(bounds.left(), bounds.right() - w)));
    r.moveTop(std::clamp(r.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() - h)));
    return r;
}

} // namespace

ScoreChart::Layout ScoreChart::layout() const {
    Layout out;
    const QFontMetrics metrics(font());
    const int left = metrics.horizontalAdvance(chartPercent(100)) + 12;
    out.plot = rect().adjusted(left, 14, -24, -(2 * metrics.height() + 10));
    if (shown.isEmpty() || out.plot.width() < 20 || out.plot.height() < 20)
        return out;

    const qint64 first = shown.first().startedAt;
    const qint64 last = shown.last().startedAt;
    const QRect& plot = out.plot;
    const QLocale dates = interfaceLocale();
    out.ticks = dateTicks(first, last, plot.width(), metrics, dates);
    if (localAt(first).date() == localAt(last).date())
        //: A day under the chart, as QLocale::toString writes it.
        out.day = dates.toString(localAt(first).date(), tr("d MMMM yyyy"));

    const QList<ScorePoint> series = scoreSeries(shown, plot.width());
    out.line.reserve(series.size());
    for (const ScorePoint& p : series)
        out.line.append(QPointF(plot.left() + xOf(p.at, first, last, plot.width()),
                                plot.bottom() - plot.height() * p.percent / 100.0));
    qsizetype start = 0;
    out.dots = true;
    for (qsizetype end = 0; end < out.line.size() && out.dots; ++end) {
        while (out.line[end].x() - out.line[start].x() >= Window)
            ++start;
        out.dots = end - start + 1 <= DotsAWindow;
    }

    out.latestText = chartPercent(qRound(percent(shown.last())));
    const QSizeF textSize(metrics.horizontalAdvance(out.latestText), metrics.height());
    const QRectF bounds(plot.left() + 2, 1, width() - plot.left() - 3, plot.bottom() - 3);
    out.latestTextRect = latestTextPlace(out.line, textSize, bounds);
    return out;
}

void ScoreChart::paintEvent(QPaintEvent*) {
    dotCount = 0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const Layout l = layout();
    const QRect& plot = l.plot;
    if (plot.width() < 20 || plot.height() < 20)
        return;
    const int left = plot.left();

    // The percentages, every 25, with light lines across.
    painter.setFont(font());
    for (int p = 0; p <= 100; p += 25) {
        const int y = plot.bottom() - plot.height() * p / 100;
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, y - metrics.height() / 2, left - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, chartPercent(p));
    }
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    if (shown.isEmpty()) {
        painter.drawText(
            plot, Qt::AlignCenter | Qt::TextWordWrap,
            QCoreApplication::translate("vocarium::StatisticsWindow",
                                        "No sitting of this quiz has been recorded yet."));
        return;
    }

    for (const ChartTick& t : l.ticks) {
        const int x = plot.left() + int(std::lround(t.x));
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 4);
        painter.drawText(plot.left() + t.labelLeft, plot.bottom() + 6 + metrics.ascent(), t.label);
    }
    if (!l.day.isEmpty())
        painter.drawText(QRect(plot.left(), plot.bottom() + 6 + metrics.height(), plot.width(),
                               metrics.height()),
                         Qt::AlignHCenter, l.day);

    const QColor line(30, 90, 180);
    QPainterPath path;
    path.moveTo(l.line.first());
    for (qsizetype i = 1; i < l.line.size(); ++i)
        path.lineTo(l.line[i]);
    painter.setPen(QPen(line, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    if (l.dots) {
        painter.setBrush(line);
        for (qsizetype i = 0; i + 1 < l.line.size(); ++i) {
            painter.drawEllipse(l.line[i], DotRadius, DotRadius);
            ++dotCount;
        }
    }

    // The latest sitting: a ringed point with its score beside it.
    const QPointF at = l.line.last();
    const QColor mark(200, 60, 30);
    painter.setPen(QPen(mark, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, RingRadius, RingRadius);
    painter.setBrush(mark);
    painter.drawEllipse(at, 3, 3);
    painter.setPen(mark);
    painter.drawText(l.latestTextRect, Qt::AlignCenter, l.latestText);
}

} // namespace vocarium
