#include "ui/auxiliary/StatisticsWindow.h"

#include "core/Translations.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vocarium {

namespace {

QDateTime localAt(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime();
}

QString oneLine(const QString& text) {
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
    return line;
}

} // namespace

StatisticsWindow::StatisticsWindow(LearningHistory& history, const QuizDocument& document,
                                   MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window), history(history), document(document), boxes(boxes) {
    setObjectName(QStringLiteral("frmStatistics"));
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("lblTitle"));
    chart = new ScoreChart(this);
    dueLabel = new QLabel(this);
    dueLabel->setObjectName(QStringLiteral("lblDue"));
    missedList = new QTreeWidget(this);
    missedList->setObjectName(QStringLiteral("lstMissed"));
    missedList->setRootIsDecorated(false);
    missedList->setHeaderLabels({tr("Question"), tr("Answer"), tr("Misses"), tr("Last right")});
    missedList->header()->setStretchLastSection(false);
    missedList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    missedList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    missedList->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    missedList->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    forgetButton = new QPushButton(tr("Forget This Quiz's History"), this);
    forgetButton->setObjectName(QStringLiteral("cmdForget"));
    auto* closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(chart, 3);
    layout->addWidget(dueLabel);
    layout->addWidget(new QLabel(tr("The pairs missed most:"), this));
    layout->addWidget(missedList, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(forgetButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    resize(620, 560);

    connect(forgetButton, &QPushButton::clicked, this, &StatisticsWindow::forgetHistory);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

QList<SittingScore> StatisticsWindow::scores() const {
    return chart->scores();
}

void StatisticsWindow::refresh() {
    setWindowTitle(tr("Statistics [%1]").arg(document.title()));
    const QString path = document.path();
    ProgressStore& store = history.store();

    QList<QuizPair> pairs = document.pairs();
    pairs.removeIf([](const QuizPair& p) { return p.isBlank(); });
    const QDateTime now = history.now().toLocalTime();
    const QDateTime endOfToday(now.date().addDays(1), QTime(0, 0));
    due = store.dueCounts(pairs, endOfToday.toMSecsSinceEpoch(),
                          endOfToday.addDays(7).toMSecsSinceEpoch());
    dueLabel->setText(
        tr("Due today: %1     In the next 7 days: %2").arg(due.today).arg(due.nextSevenDays));

    if (path.isEmpty()) {
        titleLabel->setText(tr("An untitled quiz keeps no history of its own: save "
                               "it to see its sittings here."));
        chart->setScores({});
        misses.clear();
    } else {
        titleLabel->setText(tr("First-pass score of each sitting of %1:").arg(document.title()));
        chart->setScores(store.sittingScores(path));
        misses = store.mostMissed(path, 10);
    }
    forgetButton->setEnabled(!path.isEmpty());

    missedList->clear();
    const QLocale dates = interfaceLocale();
    for (const MissedPair& m : misses) {
        auto* row = new QTreeWidgetItem(missedList);
        row->setText(0, oneLine(m.pair.question));
        row->setText(1, oneLine(m.pair.answer));
        row->setText(2, QString::number(m.misses));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(3, m.lastRight ? dates.toString(localAt(*m.lastRight),
                                                     QStringLiteral("d MMM yyyy HH:mm"))
                                    : tr("never"));
    }
}

void StatisticsWindow::forgetHistory() {
    const MessageRequest ask{
        tr("Forget every answer recorded from %1? The schedules of its pairs that no other quiz "
           "shares go too.")
            .arg(document.title()),
        MsgButtons::OKCancel, MsgIcon::None, tr("Forget This Quiz's History"), MsgResult::Cancel};
    if (boxes.show(ask) != MsgResult::OK)
        return;
    history.store().forgetFile(document.path());
    refresh();
}

} // namespace vocarium
