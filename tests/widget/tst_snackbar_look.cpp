/*
 * Shows a snackbar in a 900 by 700 window and judges it by its pixels as well as by its label
 * geometry. Every data row sets the interface language, grabs the card once, and measures where
 * the light pixels of the title and of the message lie in that picture. Label rectangles and pixel
 * positions are compared directly, so the labels have to lie in the card's own coordinates. The
 * interface locale is shared by the whole process, so it is put back when a row ends.
 */
#include "support/test_env.h"
#include "widget/window_fixture.h"

#include "platform/manual_timers.h"
#include "platform/view_environment.h"

#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Rows and columns of a widget's picture holding the light text of the dark card.
QRect inkBounds(const QImage &image, const QRect &within)
{
    // A null rectangle united with another gives the other one, so the first light pixel sets the
    // bounds. With no light pixel the result stays empty, which the caller checks before
    // measuring.
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 150)
                ink = ink.united(QRect(x, y, 1, 1));
        }
    }
    return ink;
}

} // namespace

// The snackbar in the client's fonts: its texts start at the right edge of the card and never run into each other.
class SnackbarLookTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleAndMessageStartAtTheRightEdgeOnLinesOfTheirOwn_data()
    {
        QTest::addColumn<QLocale>("interface");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QLocale arabic(QLocale::Arabic);
        const QLocale kurdish(QLocale::CentralKurdish);
        QTest::newRow("arabic success") << arabic << u"تم"_s << u"تم حفظ التعديلات"_s;
        QTest::newRow("kurdish success") << kurdish << u"تەواو"_s << u"ڕێکخستنەکانی ئاگادارکردنەوە پاشەکەوت کران"_s;
        // A digit has no strong direction of its own, so this row checks that a message opening
        // with one still starts at the right.
        QTest::newRow("message led by a number") << kurdish << u"تەواو"_s << u"3 ئەرک سڕایەوە"_s;
        QTest::newRow("message over several lines")
            << arabic << u"تنبيه"_s
            << u"تم الإرسال مع استثناءات: تعذر إرسال التنبيه إلى بعض الموظفين لأن أجهزتهم غير مسجلة. "
               u"تعذر إرسال التنبيه إلى بعض الموظفين لأن أجهزتهم غير مسجلة. أعد المحاولة لاحقاً."_s;
    }
    void titleAndMessageStartAtTheRightEdgeOnLinesOfTheirOwn()
    {
        QFETCH(QLocale, interface);
        QFETCH(QString, title);
        QFETCH(QString, message);
        platform::ViewEnvironment::instance().setLocale(interface);
        // A failed check returns from the function at once; the guard still restores Arabic then.
        const auto arabicAgain
            = qScopeGuard([] { platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::Arabic)); });
        platform::ManualTimers time;
        testsupport::WindowFixture window({900, 700});
        window.navigator->showSnackbar(title, message);
        auto *card = window.navigator->view()->findChild<QWidget *>(u"snackbar"_s);
        QVERIFY(card && card->isVisible());
        const QImage picture = card->grab().toImage();
        const QString name = u"snackbar_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
        QVERIFY(window.navigator->view()->grab().save(QDir(testsupport::artifactsDir()).filePath(name)));

        auto *titleLabel = card->findChild<QLabel *>(u"snackbarTitle"_s);
        auto *messageLabel = card->findChild<QLabel *>(u"snackbarMessage"_s);
        // Both in the interface language's face, the title in bold.
        for (const QLabel *label : {titleLabel, messageLabel})
            QCOMPARE(QFontInfo(label->font()).family().toLower(), corvantile::appFontFamily().toLower());
        QVERIFY(titleLabel->font().bold());
        const QRect titleInk = inkBounds(picture, titleLabel->geometry());
        const QRect messageInk = inkBounds(picture, messageLabel->geometry());
        QVERIFY(!titleInk.isEmpty() && !messageInk.isEmpty());
        for (const auto &[label, ink] : {std::pair {titleLabel, titleInk}, std::pair {messageLabel, messageInk}}) {
            // Four pixels are allowed for the blank margin of a glyph: with a right edge at 300,
            // ink has to reach column 296.
            QVERIFY2(label->geometry().right() - ink.right() <= 4,
                qPrintable(
                    u"%1 ends at %2 of %3"_s.arg(label->objectName()).arg(ink.right()).arg(label->geometry().right())));
            // A label shorter than its wrapped text needs at this width would cut off the last
            // lines.
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        }
        QVERIFY2(titleInk.bottom() < messageInk.top(),
            qPrintable(u"title down to %1, message from %2"_s.arg(titleInk.bottom()).arg(messageInk.top())));
        // In a view 700 high the card's last row is at most 683, which leaves 16 free rows below
        // it.
        QVERIFY(card->geometry().bottom() < window.navigator->view()->height() - 16);
    }
};

QTEST_MAIN(SnackbarLookTest)
#include "tst_snackbar_look.moc"
