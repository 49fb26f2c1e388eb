/*
 * Checks the numbers, texts and colours behind the branch home screen against tables of expected
 * values: badges, donut sections, money strings, month steps, page width and menu rows. Each test
 * reads one row at a time from the slot of the same name ending in _data, passes the inputs to a
 * static or free function and compares the result. No controller object or server is set up, so
 * rows do not depend on one another. Texts that vary by language are computed inside
 * testsupport::inLanguage, where false gives Arabic and true gives Kurdish. A deliberate change of
 * wording or colour has to be made in these tables too.
 */
#include "controller/branch/branch_dashboard_insights.h"
#include "controller/branch/branch_home_keys.h"
#include "controller/branch/branch_statistics_controller.h"
#include "controller/reports/report_month.h"
#include "core/money_format.h"
#include "support/text_language.h"
#include "utils/app_colors.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using Insights = BranchDashboardInsights;

// addColumn refuses a type the meta-type system does not know, so the section list has to be
// declared before donutSections_data can use it as a column.
Q_DECLARE_METATYPE(platform::ChartSections)

class TestBranchHomeFigures final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests and calls name_data first to fill the table for name.
    // Renaming one of a pair without the other leaves the test without its rows.
    void tasksBadge_data();
    void tasksBadge();
    void attendanceBadge_data();
    void attendanceBadge();
    void donutSections_data();
    void donutSections();
    void moneyFormats_data();
    void moneyFormats();
    void shiftMonthCrossesYears_data();
    void shiftMonthCrossesYears();
    void hubWidth_data();
    void hubWidth();
    void moreRowsPerRole_data();
    void moreRowsPerRole();
};

// The values streamed into a row must follow the order and exact types of the addColumn calls. The
// rows also pin which case wins when several could apply.
void TestBranchHomeFigures::tasksBadge_data()
{
    QTest::addColumn<bool>("loading");
    QTest::addColumn<int>("openAll");
    QTest::addColumn<int>("openToday");
    QTest::addColumn<int>("overdue");
    QTest::addColumn<QString>("arabic");
    QTest::addColumn<QString>("kurdish");
    QTest::addColumn<QColor>("pill");
    // Loading wins over the counts: 5 open and 1 overdue would otherwise give the overdue badge.
    QTest::newRow("loading shows a skeleton pill") << true << 5 << 2 << 1 << u"…"_s << u"…"_s << QColor(0xF1F5F9);
    // openAll decides alone here. With 0 open on all days the badge says there is nothing, even
    // though openToday is 3 and overdue is 2.
    QTest::newRow("no open task on any day, whatever else")
        << false << 0 << 3 << 2 << u"لا يوجد"_s << u"هیچ نییە"_s << QColor(0xF8FAFC);
    // Overdue outranks open today: 4 are open today, yet the 6 overdue choose the text and the red
    // pill.
    QTest::newRow("overdue today") << false << 6 << 4 << 6 << u"متأخرة"_s << u"دواکەوتوو"_s << QColor(0xFFEBEE);
    // openAll 5 with openToday 0 means that the open tasks lie on other days, so the badge says
    // "later" instead of "nothing".
    QTest::newRow("open only on other days") << false << 5 << 0 << 0 << u"لاحقاً"_s << u"دواتر"_s << QColor(0xFFF3E0);
    QTest::newRow("open today, none overdue") << false << 5 << 2 << 0 << u"اليوم"_s << u"ئەمڕۆ"_s << QColor(0xE3F2FD);
}

