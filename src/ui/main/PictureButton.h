#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace vocarium {

// A push button with a back colour and a picture, centred and cut to the
// button, under its caption. Without a picture the back colour fills it.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    QPixmap picture() const { return pic; }
    void setPicture(const QPixmap& picture);
    QColor backColor() const { return back; }
    void setBackColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pic;
    QColor back;
};

} // namespace vocarium
