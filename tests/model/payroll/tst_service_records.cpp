/*
 * Feeds JSON and plain amounts to the payroll, report and notification records and checks what
 * they make of them. A slot ending in _data fills a table, and Qt Test runs the slot of the same
 * name once for each of its rows. The clock is pinned around each run, so a record that falls back
 * to the current time can be compared with an exact instant. Rows flagged as failing expect
 * ApiParseError, while the others fix which odd values are tolerated and what takes their place.
 */
#include "core/api_exception.h"
#include "core/money_format.h"
#include "model/notifications/notification_list_row.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "model/payroll/paginated_finance_movements.h"
#include "model/payroll/paginated_payouts.h"
#include "model/reports/monthly_financial_report.h"
#include "platform/clock.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

json::Json parse(const char *text)
{
    return json::Json::parse(text);
}

// Serves both as the pinned clock time and as the expected value in the rows where a creation time
// falls back to now.
const QDateTime kNow = QDateTime(QDate(2025, 3, 15), QTime(12, 0), Qt::UTC);

} // namespace

class TestServiceRecords final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, and cleanup() afterwards,
    // even when a check has failed. Without the pin, the rows that expect kNow would be compared
    // with a moving clock.
    void init() { platform::Clock::setFixed(kNow); }
    void cleanup() { platform::Clock::setSource({}); }

    void formattedAmountSigned_data();
    void formattedAmountSigned();
    void settledMovement_data();
    void settledMovement();
    void movementCreatedAt_data();
    void movementCreatedAt();
    void movementPageSkipsNonObjectsAndFailsOnBadFields_data();
    void movementPageSkipsNonObjectsAndFailsOnBadFields();
    void payoutInstants_data();
    void payoutInstants();
    void reportRowsAreStrictAboutAmounts();
    void notificationIsRead_data();
    void notificationIsRead();
    void salaryAmountFormat_data();
    void salaryAmountFormat();
};

void TestServiceRecords::formattedAmountSigned_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");

    // The kind travels through the table as an int and is cast back to the enum in the test body.
    const int b = int(FinanceMovementKind::bonus);
    const int d = int(FinanceMovementKind::deduction);
    // Rounding comes before grouping: 999.5 becomes 1000, which then needs a comma.
    QTest::newRow("deduction 999.5 rounds half up") << d << 999.5 << u"- 1,000 د.ع"_s;
    QTest::newRow("bonus 1234567.5 grouped") << b << 1234567.5 << u"+ 1,234,568 د.ع"_s;
    QTest::newRow("bonus of 0") << b << 0.0 << u"+ 0 د.ع"_s;
    // The sign comes from the kind and the digits from the absolute amount, so -40 gives "- 40"
    // and not a double minus. The next row shows the same for a bonus: -1500.4 keeps its plus and
    // becomes 1,500.
    QTest::newRow("negative deduction shows its size") << d << -40.0 << u"- 40 د.ع"_s;
    QTest::newRow("negative bonus keeps the plus of its kind") << b << -1500.4 << u"+ 1,500 د.ع"_s;
    QTest::newRow("deduction 250") << d << 250.0 << u"- 250 د.ع"_s;
}

void TestServiceRecords::formattedAmountSigned()
{
    QFETCH(int, kind);
    QFETCH(double, amount);
    QFETCH(QString, text);

    FinanceMovement movement;
    movement.kind = FinanceMovementKind(kind);
    movement.amount = amount;
    QCOMPARE(movement.formattedAmountSigned(), text);
}

void TestServiceRecords::settledMovement_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("settled");

    QTest::newRow("payout id") << QByteArray(R"({"salary_payout_id": "p-1"})") << true;
    // An id sent as a number marks the movement as settled too. Blank text, below, counts the same
    // as null or a missing key.
    QTest::newRow("numeric payout id") << QByteArray(R"({"salary_payout_id": 7})") << true;
    QTest::newRow("blanks") << QByteArray(R"({"salary_payout_id": "   "})") << false;
    QTest::newRow("null") << QByteArray(R"({"salary_payout_id": null})") << false;
    QTest::newRow("missing") << QByteArray(R"({})") << false;
}