void TestBranchHomeFigures::tasksBadge()
{
    QFETCH(bool, loading);
    QFETCH(int, openAll);
    QFETCH(int, openToday);
    QFETCH(int, overdue);
    QFETCH(QString, arabic);
    QFETCH(QString, kurdish);
    QFETCH(QColor, pill);
    // The Arabic badge is checked in full. The Kurdish call further down compares the text alone,
    // since pill and skeleton are already covered here.
    const Insights::Badge ar
        = testsupport::inLanguage(false, [&] { return Insights::tasksBadge(loading, openAll, openToday, overdue); });
    QCOMPARE(ar.text, arabic);
    QCOMPARE(ar.pill, pill);
    QCOMPARE(ar.skeleton, loading);
    QCOMPARE(
        testsupport::inLanguage(true, [&] { return Insights::tasksBadge(loading, openAll, openToday, overdue); }).text,
        kurdish);
}

// The numbers in the expected texts are part of the contract: absences and several late employees
// show their count, while a single late one is worded without it.
void TestBranchHomeFigures::attendanceBadge_data()
{
    QTest::addColumn<int>("headcount");
    QTest::addColumn<int>("absent");
    QTest::addColumn<int>("late");
    QTest::addColumn<QString>("arabic");
    QTest::addColumn<QString>("kurdish");
    QTest::addColumn<QColor>("text");
    // A headcount of 0 gives a dash in the body colour, not "complete", although nobody is absent
    // or late in that row either.
    QTest::newRow("no headcount") << 0 << 0 << 0 << u"—"_s << u"—"_s << AppColors::bodyText();
    // With 2 absent and 3 late the text names the 2 absent, and the late count is left out.
    QTest::newRow("absences come first") << 10 << 2 << 3 << u"2 غائب"_s << u"2 نەهاتوو"_s << QColor(0xC62828);
    QTest::newRow("everyone on time") << 10 << 0 << 0 << u"مكتمل"_s << u"تەواو"_s << QColor(0x2E7D32);
    QTest::newRow("one late") << 10 << 0 << 1 << u"متأخر"_s << u"دواکەوتوو"_s << QColor(0xE65100);
    QTest::newRow("several late") << 10 << 0 << 4 << u"4 متأخرين"_s << u"4 کەس دواکەوتوو"_s << QColor(0xE65100);
}

void TestBranchHomeFigures::attendanceBadge()
{
    QFETCH(int, headcount);
    QFETCH(int, absent);
    QFETCH(int, late);
    QFETCH(QString, arabic);
    QFETCH(QString, kurdish);
    QFETCH(QColor, text);
    // The first argument is the loading flag. It stays false for the text and colour checks, so
    // that the counts decide the badge.
    const Insights::Badge ar
        = testsupport::inLanguage(false, [&] { return Insights::attendanceBadge(false, headcount, absent, late); });
    QCOMPARE(ar.text, arabic);
    QCOMPARE(ar.textColour, text);
    QCOMPARE(
        testsupport::inLanguage(true, [&] { return Insights::attendanceBadge(false, headcount, absent, late); }).text,
        kurdish);
    // The same counts with loading set must give a skeleton, whichever badge they would lead to
    // otherwise.
    QVERIFY(testsupport::inLanguage(false, [&] {
        return Insights::attendanceBadge(true, headcount, absent, late);
    }).skeleton);
}

// One table serves both donuts. The tasks flag chooses how the three counts are read, and derived
// holds the one figure worked out from them before the sections are built.
void TestBranchHomeFigures::donutSections_data()
{
    QTest::addColumn<bool>("tasks");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("derived");
    QTest::addColumn<platform::ChartSections>("sections");
    // Expected when there is nothing to draw: a single section of value 1 fills the whole ring,
    // where an empty list would leave no ring at all.
    const QColor grey = Insights::emptySection();
    // Tasks: open today, overdue, completed; derived D. Attendance: headcount, absent, late; derived R.
    QTest::newRow("4 open today with 6 overdue: D is 0, the overdue and completed sections")
        << true << QList<int> {4, 6, 3} << QList<int> {0}
        << platform::ChartSections {{6, Insights::overdueColour()}, {3, Insights::completedColour()}};
    QTest::newRow("no task at all: one grey ring")
        << true << QList<int> {0, 0, 0} << QList<int> {0} << platform::ChartSections {{1, grey}};
    QTest::newRow("headcount 0: one grey ring")
        << false << QList<int> {0, 0, 0} << QList<int> {0} << platform::ChartSections {{1, grey}};
    QTest::newRow("headcount 10, absent 2, late 3: 5 present, 3 late, 2 absent")
        << false << QList<int> {10, 2, 3} << QList<int> {5}
        << platform::ChartSections {
               {5, Insights::completedColour()}, {3, Insights::lateColour()}, {2, Insights::overdueColour()}};
    // 3 - 5 - 1 is -3, which is held at 0. The present section is then left out instead of being
    // listed with value 0, and late and absent remain.
    QTest::newRow("more absent than headcount: R held at 0")
        << false << QList<int> {3, 5, 1} << QList<int> {0}
        << platform::ChartSections {{1, Insights::lateColour()}, {5, Insights::overdueColour()}};
}

