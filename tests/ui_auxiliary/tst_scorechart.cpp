// The statistics window's chart of sitting scores: the ticks of its time axis
// over spans from minutes to decades, the line it draws through many
// sittings, and where the latest score is written. Runs under Madrid's time,
// so that the changes to and from summer time fall inside the spans tested.

#include "ui/auxiliary/ScoreChart.h"

#include "core/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <ctime>

using namespace vocarium;

namespace {

QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

QDateTime localAt(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime();
}

SittingScore sitting(qint64 id, const QDateTime& at, int right, int asked = 10) {
    return {.sitting = id, .startedAt = at.toMSecsSinceEpoch(), .asked = asked, .right = right};
}

// The sittings a chart is shown with.
enum class History {
    Three,
    // Five thousand over three years, scores rising slowly through noise.
    Years,
    // Twelve sittings every day for a month, then one more.
    Month,
    SingleSitting,
    // Steeply up to a full score, the top of the plot.
    ClimbToFull,
    // Steeply down to nothing, the bottom of the plot.
    FallToNothing,
    // One day, a sitting every half hour.
    Day,
    // Every other day over the new year.
    NewYear,
    // A run of sittings with the last two a peak and a fall just before the
    // end, so that the line comes back up under where the score would go.
    PeakThenFall,
};

QList<SittingScore> history(History kind) {
    QList<SittingScore> out;
    const QDateTime start = local(2025, 3, 3, 9);
    switch (kind) {
    case History::Three:
        out = {sitting(1, start, 5), sitting(2, start.addDays(2), 7),
               sitting(3, start.addDays(5), 9)};
        break;
    case History::Years: {
        QRandomGenerator random(20250303);
        const QDateTime from = local(2022, 3, 10, 8);
        const qint64 span = from.msecsTo(local(2025, 3, 5, 20));
        for (int i = 0; i < 5000; ++i) {
            const int right = std::clamp(
                int(std::lround(20 * (0.5 + 0.35 * i / 5000.0)) + random.bounded(-5, 6)), 0, 20);
            out.append(sitting(i + 1, from.addMSecs(span * i / 4999), right, 20));
        }
        break;
    }
    case History::Month:
        for (int day = 0; day < 30; ++day)
            for (int hour = 8; hour < 20; ++hour)
                out.append(
                    sitting(out.size() + 1, local(2025, 3, 1 + day, hour), hour % 2 ? 8 : 4));
        out.append(sitting(out.size() + 1, local(2025, 3, 31, 10), 2));
        break;
    case History::SingleSitting:
        out = {sitting(1, start, 6)};
        break;
    case History::ClimbToFull:
        for (int i = 0; i < 8; ++i)
            out.append(sitting(i + 1, start.addDays(i), i == 7 ? 10 : 2));
        break;
    case History::FallToNothing:
        for (int i = 0; i < 8; ++i)
            out.append(sitting(i + 1, start.addDays(i), i == 7 ? 0 : 9));
        break;
    case History::Day:
        for (int i = 0; i < 28; ++i)
            out.append(sitting(i + 1, start.addSecs(1800 * i), 4 + i * 7 % 6));
        break;
    case History::NewYear:
        for (int i = 0; i < 21; ++i)
            out.append(sitting(i + 1, local(2024, 12, 10, 18).addDays(2 * i), 4 + i * 7 % 6));
        break;
    case History::PeakThenFall:
        for (int i = 0; i < 10; ++i)
            out.append(sitting(i + 1, start.addDays(i), 5));
        out.append(sitting(11, start.addDays(10).addSecs(600), 10));
        out.append(sitting(12, start.addDays(10).addSecs(1200), 7));
        break;
    }
    return out;
}

double percent(const SittingScore& s) {
    return 100.0 * s.right / s.asked;
}

// The chart's own colours: the line's blue and the latest sitting's red,
// antialiased edges included.
bool lineColoured(QRgb c) {
    return qBlue(c) - qRed(c) > 40 && qBlue(c) - qGreen(c) > 20;
}
bool markColoured(QRgb c) {
    return qRed(c) - qBlue(c) > 50 && qRed(c) - qGreen(c) > 40;
}

// Whether the segment from a to b comes within pad of r, sampled finely
// enough for whole pixels.
bool nearSegment(QPointF a, QPointF b, const QRectF& r, double pad) {
    const QRectF grown = r.adjusted(-pad, -pad, pad, pad);
    const int steps = std::max(1, int(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) * 4)));
    for (int i = 0; i <= steps; ++i)
        if (grown.contains(a + (b - a) * (double(i) / steps)))
            return true;
    return false;
}

} // namespace

class TestScoreChart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ticks_data();
    void ticks();
    void series_data();
    void series();
    void dayMeans();
    void painted_data();
    void painted();
    void percentages_data();
    void percentages();
};

