/*
 * Paints a push button by hand, layer on layer: back colour, centred picture, edge, caption and
 * focus frame. The setters store a value and call update(), so a change is seen once the event
 * loop delivers the paint event, not when the setter returns. Pressing, clicking and focus
 * handling come from QAbstractButton.
 */
#include "ui/main/PictureButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace vocarium {

namespace {

// How far in from the edges the focus frame is drawn.
constexpr int FocusInset = 4;

} // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent keeps this promise by filling the whole rectangle first; Qt erases nothing
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::setPicture(const QPixmap& picture) {
    pic = picture;
    update();
}

void PictureButton::setBackColor(const QColor& color) {
    back = color;
    update();
}

QSize PictureButton::sizeHint() const {
    // The size of the place it was drawn for, wider when its caption needs
    // more room than that inside the focus frame.
    const int caption =
        fontMetrics().size(Qt::TextShowMnemonic, text()).width() + 2 * (FocusInset + 1);
    // A caption 220 pixels wide asks for 220 + 2 * 5 = 230; a short one leaves 209.
    return QSize(std::max(209, caption), 41);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back);
    const bool down = isDown();
    const int shift = down ? 1 : 0;
    if (!pic.isNull()) {
        // A picture larger than the button gets a negative offset and loses the same on both
        // sides: 229 wide in 209 starts at -10.
        const QPoint at((r.width() - pic.width()) / 2 + shift,
                        (r.height() - pic.height()) / 2 + shift);
        p.drawPixmap(at, pic);
    }

    // A raised 3-D edge, sunken while pressed.
    const QColor light(255, 255, 255);
    const QColor shadow(64, 64, 64);
    const QColor dark(0, 0, 0);
    // Swapping the light and dark sides is what makes the edge look sunken.
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!down) {
        p.setPen(shadow);
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }

    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(r.translated(shift, shift), Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = r.adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset);
        option.backgroundColor = back;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

} // namespace vocarium
