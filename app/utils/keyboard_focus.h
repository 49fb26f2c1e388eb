#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QPainter;
class QRectF;
class QWidget;

namespace corvantile {

// What the keyboard needs of every control, whatever draws it: a mark on the control the keyboard focused (Tab or
// Backtab; a click leaves none), and Enter pressing a focused button or check box as Space does. Focus the program
// moves (a page opened, a dialog closed) is marked while the person uses the keyboard, until a click; before the
// keyboard is used, the first Tab marks it where it stands. The mark is drawn over the control, so style sheets that
// draw no focus frame do not hide it. A widget with the property kFocusBoxProperty set takes the mark for the field
// inside it.
class KeyboardFocus final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyboardFocus)

public:
    static constexpr char kFocusBoxProperty[] = "focusBox";
    static constexpr char kMarkName[] = "keyboardFocusMark";

    // Watches a widget that takes the focus by Tab; the style calls it for every widget it polishes.
    static void watch(QWidget *widget);
    // The widget the mark sits on now, or none.
    [[nodiscard]] static QWidget *markedWidget();
    // The mark's ring inside an area: the primary colour with a light inner line, so it shows on white fields and
    // on filled buttons alike.
    static void paintRing(QPainter &painter, const QRectF &area, double radius);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardFocus() = default;
    ~KeyboardFocus() override = default;
    static KeyboardFocus &_instance();
    void _onFocusIn(QWidget *widget, Qt::FocusReason reason);
    // A Tab on a control the program focused before any key was pressed marks it and goes no further.
    bool _revealsUnmarkedFocus(QWidget *widget, const QKeyEvent *key);

    // Until a navigation key is pressed, focus the program moves is not marked: a click-first user sees no ring.
    bool _byKeyboard = false;
    // The control the program focused while the focus was not marked.
    QPointer<QWidget> _unmarked;
};

} // namespace corvantile