void TestScoreChart::initTestCase() {
    // Without the zone's rules the summer-time rows below would test nothing.
    QCOMPARE(local(2025, 1, 15, 12).offsetFromUtc(), 3600);
    QCOMPARE(local(2025, 7, 15, 12).offsetFromUtc(), 7200);
}

void TestScoreChart::ticks_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("last");
    // Whether every tick is a local midnight, and whether its label names
    // its year.
    QTest::addColumn<bool>("midnights");
    QTest::addColumn<bool>("years");
    // The labels at the chart's own size, where they are certain.
    QTest::addColumn<QStringList>("labels");

    const QString en = QStringLiteral("en");
    const QString es = QStringLiteral("es");
    QTest::newRow("minutes") << en << local(2025, 3, 17, 9, 3) << local(2025, 3, 17, 9, 21) << false
                             << false << QStringList{"09:05", "09:10", "09:15", "09:20"};
    QTest::newRow("one sitting") << en << local(2025, 3, 17, 9, 3, 27)
                                 << local(2025, 3, 17, 9, 3, 27) << false << false
                                 << QStringList{"09:03"};
    QTest::newRow("seconds") << en << local(2025, 3, 17, 9, 3, 10) << local(2025, 3, 17, 9, 3, 50)
                             << false << false << QStringList{"09:03"};
    QTest::newRow("one day") << en << local(2025, 3, 17, 8, 10) << local(2025, 3, 17, 21, 40)
                             << false << false
                             << QStringList{"10:00", "12:00", "14:00", "16:00", "18:00", "20:00"};
    // 02:00 to 03:00 does not happen.
    QTest::newRow("the night clocks go forward")
        << en << local(2025, 3, 30, 0, 30) << local(2025, 3, 30, 5, 30) << false << false
        << QStringList{"01:00", "03:00", "04:00", "05:00"};
    QTest::newRow("a week") << en << local(2025, 3, 17, 10) << local(2025, 3, 23, 18) << true
                            << false << QStringList{"18 Mar", "19 Mar", "20 Mar",
                                                    "21 Mar", "22 Mar", "23 Mar"};
    QTest::newRow("a week into summer time")
        << en << local(2025, 3, 27, 10) << local(2025, 4, 3, 10) << true << false
        << QStringList{"28 Mar", "29 Mar", "30 Mar", "31 Mar", "1 Apr", "2 Apr", "3 Apr"};
    QTest::newRow("a week out of summer time")
        << en << local(2025, 10, 23, 10) << local(2025, 10, 30, 10) << true << false
        << QStringList{"24 Oct", "25 Oct", "26 Oct", "27 Oct", "28 Oct", "29 Oct", "30 Oct"};
    QTest::newRow("overnight") << en << local(2025, 3, 17, 22) << local(2025, 3, 18, 6) << true
                               << false << QStringList{"18 Mar"};
    QTest::newRow("two months") << en << local(2025, 2, 3, 10) << local(2025, 4, 1, 18) << true
                                << false << QStringList();
    QTest::newRow("two summers") << en << local(2024, 3, 20, 10) << local(2025, 11, 2, 18) << true
                                 << true << QStringList();
    QTest::newRow("over new year")
        << en << local(2024, 12, 10, 10) << local(2025, 1, 20, 18) << true << true << QStringList();
    QTest::newRow("new year's eve to day") << en << local(2024, 12, 31, 20) << local(2025, 1, 1, 11)
                                           << true << true << QStringList{"1 Jan 2025"};
    QTest::newRow("three years") << en << local(2022, 3, 10, 8) << local(2025, 3, 5, 20) << true
                                 << true << QStringList();
    QTest::newRow("decades") << en << local(1988, 6, 1, 8) << local(2025, 3, 5, 20) << true << true
                             << QStringList();
    QTest::newRow("Spanish, over new year")
        << es << local(2024, 12, 10, 10) << local(2025, 1, 20, 18) << true << true << QStringList();
    QTest::newRow("Spanish, three years")
        << es << local(2022, 3, 10, 8) << local(2025, 3, 5, 20) << true << true << QStringList();
    QTest::newRow("Spanish, a week out of summer time")
        << es << local(2025, 10, 23, 10) << local(2025, 10, 30, 10) << true << false
        << QStringList{"24 oct", "25 oct", "26 oct", "27 oct", "28 oct", "29 oct", "30 oct"};
}

