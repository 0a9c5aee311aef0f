#pragma once

#include "core/LineBreaks.h"

#include <QPlainTextEdit>

namespace vocarium {

class LongRunWrap;

// A text box whose text is seen with CR LF line breaks, as records, notes and
// files hold them; the box itself shows ordinary line breaks.
class QuizTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit QuizTextBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // Whether the box holds this text, line breaks aside: the box hands back
    // every break as CR LF, so a text assigned with a lone CR or LF reads back
    // with CR LF although nobody touched it.
    bool holds(const QString& text) const;

    // Selection, counted in the CR LF text, as the clipboard commands use it.
    QString selectedText() const;
    void insert(const QString& text); // replaces the selection, or inserts at the caret
    int selectionStart() const;
    int selectionLength() const;

    // While set, the Edit menu's Ctrl shortcuts go to the menu, not the box.
    void setMenuShortcutsFirst(bool win) { menuShortcutsFirst = win; }

Q_SIGNALS:
    // The focus really moved on: not to a menu, a popup or a modal box.
    void lostFocus();
    void clicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int toCrLfPosition(int position) const;
    LongRunWrap* wrap = nullptr;
    bool menuShortcutsFirst = false;
};

} // namespace vocarium
