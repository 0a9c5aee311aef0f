#pragma once

// The steps of a quiz as the window tests take them: the draws that order a
// pass, its start, a reply, and which toolbar entries show meanwhile.

#include "support/MainWindowHarness.h"

#include <utility>

namespace vocarium::testing {

inline const QString MainCaption = QStringLiteral("Spanish / English Quiz tool");
inline const QString Congratulations = QStringLiteral("Congratulations..  End Quiz");
// Toolbar indices shown in each look of the window.
inline const QList<int> StartUpButtons = {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 18, 21};
inline const QList<int> QuizButtons = {1, 2, 3, 4, 8, 9, 10, 11};
inline const QList<int> EditButtons = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

// Pairs q1/a1 ... qn/an.
inline QList<std::pair<QString, QString>> numberedPairs(int n) {
    QList<std::pair<QString, QString>> pairs;
    for (int i = 1; i <= n; ++i)
        pairs.append({QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i)});
    return pairs;
}

// The draws that make the shuffle place the records in this order: each draw
// lands in the middle of its record's slice, and no record is drawn twice.
inline void scriptOrder(MainWindowHarness& h, const QList<int>& order) {
    const float n = static_cast<float>(order.size());
    for (int v : order)
        h.random.append({(static_cast<float>(v) - 0.5f) / n});
}

inline void expectStart(MainWindowHarness& h, bool reverse, MsgResult answer) {
    if (reverse)
        h.boxes.expect(QStringLiteral("Start New Reverse Quiz?"), MsgButtons::OKCancel,
                       MsgIcon::None, QStringLiteral("New Reverse Quiz"), answer);
    else
        h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                       QStringLiteral("New Quiz"), answer);
}

inline void expectIncorrect(MainWindowHarness& h, const QString& expected) {
    h.boxes.expect(QStringLiteral("The Correct Answer is:\r\n") + expected, MsgButtons::OK,
                   MsgIcon::Information, QStringLiteral("Incorrect"), MsgResult::OK);
}

// Confirms a new quiz (or reverse quiz) whose pass asks the records in order.
inline void startPass(MainWindowHarness& h, const QList<int>& order, bool reverse = false) {
    expectStart(h, reverse, MsgResult::OK);
    scriptOrder(h, order);
    h.trigger(reverse ? ui(h.w()).action(objectName::reverseQuizAction)
                      : ui(h.w()).action(objectName::quizAction));
}

// Types the reply into Text2 and presses the big button.
inline void reply(MainWindowHarness& h, const QString& typed) {
    h.typeInto(ui(h.w()).answerEdit(), typed);
    h.clickNext();
}

inline QList<int> visibleButtons(MainWindow& w) {
    QList<int> shown;
    for (int i = 1; i <= 23; ++i) {
        if (ui(w).toolButton(i)->isVisible())
            shown.append(i);
    }
    return shown;
}

} // namespace vocarium::testing
