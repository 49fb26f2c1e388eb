/*
 * Checks how a branch record is read from the server's JSON, how it survives the shorter JSON form
 * kept in the local cache, and how a copy with a few changed fields behaves. The two readers fail
 * differently: the server readers throw ApiParseError on a wrong type, while the stored list comes
 * back empty. Test functions with a table get their rows from the slot of the same name ending in
 * _data. The cache test goes through the process-wide default key-value store, so it must open
 * that store on a temporary path before it touches the cache.
 */
#include "model/branch/branch_cache.h"
#include "model/branches/branch_item.h"
#include "model/branches/branches_list_result.h"
#include "platform/key_value_store.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

// Lets a test table carry an optional text as a column, so that a missing value and an empty text
// can be two separate rows. The macro has to stand outside any namespace and before the first
// addColumn of this type.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestBranchItem final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and finds them by name. A slot ending in
    // _data is not a test itself, so a test and its table have to be renamed together.
    void fromApiReadsTheServerForm();
    void fromApiFieldRules_data();
    void fromApiFieldRules();
    void cacheFormRoundTrip_data();
    void cacheFormRoundTrip();
    void listFromStorageIsAllOrNothing_data();
    void listFromStorageIsAllOrNothing();
    void cacheLivesUnderBranchesData();
    void copyWithChangesOnlyWhatIsGiven();
    void listResultDefaults_data();
    void listResultDefaults();
};

// The three modes and the three minute values differ from one another, so a reader that mixed up
// two keys would fail here. The extra org_id key shows that unknown keys are tolerated.
void TestBranchItem::fromApiReadsTheServerForm()
{
    const auto branch = BranchItem::fromApi(json::Json::parse(R"({
        "id": "b-1", "name": "الكرادة", "address": "شارع 62", "employee_count": 14, "is_active": true,
        "latitude": 33.3, "longitude": 44.4, "radius_meters": 150,
        "employees_attendance_mode": "terminal", "delegates_attendance_mode": "mobile",
        "branch_admins_attendance_mode": "hybrid", "terminal_punch_min_gap_minutes": 30,
        "terminal_check_in_window_minutes": 45, "terminal_check_out_window_minutes": 15, "org_id": "ignored"})"));
    QCOMPARE(branch.id, u"b-1"_s);
    QCOMPARE(branch.name, u"الكرادة"_s);
    QCOMPARE(branch.address, u"شارع 62"_s);
    QCOMPARE(branch.employees, 14);
    QVERIFY(branch.active);
    // The document has no key for this flag, so it keeps its default.
    QVERIFY(!branch.isMain);
    // Optionals are compared with plain ==, without the tolerance QCOMPARE applies to bare
    // doubles. That works because both sides come from the same decimal text.
    QCOMPARE(branch.lat, std::optional<double>(33.3));
    QCOMPARE(branch.lng, std::optional<double>(44.4));
    QCOMPARE(branch.radiusMeters, std::optional<double>(150));
    QCOMPARE(branch.employeesAttendanceMode, u"terminal"_s);
    QCOMPARE(branch.delegatesAttendanceMode, u"mobile"_s);
    QCOMPARE(branch.branchAdminsAttendanceMode, u"hybrid"_s);
    QCOMPARE(branch.terminalPunchMinGapMinutes, 30);
    QCOMPARE(branch.terminalCheckInWindowMinutes, 45);
    QCOMPARE(branch.terminalCheckOutWindowMinutes, 15);
}

