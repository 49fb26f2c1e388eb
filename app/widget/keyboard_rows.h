#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QModelIndex;
class QWidget;

namespace corvantile {

// Lets the keyboard use a list whose rows are painted (or placed) cards: Tab reaches the list (a click does not
// give it the focus), the arrow keys move its current row, which a ring marks while the keyboard uses the list and
// a scrolling page around it keeps in view, and Enter opens the current row as a tap on it does. In a list of
// checkable rows Space ticks or unticks the current row.
class KeyboardRows final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyboardRows)

public:
    using Open = std::function<void(const QModelIndex &row)>;
    static constexpr char kRowMarkName[] = "keyboardRowMark";

    // Owned by the list. Without an opener Enter does nothing, as a tap on such a row does.
    static KeyboardRows *attach(QAbstractItemView *list, Open open = {});
    ~KeyboardRows() override;

    // Space on the current row.
    void setToggle(Open toggle);
    // The ring on the card a delegate paints inside its row: the row's rectangle less the inset, with the card's
    // corner radius, so that it stands on the card's own edge instead of drawing a second frame round it.
    void setMarkShape(QMargins inset, int radius);

    // Where the ring stands in the list's viewport; empty while it is hidden.
    [[nodiscard]] QRect markedRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardRows(QAbstractItemView *list, Open open);
    bool _onKey(QKeyEvent *key);
    void _onFocusIn(Qt::FocusReason reason);
    void _follow();
    void _keepInPageView();

    QAbstractItemView *_list = nullptr;
    Open _open;
    Open _toggle;
    QMargins _inset;
    QPointer<QWidget> _mark;
    bool _byKeyboard = false;
};

} // namespace corvantile
