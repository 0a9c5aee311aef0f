/*
 * Stands in for the user and the system around the program while a test runs. A test first queues
 * the prompts, dialogs and starts it expects; each call from the program then takes the front
 * entry, compares or records what was asked, and gives the scripted answer. QTest::qFail() only
 * marks the test as failed and returns, so every path still has to give the program an answer it
 * can go on with. view() hands these doubles to the program, and verifyAllAnswered() reports at
 * the end what was scripted but never came.
 */
#include "support/Scripted.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

namespace vocarium::testing {

namespace {

const char* buttonsName(MsgButtons b) {
    switch (b) {
    case MsgButtons::OK:
        return "OK";
    case MsgButtons::OKCancel:
        return "OK/Cancel";
    case MsgButtons::YesNo:
        return "Yes/No";
    }
    // Reached only by a value that is none of the three cases above.
    return "?";
}

} // namespace

// One arg() call with four strings fills the places in a single pass, so a "%2" inside the message
// text stays as it is instead of being taken for a place.
QString describe(const MessageRequest& request) {
    return QStringLiteral("[%1 | %2 | %3 | title \"%4\"]")
        .arg(request.text, QString::fromLatin1(buttonsName(request.buttons)),
             request.icon == MsgIcon::Information ? QStringLiteral("information")
                                                  : QStringLiteral("no icon"),
             request.shownTitle());
}

void ScriptedMessageBoxes::expect(const QString& text, MsgButtons buttons, MsgIcon icon,
                                  const QString& title, MsgResult answer) {
    queue.push_back({messageBox(text, buttons, icon, title), answer});
}

// The checks for a second or unreachable box come first, then the wait, then the matching. A box
// raised during the wait therefore takes its entry from the queue, and its place in the history,
// before this one does.
MsgResult ScriptedMessageBoxes::show(const MessageRequest& request) {
    if (open)
        QTest::qFail(qPrintable(QStringLiteral("a second message box while one is open: ") +
                                describe(request)),
                     __FILE__, __LINE__);
    if (unanswerable && unanswerable())
        QTest::qFail(
            qPrintable(QStringLiteral("a message box no input can reach: ") + describe(request)),
            __FILE__, __LINE__);
    // The queued calls of other threads come in while the box is open.
    open = true;
    QElapsedTimer shown;
    shown.start();
    // The body runs before the time is tested, so queued calls are delivered once even when
    // openFor is 0. Only MetaCall events are sent; other posted events stay in their queue.
    do {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (shown.elapsed() < openFor.count())
            QThread::msleep(2);
    } while (shown.elapsed() < openFor.count());
    open = false;
    history.append(request);
    if (queue.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box ") + describe(request)),
                     __FILE__, __LINE__);
        // The answer that declines, where the buttons offer one: No, else Cancel, else OK.
        return request.buttons == MsgButtons::YesNo      ? MsgResult::No
               : request.buttons == MsgButtons::OKCancel ? MsgResult::Cancel
                                                         : MsgResult::OK;
    }
    // A copy, since pop_front() destroys the entry that front() refers to.
    const Expected next = queue.front();
    queue.pop_front();
    const MessageRequest& want = next.request;
    if (want.text != request.text || want.buttons != request.buttons || want.icon != request.icon ||
        want.shownTitle() != request.shownTitle()) {
        // The entry is used up in spite of the difference and its answer still given, so the
        // prompts that follow keep their places in the queue.
        QTest::qFail(qPrintable(QStringLiteral("message box ") + describe(request) +
                                QStringLiteral(", expected ") + describe(want)),
                     __FILE__, __LINE__);
    }
    return next.answer;
}

QString ScriptedMessageBoxes::pendingDescription() const {
    QStringList parts;
    for (const Expected& e : queue)
        parts.append(describe(e.request));
    return parts.join(QStringLiteral(", "));
}

// Past the end the position goes on counting: with 3 scripted values the fourth draw gives 3 %
// 1000 / 1000 = 0.003 and the next 0.004, until 0.999 is followed by 0.
float ScriptedRandom::next() {
    if (position >= values.size()) {
        QTest::qFail("the scripted random sequence ran out", __FILE__, __LINE__);
        // Walk evenly over [0, 1) so that a shuffle still comes to an end.
        return static_cast<float>(position++ % 1000) / 1000.0f;
    }
    return values[position++];
}

// An empty queue answers as a cancelled dialog. A dialog of the wrong kind still uses up the front
// entry and gets its answer.
ScriptedFileDialogs::Expected ScriptedFileDialogs::next(Kind kind) {
    const char* name = kind == Kind::Open ? "open" : kind == Kind::Save ? "save" : "folder";
    if (queue.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected %1 dialog").arg(QLatin1String(name))),
                     __FILE__, __LINE__);
        return {kind, std::nullopt, -1};
    }
    Expected want = queue.front();
    queue.pop_front();
    if (want.kind != kind)
        QTest::qFail(qPrintable(QStringLiteral("a %1 dialog came where another was expected")
                                    .arg(QLatin1String(name))),
                     __FILE__, __LINE__);
    return want;
}

std::optional<QString> ScriptedFileDialogs::openFile(const QString& filter) {
    lastFilter = filter;
    return next(Kind::Open).answer;
}

std::optional<QString> ScriptedFileDialogs::saveFile(const QString& filter, TypedName naming) {
    lastFilter = filter;
    const Expected want = next(Kind::Save);
    // Only expectSaveTyped() sets a type of 0 or more. The -1 of expectSave() marks a finished
    // path, which is passed on unchanged, as is a typed name when the caller wants it as typed.
    if (want.chosenType >= 0 && want.answer && naming == TypedName::ChosenTypeExtension)
        return withChosenTypeExtension(*want.answer, filter, want.chosenType);
    return want.answer;
}