// A row takes one of two shapes: it names the key whose type must be refused, or it names a field
// and the text that field must read as.
void TestBranchItem::fromApiFieldRules_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("failingKey"); // empty: reads
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("id number as text") << QByteArray(R"({"id": 7})") << QString() << u"id"_s << u"7"_s;
    // A flag that is not a JSON boolean reads as false and raises no error, unlike the numeric
    // keys below.
    QTest::newRow("is_active text is false")
        << QByteArray(R"({"is_active": "true"})") << QString() << u"active"_s << u"false"_s;
    // 12.9 gives 12; rounding would give 13.
    QTest::newRow("employee_count truncated")
        << QByteArray(R"({"employee_count": 12.9})") << QString() << u"employees"_s << u"12"_s;
    QTest::newRow("employee_count text fails")
        << QByteArray(R"({"employee_count": "12"})") << u"employee_count"_s << QString() << QString();
    QTest::newRow("latitude text fails") << QByteArray(R"({"latitude": "33.3"})") << u"latitude"_s << QString()
                                         << QString();
    QTest::newRow("terminal minutes text fails") << QByteArray(R"({"terminal_punch_min_gap_minutes": "5"})")
                                                 << u"terminal_punch_min_gap_minutes"_s << QString() << QString();
    // The field name "modes" has no branch of its own in the test and lands in the final else. The
    // expected text lists the modes for employees, delegates and branch admins, then the minutes
    // for gap, check-in and check-out.
    QTest::newRow("missing modes take defaults")
        << QByteArray(R"({})") << QString() << u"modes"_s << u"mobile/hybrid/mobile 0/0/0"_s;
    QTest::newRow("null modes take defaults") << QByteArray(R"({"employees_attendance_mode": null,
        "delegates_attendance_mode": null, "branch_admins_attendance_mode": null})")
                                              << QString() << u"modes"_s << u"mobile/hybrid/mobile 0/0/0"_s;
    QTest::newRow("address number as text")
        << QByteArray(R"({"address": 12.5})") << QString() << u"address"_s << u"12.5"_s;
    // Latitude is null and the other two keys are absent, so both kinds of missing value are
    // covered in one row.
    QTest::newRow("missing geofence is none")
        << QByteArray(R"({"latitude": null})") << QString() << u"geofence"_s << u"none"_s;
}

void TestBranchItem::fromApiFieldRules()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, failingKey);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    const json::Json obj = json::Json::parse(document.toStdString());
    if (!failingKey.isEmpty()) {
        // The exception is caught by hand because its message is inspected too, not just its type.
        try {
            (void)BranchItem::fromApi(obj);
            QFAIL("a wrong type was accepted");
        } catch (const ApiParseError &error) {
            // The key is searched for with its quotes, so a message naming a longer key that
            // merely contains it does not pass.
            QVERIFY2(error.message().contains(u"\""_s + failingKey + u"\""_s), qPrintable(error.message()));
        }
        return;
    }
    const BranchItem b = BranchItem::fromApi(obj);
    QString actual;
    // Turns the chosen field into text, so that one string column serves fields of different
    // types. In the last branch the first arg call fills %1 to %3 together, and each later call
    // fills the lowest marker left: "mobile/hybrid/mobile %4/%5/%6" becomes "mobile/hybrid/mobile
    // 0/%5/%6", and so on.
    if (field == u"id"_s)
        actual = b.id;
    else if (field == u"active"_s)
        actual = b.active ? u"true"_s : u"false"_s;
    else if (field == u"employees"_s)
        actual = QString::number(b.employees);
    else if (field == u"address"_s)
        actual = b.address;
    else if (field == u"geofence"_s)
        actual = (!b.lat && !b.lng && !b.radiusMeters) ? u"none"_s : u"some"_s;
    else
        actual = u"%1/%2/%3 %4/%5/%6"_s
                     .arg(b.employeesAttendanceMode, b.delegatesAttendanceMode, b.branchAdminsAttendanceMode)
                     .arg(b.terminalPunchMinGapMinutes)
                     .arg(b.terminalCheckInWindowMinutes)
                     .arg(b.terminalCheckOutWindowMinutes);
    QCOMPARE(actual, expected);
}

// The cache form is compared byte for byte, so key order, the lack of spaces and the number format
// are part of what these rows fix.
void TestBranchItem::cacheFormRoundTrip_data()
{
    QTest::addColumn<QByteArray>("serverForm");
    QTest::addColumn<QByteArray>("cacheForm");
    // The modes and minutes are set away from their defaults on purpose: the cache form has no
    // keys for them, and the test can then see them fall back after reading.
    QTest::newRow("full geofence") << QByteArray(R"({"id": "b1", "name": "n", "address": "a", "employee_count": 3,
        "is_active": true, "latitude": 33.25, "longitude": 44.5, "radius_meters": 120.5,
        "employees_attendance_mode": "terminal", "delegates_attendance_mode": "terminal",
        "branch_admins_attendance_mode": "terminal", "terminal_punch_min_gap_minutes": 9,
        "terminal_check_in_window_minutes": 8, "terminal_check_out_window_minutes": 7})")
                                   << QByteArray(R"({"id":"b1","name":"n","address":"a","employees":3,"active":true,)"
                                                 R"("isMain":false,"lat":33.25,"lng":44.5,"radiusMeters":120.5})");
    // A missing coordinate or radius leaves its key out and is not written as null.
    QTest::newRow("no geofence leaves the keys out")
        << QByteArray(R"({"id": "b2", "name": "فرع", "is_active": false})")
        << QByteArray(R"({"id":"b2","name":"فرع","address":"","employees":0,"active":false,"isMain":false})");
    // The radius does not depend on the coordinates. It is held as a double, so the integer 50 is
    // written as 50.0.
    QTest::newRow("only a radius") << QByteArray(R"({"id": "b3", "radius_meters": 50})")
                                   << QByteArray(R"({"id":"b3","name":"","address":"","employees":0,"active":false,)"
                                                 R"("isMain":false,"radiusMeters":50.0})");
}

