/*
 * Builds a frameless, always-on-top window with a picture on the left and a column of labels on
 * the right, laid out in twips and centred on the primary screen. The constructor places
 * everything but leaves the product name and version empty; load() fills them in, so it has to run
 * before the window is shown. The first paint event sets a flag that startup reads through
 * painted() to decide whether to force a repaint.
 */
#include "ui/main/SplashScreen.h"

#include "core/Twips.h"
#include "core/Version.h"
#include "ui/common/ObjectNames.h"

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
QLabel* textLabel(QWidget* parent, QLatin1String name, const QFont& font, int left, int top) {
    // The label gets a position but no size here, so the caller must call adjustSize() once the
    // text is set.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(toPixels(left), toPixels(top));
    return label;
}

} // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(objectName::splashScreen);
    // The window is 90 twips taller than the frame (2865 against 2775), which leaves a strip below
    // it.
    setFixedSize(toPixels(7620), toPixels(2865));

    auto* frame = new QFrame(this);
    frame->setObjectName(objectName::splashFrame);
    frame->setGeometry(twipsRect(0, 0, 7620, 2775));
    frame->setFrameShape(QFrame::Box);

    auto* logoLabel = new QLabel(frame);
    logoLabel->setObjectName(objectName::splashLogoLabel);
    logoLabel->setGeometry(twipsRect(240, 360, 3615, 2145));
    logoLabel->setAlignment(Qt::AlignCenter);
    logoLabel->setPixmap(QPixmap(QStringLiteral(":/splash_logo.png")));

    productNameLabel =
        textLabel(frame, objectName::splashProductLabel, arial(32.25, true), 4440, 120);
    QLabel* platformLabel =
        textLabel(frame, objectName::splashPlatformLabel, arial(15.75, true), 4440, 1080);
    platformLabel->setText(QStringLiteral("Windows 95"));
    platformLabel->setAlignment(Qt::AlignCenter);
    platformLabel->adjustSize();
    versionLabel = textLabel(frame, objectName::splashVersionLabel, arial(12, true), 4440, 1440);
    versionLabel->setAlignment(Qt::AlignCenter);

    auto* licenseLabel = new QLabel(tr("Spanish and English vocabulary drills"), frame);
    licenseLabel->setObjectName(objectName::splashLicenseLabel);
    auto* copyrightLabel = new QLabel(tr("Free software, made with Qt"), frame);
    copyrightLabel->setObjectName(objectName::splashCopyrightLabel);
    // Both lines share the column at 4440; with a width of 2895 they end at 7335, 285 short of the
    // frame's right edge.
    licenseLabel->setGeometry(twipsRect(4440, 2040, 2895, 255));
    copyrightLabel->setGeometry(twipsRect(4440, 2280, 2895, 255));
    for (QLabel* small : {licenseLabel, copyrightLabel}) {
        small->setFont(arial(8.25, false));
        small->setAlignment(Qt::AlignCenter);
    }

    // Without a screen the pointer is null and the window keeps its default place.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place = rect();
        place.moveCenter(screen->geometry().center());
        move(place.topLeft());
    }
}

void SplashScreen::paintEvent(QPaintEvent* event) {
    // Never reset: it tells that a paint has happened at least once, not that the window is
    // visible now.
    drawn = true;
    QWidget::paintEvent(event);
}

void SplashScreen::load() {
    versionLabel->setText(tr("Version ") + QLatin1String(VersionText));
    // Resizing must follow the new text, and it keeps the label's top left corner where it is.
    versionLabel->adjustSize();
    productNameLabel->setText(ApplicationTitle);
    productNameLabel->adjustSize();
}

} // namespace vocarium
