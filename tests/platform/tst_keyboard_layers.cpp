#include "platform/navigator.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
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
    for (const QString &field : {name + u"First"_s, name + u"Second"_s}) {
        auto *edit = new QLineEdit(widget);
        edit->setObjectName(field);
        column->addWidget(edit);
    }
    return widget;
}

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
            host.layout()->addWidget(navigator.view());
            host.resize(800, 600);
            navigator.setRoutes({{u"/home"_s, [](const QVariant &) { return fields(u"home"_s); }, nullptr},
                {u"/form"_s, [](const QVariant &) { return fields(u"form"_s); }, nullptr}});
            (void)navigator.push(u"/home"_s);
            host.show();
            host.activateWindow();
        }
        // Escape where a person's key press goes: to the focused widget, or to the window when none has the focus.
        void escape()
        {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &host, Qt::Key_Escape);
        }
        QWidget host;
        platform::Navigator navigator;
    };

private Q_SLOTS:
    void escapeClosesOneLayerAtATime_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("no widget has the focus") << QString();
        QTest::newRow("a field of the page has it") << u"formFirst"_s;
        QTest::newRow("a field of the dialog has it") << u"dialogSecond"_s;
        QTest::newRow("the sheet under the dialog has it") << u"sheetFirst"_s;
    }
    void escapeClosesOneLayerAtATime()
    {
        QFETCH(QString, focus);
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        auto sheet = window.navigator.showBottomSheet(fields(u"sheet"_s));
        auto dialog = window.navigator.showDialog(fields(u"dialog"_s));
        if (focus.isEmpty()) {
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus();
        } else {
            window.host.findChild<QWidget *>(focus)->setFocus(Qt::MouseFocusReason);
        }

        window.escape();
        QVERIFY(dialog.isReady());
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

    void escapeAsksTheGuardOfAPageWithUnsavedWork()
    {
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        QStringList answers {u"stay"_s, u"leave"_s};
        int asked = 0;
        window.navigator.setPopGuard(window.navigator.currentPage(), [&] {
            ++asked;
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

    void enterPressesTheDialogsButtonAsItOpens_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("as it opened: its default button") << QString() << u"confirm"_s;
        QTest::newRow("a line of it has the focus: its default button") << u"dialogFirst"_s << u"confirm"_s;
        QTest::newRow("another button has the focus: that one") << u"cancel"_s << u"cancel"_s;
        QTest::newRow("a text box has the focus: none, it takes a new line") << u"note"_s << QString();
    }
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
        for (const QString &name : {u"cancel"_s, u"confirm"_s}) {
            auto *button = new QPushButton(name, content);
            button->setObjectName(name);
            button->setDefault(name == u"confirm"_s);
            content->layout()->addWidget(button);
            connect(button, &QPushButton::clicked, &window.host, [&presses, name] { presses << name; });
        }
        auto dialog = window.navigator.showDialog(content);
        if (!focus.isEmpty())
            content->findChild<QWidget *>(focus)->setFocus(Qt::TabFocusReason);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(presses, pressed.isEmpty() ? QStringList() : QStringList {pressed});
    }

    void tabStaysInTheDialogAndTheFocusComesBackWhenItCloses()
    {
        Window window;
        QTRY_VERIFY(window.host.isActiveWindow());
        (void)window.navigator.push(u"/form"_s);
        window.host.findChild<QWidget *>(u"formSecond"_s)->setFocus(Qt::TabFocusReason);
        auto *content = fields(u"dialog"_s);
        auto *button = new QPushButton(u"حسناً"_s, content);
        button->setObjectName(u"dialogButton"_s);
        content->layout()->addWidget(button);
        auto dialog = window.navigator.showDialog(content);

        QStringList visited;
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusedName();
        }
        QCOMPARE(visited, QStringList({u"dialogFirst"_s, u"dialogSecond"_s, u"dialogButton"_s, u"dialogFirst"_s}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusedName(), u"dialogButton"_s);

        window.escape();
        QVERIFY(dialog.isReady());
        QCOMPARE(focusedName(), u"formSecond"_s);
    }
};

QTEST_MAIN(KeyboardLayersTest)
#include "tst_keyboard_layers.moc"
