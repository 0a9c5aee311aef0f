#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace vocarium {

// The window shown while the main window loads.
class SplashScreen : public QWidget {
    Q_OBJECT

public:
    explicit SplashScreen(QWidget* parent = nullptr);

    void load();

    QFrame* fraMainFrame = nullptr;
    QLabel* picLogo = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblPlatform = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblLicenseTo = nullptr;
    QLabel* lblCopyright = nullptr;
};

} // namespace vocarium
