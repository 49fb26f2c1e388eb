/*
 * Checks where FlowLayout puts its items, for both layout directions and for lines that are
 * centred or start at the reading edge. A data row gives the expected x of three equal items; the
 * test builds them in a holder widget, lays them out in a fixed rectangle and compares positions.
 */
#include "widget/flow_layout.h"

#include <QTest>
#include <QWidget>

using namespace corvantile;

class FlowLayoutTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two items of 100 with a gap of 10 on a line of 300: 45 free on each side when centred.
    void linesStartAtTheReadingEdgeOrAreCentred_data()
    {
        QTest::addColumn<bool>("centred");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("firstX");
        QTest::addColumn<int>("secondX");
        QTest::addColumn<int>("thirdX");
        QTest::newRow("left to right") << false << Qt::LeftToRight << 0 << 110 << 0;
        // Right to left the first item ends at 300, so its x is 300 - 100 = 200, and the second
        // lands at 200 - 10 - 100 = 90.
        QTest::newRow("right to left") << false << Qt::RightToLeft << 200 << 90 << 200;
        QTest::newRow("centred, right to left") << true << Qt::RightToLeft << 155 << 45 << 100;
        QTest::newRow("centred, left to right") << true << Qt::LeftToRight << 45 << 155 << 100;
    }
    void linesStartAtTheReadingEdgeOrAreCentred()
    {
        QFETCH(bool, centred);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, firstX);
        QFETCH(int, secondX);
        QFETCH(int, thirdX);
        QWidget holder;
        holder.setLayoutDirection(direction);
        auto *flow = new FlowLayout(10, 10, &holder);
        flow->setContentsMargins(0, 0, 0, 0);
        if (centred)
            flow->setAlignment(Qt::AlignHCenter);
        QList<QWidget *> items;
        // The third does not fit beside the two and wraps.
        for (int i = 0; i < 3; ++i) {
            auto *item = new QWidget(&holder);
            item->setFixedSize(100, 20);
            flow->addWidget(item);
            items.append(item);
        }
        // Calling the layout directly places the items without showing the holder. Three items
        // would need 320 of the 300, so the third starts a second line at y = 20 + 10 = 30.
        flow->setGeometry(QRect(0, 0, 300, 50));
        QCOMPARE(items.at(0)->x(), firstX);
        QCOMPARE(items.at(1)->x(), secondX);
        QCOMPARE(items.at(2)->x(), thirdX);
        QCOMPARE(items.at(2)->y(), 30);
    }
};

QTEST_MAIN(FlowLayoutTest)
#include "tst_flow_layout.moc"
