#include "ui/common/ToolButtons.h"

#include "ui/common/ObjectNames.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QIconEngine>
#include <QToolBar>

#include <optional>

namespace vocarium {

namespace {

// A button's picture, read from its file the first time it is drawn: QIcon
// reads a file as the icon is made, and most of a toolbar's buttons are not
// shown at first (those of edit mode) or only later. Everything is asked of
// the icon QIcon makes of the file, so that it looks and behaves as that one.
class IconOnFirstUse final : public QIconEngine {
public:
    explicit IconOnFirstUse(QString file) : file(std::move(file)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return read().pixmap(size, 1.0, mode, state);
    }

    // QIcon asks for this above a scale of 1, with the size in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        return read().pixmap(size / scale, scale, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // The one picture of the file, made smaller to fit, as QIcon has it.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = read().availableSizes().value(0);
        if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return read().availableSizes(mode, state);
    }

    bool isNull() override { return read().isNull(); }
    QString iconName() override { return read().name(); }
    QString key() const override { return QStringLiteral("IconOnFirstUse"); }
    QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

private:
    const QIcon& read() {
        if (!icon)
            icon.emplace(file);
        return *icon;
    }

    QString file;
    std::optional<QIcon> icon;
};

} // namespace

void setUpToolBar(QToolBar* bar) {
    bar->setObjectName(objectName::toolbar);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QAction* addToolButton(QToolBar* bar, const ToolButtonLook& look) {
    const QString key = QString::fromLatin1(look.key);
    QAction* button = bar->addAction(
        QIcon(new IconOnFirstUse(QStringLiteral(":/icons/%1.png").arg(QLatin1String(look.icon)))),
        QString());
    button->setObjectName(objectName::toolButton + key);
    button->setToolTip(QCoreApplication::translate("vocarium::ToolBar", look.tooltip));
    button->setData(key);
    return button;
}

} // namespace vocarium
