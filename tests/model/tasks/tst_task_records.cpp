/*
 * Parses task JSON into list rows, list results and visit stops, and checks the normalised values
 * as well as the JSON that a stop sends back. Tables cover status, kind and label one value at a
 * time. The remaining tests look at how stops, visited ids and their counts fit together, at ids
 * generated on the client, and at how strictly a list answer is read.
 */
#include "core/api_exception.h"
#include "model/attendance/visit_location.h"
#include "model/tasks/task_list_row.h"
#include "model/tasks/tasks_list_result.h"

#include <QRegularExpression>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

class TestTaskRecords final : public QObject
{
    Q_OBJECT

private slots:
    void statusNormalisation_data();
    void statusNormalisation();
    void kindIsVisitOnlyForVisit_data();
    void kindIsVisitOnlyForVisit();
    void visitLabelIsCutForTheServer_data();
    void visitLabelIsCutForTheServer();
    void visitStops();
    void stopWithoutIdGetsAFreshClientId();
    void listAnswerIsStrictAboutItems();
};

void TestTaskRecords::statusNormalisation_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("status");

    // The part after the last dot is kept, trimmed and put in lower case, so
    // "TaskStatus.IN_PROGRESS " becomes in_progress.
    QTest::newRow("qualified upper-case name with a trailing blank")
        << QByteArray(R"({"status": "TaskStatus.IN_PROGRESS "})") << u"in_progress"_s;
    QTest::newRow("doubly qualified keeps the last part")
        << QByteArray(R"({"status": "a.b.Completed"})") << u"completed"_s;
    QTest::newRow("upper case") << QByteArray(R"({"status": "OVERDUE"})") << u"overdue"_s;
    QTest::newRow("empty is pending") << QByteArray(R"({"status": ""})") << u"pending"_s;
    QTest::newRow("only a dot is pending") << QByteArray(R"({"status": "."})") << u"pending"_s;
    // Nothing follows the last dot, and an empty status falls back to pending just as a missing
    // one does.
    QTest::newRow("trailing dot is pending") << QByteArray(R"({"status": "TaskStatus."})") << u"pending"_s;
    QTest::newRow("missing is pending") << QByteArray(R"({})") << u"pending"_s;
    QTest::newRow("null is pending") << QByteArray(R"({"status": null})") << u"pending"_s;
}

void TestTaskRecords::statusNormalisation()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, status);

    QCOMPARE(TaskListRow::fromApi(json::Json::parse(json.constData())).status, status);
}

void TestTaskRecords::kindIsVisitOnlyForVisit_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("kind");

    QTest::newRow("VISIT in capitals with blanks") << QByteArray(R"({"kind": "  VISIT "})") << u"visit"_s;
    QTest::newRow("general") << QByteArray(R"({"kind": "general"})") << u"general"_s;
    // The whole word is compared, not its beginning, so "visits" falls back to general.
    QTest::newRow("anything else") << QByteArray(R"({"kind": "visits"})") << u"general"_s;
    QTest::newRow("missing") << QByteArray(R"({})") << u"general"_s;
}

void TestTaskRecords::kindIsVisitOnlyForVisit()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, kind);

    QCOMPARE(TaskListRow::fromApi(json::Json::parse(json.constData())).kind, kind);
}

void TestTaskRecords::visitLabelIsCutForTheServer_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("hasKey");

    const QString exactly200 = QString(200, u'a');
    // The limit of 200 includes the ellipsis, which leaves room for 199 characters of the label.
    QTest::newRow("250 characters: 199 and an ellipsis")
        << QString(250, u'b') << QString(199, u'b') + QChar(0x2026) << true;
    QTest::newRow("exactly 200 unchanged") << exactly200 << exactly200 << true;
    // The first 199 characters are 198 letters and one blank. The blank is dropped before the
    // ellipsis is added, so 199 characters are sent.
    QTest::newRow("blank at the cut is trimmed before the ellipsis")
        << QString(198, u'c') + u"   "_s + QString(60, u'd') << QString(198, u'c') + QChar(0x2026) << true;
    // The raw text has 204 characters but fits once trimmed, so trimming must come before the
    // length check.
    QTest::newRow("surrounding blanks trimmed first") << u"  "_s + exactly200 + u"  "_s << exactly200 << true;
    // The emoji takes two QString units, the 199th and 200th. Cutting after 199 would leave half
    // of it, so the whole pair goes and 198 letters remain.
    QTest::newRow("a surrogate pair is not split at the cut")
        << QString(198, u'e') + u"😀"_s + QString(10, u'f') << QString(198, u'e') + QChar(0x2026) << true;
    QTest::newRow("blank label sends no key") << u"   "_s << QString() << false;
}