void TestScoreChart::ticks() {
    QFETCH(QString, locale);
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, last);
    QFETCH(bool, midnights);
    QFETCH(bool, years);
    QFETCH(QStringList, labels);

    ScoreChart chart;
    chart.resize(chart.sizeHint());
    const QFontMetrics metrics(chart.font());
    const int own = chart.layout().plot.width();
    QVERIFY(own > 300);
    const qint64 firstMs = first.toMSecsSinceEpoch();
    const qint64 lastMs = last.toMSecsSinceEpoch();

    // The chart's own width, then narrower and wider.
    for (int width : {own, 160, 250, 330, 640, 1200, 2400}) {
        const QString at = QStringLiteral("at %1 px").arg(width);
        const QList<ChartTick> ticks = dateTicks(firstMs, lastMs, width, metrics, QLocale(locale));
        QVERIFY2(!ticks.isEmpty(), qPrintable(at));
        QVERIFY2(ticks.size() <= 7, qPrintable(at));
        QStringList written;
        for (qsizetype i = 0; i < ticks.size(); ++i) {
            const ChartTick& t = ticks[i];
            const QString which = at + QStringLiteral(", tick ") + t.label;
            written << t.label;
            QVERIFY2(t.at >= firstMs && t.at <= lastMs, qPrintable(which));
            if (i > 0)
                QVERIFY2(t.at > ticks[i - 1].at, qPrintable(which));
            const QDateTime when = localAt(t.at);
            if (midnights)
                QVERIFY2(when.time() == QTime(0, 0), qPrintable(which));
            if (years)
                QVERIFY2(t.label.contains(QString::number(when.date().year())), qPrintable(which));
            // The tick where its time falls, its label under it and
            // whole on the plot.
            const double x = lastMs > firstMs
                                 ? width * double(t.at - firstMs) / double(lastMs - firstMs)
                                 : width / 2.0;
            QVERIFY2(std::abs(t.x - x) < 0.5, qPrintable(which));
            QCOMPARE(t.labelWidth, metrics.horizontalAdvance(t.label));
            QVERIFY2(t.labelLeft >= 0 && t.labelLeft + t.labelWidth <= width, qPrintable(which));
            QVERIFY2(t.labelLeft <= t.x + 0.5 && t.x - 0.5 <= t.labelLeft + t.labelWidth,
                     qPrintable(which));
            if (i > 0) {
                const ChartTick& before = ticks[i - 1];
                QVERIFY2(t.labelLeft >= before.labelLeft + before.labelWidth + 4,
                         qPrintable(which + QStringLiteral(" against ") + before.label));
            }
        }
        QCOMPARE(QSet<QString>(written.begin(), written.end()).size(), written.size());
        if (width == own && !labels.isEmpty())
            QCOMPARE(written, labels);
    }
}

void TestScoreChart::series_data() {
    QTest::addColumn<History>("kind");
    // Whether each sitting is a point of its own.
    QTest::addColumn<bool>("sittings");
    QTest::newRow("three") << History::Three << true;
    QTest::newRow("a peak then a fall") << History::PeakThenFall << true;
    QTest::newRow("a month of twelve a day") << History::Month << false;
    QTest::newRow("five thousand over three years") << History::Years << false;
}

void TestScoreChart::series() {
    QFETCH(History, kind);
    QFETCH(bool, sittings);
    const QList<SittingScore> scores = history(kind);
    const int width = 450;
    const QList<ScorePoint> points = scoreSeries(scores, width);
    QVERIFY(!points.isEmpty());

    const SittingScore& latest = scores.last();
    QCOMPARE(points.last().at, latest.startedAt);
    QCOMPARE(points.last().percent, percent(latest));
    QCOMPARE(points.last().sittings, 1);

    if (sittings) {
        QCOMPARE(points.size(), scores.size());
        for (qsizetype i = 0; i < scores.size(); ++i) {
            QCOMPARE(points[i].at, scores[i].startedAt);
            QCOMPARE(points[i].percent, percent(scores[i]));
        }
        return;
    }
    // Every sitting in one point and one only, the points in order, in the
    // span, and few enough to draw a line through.
    int counted = 0;
    const qint64 first = scores.first().startedAt;
    const qint64 span = latest.startedAt - first;
    for (qsizetype i = 0; i < points.size(); ++i) {
        counted += points[i].sittings;
        QVERIFY(points[i].percent >= 0 && points[i].percent <= 100);
        QVERIFY(points[i].at >= first && points[i].at <= latest.startedAt);
        if (i > 0)
            QVERIFY(points[i].at > points[i - 1].at);
    }
    QCOMPARE(counted, scores.size());
    QVERIFY2(points.size() < scores.size() / 4, qPrintable(QString::number(points.size())));
    // No 24 pixels with more than seven points.
    for (qsizetype i = 0; i < points.size(); ++i) {
        qsizetype j = i;
        while (j < points.size() && double(points[j].at - points[i].at) / span * width < 24)
            ++j;
        QVERIFY2(j - i <= 7, qPrintable(localAt(points[i].at).toString()));
    }
}

