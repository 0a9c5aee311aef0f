#include "ui/auxiliary/StatisticsWindow.h"

#include "core/Translations.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vocarium {

namespace {

// Days and midnights below are those of the user's clock, so every time of a sitting passes
// through here before its date is taken.
QDateTime localAt(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime();
}

// A line break would make a row of the list taller, so "uno" and "dos" on two lines become "uno /
// dos".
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
    titleLabel->setWordWrap(true);
    chart = new ScoreChart(this);
    dueLabel = new QLabel(this);
    dueLabel->setObjectName(QStringLiteral("lblDue"));
    workLabel = new QLabel(this);
    workLabel->setObjectName(QStringLiteral("lblWork"));
    workLabel->hide();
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
    forgetButton->setEnabled(false);
    auto* closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(chart, 3);
    layout->addWidget(dueLabel);
    layout->addWidget(new QLabel(tr("The pairs missed most:"), this));
    layout->addWidget(missedList, 2);
    layout->addWidget(workLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(forgetButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    resize(620, 560);

    connect(forgetButton, &QPushButton::clicked, this, &StatisticsWindow::forgetHistory);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // What the document is now decides what is shown; a hidden window reads
    // again when it is shown.
    // Open and Close change the bank, the path and the title at once: one
    // reading serves them all.
    const auto follow = [this] {
        if (!isVisible() || refreshQueued)
            return;
        refreshQueued = true;
        filledIn = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                refreshQueued = false;
                refresh();
            },
            Qt::QueuedConnection);
    };
    connect(&document, &QuizDocument::bankReplaced, this, follow);
    connect(&document, &QuizDocument::pathChanged, this, follow);
    connect(&document, &QuizDocument::titleChanged, this, follow);
}

QList<SittingScore> StatisticsWindow::scores() const {
    return chart->scores();
}

QString StatisticsWindow::missesText(const MissedPair& missed) {
    const QString count = QString::number(missed.misses);
    const MissedSlips& by = missed.slipped;
    const int most = std::max({by.accents, by.capitals, by.punctuation});
    if (most <= 0)
        return count;
    // Whole phrases, one and many apart, so that every language can word them.
    if (by.accents == most) {
        if (most == 1)
            //: %1 is the number of misses; one of them slipped on an accent or ñ.
            return tr("%1, %n of them an accent", nullptr, most).arg(count);
        //: %1 is the number of misses; the count is of those that slipped on an accent or ñ.
        return tr("%1, %n of them accents", nullptr, most).arg(count);
    }
    if (by.capitals == most) {
        if (most == 1)
            //: %1 is the number of misses; one of them slipped on a capital.
            return tr("%1, %n of them a capital", nullptr, most).arg(count);
        //: %1 is the number of misses; the count is of those that slipped on a capital.
        return tr("%1, %n of them capitals", nullptr, most).arg(count);
    }
    //: %1 is the number of misses; the count is of those that slipped on punctuation, ¿ and ¡
    //: among it.
    return tr("%1, %n of them punctuation", nullptr, most).arg(count);
}

void StatisticsWindow::refresh() {
    const quint64 asked = ++ticket;
    filledIn = false;
    const QString path = document.path();
    const QString title = document.title();
    setWindowTitle(tr("Statistics [%1]").arg(title));
    if (shown.path != path) {
        // Nothing of another file's history stays on screen meanwhile.
        chart->setScores({});
        missedList->clear();
        dueLabel->clear();
        shown = StatisticsReading{
            .readable = false, .path = path, .due = {}, .scores = {}, .missed = {}};
        forgetButton->setEnabled(false);
        titleLabel->setText(tr("Reading the history of %1...").arg(title));
    }
    QList<QuizPair> pairs = document.pairs();
    history.readStatistics(path, pairs, this,
                           [this, asked, title](const StatisticsReading& reading) {
                               if (asked != ticket)
                                   return;
                               shownTitle = title;
                               display(reading);
                           });
}

void StatisticsWindow::display(const StatisticsReading& reading) {
    shown = reading;
    filledIn = true;
    missedList->clear();
    if (!reading.readable) {
        titleLabel->setText(tr("The learning history cannot be read now. Vocarium tries again "
                               "when it is next needed."));
        chart->setScores({});
        dueLabel->clear();
        due = {};
        forgetButton->setEnabled(false);
        Q_EMIT filled();
        return;
    }
    due = LearningHistory::countDue(reading.due.questions, history.now());
    QString now = tr("Due now: %n", nullptr, due.now);
    if (due.newNow > 0)
        //: %1 is "Due now: 7"; the count is of the new pairs among them.
        now = tr("%1, %n of them new", nullptr, due.newNow).arg(now);
    dueLabel->setText(now + QStringLiteral("     ") +
                      tr("In the next 7 days: %n", nullptr, due.nextSevenDays));

    if (reading.path.isEmpty())
        titleLabel->setText(tr("An untitled quiz keeps no history of its own: save "
                               "it to see its sittings here."));
    else
        titleLabel->setText(tr("First-pass score of each sitting of %1:").arg(shownTitle));
    chart->setScores(reading.scores);
    forgetButton->setEnabled(!reading.path.isEmpty() && !forgetting);

    const QLocale dates = interfaceLocale();
    for (const MissedPair& m : reading.missed) {
        auto* row = new QTreeWidgetItem(missedList);
        row->setText(0, oneLine(m.pair.question));
        row->setText(1, oneLine(m.pair.answer));
        row->setText(2, missesText(m));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(3, m.lastRight ? dates.toString(localAt(*m.lastRight),
                                                     QStringLiteral("d MMM yyyy HH:mm"))
                                    : tr("never"));
    }
    Q_EMIT filled();
}

void StatisticsWindow::forgetHistory() {
    // The file whose history is on screen, whatever the document is now.
    const QString path = shown.path;
    const QString title = shownTitle;
    if (path.isEmpty() || forgetting)
        return;
    const MessageRequest ask = questionBox(
        tr("Forget every answer recorded from %1? The schedules of its pairs that no other quiz "
           "shares go too.")
            .arg(title),
        MsgButtons::OKCancel, tr("Forget This Quiz's History"), MsgResult::Cancel);
    if (boxes.show(ask) != MsgResult::OK)
        return;
    forgetting = true;
    forgetButton->setEnabled(false);
    workLabel->setText(tr("Forgetting the history of %1...").arg(title));
    workLabel->show();
    history.forget(path, this, [this, title](bool done) {
        forgetting = false;
        workLabel->setVisible(!done);
        if (!done)
            workLabel->setText(tr("The history of %1 could not be forgotten now.").arg(title));
        refresh();
    });
}

} // namespace vocarium
