#include "RealOutside.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QThread>

#include <chrono>

namespace vocarium {

namespace {

QMessageBox::StandardButton standardButton(MsgResult result) {
    switch (result) {
    case MsgResult::OK:
        return QMessageBox::Ok;
    case MsgResult::Cancel:
        return QMessageBox::Cancel;
    case MsgResult::Yes:
        return QMessageBox::Yes;
    case MsgResult::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Esc and the close button end the box with no button clicked: on a Yes/No
// box Qt would click No for either, a choice the user never made.
class DismissibleBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

} // namespace

MsgResult WidgetMessageBoxes::show(const MessageRequest& request) {
    DismissibleBox box(parentWidget);
    box.setWindowTitle(request.shownTitle());
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(request.icon == MsgIcon::Information ? QMessageBox::Information
                                                     : QMessageBox::NoIcon);
    MsgResult first = MsgResult::OK;
    switch (request.buttons) {
    case MsgButtons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        first = MsgResult::OK;
        break;
    case MsgButtons::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        first = MsgResult::OK;
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = MsgResult::Yes;
        break;
    }
    box.setDefaultButton(standardButton(request.defaultButton.value_or(first)));
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return MsgResult::OK;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    default:
        // No button: Esc or the close button.
        return request.buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
    }
}

void ClockSeededRandom::seedFromClock() {
    engine.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

float ClockSeededRandom::next() {
    // 24 bits fill a float's mantissa exactly: the largest is 1 - 2^-24.
    const auto bits = engine() >> 8;
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

namespace {

// "Quiz Files (*.qz)|*.qz" becomes "Quiz Files (*.qz)": the part before each
// bar names the files, the part after only repeats the pattern.
QString toolkitFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList names;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        names.append(name.contains(u'(') ? name
                                         : name + QStringLiteral(" (") + parts[i + 1] + u')');
    }
    return names.isEmpty() ? filter : names.join(QStringLiteral(";;"));
}

std::optional<QString> chosen(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

std::optional<QString> WidgetFileDialogs::openFile(const QString& filter) {
    return chosen(
        QFileDialog::getOpenFileName(parentWidget, QString(), QString(), toolkitFilter(filter)));
}

std::optional<QString> WidgetFileDialogs::saveFile(const QString& filter, bool confirmOverwrite) {
    QFileDialog::Options options;
    if (!confirmOverwrite)
        options |= QFileDialog::DontConfirmOverwrite;
    return chosen(QFileDialog::getSaveFileName(parentWidget, QString(), QString(),
                                               toolkitFilter(filter), nullptr, options));
}

void EventLoopPacing::letEventsRun() {
    QCoreApplication::processEvents();
}

void EventLoopPacing::pause(std::chrono::milliseconds duration) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < duration.count()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::usleep(500);
    }
}

} // namespace vocarium