void TestScoreChart::dayMeans() {
    // Twelve a day are too many to tell apart over a month: each day is the
    // mean of its sittings, 40% and 80% by turns, at their mean time; the last
    // sitting stands alone.
    const QList<SittingScore> scores = history(History::Month);
    const QList<ScorePoint> points = scoreSeries(scores, 450);
    QCOMPARE(points.size(), 31);
    for (int day = 0; day < 30; ++day) {
        QCOMPARE(points[day].sittings, 12);
        QCOMPARE(points[day].percent, 60.0);
        QCOMPARE(localAt(points[day].at), local(2025, 3, 1 + day, 13, 30));
    }
    QCOMPARE(points[30].percent, 20.0);
}

void TestScoreChart::painted_data() {
    QTest::addColumn<History>("kind");
    // How many dots the earlier points get.
    QTest::addColumn<int>("dots");
    QTest::newRow("three") << History::Three << 2;
    QTest::newRow("single") << History::SingleSitting << 0;
    QTest::newRow("climb-to-full") << History::ClimbToFull << 7;
    QTest::newRow("fall-to-nothing") << History::FallToNothing << 7;
    QTest::newRow("peak-then-fall") << History::PeakThenFall << 11;
    QTest::newRow("day") << History::Day << 27;
    QTest::newRow("new-year") << History::NewYear << 20;
    QTest::newRow("month") << History::Month << 30;
    QTest::newRow("years") << History::Years << 0;
}

void TestScoreChart::painted() {
    QFETCH(History, kind);
    QFETCH(int, dots);

    ScoreChart chart;
    chart.resize(chart.sizeHint());
    chart.setScores(history(kind));
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString saved =
        QDir::temp().filePath(QStringLiteral("scorechart-%1.png").arg(QTest::currentDataTag()));
    QVERIFY(image.save(saved));
    QCOMPARE(chart.dotsPainted(), dots);

    const ScoreChart::Layout layout = chart.layout();
    const QRect plot = layout.plot;
    // The line is a line, not a band: little of the plot in its colour.
    int blue = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x)
            blue += lineColoured(image.pixel(x, y));
    const double share = double(blue) / (plot.width() * plot.height());
    QVERIFY2(share < 0.12, qPrintable(QString::number(share)));

    // The latest score, whole in the widget, clear of the line and of its
    // own mark, and written where it is said to be.
    const QRectF text = layout.latestTextRect;
    QVERIFY(QRectF(chart.rect()).contains(text));
    QCOMPARE(layout.latestText, QString::number(qRound(percent(history(kind).last()))) + u'%');
    const QList<QPointF>& line = layout.line;
    for (qsizetype i = 1; i < line.size(); ++i)
        QVERIFY2(!nearSegment(line[i - 1], line[i], text, 2),
                 qPrintable(QStringLiteral("segment %1").arg(i)));
    QVERIFY(!nearSegment(line.last(), line.last(), text, 7));
    int red = 0;
    for (int y = int(text.top()); y < int(std::ceil(text.bottom())); ++y)
        for (int x = int(text.left()); x < int(std::ceil(text.right())); ++x) {
            QVERIFY2(!lineColoured(image.pixel(x, y)),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            red += markColoured(image.pixel(x, y));
        }
    QVERIFY(red > 10);
}

// The percentages in the interface's language: Spanish puts a space that does
// not break before the sign, as the score under the quiz does. The axis
// leaves room for the widest of them.
void TestScoreChart::percentages_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("axis"); // 0, 25, ... 100
    QTest::addColumn<QString>("latest");   // the latest of History::Three, 9 of 10
    QTest::newRow("English") << "C" << QStringList{"0%", "25%", "50%", "75%", "100%"} << "90%";
    QTest::newRow("Spanish") << "es_ES"
                             << QStringList{u"0\u00a0%"_qs, u"25\u00a0%"_qs, u"50\u00a0%"_qs,
                                            u"75\u00a0%"_qs, u"100\u00a0%"_qs}
                             << u"90\u00a0%"_qs;
}

void TestScoreChart::percentages() {
    QFETCH(QString, locale);
    QFETCH(QStringList, axis);
    QFETCH(QString, latest);
    const Translations translations{QLocale(locale)};
    QStringList written;
    for (int p = 0; p <= 100; p += 25)
        written.append(chartPercent(p));
    QCOMPARE(written, axis);

    ScoreChart chart;
    chart.resize(chart.sizeHint());
    chart.setScores(history(History::Three));
    const ScoreChart::Layout layout = chart.layout();
    QCOMPARE(layout.latestText, latest);
    // The labels stand right-aligned 6 pixels left of the plot.
    for (const QString& label : axis)
        QVERIFY2(chart.fontMetrics().horizontalAdvance(label) <= layout.plot.left() - 6,
                 qPrintable(label));
}

int main(int argc, char** argv) {
    qputenv("TZ", "Europe/Madrid");
    tzset();
    QApplication app(argc, argv);
    TestScoreChart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scorechart.moc"
