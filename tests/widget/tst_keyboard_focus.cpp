/*
 * Checks where the keyboard focus mark appears, when it stays away and which keys work a focused
 * control. Small factory functions each build one kind of control, and most tests put one below a
 * plain line edit in a shown right-to-left window, so that a Tab from the line edit leads to it.
 * The tests then send key and mouse events and read KeyboardFocus::markedWidget(), compare
 * pictures or count signals. The mark depends on whether the last input came from the keyboard or
 * the mouse, so tests that rely on this send that input first.
 */
#include "utils/keyboard_focus.h"
#include "view/branch/employee_filter_chip.h"
#include "view/branch/task_period_chip.h"
#include "view/branches/segment_chip.h"
#include "widget/auth_input_field.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/observable.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;
using namespace corvantile;

namespace {

// Makes the control under test in the window and returns the widget its mark must ring.
using Maker = std::function<QWidget *(QWidget *window)>;

QWidget *sheetButton(QWidget *window)
{
    // Passing the window as parent hands ownership over: the window deletes the control when a
    // test ends. The other factories do the same.
    auto *button = new QPushButton(u"حفظ"_s, window);
    // A sheet that sets background and border makes Qt's style sheet code draw the button instead
    // of the application style, so this row shows that the mark does not depend on who paints the
    // control.
    button->setStyleSheet(u"QPushButton { background: white; border: 1px solid #E8EEF3; border-radius: 12px; }"_s);
    return button;
}

QWidget *filledButton(QWidget *window)
{
    return kit::primaryButton(u"تسجيل الدخول"_s, window);
}

QWidget *iconButton(QWidget *window)
{
    auto *button = new QToolButton(window);
    // With no border and no background the button paints no panel of its own, so the ring is the
    // visible change the picture comparison has to find.
    button->setStyleSheet(u"QToolButton { border: none; background: transparent; }"_s);
    return button;
}

QWidget *checkBox(QWidget *window)
{
    return new QCheckBox(u"مهمة مجمعة"_s, window);
}

QWidget *tile(QWidget *window)
{
    auto *tile = new TapTile(window);
    tile->setStyleSheet(u"background: white; border-radius: 12px;"_s);
    tile->setMinimumSize(160, 48);
    // The empty listener is needed: a TapTile without a connection to tapped has the focus policy
    // Qt::NoFocus, so Tab would pass over it and the tile row would fail.
    QObject::connect(tile, &TapTile::tapped, tile, [] {});
    return tile;
}

QWidget *boxedField(QWidget *window)
{
    // Static, so that it outlives the returned field; a local would be destroyed on return while
    // the field is still in the window. Calls share this one value, which is harmless as long as
    // no test types into the field.
    static platform::Observable<QString> value;
    return new AuthInputField(value, u"ادخل كلمة المرور"_s, {}, window);
}

QWidget *periodChip(QWidget *window)
{
    return new TaskPeriodChip(u"اليوم"_s, false, window);
}

QWidget *filterChip(QWidget *window)
{
    return new EmployeeFilterChip(u"الحاضرون"_s, false, window);
}

QWidget *segmentChip(QWidget *window)
{
    return new SegmentChip(u"شهري"_s, false, window);
}

// How many pixels differ between two pictures of one widget.
int changedPixels(const QImage &before, const QImage &after)
{
    // Pictures of different sizes count as changed in every pixel of the first one, which also
    // keeps the loop below from reading outside the second.
    if (before.size() != after.size())
        return before.width() * before.height();
    int count = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x)
            count += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    }
    return count;
}

} // namespace

// QTest keeps column values in QVariant, which needs the type declared to the meta-object system.
// The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Maker)