void TestServiceRecords::settledMovement()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, settled);

    // The JSON does not say whether this is a bonus or a deduction; the caller passes the kind in.
    const auto movement = FinanceMovement::fromJson(json::Json::parse(json.constData()), FinanceMovementKind::bonus);
    QCOMPARE(movement.appliedInSalaryPayout(), settled);
}

void TestServiceRecords::movementCreatedAt_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QDateTime>("createdAt");

    QTest::newRow("zone-less text is UTC, whatever the machine's zone") << QByteArray(
        R"({"created_at": "2025-03-01T06:30:00"})") << false << QDateTime(QDate(2025, 3, 1), QTime(6, 30), Qt::UTC);
    // 06:30 at three hours ahead of UTC is 03:30 UTC, and that is the instant the record must
    // hold.
    QTest::newRow("offset is honoured") << QByteArray(R"({"created_at": "2025-03-01T06:30:00+03:00"})") << false
                                        << QDateTime(QDate(2025, 3, 1), QTime(3, 30), Qt::UTC);
    QTest::newRow("bare date is UTC midnight")
        << QByteArray(R"({"created_at": "2025-03-01"})") << false << QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("missing gives now") << QByteArray(R"({})") << false << kNow;
    // A value that is not text is treated like a missing one and takes the clock's time. Text that
    // is present must be readable, so the empty string below throws instead of falling back.
    QTest::newRow("a number gives now") << QByteArray(R"({"created_at": 5})") << false << kNow;
    QTest::newRow("empty text fails") << QByteArray(R"({"created_at": ""})") << true << QDateTime();
    QTest::newRow("unreadable text fails") << QByteArray(R"({"created_at": "yesterday"})") << true << QDateTime();
}

void TestServiceRecords::movementCreatedAt()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, fails);
    QFETCH(QDateTime, createdAt);

    const json::Json obj = json::Json::parse(json.constData());
    // A failing row has no record to compare, so it stops after the exception check, and its
    // createdAt column is just a filler.
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(ApiParseError, FinanceMovement::fromJson(obj, FinanceMovementKind::deduction));
        return;
    }
    const auto movement = FinanceMovement::fromJson(obj, FinanceMovementKind::deduction);
    QCOMPARE(movement.createdAt, createdAt);
    // QDateTime compares instants, so the check above would also pass for the same moment held in
    // another zone. This one requires the value itself to be in UTC.
    QCOMPARE(movement.createdAt.offsetFromUtc(), 0);
}

void TestServiceRecords::movementPageSkipsNonObjectsAndFailsOnBadFields_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("items");
    QTest::addColumn<qint64>("page");
    QTest::addColumn<qint64>("pages");

    // The text and the number are dropped and one object remains. The page number sent, 2, wins
    // over the requested 3.
    QTest::newRow("non-object items are skipped")
        << QByteArray(R"({"items": ["x", 3, {"id": "a", "amount": 10}], "page": 2, "pages": 4, "total": 7})") << false
        << 1 << 2LL << 4LL;
    // The expected 3 is the page that the test body asks for. The page count has no such fallback
    // and becomes 0.
    QTest::newRow("missing page gives the requested one, missing pages 0")
        << QByteArray(R"({"items": []})") << false << 0 << 3LL << 0LL;
    // A lone object in place of the list is not taken as a single item; it gives an empty page.
    QTest::newRow("items not a list gives no items")
        << QByteArray(R"({"items": {"id": "a"}})") << false << 0 << 3LL << 0LL;
    // Skipping applies to items that are not objects. An object with a wrongly typed field throws,
    // and the whole page is lost.
    QTest::newRow("amount as text fails the page")
        << QByteArray(R"({"items": [{"amount": "10"}]})") << true << 0 << 0LL << 0LL;
    QTest::newRow("pages as text fails the page")
        << QByteArray(R"({"items": [], "pages": "2"})") << true << 0 << 0LL << 0LL;
    // The first item is valid, yet no partial page comes back: a single bad item makes the whole
    // call throw.
    QTest::newRow("an empty created_at fails the page")
        << QByteArray(R"({"items": [{"amount": 1}, {"amount": 2, "created_at": ""}]})") << true << 0 << 0LL << 0LL;
}

