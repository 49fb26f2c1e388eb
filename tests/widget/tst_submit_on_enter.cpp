/*
 * Builds a small form for every data row, ties its main button to Enter with submitOnEnter, sends
 * one key to the chosen widget and counts what came of it. Clicks of both buttons and new lines in
 * the note are counted together, so a key that does two things at once fails. The window has to be
 * active before focus is given, and the spies have to exist before the key is sent.
 */
#include "widget/page_kit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace corvantile;

// Enter in a form presses its main button, and only where Enter means nothing else.
class SubmitOnEnterTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterPressesTheMainButtonFromAField_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("submits");
        QTest::addColumn<int>("otherPresses");
        QTest::newRow("Return in a field submits") << u"name"_s << int(Qt::Key_Return) << true << 1 << 0;
        // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so both codes
        // need handling.
        QTest::newRow("keypad Enter in a field submits") << u"name"_s << int(Qt::Key_Enter) << true << 1 << 0;
        QTest::newRow("Return in a multi-line note writes a new line")
            << u"note"_s << int(Qt::Key_Return) << true << 0 << 0;
        QTest::newRow("a disabled button is not pressed") << u"name"_s << int(Qt::Key_Return) << false << 0 << 0;
        QTest::newRow("a focused button is pressed itself") << u"other"_s << int(Qt::Key_Return) << true << 0 << 1;
        QTest::newRow("a key other than Enter submits nothing") << u"name"_s << int(Qt::Key_Tab) << true << 0 << 0;
    }
    void enterPressesTheMainButtonFromAField()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(int, submits);
        QFETCH(int, otherPresses);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *name = new QLineEdit(&window);
        name->setObjectName(u"name"_s);
        auto *note = new QPlainTextEdit(&window);
        note->setObjectName(u"note"_s);
        auto *other = new QPushButton(u"إلغاء"_s, &window);
        other->setObjectName(u"other"_s);
        auto *submit = kit::primaryButton(u"حفظ"_s, &window);
        submit->setEnabled(enabled);
        // The casts give the braced list one element type, without which the loop would not
        // compile.
        for (QWidget *widget : {static_cast<QWidget *>(name), static_cast<QWidget *>(note),
                 static_cast<QWidget *>(other), static_cast<QWidget *>(submit)})
            column->addWidget(widget);
        kit::submitOnEnter(&window, submit);
        window.show();
        window.activateWindow();
        // The window system activates a window in its own time, and a widget gets keyboard focus
        // only in an active window.
        QTRY_VERIFY(window.isActiveWindow());
        QSignalSpy submitted(submit, &QPushButton::clicked);
        QSignalSpy pressed(other, &QPushButton::clicked);
        auto *focused = window.findChild<QWidget *>(focus);
        focused->setFocus(Qt::TabFocusReason);

        QTest::keyClick(focused, Qt::Key(key));
        if (otherPresses > 0)
            QTRY_COMPARE(pressed.size(), otherPresses);
        // Queued events run first, so that a late, unwanted click is counted too.
        QCoreApplication::processEvents();
        QCOMPARE(submitted.size(), submits);
        QCOMPARE(pressed.size(), otherPresses);
        // The one new line also proves that the note still received the key.
        QCOMPARE(note->toPlainText().count(u'\n'), focus == u"note"_s ? 1 : 0);
    }
};

QTEST_MAIN(SubmitOnEnterTest)
#include "tst_submit_on_enter.moc"
