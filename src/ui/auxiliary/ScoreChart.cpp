#include "ui/auxiliary/ScoreChart.h"

#include "core/Translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vocarium {

namespace {

QDateTime localAt(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime();
}

double percent(const SittingScore& s) {
    return s.asked ? 100.0 * s.right / s.asked : 0.0;
}

} // namespace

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

void ScoreChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int left = metrics.horizontalAdvance(QStringLiteral("100%")) + 12;
    const QRect plot = rect().adjusted(left, 14, -24, -(2 * metrics.height() + 10));
    if (plot.width() < 20 || plot.height() < 20)
        return;

    // The percentages, every 25, with light lines across.
    painter.setFont(font());
    for (int p = 0; p <= 100; p += 25) {
        const int y = plot.bottom() - plot.height() * p / 100;
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, y - metrics.height() / 2, left - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(p) + u'%');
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

    const qint64 first = shown.first().startedAt;
    const qint64 last = shown.last().startedAt;
    const qint64 span = last - first;
    auto xAt = [&](qint64 ms) {
        if (span <= 0)
            return plot.left() + plot.width() / 2.0;
        return plot.left() + plot.width() * double(ms - first) / double(span);
    };
    auto yAt = [&](const SittingScore& s) {
        return plot.bottom() - plot.height() * percent(s) / 100.0;
    };

    // The dates: midnights a whole number of days apart, at most six; with
    // every sitting on one day, times tell the sittings apart.
    const bool oneDay = localAt(first).date() == localAt(last).date();
    const QLocale dates = interfaceLocale();
    QList<qint64> ticks;
    if (oneDay) {
        ticks = span <= 0 ? QList<qint64>{first} : QList<qint64>{first, first + span / 2, last};
    } else {
        const QDate from = localAt(first).date().addDays(1);
        const qint64 days = from.daysTo(localAt(last).date()) + 1;
        const qint64 step = std::max<qint64>(1, (days + 5) / 6);
        for (QDate d = from; d <= localAt(last).date(); d = d.addDays(step))
            ticks.append(QDateTime(d, QTime(0, 0)).toMSecsSinceEpoch());
    }
    const QString format = oneDay ? QStringLiteral("HH:mm") : QStringLiteral("d MMM");
    for (qint64 ms : ticks) {
        const int x = int(xAt(ms));
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 4);
        const QString text = dates.toString(localAt(ms), format);
        const int w = metrics.horizontalAdvance(text);
        const int textLeft = std::clamp(x - w / 2, 0, width() - w);
        painter.drawText(textLeft, plot.bottom() + 6 + metrics.ascent(), text);
    }
    if (oneDay) {
        //: A day under the chart, as QLocale::toString writes it.
        const QString day = dates.toString(localAt(first).date(), tr("d MMMM yyyy"));
        painter.drawText(QRect(plot.left(), plot.bottom() + 6 + metrics.height(), plot.width(),
                               metrics.height()),
                         Qt::AlignHCenter, day);
    }

    const QColor line(30, 90, 180);
    QPainterPath path;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QPointF at(xAt(shown[i].startedAt), yAt(shown[i]));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    painter.setPen(QPen(line, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setBrush(line);
    for (qsizetype i = 0; i + 1 < shown.size(); ++i)
        painter.drawEllipse(QPointF(xAt(shown[i].startedAt), yAt(shown[i])), 3.5, 3.5);

    // The latest sitting: a ringed point with its score beside it.
    const SittingScore& latest = shown.last();
    const QPointF at(xAt(latest.startedAt), yAt(latest));
    painter.setPen(QPen(QColor(200, 60, 30), 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 6, 6);
    painter.setBrush(QColor(200, 60, 30));
    painter.drawEllipse(at, 3, 3);
    const QString label = QString::number(qRound(percent(latest))) + u'%';
    const int w = metrics.horizontalAdvance(label);
    const qreal lx = std::min(at.x() + 9, qreal(width() - w - 2));
    const qreal ly =
        at.y() < plot.top() + metrics.height() ? at.y() + metrics.height() + 4 : at.y() - 8;
    painter.setPen(QColor(200, 60, 30));
    painter.drawText(QPointF(lx > at.x() ? lx : at.x() - w - 9, ly), label);
}

} // namespace vocarium
