/*
 * Shows the program's options in a hand-placed modal dialog and keeps the user's choices in the
 * widgets themselves until OK copies them to the settings. Each showing asked for by the program
 * loads the widgets from the settings again, so what an earlier Cancel left behind does not
 * return. The chosen folder lives as the text of a read-only box, which both the status line and
 * OK read back. The status line is worked out anew whenever that folder is shown or a sharing
 * status arrives, by comparing the box with the folder in the settings.
 */
#include "ui/auxiliary/OptionsDialog.h"

#include "core/Twips.h"
#include "ui/common/ObjectNames.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace vocarium {

namespace {

// The frame is the button's parent, so it owns the button and the place counts from the frame's
// corner, not the dialog's.
QRadioButton* option(QGroupBox* frame, QLatin1String name, const QString& caption, QRect place) {
    auto* button = new QRadioButton(caption, frame);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

// Inside a QDialog a push button starts out as auto-default, so the flag has to be cleared on each
// one made here.
QPushButton* command(QWidget* parent, QLatin1String name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    // Neither button is the default: Enter presses neither, not even the one
    // with the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

// Both references are kept for the dialog's life, so the settings and the folder dialogs must
// outlive it. Nothing is read from the settings here; that waits for showEvent.
OptionsDialog::OptionsDialog(Settings& settingsToChange, FileDialogs& folderDialogs, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      settings(settingsToChange), dialogs(folderDialogs) {
    setObjectName(objectName::optionsDialog);
    setWindowTitle(tr("Options"));
    setModal(true);
    setSizeGripEnabled(false);
    // Small enough that the long Spanish caption fits its button on one line,
    // with room to spare for a font that renders a little wider.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.5);
    setFont(font);
    // No layout manages the children, so the rectangles below must add up by hand. The frames span
    // 0 to 1335, 1440 to 2415, 2520 to 3855 and 3960 to 5235, and the buttons 5295 to 5790, which
    // leaves 60 twips of the 5850 below them. A taller frame means moving everything under it.
    resize(toPixels(6510), toPixels(5850));

    languageBox = new QGroupBox(tr("Language"), this);
    languageBox->setObjectName(objectName::languageBox);
    languageBox->setGeometry(twipsRect(120, 0, 6255, 1335));
    spanishOnButton = option(
        languageBox, objectName::spanishOnButton,
        tr("Spanish   (Automatically changes  a, e, i, o, u, n  to their spanish equivalents)"),
        twipsRect(240, 360, 5895, 375));
    spanishOffButton =
        option(languageBox, objectName::spanishOffButton,
               tr("English   (Does not change anything)"), twipsRect(240, 720, 5895, 495));

    colorRampBox = new QGroupBox(tr("ColorRamp on Correct answer"), this);
    colorRampBox->setObjectName(objectName::colorRampBox);
    // Centred under the wider frames: 2040 + 2415 / 2 and 120 + 6255 / 2 both give 3247.5.
    colorRampBox->setGeometry(twipsRect(2040, 1440, 2415, 975));
    colorRampOnButton = option(colorRampBox, objectName::colorRampOnButton, tr("On"),
                               twipsRect(600, 360, 615, 375));
    colorRampOffButton = option(colorRampBox, objectName::colorRampOffButton, tr("Off"),
                                twipsRect(1440, 240, 735, 615));

    checkingBox = new QGroupBox(tr("Checking"), this);
    checkingBox->setObjectName(objectName::checkingBox);
    checkingBox->setGeometry(twipsRect(120, 2520, 6255, 1335));
    checkExactButton = option(checkingBox, objectName::checkExactButton, tr("Exact, as typed"),
                              twipsRect(240, 300, 5895, 300));
    checkForgiveMarksButton =
        option(checkingBox, objectName::checkForgiveMarksButton,
               tr("Forgive capitals, spaces and punctuation"), twipsRect(240, 630, 5895, 300));
    checkForgiveAccentsButton = option(checkingBox, objectName::checkForgiveAccentsButton,
                                       tr("Forgive accents too"), twipsRect(240, 960, 5895, 300));

    sharingBox = new QGroupBox(tr("Share the learning history through a folder"), this);
    sharingBox->setObjectName(objectName::sharingBox);
    sharingBox->setGeometry(twipsRect(120, 3960, 6255, 1275));
    sharedFolderEdit = new QLineEdit(sharingBox);
    sharedFolderEdit->setObjectName(objectName::sharedFolderEdit);
    // Read-only, so the text changes only through showSharedFolder and can stand for the pending
    // folder. The placeholder is not part of text(), so an unshared state reads back as an empty
    // string.
    sharedFolderEdit->setReadOnly(true);
    sharedFolderEdit->setPlaceholderText(tr("Not shared"));
    sharedFolderEdit->setGeometry(twipsRect(240, 300, 5895, 315));
    chooseFolderButton = command(sharingBox, objectName::chooseFolderButton, tr("&Choose..."),
                                 twipsRect(240, 645, 1575, 285));
    stopSharingButton = command(sharingBox, objectName::stopSharingButton, tr("&Stop Sharing"),
                                twipsRect(1935, 645, 1575, 285));
    sharingStatusLabel = new QLabel(sharingBox);
    sharingStatusLabel->setObjectName(objectName::sharingStatusLabel);
    sharingStatusLabel->setGeometry(twipsRect(240, 975, 5895, 240));
    connect(chooseFolderButton, &QPushButton::clicked, this, &OptionsDialog::chooseSharedFolder);
    // Only empties the box. The settings keep their folder until OK, so Cancel leaves the sharing
    // as it was.
    connect(stopSharingButton, &QPushButton::clicked, this,
            [this] { showSharedFolder(QString()); });

    // One group per frame: a choice in one frame leaves the other alone.
    auto* languageGroup = new QButtonGroup(languageBox);
    languageGroup->addButton(spanishOnButton);
    languageGroup->addButton(spanishOffButton);
    auto* effectsGroup = new QButtonGroup(colorRampBox);
    effectsGroup->addButton(colorRampOnButton);
    effectsGroup->addButton(colorRampOffButton);
    auto* checkingGroup = new QButtonGroup(checkingBox);
    checkingGroup->addButton(checkExactButton);
    checkingGroup->addButton(checkForgiveMarksButton);
    checkingGroup->addButton(checkForgiveAccentsButton);
    // As designed, before the first activation sets them.
    spanishOnButton->setChecked(true);
    colorRampOnButton->setChecked(true);
    checkExactButton->setChecked(true);

    okButton =
        command(this, objectName::optionsOkButton, tr("OK"), twipsRect(480, 5295, 1575, 495));
    cancelButton = command(this, objectName::optionsCancelButton, tr("Cancel"),
                           twipsRect(4440, 5295, 1575, 495));
    connect(okButton, &QPushButton::clicked, this, &OptionsDialog::applyAndClose);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Each call puts its second widget right after its first, so the pairs form one chain from top
    // to bottom. A new control has to be linked in between its neighbours.
    setTabOrder(languageBox, spanishOnButton);
    setTabOrder(spanishOnButton, spanishOffButton);
    setTabOrder(spanishOffButton, colorRampBox);
    setTabOrder(colorRampBox, colorRampOnButton);
    setTabOrder(colorRampOnButton, colorRampOffButton);
    setTabOrder(colorRampOffButton, checkingBox);
    setTabOrder(checkingBox, checkExactButton);
    setTabOrder(checkExactButton, checkForgiveMarksButton);
    setTabOrder(checkForgiveMarksButton, checkForgiveAccentsButton);
    setTabOrder(checkForgiveAccentsButton, sharedFolderEdit);
    setTabOrder(sharedFolderEdit, chooseFolderButton);
    setTabOrder(chooseFolderButton, stopSharingButton);
    setTabOrder(stopSharingButton, okButton);
    setTabOrder(okButton, cancelButton);
}

// The buttons of a group exclude each other, so ticking the right one clears the rest. A value
// added to Checking needs a case here and a branch in applyAndClose.
void OptionsDialog::showOptions() {
    (settings.spanish() ? spanishOnButton : spanishOffButton)->setChecked(true);
    (settings.colorRamp() ? colorRampOnButton : colorRampOffButton)->setChecked(true);
    showSharedFolder(settings.sharedFolder());
    switch (settings.checking()) {
    case Checking::Exact:
        checkExactButton->setChecked(true);
        break;
    case Checking::ForgiveMarks:
        checkForgiveMarksButton->setChecked(true);
        break;
    case Checking::ForgiveAccents:
        checkForgiveAccentsButton->setChecked(true);
        break;
    }
}

// The box holds the path with the system's own separators, so whoever reads it must convert it
// back: on Windows D:/Quiz/History is shown as D:\Quiz\History. The status comes last because it
// is worked out from the box's new text.
void OptionsDialog::showSharedFolder(const QString& folder) {
    sharedFolderEdit->setText(QDir::toNativeSeparators(folder));
    sharedFolderEdit->setToolTip(QDir::toNativeSeparators(folder));
    stopSharingButton->setEnabled(!folder.isEmpty());
    sayStatus();
}

// The status is kept, not just shown, so that the line can return to it when the user picks
// another folder and then goes back to the one in use.
void OptionsDialog::showSharingStatus(const SharingStatus& status) {
    sharing = status;
    sayStatus();
}

// The cases run from nothing shown to the folder in use, and the first that fits wins. With D:/a
// in use, an emptied box announces the stop, D:/b announces a beginning, and D:/a/ counts as the
// same folder once cleaned, so the sharing status is shown.
void OptionsDialog::sayStatus() {
    const QString shown = QDir::fromNativeSeparators(sharedFolderEdit->text());
    const QString inUse = settings.sharedFolder();
    // Stays empty when the folder in use is shown but the status kept is for another folder or
    // none; the label is then cleared instead of keeping an outdated line.
    QString said;
    if (shown.isEmpty() && inUse.isEmpty())
        said = tr("Choose a folder that is kept in sync between your computers.");
    else if (shown.isEmpty())
        said = tr("Sharing stops when you press OK.");
    else if (QDir::cleanPath(shown) != QDir::cleanPath(inUse))
        said = tr("Sharing through this folder begins when you press OK.");
    else if (!sharing.folder.isEmpty() && QDir::cleanPath(sharing.folder) == QDir::cleanPath(inUse))
        // Where the folder in use stands, as the history tells it.
        said = sharingStatusText(sharing);
    sharingStatusLabel->setText(said);
}

QString OptionsDialog::sharingStatusText(const SharingStatus& status) {
    const QLocale locale;
    switch (status.state) {
    case SharingStatus::State::Writing:
        // Both numbers go into one arg call, which fills %1 and %2 in a single pass.
        return tr("Writing this computer's answers to the folder: %1 of %2")
            .arg(locale.toString(status.written), locale.toString(status.total));
    case SharingStatus::State::UpToDate:
        return tr("Every answer of this computer is in the folder.");
    case SharingStatus::State::Waiting:
        return tr("The folder cannot be written now; the answers wait here.");
    case SharingStatus::State::Off:
        break;
    }
    // Reached when sharing is off, which leaves the status line blank.
    return {};
}

// Without a folder from the dialog the box keeps what it had. A chosen one is cleaned first, so
// D:/a/../b/ becomes D:/b, and it stays pending until OK.
void OptionsDialog::chooseSharedFolder() {
    if (const std::optional<QString> folder = dialogs.chooseFolder())
        showSharedFolder(QDir::cleanPath(*folder));
}

// The settings are changed before accept(), so whoever is told that the dialog was accepted
// already finds the new values.
void OptionsDialog::applyAndClose() {
    settings.setSpanish(spanishOnButton->isChecked());
    settings.setColorRamp(colorRampOnButton->isChecked());
    settings.setSharedFolder(QDir::fromNativeSeparators(sharedFolderEdit->text()));
    // Exact is what remains when neither forgiving button is ticked.
    settings.setChecking(checkForgiveAccentsButton->isChecked() ? Checking::ForgiveAccents
                         : checkForgiveMarksButton->isChecked() ? Checking::ForgiveMarks
                                                                : Checking::Exact);
    accept();
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing takes the options as they are now. A window system's own
    // show (a restore) is no new showing, and neither is coming back from
    // another program: both would throw away the choices being made.
    if (!event->spontaneous())
        showOptions();
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    // No cancel button and no default button: Esc and Enter do nothing.
    switch (event->key()) {
    // Returning before QDialog's own handler matters for Esc, which would otherwise reject the
    // dialog and drop the choices.
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace vocarium