// Checks the derived figure first and then feeds it into the section builder, so a wrong
// subtraction is reported apart from a wrong section list.
void TestBranchHomeFigures::donutSections()
{
    QFETCH(bool, tasks);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, derived);
    QFETCH(platform::ChartSections, sections);
    if (tasks) {
        // Open today minus overdue, never below 0: 4 - 6 gives 0, and the section for it drops out
        // of the expected list.
        const int due = Insights::dueTodayNotOverdue(counts[0], counts[1]);
        QCOMPARE(due, derived[0]);
        QCOMPARE(Insights::tasksSections(counts[1], due, counts[2]), sections);
    } else {
        const int present = Insights::presentOnTime(counts[0], counts[1], counts[2]);
        QCOMPARE(present, derived[0]);
        // The builder takes late before absent, while the table holds absent before late, hence
        // counts[2] ahead of counts[1]. Swapping them would exchange the two colours' values.
        QCOMPARE(Insights::attendanceSections(counts[0], present, counts[2], counts[1]), sections);
    }
}

// Four formats of the same amount, which differ in how they treat the sign. The expected strings
// include the thousands separators, the currency suffix and the space after a sign.
void TestBranchHomeFigures::moneyFormats_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("deduction");
    QTest::addColumn<QString>("keepingMinus");
    QTest::newRow("halves round away from zero")
        << 1234567.5 << u"1,234,568 د.ع"_s << u"+ 1,234,568 د.ع"_s << u"- 1,234,568 د.ع"_s << u"1,234,568 د.ع"_s;
    // The plain format drops the minus. The bonus format does not put a plus before a negative
    // amount: -2500 reads "- 2,500" there as well.
    QTest::newRow("a negative amount") << -2500.0 << u"2,500 د.ع"_s << u"- 2,500 د.ع"_s << u"- 2,500 د.ع"_s
                                       << u"- 2,500 د.ع"_s;
    QTest::newRow("zero reads without a sign") << 0.0 << u"0 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s;
    // The signed formats choose the sign from the amount before rounding, so -0.4 gives "- 0". The
    // format that keeps a minus looks at the rounded value and shows a bare 0.
    QTest::newRow("an overpayment that rounds to zero has no minus")
        << -0.4 << u"0 د.ع"_s << u"- 0 د.ع"_s << u"- 0 د.ع"_s << u"0 د.ع"_s;
}

void TestBranchHomeFigures::moneyFormats()
{
    QFETCH(double, amount);
    QFETCH(QString, plain);
    QFETCH(QString, bonus);
    QFETCH(QString, deduction);
    QFETCH(QString, keepingMinus);
    QCOMPARE(formatMoney(amount), plain);
    // The flag asks for a bonus when true and a deduction when false. For 1234567.5 this is the
    // whole difference between "+ 1,234,568" and "- 1,234,568".
    QCOMPARE(formatSignedMoney(true, amount), bonus);
    QCOMPARE(formatSignedMoney(false, amount), deduction);
    QCOMPARE(formatMoneyKeepingMinus(amount), keepingMinus);
}