void TestBranchItem::cacheFormRoundTrip()
{
    QFETCH(QByteArray, serverForm);
    QFETCH(QByteArray, cacheForm);
    const BranchItem original = BranchItem::fromApi(json::Json::parse(serverForm.toStdString()));
    const json::Json cached = original.toJson();
    QCOMPARE(QByteArray::fromStdString(cached.dump()), cacheForm);

    const BranchItem back = BranchItem::fromJson(cached);
    // Starts from the original and resets just the six settings the cache form does not carry. A
    // reader of cached branches therefore sees default modes and zero minutes, whatever the server
    // sent. A new field that is left out of toJson() has to be reset here as well.
    BranchItem expected = original;
    expected.employeesAttendanceMode = u"mobile"_s;
    expected.delegatesAttendanceMode = u"hybrid"_s;
    expected.branchAdminsAttendanceMode = u"mobile"_s;
    expected.terminalPunchMinGapMinutes = 0;
    expected.terminalCheckInWindowMinutes = 0;
    expected.terminalCheckOutWindowMinutes = 0;
    QVERIFY(back == expected);

    // The server form leaves the main flag false, so a second element with the flag set is needed
    // to show that true survives storage.
    const QList<BranchItem> list {original, original.copyWith({.isMain = true})};
    const QList<BranchItem> restored = BranchItem::listFromStorage(BranchItem::encodeList(list));
    QCOMPARE(restored.size(), 2);
    QVERIFY(restored.at(0) == expected);
    QVERIFY(restored.at(1).isMain);
}

// Each row expects either the full list in stored order or nothing. Text that cannot be used gives
// an empty list, not an exception.
void TestBranchItem::listFromStorageIsAllOrNothing_data()
{
    QTest::addColumn<std::optional<QString>>("text");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("none") << std::optional<QString>() << QStringList();
    QTest::newRow("empty text") << std::optional<QString>(u""_s) << QStringList();
    QTest::newRow("object instead of array") << std::optional<QString>(uR"({"id":"a"})"_s) << QStringList();
    QTest::newRow("array holding a number") << std::optional<QString>(u"[1]"_s) << QStringList();
    QTest::newRow("not json") << std::optional<QString>(u"[{"_s) << QStringList();
    QTest::newRow("empty array") << std::optional<QString>(u"[]"_s) << QStringList();
    // The ids are not in alphabetical order, so a reader that sorted them would fail. The first
    // element has just an id, which shows that the other keys may be missing.
    QTest::newRow("two valid in order") << std::optional<QString>(uR"([{"id":"z"},{"id":"a","employees":2}])"_s)
                                        << QStringList {u"z"_s, u"a"_s};
    // The first element is valid by itself but is dropped together with the bad one. Keeping it
    // would present a partial list as if it were complete.
    QTest::newRow("one bad element empties all")
        << std::optional<QString>(uR"([{"id":"z"},{"id":"a","employees":"2"}])"_s) << QStringList();
    QTest::newRow("bad latitude empties all")
        << std::optional<QString>(uR"([{"id":"z","lat":"33"}])"_s) << QStringList();
}

void TestBranchItem::listFromStorageIsAllOrNothing()
{
    QFETCH(std::optional<QString>, text);
    QFETCH(QStringList, ids);
    QStringList actual;
    for (const BranchItem &branch : BranchItem::listFromStorage(text))
        actual.append(branch.id);
    QCOMPARE(actual, ids);
}