void TestTaskRecords::visitLabelIsCutForTheServer()
{
    QFETCH(QString, label);
    QFETCH(QString, sent);
    QFETCH(bool, hasKey);

    VisitLocation stop;
    stop.id = u"s1"_s;
    stop.label = label;
    // Longer than the address limit: 2100 characters go in and 2000 are sent.
    stop.address = QString(2100, u'x');
    const json::Json obj = stop.toApi();
    QCOMPARE(obj.contains("label"), hasKey);
    if (hasKey) {
        const QString actual = QString::fromStdString(obj["label"].get<std::string>());
        QCOMPARE(actual, sent);
        QVERIFY(actual.size() <= 200);
    }
    QCOMPARE(QString::fromStdString(obj["address"].get<std::string>()).size(), 2000);
    // No radius was set on the stop, so this is the default that goes to the server.
    QCOMPARE(obj["radius_meters"].get<double>(), 150.0);
}

void TestTaskRecords::visitStops()
{
    // The list wins over the single "solo" location, and its "skip" entry is dropped, leaving
    // stops a, b and c. Visited ids are trimmed, blanks and null are removed, and the number 5
    // becomes text.
    const auto task = TaskListRow::fromApi(json::Json::parse(R"({
        "visit_location": {"id": "solo"},
        "visit_locations": [{"id": "a", "label": " "}, "skip", {"id": "b", "label": " Shop "}, {"id": "c"}],
        "visited_location_ids": [" x ", null, "", 5]
    })"));
    QCOMPARE(task.visitedLocationIds, (QStringList {u"x"_s, u"5"_s}));
    QCOMPARE(task.effectiveVisitLocations().size(), 3);
    // Neither "x" nor "5" names a stop, so all three remain unchecked although two count as done.
    QCOMPARE(task.uncheckedVisitStops().size(), 3);
    QVERIFY(!task.visitStopsAllDone());
    QCOMPARE(task.visitLocationsTotal, 3);
    QCOMPARE(task.visitLocationsDone, 2);
    // displayLabel() takes an index from 0 but numbers from 1, so a blank label at index 0 reads
    // as stop 1.
    QCOMPARE(task.effectiveVisitLocations()[0].displayLabel(0), u"موقع 1"_s);
    QCOMPARE(task.effectiveVisitLocations()[1].displayLabel(1), u"Shop"_s);

    const auto counted = TaskListRow::fromApi(json::Json::parse(R"({
        "visit_locations": [{"id": "a"}, {"id": "b"}], "visited_location_ids": ["q", "r"]})"));
    QVERIFY(counted.visitStopsAllDone()); // counts, not ids
    // The ids q and r match no stop, so a task can be all done by count and still offer a next
    // stop.
    QCOMPARE(counted.nextUncheckedVisitStop()->id, u"a"_s);

    // Without a list, the single location stands in as a list of one.
    const auto single = TaskListRow::fromApi(json::Json::parse(R"({"visit_location": {"id": "solo"}})"));
    QCOMPARE(single.effectiveVisitLocations().size(), 1);
    QCOMPARE(single.nextUncheckedVisitStop()->id, u"solo"_s);
}

void TestTaskRecords::stopWithoutIdGetsAFreshClientId()
{
    const json::Json obj = json::Json::parse(R"({"id": "  ", "lat": 33.3})");
    // The same blank-id JSON is read twice. The ids must differ, so they cannot be derived from
    // the content alone.
    const QString first = VisitLocation::fromApi(obj).id;
    const QString second = VisitLocation::fromApi(obj).id;
    static const QRegularExpression shape(u"^\\d+_\\d+$"_s);
    QVERIFY2(shape.match(first).hasMatch(), qPrintable(first));
    QVERIFY(first != second);
}

void TestTaskRecords::listAnswerIsStrictAboutItems()
{
    const auto list = TasksListResult::fromApi(json::Json::parse(R"({"items": [{"id": "1"}, {"id": "2"}]})"));
    // A missing total falls back to the number of items, while a missing page count stays 0.
    QCOMPARE(list.total, 2);
    QCOMPARE(list.pages, 0);
    // A list item that is not an object throws here, whereas a page of finance movements skips it.
    QVERIFY_THROWS_EXCEPTION(ApiParseError, TasksListResult::fromApi(json::Json::parse(R"({"items": [1]})")));
    QVERIFY_THROWS_EXCEPTION(
        ApiParseError, TasksListResult::fromApi(json::Json::parse(R"({"items": [{"deduction_amount": "5"}]})")));
}

QTEST_GUILESS_MAIN(TestTaskRecords)
#include "tst_task_records.moc"
