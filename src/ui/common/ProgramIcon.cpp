#include "ui/common/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace vocarium {

namespace {

// The sizes a window's icon is drawn at by title bars, task bars and
// switchers. The theme gets larger ones too; the window need not carry them.
constexpr std::array<int, 5> WindowIconSizes = {16, 22, 32, 48, 64};

// Decodes a size's picture only when something asks for it. QIcon::addFile
// decodes every file at once, which the program would pay at every start
// even where no window manager ever shows the icon.
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& wanted, QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(mode);
        Q_UNUSED(state);
        const int side = std::min(wanted.width(), wanted.height());
        int chosen = WindowIconSizes.back();
        for (const int size : WindowIconSizes) {
            if (size >= side) {
                chosen = size;
                break;
            }
        }
        QPixmap& picture = loaded[indexOf(chosen)];
        if (picture.isNull())
            picture.load(QStringLiteral(":/appicon/vocarium-%1.png").arg(chosen));
        if (picture.size() == wanted || picture.isNull())
            return picture;
        return picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& wanted, QIcon::Mode, QIcon::State) override {
        const int side = std::min({wanted.width(), wanted.height(), WindowIconSizes.back()});
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : WindowIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    static std::size_t indexOf(int size) {
        for (std::size_t i = 0; i < WindowIconSizes.size(); ++i) {
            if (WindowIconSizes[i] == size)
                return i;
        }
        return WindowIconSizes.size() - 1;
    }

    std::array<QPixmap, WindowIconSizes.size()> loaded;
};

} // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

} // namespace vocarium
