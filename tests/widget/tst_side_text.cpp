/*
 * Checks where drawSideText puts its text and which end of an overlong line it drops, without
 * comparing against stored pictures. Each test draws two texts under the same conditions and looks
 * at where the pixels differ, so the result does not hang on exact glyph shapes. All drawings go
 * through one helper, which paints either on a widget or on an image.
 */
#include "widget/side_text.h"

#include "support/painted_picture.h"
#include "support/text_ink.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

const QSize kBox(320, 40);

enum class Device { widget, image };

// The direction reaches a widget through paintedOnWidget, but an image only through its painter.
// LayoutDirectionAuto leaves the image's painter unset, which is how a row tests the fallback to
// the application's direction.
QImage drawn(Device device, Qt::LayoutDirection direction, TextSide side, const QString &text)
{
    const auto paint = [&](QPainter &painter) {
        painter.setPen(Qt::black);
        drawSideText(painter, QRectF(QPointF(0, 0), QSizeF(kBox)), side, text);
    };
    if (device == Device::widget)
        return testsupport::paintedOnWidget(kBox, paint, direction);
    QImage picture(kBox, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so without the fill two drawings could differ
    // outside their text.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (direction != Qt::LayoutDirectionAuto)
        painter.setLayoutDirection(direction);
    paint(painter);
    return picture;
}

} // namespace

// QTest keeps column values by meta-type, and this macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Device)
Q_DECLARE_METATYPE(TextSide)

class TestSideText final : public QObject
{
    Q_OBJECT

private slots:
    // The application's direction is global state; going back to automatic keeps one row's setting
    // from leaking into the next test.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto); }

    void textLiesAtTheSideOfItsDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("application");
        QTest::addColumn<Device>("device");
        QTest::addColumn<Qt::LayoutDirection>("direction"); // of the widget, or set on the image's painter
        QTest::addColumn<TextSide>("side");
        // The side on which the differing pixels are expected. Most rows set the application
        // against the widget or painter, so that following the wrong one puts the text on the
        // opposite side.
        QTest::addColumn<Qt::Alignment>("inked");
        const auto rtl = Qt::RightToLeft;
        const auto ltr = Qt::LeftToRight;
        const auto none = Qt::LayoutDirectionAuto;
        QTest::newRow("right-to-left widget in a left-to-right application: start at the right")
            << ltr << Device::widget << rtl << TextSide::start << Qt::Alignment(Qt::AlignRight);
        QTest::newRow("right-to-left widget in a left-to-right application: end at the left")
            << ltr << Device::widget << rtl << TextSide::end << Qt::Alignment(Qt::AlignLeft);
        QTest::newRow("left-to-right widget in a right-to-left application: start at the left")
            << rtl << Device::widget << ltr << TextSide::start << Qt::Alignment(Qt::AlignLeft);
        QTest::newRow("right-to-left widget in a right-to-left application: start at the right")
            << rtl << Device::widget << rtl << TextSide::start << Qt::Alignment(Qt::AlignRight);
        QTest::newRow("image in a right-to-left application: start at the right")
            << rtl << Device::image << none << TextSide::start << Qt::Alignment(Qt::AlignRight);
        QTest::newRow("image painter set left to right in a right-to-left application: start at the left")
            << rtl << Device::image << ltr << TextSide::start << Qt::Alignment(Qt::AlignLeft);
    }
    void textLiesAtTheSideOfItsDirection()
    {
        QFETCH(Qt::LayoutDirection, application);
        QFETCH(Device, device);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(TextSide, side);
        QFETCH(Qt::Alignment, inked);
        QGuiApplication::setLayoutDirection(application);
        // Only the word changes between the two drawings, so the differing pixels mark where the
        // text lies.
        QCOMPARE(testsupport::differenceSide(
                     drawn(device, direction, side, u"Lorem"_s), drawn(device, direction, side, u"Ipsum"_s)),
            inked);
    }

    // A line too long for its box keeps its start, whichever way it reads.
    void longLineIsCutAtItsEnd_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("other");
        QTest::newRow("Arabic") << u"سعد"_s << u"نور"_s;
        QTest::newRow("Latin") << u"Lorem"_s << u"Ipsum"_s;
    }
    void longLineIsCutAtItsEnd()
    {
        QFETCH(QString, first);
        QFETCH(QString, other);
        // Twenty repeats make the line far longer than the box: " Lorem" is 6 characters, giving
        // 120 in the middle alone for a width of 320.
        const QString middle = QString(u" %1"_s.arg(first)).repeated(20);
        const auto line = [&](const QString &start, const QString &end) {
            // The widget is right to left for both rows, so the Latin line reads against its
            // surroundings and must still keep its first word.
            return drawn(Device::widget, Qt::RightToLeft, TextSide::start, start + middle + u' ' + end);
        };
        const QImage shown = line(first, first);
        // A changed first word must show and a changed last word must not. The first check also
        // keeps a blank drawing from passing the second.
        QVERIFY(!testsupport::differenceBounds(shown, line(other, first)).isEmpty());
        QVERIFY(testsupport::differenceBounds(shown, line(first, other)).isEmpty());
    }
};

QTEST_MAIN(TestSideText)
#include "tst_side_text.moc"
