#pragma once

#include "core/Outside.h"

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

    // Reads one value of the machine-wide store as text into text; false,
    // with text empty, when it cannot be read. A value of neither text nor
    // number type counts as read and leaves text as it was.
    bool readRegistryText(std::uint32_t root, const QString& key, const QString& valueName,
                          QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Starts the system-information tool the store names, or says there is none.
    void startSystemInfo();

    Outside outside;
    QPushButton* okButton = nullptr;
};

// The room a value read from the machine-wide store may take, in bytes.
inline constexpr int RegistryBufferBytes = 1024;

} // namespace vocarium