// The keyboard's focus mark shows on every kind of control Tab reaches, whatever draws it, and never after a click.
class KeyboardFocusTest final : public QObject
{
    Q_OBJECT

private:
    // The window shared by most tests here: a line edit to start from and the control under test
    // below it. The widget owns both as its children, so the two pointers are valid just as long
    // as the Window lives.
    struct Window
    {
        explicit Window(const Maker &make)
        {
            auto *column = new QVBoxLayout(&widget);
            // Created before the control because Qt's default Tab order follows the order of
            // creation; swapped, a Tab from the line edit would no longer lead to the control.
            before = new QLineEdit(&widget);
            before->setObjectName(u"before"_s);
            column->addWidget(before);
            control = make(&widget);
            column->addWidget(control);
            widget.setLayoutDirection(Qt::RightToLeft);
            widget.resize(360, 200);
            widget.show();
            // Showing alone does not promise the focus: a widget gets it only in the active
            // window. Activation may come later, so tests that depend on it wait for
            // isActiveWindow() before they go on.
            widget.activateWindow();
        }
        QWidget widget;
        QLineEdit *before = nullptr;
        QWidget *control = nullptr;
    };

private Q_SLOTS:
    void tabMarksTheControlAndAClickDoesNot_data()
    {
        QTest::addColumn<Maker>("make");
        // The functions are wrapped in Maker by hand because QTest checks the streamed type
        // against the column's; a bare function pointer would not match.
        QTest::newRow("button drawn by a style sheet") << Maker(sheetButton);
        QTest::newRow("filled button") << Maker(filledButton);
        QTest::newRow("icon button") << Maker(iconButton);
        QTest::newRow("check box") << Maker(checkBox);
        QTest::newRow("tile") << Maker(tile);
        QTest::newRow("boxed field, marked on its box") << Maker(boxedField);
        QTest::newRow("task period chip") << Maker(periodChip);
        QTest::newRow("employee filter chip") << Maker(filterChip);
        QTest::newRow("segment chip") << Maker(segmentChip);
    }
    // Follows one control through a click elsewhere, Tab onto it, Backtab away from it and focus
    // given with the mouse reason, checking the marked widget after each move.
    void tabMarksTheControlAndAClickDoesNot()
    {
        QFETCH(Maker, make);
        Window window(make);
        QTRY_VERIFY(window.widget.isActiveWindow());
        // The click makes the mouse the last input and puts the focus on the line edit, so the
        // picture taken next shows the control without a mark.
        QTest::mouseClick(window.before, Qt::LeftButton);
        // Kept for the comparison after the Tab. That one asks for more changed pixels than twice
        // the width: a control 300 pixels wide needs over 600, which a thin line along one side
        // could not reach.
        const QImage unmarked = window.control->grab().toImage();

        QTest::keyClick(window.before, Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused && focused != window.before);
        // The focus may sit on a child: the boxed field is marked on its box while a widget inside
        // it takes the keys. That is why the mark is compared with the control and not with the
        // focused widget.
        QVERIFY(focused == window.control || window.control->isAncestorOf(focused));
        QCOMPARE(KeyboardFocus::markedWidget(), window.control);
        // A ring all round: at least both long sides changed.
        QTRY_VERIFY(changedPixels(unmarked, window.control->grab().toImage()) > 2 * window.control->width());

        // Sent to the widget that really has the focus, which may be the control's child. The line
        // edit is an ordinary Tab stop, so the mark moves back onto it.
        QTest::keyClick(focused, Qt::Key_Backtab);
        QCOMPARE(KeyboardFocus::markedWidget(), window.before);
        QTest::mouseClick(window.before, Qt::LeftButton);
        // The focus is set directly with the mouse reason because a real click does not give it to
        // some of these controls: a tile has the policy Qt::TabFocus, and a chip leaves the focus
        // where it was.
        focused->setFocus(Qt::MouseFocusReason);
        QVERIFY(focused->hasFocus());
        QCOMPARE(KeyboardFocus::markedWidget(), nullptr);
    }

    void focusMovedByTheProgramIsMarkedWhileTheKeyboardIsUsed_data()
    {
        QTest::addColumn<bool>("lastByKeyboard");
        QTest::newRow("after a Tab, as when Enter opened the next page") << true;
        QTest::newRow("after a click") << false;
    }
    // The program moves the focus in the same way in both rows; only the input before it differs.
    // After a Tab the mark goes along to the new widget, after a click nothing is marked.
    void focusMovedByTheProgramIsMarkedWhileTheKeyboardIsUsed()
    {
        QFETCH(bool, lastByKeyboard);
        Window window(sheetButton);
        auto *after = new QPushButton(u"التالي"_s, &window.widget);
        window.widget.layout()->addWidget(after);
        // A child added to a window that is already shown is not visible at once, and a hidden
        // widget cannot take the focus the test gives it later.
        after->show();
        QTRY_VERIFY(window.widget.isActiveWindow());
        window.before->setFocus(Qt::MouseFocusReason);
        if (lastByKeyboard)
            QTest::keyClick(window.before, Qt::Key_Tab);
        else
            QTest::mouseClick(window.before, Qt::LeftButton);
        // Qt::OtherFocusReason says nothing about keyboard or mouse, so the outcome has to come
        // from the input remembered before this call.
        after->setFocus(Qt::OtherFocusReason);
        QVERIFY(after->hasFocus());
        QCOMPARE(KeyboardFocus::markedWidget(), lastByKeyboard ? after : nullptr);
    }

