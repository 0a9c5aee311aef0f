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

    // Shows the program's name and version.
    void load();

private:
    QLabel* productNameLabel = nullptr;
    QLabel* versionLabel = nullptr;
};

} // namespace vocarium
