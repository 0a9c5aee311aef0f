#pragma once

#include "Settings.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace vocarium {

// The two options, Spanish conversion and the colour ramp, in a modal dialog
// owned by the main window. It changes them in memory only; the main window's
// unload writes them to the settings.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    OptionsDialog(Settings& settings, QWidget* owner);

    void Form_Activate();
    void OK_Click();
    void Command1_Click();

    QGroupBox* Language = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QGroupBox* Effects = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Command1 = nullptr;
    QButtonGroup* languageGroup = nullptr;
    QButtonGroup* effectsGroup = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Settings& settings;
};

} // namespace vocarium
