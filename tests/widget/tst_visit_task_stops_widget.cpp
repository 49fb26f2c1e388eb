/*
 * Checks the visit stops widget by building task rows and options in code, then reading its child
 * widgets by object name and its map. The main test is driven by a table whose rows vary visited
 * stops, counts, check-in callback, busy stop and position, and state the expected texts, numbers
 * and buttons. Separate tests cover a task without stops, the stop handed to the callback on a
 * press, and a saved picture. The helpers make the same stops for all of them, so the expected
 * values depend on their coordinates and radii.
 */
#include "utils/app_fonts.h"
#include "widget/my_text.h"
#include "widget/visit_task_stops_widget.h"

#include "platform/tile_map_view.h"

#include "support/test_env.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Three stops 2 km apart in Baghdad; a position inside the first two (whose radius is large or none).
VisitLocation stopAt(const QString &id, double lat, double lng, double radius, const QString &label = {})
{
    VisitLocation stop;
    stop.id = id;
    stop.lat = lat;
    stop.lng = lng;
    stop.radiusMeters = radius;
    // An empty label is left unset rather than stored, which is what makes the widget fall back to
    // a numbered name.
    if (!label.isEmpty())
        stop.label = label;
    return stop;
}

TaskListRow visitTask(int stops, QStringList visited, qint64 done, qint64 total)
{
    TaskListRow task;
    task.kind = u"visit"_s;
    // From the position used below, 33.3200 / 44.3700, the stops are roughly 0.6, 1.5 and 5.7 km
    // away: the first two lie within their 5000 m, the third far outside its 150 m.
    const QList<VisitLocation> all {stopAt(u"s1"_s, 33.3152, 44.3661, 5000, u"المخزن"_s),
        stopAt(u"s2"_s, 33.3300, 44.3800, 5000), stopAt(u"s3"_s, 33.3500, 44.4200, 150)};
    task.visitLocations = all.mid(0, stops);
    task.visitedLocationIds = std::move(visited);
    // The counts are taken as given and not derived from the visited ids, so a row can make the
    // two disagree.
    task.visitLocationsDone = done;
    task.visitLocationsTotal = total;
    return task;
}

} // namespace

class TestVisitTaskStopsWidget final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { loadAppFonts(); }
    void stops_data();
    void stops();
    void noStopsDrawsNothing();
    void pressCallsTheCheckInWithItsStop();
    void screenshot();
};

void TestVisitTaskStopsWidget::stops_data()
{
    QTest::addColumn<TaskListRow>("task");
    QTest::addColumn<bool>("withCheckIn");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("busy");
    QTest::addColumn<bool>("withPosition");
    QTest::addColumn<QString>("pill");
    QTest::addColumn<int>("progress"); // of 1000
    QTest::addColumn<int>("circles");
    QTest::addColumn<int>("markers");
    QTest::addColumn<QStringList>("buttons"); // "+" enabled, "-" disabled, then the label

    const QString near = u"تسجيل الوصول لهذا الموقع"_s;
    const QString far = u"اقترب من الموقع لتسجيل الوصول"_s;
    // The two ids win over the stored 0: 2 of 3 is 666.7 thousandths, which must round to 667.
    // Visited stops lose their button, so only the distant third one remains.
    QTest::newRow("done 0 with two visited ids counts the ids")
        << visitTask(3, {u"s1"_s, u"s2"_s}, 0, 3) << true << false << QString() << true << u"2 / 3"_s << 667 << 0 << 4
        << QStringList {u"-"_s + far};
    // With a total of 0 the number of stops is shown instead, here 3.
    QTest::newRow("total 0 with three stops shows three")
        << visitTask(3, {}, 0, 0) << true << false << QString() << true << u"0 / 3"_s << 0 << 0 << 4
        << QStringList {u"+"_s + near, u"+"_s + near, u"-"_s + far};
    // The circle appears for a single stop; the rows with several expect none. The two markers are
    // the stop and the current position.
    QTest::newRow("one stop draws its circle") << visitTask(1, {}, 0, 1) << true << false << QString() << true
                                               << u"0 / 1"_s << 0 << 1 << 2 << QStringList {u"+"_s + near};
    QTest::newRow("no position: no dot, every button waits")
        << visitTask(2, {}, 0, 2) << true << false << QString() << false << u"0 / 2"_s << 0 << 0 << 2
        << QStringList {u"-"_s + far, u"-"_s + far};
    // The busy stop keeps the text for being near but is disabled, while the second stays enabled.
    QTest::newRow("one stop busy keeps the others' state")
        << visitTask(2, {}, 0, 2) << true << false << u"s1"_s << true << u"0 / 2"_s << 0 << 0 << 3
        << QStringList {u"-"_s + near, u"+"_s + near};
    // A callback is given here too, so it is the read-only flag alone that removes the buttons.
    QTest::newRow("read-only has no buttons")
        << visitTask(2, {}, 0, 2) << true << true << QString() << true << u"0 / 2"_s << 0 << 0 << 3 << QStringList {};
    QTest::newRow("completed: no check-in, no buttons") << visitTask(2, {u"s1"_s}, 1, 2) << false << false << QString()
                                                        << true << u"1 / 2"_s << 500 << 0 << 3 << QStringList {};
    // The third stop is about 5.7 km away and would be out of reach with its 150 m; with radius 0
    // its button is enabled.
    TaskListRow anywhere = visitTask(3, {u"s1"_s, u"s2"_s}, 2, 3);
    anywhere.visitLocations[2].radiusMeters = 0;
    QTest::newRow("radius 0 is inside from anywhere")
        << anywhere << true << false << QString() << true << u"2 / 3"_s << 667 << 0 << 4 << QStringList {u"+"_s + near};
}

