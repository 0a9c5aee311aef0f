#pragma once

#include "core/Outside.h"
#include "core/Settings.h"
#include "progress/ProgressTypes.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vocarium {

// The options (Spanish conversion, the colour ramp, how strictly replies are
// checked) in a modal dialog owned by the main window. It changes them in
// memory only; the main window's unload writes them to the settings.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    // The folders to share the history through are chosen in dialogs.
    OptionsDialog(Settings& settings, FileDialogs& dialogs, QWidget* owner);

    // Where the sharing through the folder stands: said under the folder
    // while it is the one in use and shown. Otherwise the line says what
    // OK will do, or what the frame is for.
    void showSharingStatus(const vocarium::SharingStatus& status);
    static QString sharingStatusText(const SharingStatus& status);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Ticks the buttons of the options as they are now.
    void showOptions();
    // Takes the ticked options and closes.
    void applyAndClose();
    // The folder shown, and the Stop Sharing button only when there is one.
    void showSharedFolder(const QString& folder);
    void sayStatus();
    void chooseSharedFolder();

    Settings& settings;
    QGroupBox* languageBox = nullptr;
    QRadioButton* spanishOnButton = nullptr;
    QRadioButton* spanishOffButton = nullptr;
    QGroupBox* colorRampBox = nullptr;
    QRadioButton* colorRampOnButton = nullptr;
    QRadioButton* colorRampOffButton = nullptr;
    QGroupBox* checkingBox = nullptr;
    QRadioButton* checkExactButton = nullptr;
    QRadioButton* checkForgiveMarksButton = nullptr;
    QRadioButton* checkForgiveAccentsButton = nullptr;
    QGroupBox* sharingBox = nullptr;
    QLineEdit* sharedFolderEdit = nullptr;
    QPushButton* chooseFolderButton = nullptr;
    QPushButton* stopSharingButton = nullptr;
    QLabel* sharingStatusLabel = nullptr;
    SharingStatus sharing;
    FileDialogs& dialogs;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace vocarium