std::optional<QString> ScriptedFileDialogs::chooseFolder() {
    return next(Kind::Folder).answer;
}

ImportAnswer ScriptedImportChooser::choose(ImportPlan& plan, const QString& path) {
    // Taken before the scripted changes are made to the plan, so it holds what the user would see
    // first.
    offered.append(plan.preview());
    paths.append(path);
    if (queue.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected import dialog for ") + path), __FILE__,
                     __LINE__);
        return ImportAnswer::Cancel;
    }
    // Moved out before the pop, so the changes can still be called once their entry is gone.
    auto [answer, changes] = std::move(queue.front());
    queue.pop_front();
    // An expect() without changes stores an empty function, and calling that would throw.
    if (changes)
        changes(plan);
    return answer;
}

std::optional<QString> ScriptedHelpViewer::showContents(const QString& collectionFile) {
    requested.append(collectionFile);
    if (queue.empty()) {
        QTest::qFail(
            qPrintable(QStringLiteral("unexpected request for the help ") + collectionFile),
            __FILE__, __LINE__);
        return std::nullopt;
    }
    const auto [shown, reason] = queue.front();
    queue.pop_front();
    // No value means that the help was shown; a text is the reason why it was not.
    if (shown)
        return std::nullopt;
    return reason;
}

RegistryValue ScriptedRegistry::read(std::uint32_t root, const QString& keyName,
                                     const QString& valueName, int bufferBytes) {
    // Recorded before the lookup, so an unscripted read is listed too. Root and buffer size are
    // only recorded: the answer is found by key and value name alone.
    reads.append({root, keyName, valueName, bufferBytes});
    const auto found = answers.find({keyName, valueName});
    if (found == answers.end()) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("unexpected registry read of %1 \"%2\"").arg(keyName, valueName)),
            __FILE__, __LINE__);
        return RegistryValue::missing();
    }
    // Marks the answer as read but keeps it, so the same value can be read again.
    found->second.second = true;
    return found->second.first;
}

QString ScriptedRegistry::unreadDescription() const {
    QStringList parts;
    for (const auto& [name, answer] : answers) {
        if (!answer.second)
            parts.append(name.first + QStringLiteral(" \"") + name.second + u'"');
    }
    return parts.join(QStringLiteral(", "));
}

bool ScriptedStarter::start(const QString& program, const QStringList& arguments) {
    started.append({program, arguments});
    const QString shown =
        QStringLiteral("\"%1\" %2").arg(program, arguments.join(QStringLiteral(" ")));
    if (queue.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected start of ") + shown), __FILE__,
                     __LINE__);
        return false;
    }
    const auto [want, succeeds] = queue.front();
    queue.pop_front();
    // As with the message boxes, a start that differs fails the test but still gets the scripted
    // result.
    if (want.program != program || want.arguments != arguments)
        QTest::qFail(qPrintable(QStringLiteral("start of ") + shown +
                                QStringLiteral(", expected \"%1\" %2")
                                    .arg(want.program, want.arguments.join(QStringLiteral(" ")))),
                     __FILE__, __LINE__);
    return succeeds;
}

bool ScriptedStarter::fileExists(const QString& path) {
    checked.append(path);
    return existing.contains(path);
}

std::optional<QString> ScriptedBrowserLauncher::openWindow(const QString& startingAddress) {
    // The address is recorded, not compared; a test that cares about it looks in opened.
    opened.append(startingAddress);
    if (queue.empty()) {
        QTest::qFail("unexpected browser window", __FILE__, __LINE__);
        return std::nullopt;
    }
    const Expected next = queue.front();
    queue.pop_front();
    if (next.fails)
        return next.reason;
    return std::nullopt;
}

// The pointers are looked at during this call, so one set later changes nothing in a view already
// made. The clock has no replacement.
Outside ScriptedOutside::view() {
    return Outside{boxesInstead ? *boxesInstead : boxes,
                   randomInstead ? *randomInstead : random,
                   pacingInstead ? *pacingInstead : pacing,
                   dialogsInstead ? *dialogsInstead : dialogs,
                   helpInstead ? *helpInstead : help,
                   registryInstead ? *registryInstead : registry,
                   starterInstead ? *starterInstead : starter,
                   browserInstead ? *browserInstead : browser,
                   importerInstead ? *importerInstead : importer,
                   clock};
}

void ScriptedOutside::verifyAllAnswered() {
    // A test that has already failed may have stopped before its prompts.
    if (QTest::currentTestFailed() || QTest::currentTestFunction() == nullptr)
        return;
    // One chain, so only the first kind of leftover is reported. Random numbers left undrawn are
    // no failure, and a double put in through a pointer is not asked.
    if (!boxes.done())
        QTest::qFail(qPrintable(QStringLiteral("scripted message boxes never shown: ") +
                                boxes.pendingDescription()),
                     __FILE__, __LINE__);
    else if (!dialogs.done())
        QTest::qFail("a scripted file dialog never came", __FILE__, __LINE__);
    else if (!help.done())
        QTest::qFail("a scripted request for the help never came", __FILE__, __LINE__);
    else if (!registry.unreadDescription().isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("scripted registry values never read: ") +
                                registry.unreadDescription()),
                     __FILE__, __LINE__);
    else if (!starter.done())
        QTest::qFail("a scripted program start never came", __FILE__, __LINE__);
    else if (!browser.done())
        QTest::qFail("a scripted browser window was never asked for", __FILE__, __LINE__);
    else if (!importer.done())
        QTest::qFail("a scripted import dialog never came", __FILE__, __LINE__);
}

} // namespace vocarium::testing