void TestVisitTaskStopsWidget::stops()
{
    QFETCH(TaskListRow, task);
    QFETCH(bool, withCheckIn);
    QFETCH(bool, readOnly);
    QFETCH(QString, busy);
    QFETCH(bool, withPosition);
    QFETCH(QString, pill);
    QFETCH(int, progress);
    QFETCH(int, circles);
    QFETCH(int, markers);
    QFETCH(QStringList, buttons);
    VisitTaskStopsWidget::Options options;
    // Options that a row does not use stay unset instead of getting an empty value, since the
    // widget treats a missing callback or position as a case of its own.
    if (withCheckIn)
        options.checkIn = [](const VisitLocation &) {};
    options.readOnly = readOnly;
    if (!busy.isEmpty())
        options.busyStopId = busy;
    if (withPosition) {
        options.currentLatitude = 33.3200;
        options.currentLongitude = 44.3700;
    }
    VisitTaskStopsWidget view(task, options);
    QCOMPARE(view.findChild<QLabel *>(u"visitStopsCount"_s)->text(), pill);
    QCOMPARE(view.findChild<QProgressBar *>(u"visitStopsProgress"_s)->value(), progress);
    QVERIFY(view.map());
    QCOMPARE(view.map()->circles().size(), circles);
    QCOMPARE(view.map()->markers().size(), markers);
    // Compared as a whole set, so an additional gesture fails as much as a missing one.
    QCOMPARE(view.map()->gestures(),
        platform::TileMapView::Gestures(
            platform::TileMapView::Gesture::Drag | platform::TileMapView::Gesture::PinchZoom));
    QCOMPARE(view.map()->zoom(), 13.0);
    QStringList shown;
    for (const QPushButton *button : view.findChildren<QPushButton *>(u"visitStopCheckIn"_s))
        shown << (button->isEnabled() ? u"+"_s : u"-"_s) + button->text();
    // The order counts: the buttons must be found in the order of the stops.
    QCOMPARE(shown, buttons);
    // The condition covers both parts before the question mark: no busy mark if nothing is busy or
    // the list is read-only, otherwise exactly one.
    QCOMPARE(view.findChildren<QWidget *>(u"visitStopBusy"_s).size(), busy.isEmpty() || readOnly ? 0 : 1);
    QStringList labels;
    for (const MyText *label : view.findChildren<MyText *>(u"visitStopLabel"_s))
        labels << label->text();
    // Each row has at least the first stop, so the list may not be empty here. The second stop has
    // no label and is named by its place counted from 1, hence 2.
    QCOMPARE(labels.first(), u"المخزن"_s);
    if (labels.size() > 1)
        QCOMPARE(labels.at(1), u"موقع 2"_s);
}

void TestVisitTaskStopsWidget::noStopsDrawsNothing()
{
    TaskListRow task;
    task.kind = u"visit"_s;
    VisitTaskStopsWidget view(task, {});
    // A maximum of zero keeps the empty widget from taking room in a layout.
    QCOMPARE(view.maximumSize(), QSize(0, 0));
    QVERIFY(!view.map());
}

void TestVisitTaskStopsWidget::pressCallsTheCheckInWithItsStop()
{
    QStringList pressed;
    VisitTaskStopsWidget::Options options;
    // The list is captured by reference, so it is declared before the options and the view that
    // hold the callback.
    options.checkIn = [&pressed](const VisitLocation &stop) { pressed << stop.id; };
    options.currentLatitude = 33.3200;
    options.currentLongitude = 44.3700;
    VisitTaskStopsWidget view(visitTask(2, {u"s1"_s}, 1, 2), options);
    const auto buttons = view.findChildren<QPushButton *>(u"visitStopCheckIn"_s);
    // Only the unvisited stop has a button; the check also guards the access to the first element.
    // The click runs the callback at once, so no event loop is needed before the comparison.
    QCOMPARE(buttons.size(), 1);
    buttons.first()->click();
    QCOMPARE(pressed, QStringList {u"s2"_s});
}

void TestVisitTaskStopsWidget::screenshot()
{
    VisitTaskStopsWidget::Options options;
    options.checkIn = [](const VisitLocation &) {};
    options.currentLatitude = 33.3200;
    options.currentLongitude = 44.3700;
    // Puts three states in one picture: the first stop visited, the second busy, the third too far
    // away.
    options.busyStopId = u"s2"_s;
    TaskListRow task = visitTask(3, {u"s1"_s}, 1, 3);
    task.visitLocations[0].address = u"حي الجامعة، بغداد"_s;
    VisitTaskStopsWidget view(task, options);
    view.resize(420, 760);
    view.show();
    // Runs the event loop for a moment so that layout and painting can settle before the picture
    // is taken.
    QTest::qWait(50);
    QVERIFY(view.grab().save(QDir(testsupport::artifactsDir()).filePath(u"visit_task_stops.png"_s)));
}

QTEST_MAIN(TestVisitTaskStopsWidget)
#include "tst_visit_task_stops_widget.moc"
