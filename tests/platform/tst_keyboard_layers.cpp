/*
 * Sends key presses into a real, active window and checks which layer of the navigator (page,
 * bottom sheet or dialog) answers them and where the keyboard focus lands. Each test builds a
 * Window, which pushes /home, waits until the host is active and then opens further layers on top.
 * Results are read from the tasks that the navigator returns, from pageRoutes() and from the
 * object name of the focused widget, so the names handed out by fields() tie the data rows, the
 * lookups and the comparisons together.
 */
#include "platform/navigator.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A page or an overlay's content with two named fields.
QWidget *fields(const QString &name)
{
    auto *widget = new QWidget;
    widget->setObjectName(name);
    widget->setMinimumSize(200, 120);
    auto *column = new QVBoxLayout(widget);
    // For the name "form" this makes line edits called formFirst and formSecond. Tab visits them
    // in that order, since Qt chains the focus in the order of creation.
    for (const QString &field : {name + u"First"_s, name + u"Second"_s}) {
        auto *edit = new QLineEdit(widget);
        edit->setObjectName(field);
        column->addWidget(edit);
    }
    return widget;
}

// Returns a marker instead of an empty string when nothing has the focus, so that a failed
// comparison tells "no focus" from a focused widget without an object name.
QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"(nothing)"_s;
}

} // namespace

