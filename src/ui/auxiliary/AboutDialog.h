#pragma once

#include "Outside.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace vocarium {

// The title and version of the program, and a button that starts the system's
// system-information tool.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(Outside outside, QWidget* owner);

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void StartSysInfo();
    // Reads one value of the machine-wide store as text into KeyVal; false,
    // with KeyVal empty, when it cannot be read. A value of neither text nor
    // number type counts as read and leaves KeyVal as it was.
    bool GetKeyValue(const std::uint32_t& KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                     QString& KeyVal);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Outside outside;
};

// The room a value read from the machine-wide store may take, in bytes.
inline constexpr int RegistryBufferBytes = 1024;

} // namespace vocarium