void TestServiceRecords::movementPageSkipsNonObjectsAndFailsOnBadFields()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, fails);
    QFETCH(int, items);
    QFETCH(qint64, page);
    QFETCH(qint64, pages);

    const json::Json obj = json::Json::parse(json.constData());
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(
            ApiParseError, PaginatedFinanceMovements::fromJson(obj, FinanceMovementKind::bonus, 3));
        return;
    }
    const auto result = PaginatedFinanceMovements::fromJson(obj, FinanceMovementKind::bonus, 3);
    QCOMPARE(result.items.size(), items);
    QCOMPARE(result.page, page);
    QCOMPARE(result.pages, pages);
    // Each item must carry the kind given to the page. With an empty list this loop checks
    // nothing.
    for (const auto &movement : result.items)
        QCOMPARE(movement.kind, FinanceMovementKind::bonus);
}

void TestServiceRecords::payoutInstants_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QDateTime>("createdAt");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QDateTime>("monthInstant");

    // 21:00 UTC on 28 February is midnight of 1 March three hours ahead of UTC, so the month's
    // start still has a February date in UTC.
    const QDateTime march1 = QDateTime(QDate(2025, 2, 28), QTime(21, 0), Qt::UTC);
    QTest::newRow("zone-less period start is UTC and places the payout")
        << QByteArray(R"({"created_at": "2025-03-02T08:00:00", "period_start": "2025-02-28T21:00:00"})") << false
        << QDateTime(QDate(2025, 3, 2), QTime(8, 0), Qt::UTC) << false << march1;
    // An empty period start counts as absent, so the month instant falls back to the creation
    // time.
    QTest::newRow("no period start: creation places it")
        << QByteArray(R"({"created_at": "2025-03-02T08:00:00Z", "period_start": ""})") << false
        << QDateTime(QDate(2025, 3, 2), QTime(8, 0), Qt::UTC) << false
        << QDateTime(QDate(2025, 3, 2), QTime(8, 0), Qt::UTC);
    // Empty text gives the current time here, although a finance movement rejects it. With no
    // period start, the month instant follows createdAt and is kNow as well.
    QTest::newRow("empty created_at gives now, empty cancelled_at is not cancelled")
        << QByteArray(R"({"created_at": "", "cancelled_at": ""})") << false << kNow << false << kNow;
    // Cancelling sets the flag but leaves the month instant at the creation time, not at the time
    // of cancelling.
    QTest::newRow("cancelled") << QByteArray(
        R"({"created_at": "2025-03-02T08:00:00Z", "cancelled_at": "2025-03-03T08:00:00Z"})")
                               << false << QDateTime(QDate(2025, 3, 2), QTime(8, 0), Qt::UTC) << true
                               << QDateTime(QDate(2025, 3, 2), QTime(8, 0), Qt::UTC);
    // Tolerance covers empty text, not unreadable text. The bad field fails the record even though
    // the test compares nothing derived from it.
    QTest::newRow("unreadable period end still fails")
        << QByteArray(R"({"period_end": "soon"})") << true << QDateTime() << false << QDateTime();
    QTest::newRow("amount_paid as text fails")
        << QByteArray(R"({"amount_paid": "100"})") << true << QDateTime() << false << QDateTime();
}