// Follows one value through saving, reopening, loading, damage and clearing. The steps build on
// each other and cannot be reordered.
void TestBranchItem::cacheLivesUnderBranchesData()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"box.json"_s);
    // BranchCache is not handed a store; it works on the default one opened here. Nothing has been
    // saved under this path yet, so the first load has to be empty.
    platform::KeyValueStore::openDefault(path);
    QVERIFY(BranchCache::load().isEmpty());
    // Sets only fields that the cache form keeps. A changed mode or minute value would be lost on
    // the way and break the comparisons below. The latitude stands without a longitude to show
    // that each is stored separately.
    BranchItem a;
    a.id = u"b-1"_s;
    a.name = u"الرئيسي"_s;
    a.lat = 33.3;
    BranchItem b;
    b.id = u"b-2"_s;
    b.active = true;
    QVERIFY(BranchCache::save({a, b}));

    // A fresh open reads what is on disk.
    platform::KeyValueStore::openDefault(path);
    // Reads the raw text under the key, which ties the key name and the array form down
    // independently of BranchCache's own reader.
    const auto stored = platform::KeyValueStore::defaultBox().getString(u"branches_data"_s);
    QVERIFY(stored);
    QCOMPARE(json::Json::parse(stored->toStdString()).size(), 2u);
    const QList<BranchItem> loaded = BranchCache::load();
    QCOMPARE(loaded.size(), 2);
    QVERIFY(loaded.at(0) == a);
    QVERIFY(loaded.at(1) == b);

    // Damaged text under the same key has to read as an empty cache, so that a caller can go on
    // without handling an exception.
    platform::KeyValueStore::defaultBox().putString(u"branches_data"_s, u"{broken"_s);
    QVERIFY(BranchCache::load().isEmpty());
    // Clearing must remove the key itself; storing an empty list would leave it present.
    QVERIFY(BranchCache::clear());
    QVERIFY(!platform::KeyValueStore::defaultBox().contains(u"branches_data"_s));
}

// Uses designated initializers, where a field left unnamed means "keep the original's value". C++
// requires the names in the order in which the argument type declares them.
void TestBranchItem::copyWithChangesOnlyWhatIsGiven()
{
    BranchItem original;
    original.id = u"b"_s;
    original.employeesAttendanceMode = u"terminal"_s;
    QVERIFY(original.copyWith({}) == original);
    const BranchItem main = original.copyWith({.isMain = true});
    QVERIFY(main.isMain);
    // The expected value is built from the original, so the comparison also catches a copy that
    // alters some other field.
    BranchItem expected = original;
    expected.isMain = true;
    QVERIFY(main == expected);
    const BranchItem modes
        = original.copyWith({.employeesAttendanceMode = u"mobile"_s, .delegatesAttendanceMode = u"terminal"_s});
    QCOMPARE(modes.employeesAttendanceMode, u"mobile"_s);
    QCOMPARE(modes.delegatesAttendanceMode, u"terminal"_s);
    // This mode was not given and keeps its default, and the main flag below is still false
    // because the earlier copy left the original untouched.
    QCOMPARE(modes.branchAdminsAttendanceMode, u"mobile"_s);
    QVERIFY(!modes.isMain);
}

// In rows that must fail, the three counts are fillers that the test does not read.
void TestBranchItem::listResultDefaults_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("pages");
    QTest::newRow("all keys") << QByteArray(R"({"items":[{"id":"a"}],"page":1,"limit":100,"total":7,"pages":3})")
                              << false << 1 << 7 << 3;
    // A missing total becomes the number of items, here 2, while a missing page count stays 0 and
    // is not worked out.
    QTest::newRow("total missing counts items")
        << QByteArray(R"({"items":[{"id":"a"},{"id":"b"}]})") << false << 2 << 2 << 0;
    QTest::newRow("items missing is empty") << QByteArray(R"({"total":0})") << false << 0 << 0 << 0;
    // 4.7 becomes 4 and 1.9 becomes 1. The total is taken as sent even though the list is empty.
    QTest::newRow("fractional total truncated")
        << QByteArray(R"({"items":[],"total":4.7,"pages":1.9})") << false << 0 << 4 << 1;
    QTest::newRow("page as text fails") << QByteArray(R"({"items":[],"page":"1"})") << true << 0 << 0 << 0;
    QTest::newRow("limit as text fails") << QByteArray(R"({"items":[],"limit":"100"})") << true << 0 << 0 << 0;
    // One bad element fails the whole answer here, whereas the stored list turns empty without an
    // exception.
    QTest::newRow("element not an object fails") << QByteArray(R"({"items":[{"id":"a"},"b"]})") << true << 0 << 0 << 0;
    QTest::newRow("items not a list fails") << QByteArray(R"({"items":{"id":"a"}})") << true << 0 << 0 << 0;
}

void TestBranchItem::listResultDefaults()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, fails);
    QFETCH(int, items);
    QFETCH(int, total);
    QFETCH(int, pages);
    const json::Json obj = json::Json::parse(document.toStdString());
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)BranchesListResult::fromApi(obj));
        return;
    }
    const BranchesListResult result = BranchesListResult::fromApi(obj);
    QCOMPARE(result.items.size(), items);
    QCOMPARE(result.total, total);
    QCOMPARE(result.pages, pages);
}

// Runs without a GUI application object, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBranchItem)
#include "tst_branch_item.moc"
