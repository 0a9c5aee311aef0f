#include "platform/RealOutside.h"

#include "platform/ComparisonBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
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
    if (!request.comparisonHtml.isEmpty() || !request.comparisonText.isEmpty()) {
        ComparisonBox box(request, parentWidget);
        return box.ask();
    }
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

namespace {

// A save dialog that gives a typed name the chosen type's extension when it
// has none of the filter's. Qt's default suffix goes only to a name without
// any dot and would leave "unit 3.5" as it is, so the name in the box is
// completed here, before the dialog's own accept reads it and asks about
// replacing the file that is really written.
class ChosenTypeDialog final : public QFileDialog {
public:
    ChosenTypeDialog(QWidget* parent, const QString& filter)
        : QFileDialog(parent), filter(filter),
          types(toolkitFilter(filter).split(QStringLiteral(";;"))) {
        // Our own widgets: a platform's dialog gives no hold on the typed name.
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setNameFilters(types);
    }

    void accept() override {
        auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (box != nullptr) {
            const QString typed = box->text();
            // A folder's name opens the folder, as it does without a type.
            if (!typed.isEmpty() && !QFileInfo(directory(), typed).isDir()) {
                const QString named =
                    withChosenTypeExtension(typed, filter, types.indexOf(selectedNameFilter()));
                if (named != typed)
                    box->setText(named);
            }
        }
        QFileDialog::accept();
    }

private:
    QString filter;
    QStringList types;
};

} // namespace

std::optional<QString> WidgetFileDialogs::saveFile(const QString& filter, TypedName naming) {
    if (naming == TypedName::AsTyped)
        return chosen(QFileDialog::getSaveFileName(parentWidget, QString(), QString(),
                                                   toolkitFilter(filter)));

    ChosenTypeDialog dialog(parentWidget, filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return chosen(dialog.selectedFiles().constFirst());
}

std::optional<QString> WidgetFileDialogs::chooseFolder() {
    return chosen(QFileDialog::getExistingDirectory(parentWidget));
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
