/*
 * Checks that KeyboardRows makes a list view usable from the keyboard. A fixture holds a line edit
 * above a list, attaches KeyboardRows to the list and records the rows it opens. The tests send
 * keys to whichever widget has the focus and compare the marked rectangle with the list's own row
 * geometry. One test builds its own scrolling page instead, to check that the current row stays
 * visible when the page and not the list scrolls.
 */
#include "widget/keyboard_rows.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace corvantile;

namespace {

QStringList rowNames(int count)
{
    QStringList names;
    // Names count from 1 while model rows count from 0, so the name of model row 2 ends in 3.
    for (int row = 0; row < count; ++row)
        names << u"الفرع %1"_s.arg(row + 1);
    return names;
}

// A field, then a list of rows that records what Enter opened.
struct Window
{
    // Without an opener an empty function is passed, which is how a list says that Enter means
    // nothing to it. The opener captures this, so a Window must not be copied or moved.
    explicit Window(int rows, bool withOpener = true)
        : model(rowNames(rows))
    {
        auto *column = new QVBoxLayout(&widget);
        before = new QLineEdit(&widget);
        column->addWidget(before);
        list = new QListView(&widget);
        // With no selection the list highlights nothing by itself, and the mark is left as the
        // sign of the current row.
        list->setSelectionMode(QAbstractItemView::NoSelection);
        // The list refuses the focus until attach() runs, yet the tests reach it with Tab. So
        // attach() has to set a policy of its own, and must come after this line.
        list->setFocusPolicy(Qt::NoFocus);
        list->setModel(&model);
        column->addWidget(list);
        keys = KeyboardRows::attach(list,
            withOpener ? KeyboardRows::Open([this](const QModelIndex &row) { opened << row.row(); })
                       : KeyboardRows::Open());
        widget.setLayoutDirection(Qt::RightToLeft);
        widget.resize(360, 300);
        widget.show();
    }
    // Declared before the widget so that it is destroyed after it; the list inside the widget uses
    // the model to the end.
    QStringListModel model;
    QWidget widget;
    QLineEdit *before = nullptr;
    QListView *list = nullptr;
    KeyboardRows *keys = nullptr;
    QList<int> opened;
};

} // namespace

// A list of painted rows used from the keyboard only: reached by Tab, moved through with the arrow keys, its
// current row marked, and opened by Enter.
class KeyboardRowsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Tab marks row 0, two Downs lead to row 2 and Return opens it, then Up and the keypad's Enter
    // open row 1. The recorded rows are therefore 2 and 1, in that order.
    void tabArrowsAndEnterOpenTheMarkedRow()
    {
        Window window(5);
        QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
        window.before->clearFocus();
        window.before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.list);
        // The marked rectangle is in the viewport coordinates that visualRect() uses, so the two
        // compare directly. It is waited for, since the mark may follow the focus a little later.
        QTRY_COMPARE(window.keys->markedRect(), window.list->visualRect(window.model.index(0)));

        QTest::keyClick(window.list, Qt::Key_Down);
        QTest::keyClick(window.list, Qt::Key_Down);
        QCOMPARE(window.list->currentIndex().row(), 2);
        QTRY_COMPARE(window.keys->markedRect(), window.list->visualRect(window.model.index(2)));
        QTest::keyClick(window.list, Qt::Key_Return);
        QTest::keyClick(window.list, Qt::Key_Up);
        QTest::keyClick(window.list, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window.opened, (QList<int> {2, 1}));

        // A click leaves no mark behind; the keyboard brings it back.
        const QRect third = window.list->visualRect(window.model.index(2));
        QTest::mouseClick(window.list->viewport(), Qt::LeftButton, {}, third.center());
        // An empty QRect stands for no mark.
        QTRY_COMPARE(window.keys->markedRect(), QRect());
        QTest::keyClick(window.list, Qt::Key_Down);
        QTRY_VERIFY(window.keys->markedRect().isValid());
    }

    // The mark belongs to the focus and not to the current row: it goes once Backtab leaves the
    // list, and passing through opens nothing.
    void markLeavesWithTheFocus()
    {
        Window window(3);
        QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
        window.before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.before, Qt::Key_Tab);
        QTRY_VERIFY(window.keys->markedRect().isValid());
        QTest::keyClick(window.list, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), window.before);
        QTRY_COMPARE(window.keys->markedRect(), QRect());
        QVERIFY(window.opened.isEmpty());
    }

    // The list's own scrolling keeps the current row in view, and so does a scrolling page around a list as tall
    // as its rows.
    void currentRowStaysInView()
    {
        QScrollArea page;
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        QStringListModel model(rowNames(40));
        auto *list = new QListView(body);
        list->setModel(&model);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tall enough for the 40 rows and slightly more, so the list has nothing to scroll itself.
        // With rows of 20 pixels it would be 804 high in a page of 200, and the page has to do the
        // scrolling.
        list->setFixedHeight(40 * list->sizeHintForRow(0) + 4);
        column->addWidget(list);
        page.setWidget(body);
        page.setWidgetResizable(true);
        KeyboardRows::attach(list);
        page.resize(300, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        list->setFocus(Qt::TabFocusReason);
        // The focus starts at row 0, so 30 steps end at row 30, far below what the page shows at
        // first.
        for (int step = 0; step < 30; ++step)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 30);
        QVERIFY(page.verticalScrollBar()->value() > 0);
        const QRect row = list->visualRect(list->currentIndex());
        // visualRect() gives a rectangle even for a row scrolled out of sight, so the row's centre
        // is mapped into the page's viewport and tested against what is visible there.
        const QPoint shown = list->viewport()->mapTo(page.viewport(), row.center());
        QVERIFY(page.viewport()->rect().contains(shown));
    }

    // Without an opener, Enter is left to the page around the list.
    void enterWithoutOpenerGoesOn()
    {
        Window window(3, false);
        QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
        int seen = 0;
        // Counts the Return presses that reach the window. Qt passes a key event on to the parent
        // when the focused widget ignores it, so a count of 1 means the list let the key go.
        struct Catcher : QObject
        {
            int *seen;
            explicit Catcher(int *count)
                : seen(count)
            { }
            bool eventFilter(QObject *, QEvent *event) override
            {
                // The type is tested first because the cast to QKeyEvent is valid for key events
                // alone.
                if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return)
                    ++*seen;
                return false;
            }
        } catcher(&seen);
        window.widget.installEventFilter(&catcher);
        window.list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.list, Qt::Key_Return);
        QCOMPARE(seen, 1);
    }
};

QTEST_MAIN(KeyboardRowsTest)
#include "tst_keyboard_rows.moc"
