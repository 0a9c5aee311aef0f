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
    // Whether it has been drawn on the screen.
    bool painted() const { return drawn; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* productNameLabel = nullptr;
    QLabel* versionLabel = nullptr;
    bool drawn = false;
};

} // namespace vocarium