void TestServiceRecords::payoutInstants()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, fails);
    QFETCH(QDateTime, createdAt);
    QFETCH(bool, cancelled);
    QFETCH(QDateTime, monthInstant);

    const json::Json obj = json::Json::parse(json.constData());
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(ApiParseError, FinancePayoutRecord::fromJson(obj));
        return;
    }
    const auto payout = FinancePayoutRecord::fromJson(obj);
    QCOMPARE(payout.createdAt, createdAt);
    QCOMPARE(payout.isCancelled(), cancelled);
    QCOMPARE(payout.salaryMonthInstant(), monthInstant);
}

void TestServiceRecords::reportRowsAreStrictAboutAmounts()
{
    // The stray "x" is skipped, which leaves one row. A missing salary type becomes monthly, and a
    // missing net amount stays 0 and is not worked out from the 5000 of bonuses.
    const auto report = MonthlyFinancialReport::fromJson(
        parse(R"({"year": 2025, "month": 3, "employees": ["x", {"name": "a", "bonuses": 5000}]})"));
    QCOMPARE(report.rows.size(), 1);
    QCOMPARE(report.rows[0].salaryType, u"monthly"_s);
    QCOMPARE(report.rows[0].bonuses, 5000.0);
    QCOMPARE(report.rows[0].netRemaining, 0.0);
    // Digits sent as text are neither converted nor read as 0; the report throws.
    QVERIFY_THROWS_EXCEPTION(
        ApiParseError, MonthlyFinancialReport::fromJson(parse(R"({"employees": [{"bonuses": "5000"}]})")));
}

void TestServiceRecords::notificationIsRead_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("read");

    QTest::newRow("true") << QByteArray(R"({"is_read": true})") << true;
    // Besides the JSON value true, the lower-case text "true" counts as read. Other spellings and
    // the number 1 leave the row unread.
    QTest::newRow("the text true") << QByteArray(R"({"is_read": "true"})") << true;
    QTest::newRow("the text True") << QByteArray(R"({"is_read": "True"})") << false;
    QTest::newRow("1") << QByteArray(R"({"is_read": 1})") << false;
    QTest::newRow("the text 1") << QByteArray(R"({"is_read": "1"})") << false;
    QTest::newRow("missing") << QByteArray(R"({})") << false;
}

void TestServiceRecords::notificationIsRead()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, read);

    QCOMPARE(NotificationListRow::fromApi(json::Json::parse(json.constData())).isRead, read);
}

void TestServiceRecords::salaryAmountFormat_data()
{
    QTest::addColumn<std::optional<double>>("amount");
    QTest::addColumn<QString>("text");

    // An amount that is not there shows a dash, which keeps it apart from a real 0.
    QTest::newRow("none") << std::optional<double>() << u"—"_s;
    // Rounding half to even would turn 0.5 into 0, so this row pins the direction.
    QTest::newRow("half rounds away from zero") << std::optional(0.5) << u"1"_s;
    QTest::newRow("thousands") << std::optional(1000.0) << u"1,000"_s;
    QTest::newRow("millions") << std::optional(1234567.5) << u"1,234,568"_s;
    QTest::newRow("three digits") << std::optional(999.0) << u"999"_s;
    // The minus stands right before the digits and no currency follows, unlike
    // formattedAmountSigned().
    QTest::newRow("negative") << std::optional(-1500.0) << u"-1,500"_s;
    // Rounding -0.4 yields a negative zero in floating point, whose sign must not reach the text.
    QTest::newRow("small negative is 0, not -0") << std::optional(-0.4) << u"0"_s;
}

void TestServiceRecords::salaryAmountFormat()
{
    QFETCH(std::optional<double>, amount);
    QFETCH(QString, text);

    QCOMPARE(formatSalaryAmount(amount), text);
}

// These tests handle values and no widgets, so a QCoreApplication is enough and they run without a
// display.
QTEST_GUILESS_MAIN(TestServiceRecords)
#include "tst_service_records.moc"
