/*
 * Tests for Enter while ignoring the modifier flag that keypad keys carry.
 */
#include "platform/plain_enter.h"

#include <QKeyEvent>

namespace platform {

bool isPlainEnter(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace platform
