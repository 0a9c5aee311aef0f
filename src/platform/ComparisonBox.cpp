/*
 * Builds a modal dialog from one message request and turns the way it was closed into a message
 * result. The constructor measures the text and the comparison against the screen and fixes both
 * sizes, so the layout can size the box from its contents. A click stores its result in the shared
 * answer and ends the dialog; ask() presets that field for a close without a click, runs the box
 * and reads it back.
 */
#include "platform/ComparisonBox.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>

#include <algorithm>

namespace vocarium {

namespace {

QDialogButtonBox::StandardButtons standardButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return QDialogButtonBox::Ok;
    case MsgButtons::OKCancel:
        return QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    case MsgButtons::YesNo:
        return QDialogButtonBox::Yes | QDialogButtonBox::No;
    }
    // Reached only by a value outside the enumerators; the box still gets a button.
    return QDialogButtonBox::Ok;
}

QDialogButtonBox::StandardButton standardButton(MsgResult result) {
    switch (result) {
    case MsgResult::OK:
        return QDialogButtonBox::Ok;
    case MsgResult::Cancel:
        return QDialogButtonBox::Cancel;
    case MsgResult::Yes:
        return QDialogButtonBox::Yes;
    case MsgResult::No:
        return QDialogButtonBox::No;
    }
    return QDialogButtonBox::Ok;
}

MsgResult resultOf(QDialogButtonBox::StandardButton button) {
    switch (button) {
    case QDialogButtonBox::Yes:
        return MsgResult::Yes;
    case QDialogButtonBox::No:
        return MsgResult::No;
    case QDialogButtonBox::Cancel:
        return MsgResult::Cancel;
    default:
        return MsgResult::OK;
    }
}

} // namespace

ComparisonBox::ComparisonBox(const MessageRequest& shown, QWidget* parent)
    : QDialog(parent), request(shown) {
    setObjectName(QStringLiteral("comparisonBox"));
    setWindowTitle(request.shownTitle());
    setModal(true);

    const QRect screen =
        (parent != nullptr && parent->screen() != nullptr ? parent->screen()
                                                          : QGuiApplication::primaryScreen())
            ->availableGeometry();
    // About as wide as a message box with a long line, never wider than the
    // screen; the text and the view each take at most a part of its height.
    const int width = std::min(fontMetrics().averageCharWidth() * 60, screen.width() * 3 / 4);
    // On 1080 available pixels the text gets at most 270 and the view 360, which leaves 450 for
    // the buttons and margins.
    const int textMost = screen.height() / 4;
    const int viewMost = screen.height() / 3;

    auto* layout = new QGridLayout(this);
    // The box keeps the size its layout asks for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (request.icon == MsgIcon::Information) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("comparisonIcon"));
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()
                            ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                            .pixmap(side, side));
        // Spans the text and view rows; the buttons below run under both columns.
        layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    }

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("comparisonText"));
    text->setTextFormat(Qt::PlainText);
    text->setText(request.text);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setFixedWidth(width);
    const int textHeight = text->heightForWidth(width);
    if (textHeight > textMost) {
        // A long answer scrolls in its own place.
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("comparisonTextScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The scroll area leaves its widget at its own size, so the label needs its full wrapped
        // height to scroll through.
        text->setFixedHeight(textHeight);
        scroll->setWidget(text);
        // The scroll bar gets width of its own, or it would cover the ends of the lines.
        scroll->setFixedSize(width + scroll->verticalScrollBar()->sizeHint().width(), textMost);
        layout->addWidget(scroll, 0, 1);
    } else {
        layout->addWidget(text, 0, 1);
    }

    auto* view = new QTextBrowser(this);
    view->setObjectName(QStringLiteral("comparisonView"));
    view->setOpenLinks(false);
    view->setReadOnly(true);
    view->setFocusPolicy(Qt::ClickFocus);
    view->setHtml(request.comparisonHtml);
    view->setAccessibleName(tr("How the reply compares with the answer"));
    view->setAccessibleDescription(request.comparisonText);
    // The view's height is fixed before it is shown, so the document is wrapped here first to
    // learn how tall it gets.
    view->document()->setTextWidth(width - 2 * view->frameWidth() -
                                   2 * int(view->document()->documentMargin()));
    const int wanted = int(view->document()->size().height()) + 2 * view->frameWidth() + 2;
    // At least two lines, at most a third of the screen: with 16-pixel lines and a limit of 360,
    // 20 becomes 32 and 500 becomes 360.
    view->setFixedSize(width, std::clamp(wanted, fontMetrics().height() * 2, viewMost));
    layout->addWidget(view, 1, 1);

    buttons = new QDialogButtonBox(standardButtons(request.buttons), this);
    buttons->setObjectName(QStringLiteral("comparisonButtons"));
    layout->addWidget(buttons, 2, 0, 1, 2);
    const MsgResult first = request.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::OK;
    // A default that is not among the box's buttons gives null here, and the step is skipped.
    if (QPushButton* button =
            buttons->button(standardButton(request.defaultButton.value_or(first)))) {
        button->setDefault(true);
        button->setFocus();
    }
    connect(buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* clicked) {
        answer = resultOf(buttons->standardButton(clicked));
        // Accepted even for No and Cancel: the choice travels in answer, not in the dialog's
        // result code.
        done(QDialog::Accepted);
    });
}

MsgResult ComparisonBox::ask() {
    // Esc and the close button emit no click, so this value stands; a Yes/No box can therefore
    // return Cancel. Setting it on each call also clears an earlier answer.
    answer = request.buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
    exec();
    return answer;
}

} // namespace vocarium
