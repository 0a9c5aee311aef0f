#pragma once

#include <QKeyEvent>

#include <memory>

namespace vocarium {

// Shift+Enter makes a text box break the line inside its paragraph (U+2028),
// which the boxes' position arithmetic and the files do not know. Our boxes
// take it as a plain Enter: the same key without Shift, or null for any other.
inline std::unique_ptr<QKeyEvent> asPlainEnter(const QKeyEvent& event) {
    if ((event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) ||
        !event.modifiers().testFlag(Qt::ShiftModifier))
        return nullptr;
    return std::make_unique<QKeyEvent>(event.type(), event.key(),
                                       event.modifiers() & ~Qt::ShiftModifier, event.text(),
                                       event.isAutoRepeat(), event.count());
}

} // namespace vocarium