    void theFirstTabMarksWhereTheProgramPutTheFocus_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("focused");
        // The focused widget is named by its object name because the table is filled before any
        // window exists. The null string in the first column matches neither the typing nor the
        // clicking branch.
        QTest::newRow("no key yet: the Tab marks it where it stands") << QString() << u"before"_s;
        QTest::newRow("typed into it first: the Tab moves on") << u"type"_s << u"after"_s;
        QTest::newRow("clicked it first: the Tab moves on") << u"click"_s << u"after"_s;
    }
    // When the program focused a widget without a mark, the first Tab only shows where the focus
    // is. If the user has already typed into that widget or clicked it, they know the place, and
    // the same Tab moves on to the button.
    void theFirstTabMarksWhereTheProgramPutTheFocus()
    {
        QFETCH(QString, before);
        QFETCH(QString, focused);
        Window window(sheetButton);
        window.control->setObjectName(u"after"_s);
        QTRY_VERIFY(window.widget.isActiveWindow());
        // A click somewhere, as by a person who has not used the keyboard yet; then the program moves the focus.
        QTest::mouseClick(window.control, Qt::LeftButton);
        window.before->setFocus(Qt::OtherFocusReason);
        QCOMPARE(KeyboardFocus::markedWidget(), nullptr);
        if (before == u"type"_s)
            QTest::keyClicks(window.before, u"abc"_s);
        else if (before == u"click"_s)
            QTest::mouseClick(window.before, Qt::LeftButton);

        QTest::keyClick(window.before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        // In each row the mark ends on the widget with the focus, whether the Tab stayed there or
        // moved.
        QCOMPARE(KeyboardFocus::markedWidget(), QApplication::focusWidget());
    }

    void enterPressesAFocusedControl_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::newRow("button drawn by a style sheet") << Maker(sheetButton);
        QTest::newRow("icon button") << Maker(iconButton);
        QTest::newRow("check box") << Maker(checkBox);
    }
    // Outside a dialog Qt's buttons answer to Space but not to Enter by default, so this checks
    // behaviour added on top of Qt for three kinds of button.
    void enterPressesAFocusedControl()
    {
        QFETCH(Maker, make);
        Window window(make);
        auto *button = qobject_cast<QAbstractButton *>(window.control);
        QVERIFY(button);
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        // Waits because the click may follow the key press after a moment, as when the button is
        // first shown held down.
        QTRY_COMPARE(pressed.size(), 1);
        // A press shows at once as the button held down; a disabled one is not pressed.
        button->setEnabled(false);
        QTest::keyClick(button, Qt::Key_Return);
        QVERIFY(!button->isDown());
        QCOMPARE(pressed.size(), 1);
    }

    // The focus policy follows the connections: without a listener the tile is no Tab stop, and
    // connecting to tapped makes it one. Space and Enter then each tap once, which gives two.
    void aTileTakesSpaceAndEnterAndIsNoStopWithoutAListener()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *silent = new TapTile(&window);
        auto *listened = new TapTile(&window);
        column->addWidget(silent);
        column->addWidget(listened);
        int taps = 0;
        QObject::connect(listened, &TapTile::tapped, &window, [&taps] { ++taps; });
        QCOMPARE(silent->focusPolicy(), Qt::NoFocus);
        QCOMPARE(listened->focusPolicy(), Qt::TabFocus);
        window.show();
        listened->setFocus(Qt::TabFocusReason);
        QTest::keyClick(listened, Qt::Key_Space);
        QTest::keyClick(listened, Qt::Key_Return);
        QCOMPARE(taps, 2);
    }

    // A painted chip is tapped by Space or Enter once Tab reached it; a click taps it and leaves the focus, with
    // no mark, where it was.
    void chipTakesTheKeysAndAClickLeavesTheFocus_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::newRow("task period chip") << Maker(periodChip);
        QTest::newRow("employee filter chip") << Maker(filterChip);
        QTest::newRow("segment chip") << Maker(segmentChip);
    }
    void chipTakesTheKeysAndAClickLeavesTheFocus()
    {
        QFETCH(Maker, make);
        Window window(make);
        QTRY_VERIFY(window.widget.isActiveWindow());
        // The signal is named as a string because the control is held as a plain QWidget and the
        // chip classes are not known here; the spy looks the signal up at run time.
        QSignalSpy taps(window.control, SIGNAL(tapped()));
        // Setting the focus on a widget that already has it sends no event, so it is cleared first
        // to make the Tab reason arrive. Given that way, the next Tab goes on to the chip instead
        // of only marking the line edit.
        window.before->clearFocus();
        window.before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.control);
        QTest::keyClick(window.control, Qt::Key_Space);
        QTest::keyClick(window.control, Qt::Key_Return);
        QCOMPARE(taps.count(), 2);

        // Puts the focus back on the line edit without a mark. The click must then raise the count
        // from 2 to 3 while the focus stays here.
        window.before->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(window.control, Qt::LeftButton);
        QCOMPARE(taps.count(), 3);
        QCOMPARE(QApplication::focusWidget(), window.before);
        QCOMPARE(KeyboardFocus::markedWidget(), nullptr);
    }

    // Tab leaves a multi-line field for the next control instead of typing a tab into it.
    void tabLeavesAMultiLineField()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *message = new QPlainTextEdit(&window);
        auto *next = new QLineEdit(&window);
        column->addWidget(message);
        column->addWidget(next);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        message->clearFocus();
        message->setFocus(Qt::TabFocusReason);
        QTest::keyClick(message, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QVERIFY(message->toPlainText().isEmpty());
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "tst_keyboard_focus.moc"
