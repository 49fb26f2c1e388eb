/*
 * Lets the Up and Down keys move the focus through a list of widgets, by an event filter installed
 * on each of them.
 */
#include "widget/choice_arrows.h"

#include <QKeyEvent>
#include <QWidget>

namespace corvantile {

// The first choice becomes the parent and so ends this object's life; the list must not be empty,
// which attach checks.
ChoiceArrows::ChoiceArrows(const QList<QWidget *> &choices)
    : QObject(choices.constFirst())
{
    for (QWidget *choice : choices) {
        _choices.append(choice);
        choice->installEventFilter(this);
    }
}

ChoiceArrows::~ChoiceArrows() = default;

void ChoiceArrows::attach(const QList<QWidget *> &choices)
{
    if (!choices.isEmpty())
        new ChoiceArrows(choices);
}

bool ChoiceArrows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
    // Arrow keys may carry the keypad modifier, so it is ignored; with Shift or Ctrl the key goes
    // on to the widget.
    if (step == 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    qsizetype at = -1;
    for (qsizetype index = 0; index < _choices.size(); ++index) {
        if (_choices.at(index) == watched)
            at = index;
    }
    // With the second of three choices disabled, Down on the first reaches the third. There is no
    // wrapping at the ends.
    for (qsizetype next = at + step; at >= 0 && next >= 0 && next < _choices.size(); next += step) {
        QWidget *choice = _choices.at(next);
        if (choice && choice->isVisible() && choice->isEnabled() && choice->focusPolicy() != Qt::NoFocus) {
            choice->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    // Consumed even when the focus stays put, so the widget does not act on the arrow itself.
    return true;
}

} // namespace corvantile

#include "moc_choice_arrows.cpp"
