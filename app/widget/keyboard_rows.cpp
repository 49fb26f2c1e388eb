/*
 * Watches a list and its viewport through one event filter and keeps a ring widget on the current
 * row. Keys, tab focus and mouse presses set or clear one flag, _byKeyboard, and _follow() alone
 * decides from that flag, the focus and the row's rectangle whether and where the ring stands.
 * Scrolling and a new current row call it at once, while model changes, keys and focus queue it,
 * so that it runs after the list has dealt with them. The list needs its model before attach(),
 * because the constructor connects to the models it finds.
 */
#include "widget/keyboard_rows.h"

#include "utils/keyboard_focus.h"

#include "platform/design_size.h"
#include "platform/plain_enter.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The ring round the current row, over the row's card; it takes no input.
class RowMark final : public QWidget
{
public:
    // Starts hidden; _follow() shows it once it has a row to stand on.
    explicit RowMark(QWidget *viewport)
        : QWidget(viewport)
    {
        setObjectName(QString::fromLatin1(KeyboardRows::kRowMarkName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Nothing is filled behind the ring, so the row's card stays visible through it.
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    int radius = platform::pxRadius(12);

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        KeyboardFocus::paintRing(painter, rect(), radius);
    }
};

} // namespace

// The list is the parent of this object and the viewport that of the ring, so both go with the
// list, and the ring shares the coordinates of visualRect().
KeyboardRows::KeyboardRows(QAbstractItemView *list, Open open)
    : QObject(list)
    , _list(list)
    , _open(std::move(open))
    , _mark(new RowMark(list->viewport()))
{
    list->setFocusPolicy(Qt::TabFocus);
    KeyboardFocus::watch(list);
    // Keys and focus changes arrive at the list, but presses, resizes and new children arrive at
    // its viewport, hence the filter on both.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    // Queued, because the view may not have laid out its rows yet when the model signals, and
    // visualRect() would still give the old place.
    const auto follow = [this] { QMetaObject::invokeMethod(this, &KeyboardRows::_follow, Qt::QueuedConnection); };
    if (QItemSelectionModel *selection = list->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this, [this] {
            _follow();
            _keepInPageView();
        });
    if (QAbstractItemModel *model = list->model()) {
        connect(model, &QAbstractItemModel::rowsInserted, this, follow);
        connect(model, &QAbstractItemModel::rowsRemoved, this, follow);
        connect(model, &QAbstractItemModel::modelReset, this, follow);
        connect(model, &QAbstractItemModel::layoutChanged, this, follow);
    }
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &KeyboardRows::_follow);
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this, &KeyboardRows::_follow);
}

KeyboardRows::~KeyboardRows() = default;

KeyboardRows *KeyboardRows::attach(QAbstractItemView *list, Open open)
{
    return new KeyboardRows(list, std::move(open));
}

// Without a toggle, Space is left to the list's own handling.
void KeyboardRows::setToggle(Open toggle)
{
    _toggle = std::move(toggle);
}

// The ring is placed again at once, so one already showing takes the new inset.
void KeyboardRows::setMarkShape(QMargins inset, int radius)
{
    _inset = inset;
    if (auto *mark = static_cast<RowMark *>(_mark.data()))
        mark->radius = radius;
    _follow();
}

QRect KeyboardRows::markedRect() const
{
    return _mark && _mark->isVisible() ? _mark->geometry() : QRect();
}

// Only a key that _onKey() used up is kept from the list; every other event goes on to it.
bool KeyboardRows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _list) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return _onKey(static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            _onFocusIn(static_cast<QFocusEvent *>(event)->reason());
            break;
        case QEvent::FocusOut:
            _follow();
            break;
        default:
            break;
        }
        return false;
    }
    switch (event->type()) {
    // A press hands the list over to the mouse: the ring hides until the next key or keyboard
    // focus.
    case QEvent::MouseButtonPress:
        _byKeyboard = false;
        _follow();
        break;
    case QEvent::Resize:
        _follow();
        break;
    case QEvent::ChildAdded:
        // Stays over the cards a list places in its viewport later.
        if (_mark)
            QMetaObject::invokeMethod(_mark.data(), &QWidget::raise, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}

// Returns true when the key is used up. Any key, even one not handled here, counts as keyboard use
// and lets the ring show.
bool KeyboardRows::_onKey(QKeyEvent *key)
{
    _byKeyboard = true;
    const QModelIndex current = _list->currentIndex();
    if (platform::isPlainEnter(*key) && _open && current.isValid()) {
        _open(current);
        return true;
    }
    // With a toggle set, plain Space is used up even without a current row or while it repeats, so
    // a held key toggles once and the list never acts on it as well.
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && _toggle) {
        if (current.isValid() && !key->isAutoRepeat())
            _toggle(current);
        return true;
    }
    // The arrow keys are the list's own; the mark follows its current row.
    QMetaObject::invokeMethod(this, &KeyboardRows::_follow, Qt::QueuedConnection);
    return false;
}

// Other reasons, such as the window becoming active again, leave the flag as it was, so a ring
// shown before can come back.
void KeyboardRows::_onFocusIn(Qt::FocusReason reason)
{
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        _byKeyboard = true;
    // The list picks its first row once it has the focus.
    QMetaObject::invokeMethod(this, &KeyboardRows::_follow, Qt::QueuedConnection);
}

void KeyboardRows::_follow()
{
    if (!_mark)
        return;
    const QModelIndex current = _list->currentIndex();
    const QRect row = current.isValid() ? _list->visualRect(current) : QRect();
    // A row scrolled wholly out of the viewport hides the ring; one partly in view keeps it.
    if (!_byKeyboard || !_list->hasFocus() || !row.isValid() || !row.intersects(_list->viewport()->rect())) {
        _mark->hide();
        return;
    }
    // A row of 300 by 60 at (0, 0) with an inset of 4 on each side gives a ring of 292 by 52 at
    // (4, 4).
    _mark->setGeometry(row.marginsRemoved(_inset));
    _mark->raise();
    _mark->show();
}

// Walks up the parents to the nearest scroll area whose content holds the list and scrolls that
// one only; without such an area nothing happens.
void KeyboardRows::_keepInPageView()
{
    const QModelIndex current = _list->currentIndex();
    if (!current.isValid())
        return;
    for (QWidget *outer = _list->parentWidget(); outer; outer = outer->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(outer);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(_list))
            continue;
        const QRect row = _list->visualRect(current);
        const QPoint centre = _list->viewport()->mapTo(area->widget(), row.center());
        // Half the row as margin round its centre covers the whole row: for one 60 high centred at
        // y 430, the margin of 30 asks for 400 to 460.
        area->ensureVisible(centre.x(), centre.y(), row.width() / 2, row.height() / 2);
        return;
    }
}

} // namespace corvantile

#include "moc_keyboard_rows.cpp"
