#include "SplashScreen.h"

#include "Twips.h"
#include "Version.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace vocarium {

namespace {

QFont arial(double points, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A label sized to its text, its left edge where the layout puts it.
QLabel* textLabel(QWidget* parent, const char* name, const QFont& font, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->move(toPixels(left), toPixels(top));
    return label;
}

} // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(toPixels(7620), toPixels(2865));

    fraMainFrame = new QFrame(this);
    fraMainFrame->setObjectName(QStringLiteral("fraMainFrame"));
    fraMainFrame->setGeometry(twipsRect(0, 0, 7620, 2775));
    fraMainFrame->setFrameShape(QFrame::Box);

    picLogo = new QLabel(fraMainFrame);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setGeometry(twipsRect(240, 360, 3615, 2145));
    picLogo->setAlignment(Qt::AlignCenter);
    picLogo->setPixmap(QPixmap(QStringLiteral(":/splash_logo.png")));

    lblProductName = textLabel(fraMainFrame, "lblProductName", arial(32.25, true), 4440, 120);
    lblPlatform = textLabel(fraMainFrame, "lblPlatform", arial(15.75, true), 4440, 1080);
    lblPlatform->setText(QStringLiteral("Windows 95"));
    lblPlatform->setAlignment(Qt::AlignCenter);
    lblPlatform->adjustSize();
    lblVersion = textLabel(fraMainFrame, "lblVersion", arial(12, true), 4440, 1440);
    lblVersion->setAlignment(Qt::AlignCenter);

    lblLicenseTo =
        new QLabel(QStringLiteral("Spanish and English vocabulary drills"), fraMainFrame);
    lblLicenseTo->setObjectName(QStringLiteral("lblLicenseTo"));
    lblCopyright = new QLabel(QStringLiteral("Free software, made with Qt"), fraMainFrame);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    lblLicenseTo->setGeometry(twipsRect(4440, 2040, 2895, 255));
    lblCopyright->setGeometry(twipsRect(4440, 2280, 2895, 255));
    for (QLabel* small : {lblLicenseTo, lblCopyright}) {
        small->setFont(arial(8.25, false));
        small->setAlignment(Qt::AlignCenter);
    }

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place = rect();
        place.moveCenter(screen->geometry().center());
        move(place.topLeft());
    }
}

void SplashScreen::load() {
    lblVersion->setText(QStringLiteral("Version ") + QLatin1String(VersionText));
    lblVersion->adjustSize();
    lblProductName->setText(ApplicationTitle);
    lblProductName->adjustSize();
}

} // namespace vocarium
