/*
 * Checks the short payment chip shown for an employee: its text in Arabic and Kurdish and its two
 * colours, all decided from one PaymentDueFacts value. The rows run through the states in which
 * the choice changes: suspended, monthly by days left, and daily by loading and due. The texts are
 * asked for once under each language, while the colours are read without setting one. A second
 * test fixes the filter labels and their number.
 */
#include "support/text_language.h"
#include "utils/app_colors.h"
#include "utils/payment_due_chip.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

// Makes the type known to Qt's meta-type system, through which the test table stores a column and
// QFETCH reads it back.
Q_DECLARE_METATYPE(corvantile::PaymentDueFacts)

class TestPaymentDueChip final : public QObject
{
    Q_OBJECT

private slots:
    void chipTextAndColours_data();
    void chipTextAndColours();
    void filterLabels();
};

void TestPaymentDueChip::chipTextAndColours_data()
{
    QTest::addColumn<PaymentDueFacts>("facts");
    QTest::addColumn<QString>("arabic");
    QTest::addColumn<QString>("kurdish");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QColor grey = AppColors::bodyText();
    const QColor greyBack(0xF1, 0xF5, 0xF9);
    // Takes the values in the order active, daily, loading, dailyDue, days. An empty pair of
    // braces passed for one of the last two means unknown, which the chip treats differently from
    // false or 0.
    const auto facts
        = [](bool active, bool daily, bool loading, std::optional<bool> dailyDue, std::optional<int> days) {
              return PaymentDueFacts {active, daily, loading, dailyDue, days};
          };
    // Being inactive outranks the rest: this is a daily employee whose payment is due, and the
    // chip still reads suspended.
    QTest::newRow("suspended, whatever the type") << facts(false, true, false, true, {}) << u"معلق"_s << u"ڕاگیراو"_s
                                                  << QColor(0xFE, 0xF2, 0xF2) << QColor(0xDC, 0x26, 0x26);
    QTest::newRow("monthly without anchor") << facts(true, false, false, {}, {}) << u"دفعة مستحقة قريباً"_s
                                            << u"پارەدان بەزوویی پێویست دەبێت"_s << greyBack << grey;
    // Zero days is a known value and turns the chip green, unlike the row above, where no day
    // count exists.
    QTest::newRow("monthly due today") << facts(true, false, false, {}, 0) << u"دفعة مستحقة"_s << u"پارەدان پێویستە"_s
                                       << QColor(0xEC, 0xFD, 0xF3) << QColor(0x16, 0xA3, 0x4A);
    QTest::newRow("monthly due tomorrow") << facts(true, false, false, {}, 1) << u"دفعة مستحقة بعد يوم"_s
                                          << u"پارەدان دوای یەک ڕۆژ پێویست دەبێت"_s << greyBack << grey;
    // One day has a wording of its own. From two on the number is put into a fixed phrase, which
    // stays the same for 30.
    QTest::newRow("monthly in two days") << facts(true, false, false, {}, 2) << u"بعد 2 أيام"_s << u"دوای 2 ڕۆژ"_s
                                         << greyBack << grey;
    QTest::newRow("monthly in thirty days")
        << facts(true, false, false, {}, 30) << u"بعد 30 أيام"_s << u"دوای 30 ڕۆژ"_s << greyBack << grey;
    QTest::newRow("daily in progress") << facts(true, true, true, {}, {}) << u"..."_s << u"..."_s << greyBack << grey;
    QTest::newRow("daily due") << facts(true, true, false, true, {}) << u"مستحق"_s << u"پێویست"_s
                               << QColor(0xEF, 0xFA, 0xF2) << QColor(0x16, 0xA3, 0x4A);
    // False means decided and paid. An empty dailyDue, as in the last row, gives the same dots as
    // loading.
    QTest::newRow("daily paid") << facts(true, true, false, false, {}) << u"تم الصرف"_s << u"پارەکە دراوە"_s << greyBack
                                << grey;
    QTest::newRow("daily undecided") << facts(true, true, false, {}, {}) << u"..."_s << u"..."_s << greyBack << grey;
}

void TestPaymentDueChip::chipTextAndColours()
{
    QFETCH(PaymentDueFacts, facts);
    QFETCH(QString, arabic);
    QFETCH(QString, kurdish);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    // The text is made inside the lambda so that the call happens while the chosen language is in
    // force. False selects Arabic and true Kurdish.
    QCOMPARE(testsupport::inLanguage(false, [&] { return finMgmtDueChipText(facts); }), arabic);
    QCOMPARE(testsupport::inLanguage(true, [&] { return finMgmtDueChipText(facts); }), kurdish);
    const PaymentDueChipColours colours = paymentDueChipColours(facts);
    QCOMPARE(colours.background, background);
    QCOMPARE(colours.text, text);
}

void TestPaymentDueChip::filterLabels()
{
    QCOMPARE(testsupport::inLanguage(false, [&] { return finMgmtFilterLabels(); }),
        QStringList({u"الكل"_s, u"دفعة مستحقة"_s, u"دفعة غير مستحقة"_s}));
    QCOMPARE(testsupport::inLanguage(true, [&] { return finMgmtFilterLabels(); }),
        QStringList({u"هەموو"_s, u"پارەدانێکی پێویست"_s, u"پارەدانێکی ناپێویست"_s}));
    // Ties the constant to the list, so adding a label without raising the count fails here.
    QCOMPARE(testsupport::inLanguage(false, [&] { return finMgmtFilterLabels(); }).size(), kFinMgmtFilterCount);
}

QTEST_GUILESS_MAIN(TestPaymentDueChip)

#include "tst_payment_due_chip.moc"