void TestBranchHomeFigures::shiftMonthCrossesYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("newYear");
    QTest::addColumn<int>("newMonth");
    QTest::newRow("December on is January of the next year") << 2025 << 12 << 1 << 2026 << 1;
    QTest::newRow("January back is December of the previous year") << 2026 << 1 << -1 << 2025 << 12;
    QTest::newRow("within the year") << 2026 << 5 << -1 << 2026 << 4;
}

void TestBranchHomeFigures::shiftMonthCrossesYears()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, step);
    // shift changes year and month in place. The two comparisons below therefore read the same
    // variables that went in as input.
    ReportMonth::shift(year, month, step);
    QTEST(year, "newYear");
    QTEST(month, "newMonth");
}

void TestBranchHomeFigures::hubWidth_data()
{
    QTest::addColumn<double>("window");
    QTest::addColumn<double>("column");
    QTest::newRow("narrow: the window") << 700.0 << 700.0;
    QTest::newRow("800: 0.72 of it, below the wide rows") << 800.0 << 576.0;
    QTest::newRow("1000: 720, the chips share a row") << 1000.0 << 720.0;
    QTest::newRow("2000: the cap") << 2000.0 << 960.0;
}

void TestBranchHomeFigures::hubWidth()
{
    QFETCH(double, window);
    QFETCH(double, column);
    // QCOMPARE allows a tiny relative difference between doubles, which matters because 0.72 has
    // no exact binary form.
    QCOMPARE(BranchStatisticsController::hubContentMaxWidth(window), column);
}

// The counts are rows per menu section, in order. The two roles differ by one row in each of the
// first two sections and agree on the last two.
void TestBranchHomeFigures::moreRowsPerRole_data()
{
    QTest::addColumn<bool>("branchAdministrator");
    QTest::addColumn<QList<qsizetype>>("counts");
    QTest::newRow("branch administrator: 7 and 4") << true << QList<qsizetype> {7, 4, 4, 3};
    QTest::newRow("organisation manager: 8 and 5") << false << QList<qsizetype> {8, 5, 4, 3};
}

void TestBranchHomeFigures::moreRowsPerRole()
{
    QFETCH(bool, branchAdministrator);
    QFETCH(QList<qsizetype>, counts);
    const QList<BranchHomeKeys::MoreSection> sections
        = testsupport::inLanguage(false, [&] { return BranchHomeKeys::moreSections(branchAdministrator); });
    QList<qsizetype> sizes;
    for (const BranchHomeKeys::MoreSection &section : sections)
        sizes.append(section.keys.size());
    // Comparing the sizes first also makes sure that sections 0 and 1 exist before they are
    // indexed below.
    QCOMPARE(sizes, counts);
    // These two keys account for the differences of 8 against 7 and 5 against 4: a branch
    // administrator gets neither the list of branch administrators nor the managers' log.
    QCOMPARE(sections.at(0).keys.contains(MoreMenuKey::branchAdmins), !branchAdministrator);
    QCOMPARE(sections.at(1).keys.contains(MoreMenuKey::managerActionsLog), !branchAdministrator);
    // The language entry is worded in the other language: Kurdish while the app is in Arabic, and
    // Arabic while it is in Kurdish.
    QCOMPARE(testsupport::inLanguage(false, [&] { return BranchHomeKeys::label(MoreMenuKey::language); }), u"زمان"_s);
    QCOMPARE(testsupport::inLanguage(true, [&] { return BranchHomeKeys::label(MoreMenuKey::language); }), u"اللغة"_s);
    QCOMPARE(testsupport::inLanguage(true, [&] { return BranchHomeKeys::label(MoreMenuKey::attendanceSettings); }),
        u"إعدادات الحضور"_s);
}

// The generated moc file is included because the Q_OBJECT class lives in this source file and not
// in a header.
QTEST_MAIN(TestBranchHomeFigures)
#include "tst_branch_home_figures.moc"
