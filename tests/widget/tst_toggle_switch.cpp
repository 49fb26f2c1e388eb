/*
 * Checks the switch by its reported rectangles and by its painted pixels, then follows the knob
 * through a click and a key press. The first test sets the state before the page is shown and
 * compares the knob's side, the track's colour and the clear corners for both reading directions.
 * The second moves the slide animation by hand, so its positions at half and full time do not
 * depend on the speed of the machine.
 */
#include "widget/toggle_switch.h"

#include "support/test_env.h"

#include <QDir>
#include <QHBoxLayout>
#include <QTest>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

using corvantile::ToggleSwitch;

namespace {

// Allows a difference of 8 in each colour channel, so 247 passes for 255 and 246 does not. Alpha
// is ignored, so callers that need it test it themselves.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
        && std::abs(a.blue() - b.blue()) <= 8;
}

} // namespace

// The one switch: its knob inside the track, at the end of the reading direction when on, sliding there.
class ToggleSwitchTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knobSitsInsideTheTrackAtItsSide_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("knobAtTheRight");
        // Off puts the knob where reading starts and on where it ends, so the two directions
        // mirror each other.
        QTest::newRow("right to left, off: knob at the right") << Qt::RightToLeft << false << true;
        QTest::newRow("right to left, on: knob at the left") << Qt::RightToLeft << true << false;
        QTest::newRow("left to right, off: knob at the left") << Qt::LeftToRight << false << false;
        QTest::newRow("left to right, on: knob at the right") << Qt::LeftToRight << true << true;
    }
    void knobSitsInsideTheTrackAtItsSide()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, on);
        QFETCH(bool, knobAtTheRight);
        QWidget page;
        page.setLayoutDirection(direction);
        auto *toggle = new ToggleSwitch(&page);
        new QHBoxLayout(&page);
        page.layout()->addWidget(toggle);
        toggle->setChecked(on);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        const QRectF track = toggle->trackRect();
        const QRectF knob = toggle->knobRect();
        QVERIFY(track.contains(knob));
        QVERIFY(QRectF(toggle->rect()).contains(track));
        QCOMPARE(knob.center().x() > track.center().x(), knobAtTheRight);

        // Painted alone on a clear picture, without the window's background.
        QImage picture(toggle->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without this the alpha checks on the corners would
        // mean nothing.
        picture.fill(Qt::transparent);
        toggle->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        // The tag "right to left, off: knob at the right" becomes
        // toggle_switch_right_to_left_off_knob_at_the_right.png.
        QVERIFY(picture.save(QDir(testsupport::artifactsDir())
                                 .filePath(u"toggle_switch_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag()))
                                               .replace(u' ', u'_')
                                               .remove(u',')
                                               .remove(u':'))));
        QVERIFY(near(picture.pixelColor(knob.center().toPoint()), Qt::white));
        // The track away from the knob shows whether the switch is on.
        const QPoint bare(
            qRound(knobAtTheRight ? track.left() + track.height() / 2 : track.right() - track.height() / 2),
            qRound(track.center().y()));
        // The sample point lies half the track's height in from the end opposite the knob, which
        // keeps it clear of the rounded edge.
        QVERIFY(near(picture.pixelColor(bare), on ? toggle->onColor() : ToggleSwitch::offColor()));
        // The white of the knob is all inside its circle, and the track's rounded ends leave the corners clear.
        const QRectF knobArea = knob.adjusted(-1, -1, 1, 1);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Faint edge pixels are left out by the alpha limit. The pixel's centre, half a
                // unit in from its corner, is tested because the knob's rectangle has fractional
                // coordinates.
                if (pixel.alpha() > 200 && near(pixel, Qt::white))
                    QVERIFY2(knobArea.contains(QPointF(x + 0.5, y + 0.5)), qPrintable(u"%1,%2"_s.arg(x).arg(y)));
            }
        }
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(picture.pixelColor(picture.width() - 1, picture.height() - 1).alpha(), 0);
    }

    void knobSlidesAcrossWhenClicked()
    {
        QWidget page;
        page.setLayoutDirection(Qt::RightToLeft);
        auto *toggle = new ToggleSwitch(&page);
        new QHBoxLayout(&page);
        page.layout()->addWidget(toggle);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const double offX = toggle->knobRect().left();

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(toggle->isChecked());
        // The checked state changes at once, while the knob is still on its way.
        QCOMPARE(toggle->slide()->state(), QAbstractAnimation::Running);
        QCOMPARE(toggle->slide()->duration(), ToggleSwitch::kSlideMs);
        toggle->slide()->setCurrentTime(ToggleSwitch::kSlideMs / 2);
        const double halfway = toggle->knobRect().left();
        // Read from right to left, on is at the left, so x has to shrink along the way.
        QVERIFY(halfway < offX);
        toggle->slide()->setCurrentTime(ToggleSwitch::kSlideMs);
        const double onX = toggle->knobRect().left();
        QVERIFY(onX < halfway);
        // At rest the knob keeps a gap of 3 between its left edge and the track's.
        QCOMPARE(toggle->knobRect().left(), toggle->trackRect().left() + 3);

        QTest::keyClick(toggle, Qt::Key_Space);
        QVERIFY(!toggle->isChecked());
        toggle->slide()->setCurrentTime(ToggleSwitch::kSlideMs);
        // Sliding back has to end exactly where the knob began, with no drift after a round trip.
        QCOMPARE(toggle->knobRect().left(), offX);
    }
};

QTEST_MAIN(ToggleSwitchTest)
#include "tst_toggle_switch.moc"
