#pragma once

#include "core/Outside.h"

#include <QDialog>

class QDialogButtonBox;

namespace vocarium {

// A message box with a reply compared with its answer beneath the text. A
// QMessageBox will not do: its informative text guesses rich text from a
// "<" in an answer, it grows with its text past the screen, and its detailed
// text adds a button of its own.
//
// The icon, the title, the text (plain, exactly as given) and the buttons are
// the request's. The comparison is a read-only view that scrolls; neither the
// text nor the view ever makes the box taller than the screen. The view also
// holds the comparison as plain text, for a screen reader.
class ComparisonBox final : public QDialog {
    Q_OBJECT

public:
    ComparisonBox(const MessageRequest& request, QWidget* parent);

    // Shows the box modally and answers as the message boxes do: Esc or the
    // close button is OK on a box of OK alone, else Cancel.
    MsgResult ask();

private:
    MessageRequest request;
    QDialogButtonBox* buttons = nullptr;
    MsgResult answer = MsgResult::Cancel;
};

} // namespace vocarium
