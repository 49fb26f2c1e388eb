/*
 * Checks where a window opens for a given free area of the screen: 1280 by 720 in the middle when
 * there is room around it, otherwise the whole area and maximised. The table test works on the
 * computed value alone, and its last check keeps the geometry inside the area. The widget test
 * shows a real window, so it needs a platform that can expose one.
 */
#include "platform/window_opening.h"

#include <QTest>
#include <QWidget>

class WindowOpeningTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensWithinTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("large screen: the design size in the middle")
            << QRect(0, 0, 1920, 1080) << QRect(320, 180, 1280, 720) << false;
        // The area's origin carries into the result: x = 1920 + (1920 - 1280) / 2 = 2240 and y =
        // 32 + (1048 - 720) / 2 = 196.
        QTest::newRow("a panel at the top and a second screen at the right")
            << QRect(1920, 32, 1920, 1048) << QRect(2240, 196, 1280, 720) << false;
        // 1328 by 768 leaves exactly 24 on each side of the design size; with a height of 740, as
        // in the next row, the window fills the area instead.
        QTest::newRow("room for the frame just left") << QRect(0, 0, 1328, 768) << QRect(24, 24, 1280, 720) << false;
        QTest::newRow("a 1366 by 768 laptop less its panel: too low for the frame")
            << QRect(0, 0, 1366, 740) << QRect(0, 0, 1366, 740) << true;
        QTest::newRow("a small screen") << QRect(0, 0, 900, 700) << QRect(0, 0, 900, 700) << true;
        QTest::newRow("a small screen with a panel at the left")
            << QRect(60, 0, 840, 700) << QRect(60, 0, 840, 700) << true;
        QTest::newRow("wide but low") << QRect(0, 0, 2560, 600) << QRect(0, 0, 2560, 600) << true;
        QTest::newRow("exactly the design size") << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 720) << true;
    }

    void opensWithinTheAvailableArea()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, geometry);
        QFETCH(bool, maximised);
        const platform::WindowOpening opening = platform::WindowOpening::on(available);
        QCOMPARE(opening.geometry, geometry);
        QCOMPARE(opening.maximised, maximised);
        QVERIFY(available.contains(opening.geometry));
    }

    void aWindowShownAtTheDesignSizeKeepsIt()
    {
        QWidget window;
        platform::WindowOpening::on(QRect(0, 0, 1920, 1080)).show(window);
        // The window system may apply the geometry late, so it is compared after the window has
        // appeared.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.geometry(), QRect(320, 180, 1280, 720));
        QVERIFY(!window.isMaximized());
    }
};

QTEST_MAIN(WindowOpeningTest)
#include "tst_window_opening.moc"