// Escape and Tab over the navigator's layers, with the navigator's view inside a window as the client has it.
class KeyboardLayersTest final : public QObject
{
    Q_OBJECT

private:
    struct Window
    {
        Window()
        {
            host.setLayout(new QVBoxLayout);
            // The layout makes the view a child of host, which is why findChild() on the host
            // reaches the pages as well as the sheets and dialogs over them.
            host.layout()->addWidget(navigator.view());
            host.resize(800, 600);
            // The routes have to be known before the push that follows can open /home. The null at
            // the end of each entry leaves the route without a binding, as no controllers are
            // needed here.
            navigator.setRoutes({{u"/home"_s, [](const QVariant &) { return fields(u"home"_s); }, nullptr},
                {u"/form"_s, [](const QVariant &) { return fields(u"form"_s); }, nullptr}});
            (void)navigator.push(u"/home"_s);
            host.show();
            // This only asks the window system; the activation comes later. A test therefore waits
            // with QTRY_VERIFY on isActiveWindow() before it relies on
            // QApplication::focusWidget().
            host.activateWindow();
        }
        // Escape where a person's key press goes: to the focused widget, or to the window when none has the focus.
        void escape()
        {
            // The focused widget is looked up at each call, because the layer closed by the
            // previous press may have taken the focus with it.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &host, Qt::Key_Escape);
        }
        // Declared before the navigator, so it is destroyed after it: the window that holds the
        // view still exists while the navigator goes.
        QWidget host;
        platform::Navigator navigator;
    };

private Q_SLOTS:
    // A row names the widget that gets the focus before the first Escape. The expectations are the
    // same for all rows, since the closing order must not depend on where the focus sits.
    void escapeClosesOneLayerAtATime_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("no widget has the focus") << QString();
        QTest::newRow("a field of the page has it") << u"formFirst"_s;
        QTest::newRow("a field of the dialog has it") << u"dialogSecond"_s;
        QTest::newRow("the sheet under the dialog has it") << u"sheetFirst"_s;
    }
    // Four presses walk down the layers: the first closes the dialog, the second the sheet, the
    // third pops /form, and the fourth finds only /home, which stays.
    void escapeClosesOneLayerAtATime()
    {
        QFETCH(QString, focus);
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        auto sheet = window.navigator.showBottomSheet(fields(u"sheet"_s));
        auto dialog = window.navigator.showDialog(fields(u"dialog"_s));
        // An empty name asks for no focus at all. Opening the dialog has moved the focus, so it
        // must be cleared explicitly for escape() to fall back to the host.
        if (focus.isEmpty()) {
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus();
        } else {
            window.host.findChild<QWidget *>(focus)->setFocus(Qt::MouseFocusReason);
        }

        window.escape();
        QVERIFY(dialog.isReady());
        // With the dialog gone and the sheet still open, one press has closed exactly one layer.
        QVERIFY(window.navigator.isBottomSheetOpen());
        window.escape();
        QVERIFY(sheet.isReady());
        QVERIFY(!window.navigator.isBottomSheetOpen() && !window.navigator.isDialogOpen());
        QCOMPARE(window.navigator.pageRoutes(), QStringList({u"/home"_s, u"/form"_s}));
        window.escape();
        QCOMPARE(window.navigator.pageRoutes(), QStringList({u"/home"_s}));
        window.escape();
        QCOMPARE(window.navigator.pageRoutes(), QStringList({u"/home"_s}));
    }

    // The guard refuses once and then agrees, so the count of calls tells who was asked: 0 after
    // the dialog closes, 1 after the refused Escape, 2 after the one that pops /form.
    void escapeAsksTheGuardOfAPageWithUnsavedWork()
    {
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        QStringList answers {u"stay"_s, u"leave"_s};
        int asked = 0;
        window.navigator.setPopGuard(window.navigator.currentPage(), [&] {
            ++asked;
            // The list holds one answer for each expected call. takeFirst() needs a non-empty
            // list, so a further call to the guard would need a further answer here.
            return answers.takeFirst() == u"leave"_s;
        });
        auto dialog = window.navigator.showDialog(fields(u"dialog"_s));

        // The dialog over it goes without asking the page.
        window.escape();
        QVERIFY(dialog.isReady());
        QCOMPARE(asked, 0);
        window.escape();
        QCOMPARE(asked, 1);
        QCOMPARE(window.navigator.pageRoutes(), QStringList({u"/home"_s, u"/form"_s}));
        window.escape();
        QCOMPARE(asked, 2);
        QCOMPARE(window.navigator.pageRoutes(), QStringList({u"/home"_s}));
    }

    // Escape must do nothing at all here: the dialog stays open, and the press must not fall
    // through to the page below, which would take /form off the stack.
    void escapeLeavesADialogThatMustBeAnswered()
    {
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        platform::OverlayOptions options;
        options.barrierDismissible = false;
        auto dialog = window.navigator.showDialog(fields(u"dialog"_s), options);
        window.escape();
        QVERIFY(!dialog.isReady());
        QVERIFY(window.navigator.isDialogOpen());
        QCOMPARE(window.navigator.pageRoutes(), QStringList({u"/home"_s, u"/form"_s}));
    }

    // The first column names the widget to focus after opening, where empty means leaving the
    // focus where showDialog() put it. The second names the one button expected to be clicked,
    // where empty means none.
    void enterPressesTheDialogsButtonAsItOpens_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("as it opened: its default button") << QString() << u"confirm"_s;
        QTest::newRow("a line of it has the focus: its default button") << u"dialogFirst"_s << u"confirm"_s;
        QTest::newRow("another button has the focus: that one") << u"cancel"_s << u"cancel"_s;
        QTest::newRow("a text box has the focus: none, it takes a new line") << u"note"_s << QString();
    }
    // Return goes to the focused widget, so the outcome depends on who takes the key first. The
    // text box consumes it as a new line, while a line edit lets it go on to the default button.
    void enterPressesTheDialogsButtonAsItOpens()
    {
        QFETCH(QString, focus);
        QFETCH(QString, pressed);
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        auto *content = fields(u"dialog"_s);
        auto *note = new QPlainTextEdit(content);
        note->setObjectName(u"note"_s);
        content->layout()->addWidget(note);
        QStringList presses;
        // The default button is added second, so pressing merely the first button found would put
        // "cancel" into presses and fail the rows that expect "confirm".
        for (const QString &name : {u"cancel"_s, u"confirm"_s}) {
            auto *button = new QPushButton(name, content);
            button->setObjectName(name);
            button->setDefault(name == u"confirm"_s);
            content->layout()->addWidget(button);
            // The name is copied into the slot, because the list this loop runs over is gone by
            // the time a button is clicked.
            connect(button, &QPushButton::clicked, &window.host, [&presses, name] { presses << name; });
        }
        auto dialog = window.navigator.showDialog(content);
        if (!focus.isEmpty())
            content->findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(presses, pressed.isEmpty() ? QStringList() : QStringList {pressed});
    }

    // From dialogFirst, three Tabs go to dialogSecond, dialogButton and back to dialogFirst, so
    // the focus wraps inside the dialog and skips the form's fields. Backtab then wraps the other
    // way, to dialogButton.
    void tabStaysInTheDialogAndTheFocusComesBackWhenItCloses()
    {
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        // The second field is chosen so that a focus truly brought back at the end can be told
        // from one that merely falls on the first field of the page.
        window.host.findChild<QWidget *>(u"formSecond"_s)->setFocus(Qt::TabFocusReason);
        auto *content = fields(u"dialog"_s);
        auto *button = new QPushButton(u"حسناً"_s, content);
        button->setObjectName(u"dialogButton"_s);
        content->layout()->addWidget(button);
        auto dialog = window.navigator.showDialog(content);
        QCOMPARE(focusedName(), u"dialogFirst"_s);

        QStringList visited;
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusedName();
        }
        QCOMPARE(visited, QStringList({u"dialogSecond"_s, u"dialogButton"_s, u"dialogFirst"_s}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusedName(), u"dialogButton"_s);

        window.escape();
        QVERIFY(dialog.isReady());
        QCOMPARE(focusedName(), u"formSecond"_s);
    }

    // A control is written as kind:name, with the kind "button", "field" or "default". The last
    // column is the object name expected to have the focus right after opening.
    void aSheetOrDialogTakesItsFirstFocus_data()
    {
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QString>("focused");
        // The field stands before the default button here, so expecting "confirm" shows that a
        // default button wins over an earlier field.
        const QStringList withDefault {u"button:cancel"_s, u"field:reason"_s, u"default:confirm"_s};
        const QStringList withField {u"button:cancel"_s, u"field:reason"_s, u"button:confirm"_s};
        // With neither a default button nor a field, the focus goes to the sheet's barrier: it
        // leaves the page, yet no choice is picked in advance.
        const QStringList choices {u"button:once"_s, u"button:series"_s};
        QTest::newRow("a sheet: its default button") << true << withDefault << u"confirm"_s;
        QTest::newRow("a dialog: its default button") << false << withDefault << u"confirm"_s;
        QTest::newRow("a sheet without one: its first field") << true << withField << u"reason"_s;
        QTest::newRow("a choice among buttons: none until Tab") << true << choices << u"bottomSheetBarrier"_s;
    }
    void aSheetOrDialogTakesItsFirstFocus()
    {
        QFETCH(bool, sheet);
        QFETCH(QStringList, controls);
        QFETCH(QString, focused);
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        // The page holds the focus first, so opening the overlay has to take it away for the
        // comparison to pass.
        window.host.findChild<QWidget *>(u"formFirst"_s)->setFocus(Qt::MouseFocusReason);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        for (const QString &control : std::as_const(controls)) {
            // For "field:reason" the part before the colon, "field", picks the widget type, and
            // the part after it, "reason", becomes the object name.
            const QString kind = control.section(u':', 0, 0);
            QWidget *made = nullptr;
            if (kind == u"field"_s) {
                made = new QLineEdit(content);
            } else {
                auto *button = new QPushButton(control, content);
                button->setDefault(kind == u"default"_s);
                made = button;
            }
            made->setObjectName(control.section(u':', 1));
            column->addWidget(made);
        }
        auto shown = sheet ? window.navigator.showBottomSheet(content) : window.navigator.showDialog(content);
        QCOMPARE(focusedName(), focused);
    }

    // The first column picks the kind of layer and is also the prefix of its field names; the
    // second picks the way it is closed.
    void theFocusComesBackWhenTheTopCloses_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("close");
        QTest::newRow("a pushed page, by Escape") << u"page"_s << u"escape"_s;
        QTest::newRow("a pushed page, by pop") << u"page"_s << u"pop"_s;
        QTest::newRow("a dialog, by Escape") << u"dialog"_s << u"escape"_s;
        QTest::newRow("a sheet, closed by its caller") << u"sheet"_s << u"close"_s;
    }
    void theFocusComesBackWhenTheTopCloses()
    {
        QFETCH(QString, top);
        QFETCH(QString, close);
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        window.host.findChild<QWidget *>(u"formSecond"_s)->setFocus(Qt::TabFocusReason);
        // Built ahead of the page builder, which just hands it over, because findChild() and
        // closeOverlay() further down need the pointer.
        QWidget *content = fields(top);
        if (top == u"page"_s)
            (void)window.navigator.pushPage([content](const QVariant &) { return content; });
        else if (top == u"dialog"_s)
            (void)window.navigator.showDialog(content);
        else
            (void)window.navigator.showBottomSheet(content);
        // Moves the focus into the layer, for instance to dialogSecond, so that the focused widget
        // goes away with it and the navigator has to bring the focus back.
        content->findChild<QWidget *>(top + u"Second"_s)->setFocus(Qt::TabFocusReason);

        if (close == u"escape"_s)
            window.escape();
        else if (close == u"pop"_s)
            window.navigator.pop();
        else
            window.navigator.closeOverlay(content);
        QCOMPARE(window.navigator.pageRoutes(), QStringList({u"/home"_s, u"/form"_s}));
        QCOMPARE(focusedName(), u"formSecond"_s);
    }

    // The field that had the focus is deleted while another page covers it, so a remembered
    // pointer cannot bring the focus back. The new field shares only its page and its object name
    // with the old one.
    void theFocusComesBackToTheFieldARebuildMadeAnew()
    {
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        QWidget *page = window.navigator.currentPage();
        QWidget *old = page->findChild<QWidget *>(u"formSecond"_s);
        old->setFocus(Qt::TabFocusReason);
        (void)window.navigator.pushPage([](const QVariant &) { return fields(u"next"_s); });
        // While covered, the page builds its fields again under the same names.
        delete old;
        auto *fresh = new QLineEdit(page);
        fresh->setObjectName(u"formSecond"_s);
        page->layout()->addWidget(fresh);

        window.escape();
        QCOMPARE(QApplication::focusWidget(), fresh);
    }

    // A language chosen in a sheet rebuilds the page under it; the fresh field shows on the next turn.
    void theFocusComesBackToAFieldShownAfterTheLayerCloses()
    {
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        QWidget *page = window.navigator.currentPage();
        QWidget *old = page->findChild<QWidget *>(u"formSecond"_s);
        old->setFocus(Qt::TabFocusReason);
        QWidget *content = fields(u"sheet"_s);
        (void)window.navigator.showBottomSheet(content);
        delete old;
        // Parented with setParent() and kept out of the layout, the field stays hidden until it is
        // shown explicitly, so there is nothing to focus yet when the sheet closes.
        auto *fresh = new QLineEdit;
        fresh->setObjectName(u"formSecond"_s);
        fresh->setParent(page);
        // A zero timer fires only once the event loop runs. With fresh as its context, the call is
        // dropped if the field is deleted first.
        QTimer::singleShot(0, fresh, [fresh] { fresh->show(); });

        window.navigator.closeOverlay(content);
        // Keeps the event loop turning until the timer has shown the field and the focus has
        // followed; a plain QCOMPARE would look too early.
        QTRY_COMPARE(QApplication::focusWidget(), fresh);
    }
};

QTEST_MAIN(KeyboardLayersTest)
#include "tst_keyboard_layers.moc"
