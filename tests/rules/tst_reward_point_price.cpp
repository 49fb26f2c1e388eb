/*
 * Checks the price of a reward point on its way through an input field: typed text to number,
 * typed text to an example line for ten points, and loaded number back to field text. An empty
 * optional stands for no usable price. Zero counts as no price in all three directions, so the
 * reader, the example and the field agree.
 */
#include "rules/reward_point_price.h"

#include <QTest>

#include <optional>

using namespace corvantile;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<double>)

class TestRewardPointPrice final : public QObject
{
    Q_OBJECT

private slots:
    void typedTextIsReadAsAPrice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<double>>("price");
        QTest::newRow("plain") << u"1000"_s << std::optional<double>(1000);
        QTest::newRow("grouped") << u"1,000"_s << std::optional<double>(1000);
        QTest::newRow("grouped with a fraction") << u"1,000.5"_s << std::optional<double>(1000.5);
        // Commas are removed wherever they stand and the point is the decimal mark, so the
        // European form of a thousand and a half reads as 1.0005.
        QTest::newRow("comma dropped, point kept") << u"1.000,5"_s << std::optional<double>(1.0005);
        QTest::newRow("exponent") << u"1e3"_s << std::optional<double>(1000);
        QTest::newRow("blanks around") << u"  250 "_s << std::optional<double>(250);
        QTest::newRow("empty") << QString() << std::optional<double>();
        QTest::newRow("zero") << u"0"_s << std::optional<double>();
        QTest::newRow("negative") << u"-5"_s << std::optional<double>();
        // Blanks are trimmed at the ends, but one between digits makes the text unreadable.
        QTest::newRow("inner space") << u"1 000"_s << std::optional<double>();
        QTest::newRow("Arabic-Indic digits") << u"١٠٠٠"_s << std::optional<double>(1000);
        QTest::newRow("Extended Arabic-Indic digits with the Arabic decimal mark")
            << u"۱۲٫۵"_s << std::optional<double>(12.5);
        QTest::newRow("letters") << u"abc"_s << std::optional<double>();
        QTest::newRow("two points") << u"1.2.3"_s << std::optional<double>();
        // 1e999 is well-formed but beyond the range of a double, so the result must be checked for
        // being finite.
        QTest::newRow("overflows to infinity") << u"1e999"_s << std::optional<double>();
    }

    void typedTextIsReadAsAPrice()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<double>, price);
        QCOMPARE(readRewardPointPrice(typed), price);
    }

    void exampleLineShowsTenPoints_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        // Ten points cost 1000 x 10, a whole price, and get thousands commas.
        QTest::newRow("whole: grouped") << u"1000"_s << u"10 نقاط = 10,000 د.ع"_s;
        QTest::newRow("fraction: rounded, not grouped") << u"12.34"_s << u"10 نقاط = 123 د.ع"_s;
        // 1234.56 x 10 is 12345.6, rounded to 12346. The grouping depends on the typed price being
        // whole, not on the size of the result.
        QTest::newRow("large fraction: still not grouped") << u"1234.56"_s << u"10 نقاط = 12346 د.ع"_s;
        QTest::newRow("typed grouped") << u"1,500"_s << u"10 نقاط = 15,000 د.ع"_s;
        QTest::newRow("no price: no line") << u"0"_s << QString();
    }

    void exampleLineShowsTenPoints()
    {
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QCOMPARE(rewardPointExampleLine(typed).value_or(QString()), line);
        // value_or turns a missing line into an empty text, so this second check tells a missing
        // line from one that is present but empty.
        QCOMPARE(rewardPointExampleLine(typed).has_value(), !line.isEmpty());
    }

    void loadedPriceFillsTheField_data()
    {
        QTest::addColumn<std::optional<double>>("price");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole real") << std::optional<double>(1500.0) << u"1500"_s;
        QTest::newRow("fraction, shortest") << std::optional<double>(1250.5) << u"1250.5"_s;
        // As a double, 0.1 + 0.2 is slightly above 0.3. All 17 digits are needed to read the same
        // value back.
        QTest::newRow("long fraction round-trips") << std::optional<double>(0.1 + 0.2) << u"0.30000000000000004"_s;
        QTest::newRow("none") << std::optional<double>() << QString();
        // A loaded zero leaves the field empty, which matches the reader refusing a typed "0".
        QTest::newRow("zero") << std::optional<double>(0) << QString();
    }

    void loadedPriceFillsTheField()
    {
        QFETCH(std::optional<double>, price);
        QFETCH(QString, text);
        QCOMPARE(rewardPointFieldText(price), text);
    }
};

QTEST_GUILESS_MAIN(TestRewardPointPrice)
#include "tst_reward_point_price.moc"
