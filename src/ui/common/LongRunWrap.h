#pragma once

#include <QObject>
#include <QTextOption>

class QPlainTextEdit;

namespace vocarium {

// Keeps a text box wrapping at word boundaries unless its text holds a run
// without a break longer than a line: Qt's word wrap looks for the end of such
// a run again on every line, so a long one takes time in the square of its
// length (a 1,000,000-letter word froze the window for minutes). Such a text
// wraps anywhere instead. Edits are looked at around the changed range only.
class LongRunWrap : public QObject {
    Q_OBJECT

public:
    // Watches the box's document and size; owned by the box.
    explicit LongRunWrap(QPlainTextEdit* box);

    // Call before assigning a whole new text: a text with a long run then
    // gets its wrap mode before it is laid out, not after.
    void expect(QStringView text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void contentsChanged(int from, int removed, int added);
    // Looks at the whole text again.
    void rescan();
    // More characters without a break than any line of the box can hold.
    qsizetype lineCapacity();
    // The box is empty: no run is known, and the capacity is found anew.
    void forgetCapacity();
    void setAnywhere(bool anywhere);

    QPlainTextEdit* box;
    QTextOption::WrapMode wordMode;
    // The narrowest character of the box's font, or 0 until it is measured.
    qreal narrowest = 0;
    // The capacity the text was last looked at for, or -1 for none.
    qsizetype capacity = -1;
    bool anywhere = false;
    // While wrapping anywhere: a piece of the text without a break that is
    // longer than a line, or a negative start when none is known.
    qsizetype runStart = -1;
    qsizetype runLength = 0;
};

} // namespace vocarium
