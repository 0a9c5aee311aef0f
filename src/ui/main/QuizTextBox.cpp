#include "ui/main/QuizTextBox.h"

#include "ui/common/LongRunWrap.h"
#include "ui/common/PlainLineBreak.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace vocarium {

QuizTextBox::QuizTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    viewport()->setCursor(Qt::IBeamCursor);
    wrap = new LongRunWrap(this);
}

QString QuizTextBox::text() const {
    // The raw text keeps every character as typed (toPlainText would turn a
    // no-break space into a plain one).
    return fromBoxText(document()->toRawText());
}

void QuizTextBox::setText(const QString& text) {
    wrap->expect(text);
    setPlainText(toBoxText(text));
}

bool QuizTextBox::holds(const QString& text) const {
    return this->text() == fromBoxText(toBoxText(text));
}

int QuizTextBox::toCrLfPosition(int position) const {
    // Each line break before the position counts twice in the CR LF text: the
    // breaks between paragraphs, and any break inside one that came in pasted.
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return position;
    const QString text = block.text();
    const QStringView before = QStringView(text).left(position - block.position());
    return position + block.blockNumber() + static_cast<int>(before.count(QChar::LineSeparator));
}

QString QuizTextBox::selectedText() const {
    return fromBoxText(textCursor().selectedText());
}

void QuizTextBox::insert(const QString& text) {
    insertPlainText(toBoxText(text));
}

int QuizTextBox::selectionStart() const {
    return toCrLfPosition(textCursor().selectionStart());
}

int QuizTextBox::selectionLength() const {
    const QTextCursor cursor = textCursor();
    return toCrLfPosition(cursor.selectionEnd()) - toCrLfPosition(cursor.selectionStart());
}

bool QuizTextBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && menuShortcutsFirst) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier) {
            switch (key->key()) {
            case Qt::Key_X:
            case Qt::Key_C:
            case Qt::Key_V:
            case Qt::Key_F:
            case Qt::Key_P:
            case Qt::Key_N:
            case Qt::Key_L:
            case Qt::Key_A:
            case Qt::Key_D:
                // Not ours: let the shortcut reach the Edit menu.
                event->ignore();
                return true;
            default:
                break;
            }
        }
    }
    return QPlainTextEdit::event(event);
}

void QuizTextBox::keyPressEvent(QKeyEvent* event) {
    if (const auto plain = asPlainEnter(*event)) {
        QPlainTextEdit::keyPressEvent(plain.get());
        event->setAccepted(plain->isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void QuizTextBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || QApplication::activeModalWidget() != nullptr)
        return;
    if (event->reason() == Qt::ActiveWindowFocusReason) {
        // Another program took the focus: the box has not been left. Another
        // window of ours is a real move.
        QWidget* active = QApplication::activeWindow();
        if (active == nullptr || active == window())
            return;
    }
    Q_EMIT lostFocus();
}

void QuizTextBox::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    Q_EMIT clicked();
}

} // namespace vocarium
