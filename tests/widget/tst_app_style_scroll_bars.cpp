/*
 * Shows a long list with a scroll bar that reports its thumb's rectangle, then checks the thumb's
 * place, its contrast with the track and the side the bar stands on. The rectangle comes from the
 * style's own geometry and the darkness from a grabbed picture, so a thumb drawn elsewhere than
 * reported fails. Each picture is also saved to the artifacts folder.
 */
#include "utils/app_style.h"

#include "support/test_env.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A scroll bar that tells where the style puts its thumb.
class ProbedScrollBar final : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

    // Asks the style with the option the bar would paint with. initStyleOption is protected, hence
    // the subclass. The rectangle is in the bar's own coordinates.
    [[nodiscard]] QRect thumb() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    }
};

// Averages the grey levels, 0 for black to 255 for white. The area must lie inside the image; an
// empty one gives 0 and not a division by zero.
double meanGrey(const QImage &image, const QRect &area)
{
    double sum = 0;
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, so both loops include them.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += qGray(image.pixel(x, y));
            ++count;
        }
    }
    return count ? sum / count : 0;
}

} // namespace

// The client's scroll bars: the thumb is the dark part, where the view is, and right to left the bar is on the left.
class AppStyleScrollBarsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thumbShowsWhereTheListIs_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("right to left, at the top") << Qt::RightToLeft << false;
        QTest::newRow("right to left, at the bottom") << Qt::RightToLeft << true;
        QTest::newRow("left to right, at the top") << Qt::LeftToRight << false;
    }
    void thumbShowsWhereTheListIs()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, atEnd);
        // With an application style sheet Qt wraps the style, and the cast no longer finds it, so
        // the wrapper is accepted too.
        QVERIFY(qobject_cast<corvantile::AppStyle *>(QApplication::style())
            || QApplication::style()->inherits("QStyleSheetStyle"));
        QListWidget list;
        list.setLayoutDirection(direction);
        // The bar has to be in place before the list is shown, as it is the one laid out, measured
        // and grabbed below.
        auto *bar = new ProbedScrollBar(Qt::Vertical, &list);
        list.setVerticalScrollBar(bar);
        // Sixty rows are far more than 400 pixels can hold, which makes the bar appear and keeps
        // its thumb short.
        for (int i = 0; i < 60; ++i)
            list.addItem(u"الموظف %1"_s.arg(i));
        list.resize(320, 400);
        list.show();
        // The bar's range depends on the list's laid out size, so its maximum is read only once
        // the window is up.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        if (atEnd)
            bar->setValue(bar->maximum());
        QTRY_VERIFY(bar->isVisible());

        const QRect thumb = bar->thumb();
        const QRect track = bar->rect();
        // A thumb under half the track leaves the other end free for the track sample.
        QVERIFY(thumb.height() < track.height() / 2);
        const int room = 24; // the step button's place, when the style keeps one
        if (atEnd)
            QVERIFY2(track.bottom() - thumb.bottom() <= room, qPrintable(QString::number(thumb.bottom())));
        else
            QVERIFY2(thumb.top() - track.top() <= room, qPrintable(QString::number(thumb.top())));

        const QImage picture = bar->grab().toImage();
        // The row's name becomes the file name: "right to left, at the top" is saved as
        // scroll_bar_right_to_left_at_the_top.png.
        QVERIFY(picture.save(QDir(testsupport::artifactsDir())
                                 .filePath(u"scroll_bar_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag()))
                                               .replace(u' ', u'_')
                                               .remove(u','))));
        // Keeps the middle of the thumb, clear of its edges and rounded ends. A thumb 12 wide and
        // 80 high leaves 4 by 40.
        const QRect thumbMiddle
            = thumb.adjusted(thumb.width() / 3, thumb.height() / 4, -thumb.width() / 3, -thumb.height() / 4);
        // A strip 40 pixels high at the end the thumb is not at, past the place of a step button.
        // With the list at its top and a track ending at row 397, it covers rows 333 to 372.
        const QRect away = atEnd ? QRect(thumbMiddle.left(), track.top() + room, thumbMiddle.width(), 40)
                                 : QRect(thumbMiddle.left(), track.bottom() - room - 40, thumbMiddle.width(), 40);
        const double thumbGrey = meanGrey(picture, thumbMiddle);
        const double trackGrey = meanGrey(picture, away);
        // The thumb must be darker by more than 30 grey levels, so a faint difference does not
        // pass.
        QVERIFY2(thumbGrey + 30 < trackGrey, qPrintable(u"thumb %1, track %2"_s.arg(thumbGrey).arg(trackGrey)));

        // Right to left the bar sits on the left, as the platforms put it.
        const bool onTheLeft = bar->mapTo(&list, QPoint()).x() < list.width() / 2;
        // The bar's left edge is measured in the list, which is 320 wide: below 160 counts as the
        // left side.
        QCOMPARE(onTheLeft, direction == Qt::RightToLeft);
    }
};

QTEST_MAIN(AppStyleScrollBarsTest)
#include "tst_app_style_scroll_bars.moc"
