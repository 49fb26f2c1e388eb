#include "controller/attendance/branch_attendance_log_controller.h"
#include "controller/branch/branch_home_controller.h"
#include "core/organization_timezone.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "view/attendance/attendance_log_page.h"
#include "view/attendance/employee_attendance_log_page.h"
#include "view/attendance/employee_attendance_log_route_page.h"
#include "widget/my_text.h"

#include "platform/design_size.h"
#include "platform/pull_to_refresh.h"
#include "platform/snackbar_queue.h"

#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"
#include "support/text_symbols.h"
#include "support/way_in_fixture.h"

#include "database.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Compares the path alone, which the server records apart from the query, so calls that differ
// only in their query count together.
int requestsTo(const testsupport::DevServerFixture &server, const std::string &path)
{
    int count = 0;
    for (const auto &request : server.recordedRequests())
        count += request.path == path ? 1 : 0;
    return count;
}

// An open menu is a top-level window and not a child of the page, so it has to be searched for
// among the application's windows. Returns null when none is visible, which lets callers poll.
QMenu *openMenu()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(top); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// The name doubles as the id, and the remaining fields keep their defaults; the filter cases only
// need a name and a role label.
BranchAttendanceLogRow person(const QString &name, const QString &role)
{
    BranchAttendanceLogRow row;
    row.id = name;
    row.displayName = name;
    row.roleLabel = role;
    return row;
}

} // namespace

class TestAttendanceLogs final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Recording has to be switched on when the server starts; the request checks in the cases
        // below depend on it.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    void routeArgumentsFallBack_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("role");
        // A key that is present but null must not hide the other spelling: the null employeeId is
        // passed over and the number 42 becomes the text "42". The missing name falls back to the
        // general word for an employee.
        QTest::newRow("null camelCase id, number in snake_case")
            << QVariant(QVariantMap {{u"employeeId"_s, QVariant::fromValue(nullptr)}, {u"employee_id"_s, 42}})
            << u"42"_s << u"موظف"_s << QString();
        // An id of spaces alone comes out empty, while the name is still read.
        QTest::newRow("blank id") << QVariant(QVariantMap {{u"employeeId"_s, u"   "_s}, {u"name"_s, u"سارة"_s}})
                                  << QString() << u"سارة"_s << QString();
        // The id is trimmed from " e7 " to "e7", and an empty name gets the same fallback as a
        // missing one.
        QTest::newRow("empty name, a role")
            << QVariant(QVariantMap {{u"employeeId"_s, u" e7 "_s}, {u"name"_s, u""_s}, {u"role"_s, u"محاسب"_s}})
            << u"e7"_s << u"موظف"_s << u"محاسب"_s;
        // A bare string is not taken as the id, so "e1" leaves the subject without one.
        QTest::newRow("not a map") << QVariant(u"e1"_s) << QString() << u"موظف"_s << QString();
    }

    void routeArgumentsFallBack()
    {
        QFETCH(QVariant, argument);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, role);
        const EmployeeAttendanceLogSubject subject = EmployeeAttendanceLogRoutePage::subjectFrom(argument);
        QCOMPARE(subject.employeeId, id);
        QCOMPARE(subject.name, name);
        QCOMPARE(subject.role, role);
        // No row passes a start time, and its absence must stay visible as an unset value, not as
        // an empty text.
        QVERIFY(!subject.effectiveWorkStartTime);
    }

    void branchLogPillsAndSearch_data()
    {
        QTest::addColumn<qint64>("absent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("none") << qint64(0) << u"لا غياب"_s << QColor(0x16, 0xA3, 0x4A);
        // One day has wording of its own without a numeral; from the next row on, the count is
        // part of the text. The colours go from green through grey to red.
        QTest::newRow("one") << qint64(1) << u"يوم غياب"_s << QColor(0x6B, 0x72, 0x80);
        QTest::newRow("two") << qint64(2) << u"2 أيام غياب"_s << QColor(0xB4, 0x23, 0x18);
    }

    void branchLogPillsAndSearch()
    {
        QFETCH(qint64, absent);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const AttendanceLogPage::Pill pill = AttendanceLogPage::absencePill(absent);
        QCOMPARE(pill.text, text);
        QCOMPARE(pill.textColor, colour);
        const QList<BranchAttendanceLogRow> rows {
            person(u"Sara Ali"_s, u"محاسب"_s), person(u"أحمد"_s, u"مدير فرع"_s), person(u"ليلى"_s, u"مدير فرع"_s)};
        // Reduces the kept rows to their names in order, so the comparisons below cover both which
        // rows stay and their sequence.
        const auto names = [](const QList<BranchAttendanceLogRow> &kept) {
            QStringList list;
            for (const BranchAttendanceLogRow &row : kept)
                list.append(row.displayName);
            return list;
        };
        // The search text is trimmed and compared without regard to case, and part of a name is
        // enough: "  sARA  " finds "Sara Ali".
        QCOMPARE(names(BranchAttendanceLogController::filtered(rows, u"  sARA  "_s)), QStringList {u"Sara Ali"_s});
        // The role label is searched as well as the name, so two people are found whose names do
        // not contain the text.
        QCOMPARE(
            names(BranchAttendanceLogController::filtered(rows, u"مدير فرع"_s)), (QStringList {u"أحمد"_s, u"ليلى"_s}));
        // A search of spaces alone counts as no search and keeps all three rows.
        QCOMPARE(BranchAttendanceLogController::filtered(rows, u"   "_s).size(), 3);
        QVERIFY(BranchAttendanceLogController::filtered(rows, u"xyz"_s).isEmpty());
    }

    void branchLogWithoutAWorkspaceSendsNothing()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        // Cleared after signing in and before the push, so the zero at the end speaks for the page
        // alone.
        _server->clearRecordedRequests();
        (void)app.navigator->push(u"/branch/attendance-log"_s);
        auto *page = qobject_cast<AttendanceLogPage *>(app.page());
        QVERIFY(page);
        QTRY_VERIFY(page->findChild<QWidget *>(u"attendanceLoadFailure"_s));
        auto *failure = page->findChild<QWidget *>(u"attendanceLoadFailure"_s);
        QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(),
            u"تعذر تحديد الفرع. افتح هذه الصفحة من لوحة الفرع."_s);
        QTRY_VERIFY(failure->findChild<QPushButton *>(u"retryButton"_s)->isVisible());
        // Without a branch the page must fail before it calls the server; the message and the
        // retry button come from the client side.
        QCOMPARE(_server->recordedRequests().size(), size_t(0));
    }

    void branchLogListsTheMonthAndOpensAPerson_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("arabic") << false;
        QTest::newRow("kurdish") << true;
    }

    void branchLogListsTheMonthAndOpensAPerson()
    {
        QFETCH(bool, kurdish);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        QVERIFY(_openWorkspace(app, "org_admin"));
        // Opening the workspace sends requests of its own. Dropping them ensures that the
        // attendance request found below was sent by this page.
        _server->clearRecordedRequests();
        (void)app.navigator->push(u"/branch/attendance-log"_s);
        auto *page = qobject_cast<AttendanceLogPage *>(app.page());
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->controller().loading.peek(), 10'000);
        // A dropped loading flag only says that the load has ended. This tells an answered load
        // from a failed one.
        QCOMPARE(page->controller().listLoad.peek(), LoadState::answered());
        const qsizetype count = page->controller().rows.peek().size();
        QVERIFY(count > 0);
        QCOMPARE(page->findChild<QLabel *>(u"attendanceHeading"_s)->text(), u"قائمة الحضور (%1)"_s.arg(count));
        // The month counted is the month asked for.
        const auto attendance = _server->lastRequest("GET", "/attendance");
        QVERIFY(attendance);
        QVERIFY2(QString::fromStdString(attendance->query).contains(u"work_date_from=2026-05-01"_s),
            attendance->query.c_str());
        QVERIFY(QString::fromStdString(attendance->query).contains(u"work_date_to=2026-05-31"_s));
        testsupport::saveScreenshot(
            app.navigator->view(), kurdish ? u"attendance_log_ckb.png"_s : u"attendance_log_ar.png"_s);

        // No name or role matches this text. The heading and message are compared at once, without
        // polling, so filtering has to happen while the text is being set.
        page->findChild<QLineEdit *>(u"attendanceSearch"_s)->setText(u"لا يوجد اسم كهذا"_s);
        QCOMPARE(page->findChild<QLabel *>(u"attendanceHeading"_s)->text(), u"قائمة الحضور (0)"_s);
        QCOMPARE(page->findChild<QLabel *>(u"attendanceMessage"_s)->text(), u"لا توجد نتائج"_s);
        // Brings the rows back; the click below needs a first card.
        page->findChild<QLineEdit *>(u"attendanceSearch"_s)->clear();

        auto *list = page->findChild<QListView *>(u"attendanceList"_s);
        QTRY_VERIFY(list->isVisible());
        // Rows of a list view are not widgets of their own, so the click goes to the viewport at
        // the centre of the first row's rectangle, which is in viewport coordinates.
        const QRect first = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        QTRY_VERIFY(qobject_cast<EmployeeAttendanceLogPage *>(app.navigator->currentPage()));
    }

    // A rebuild (a language switch, a new scale) keeps the typed search, the rows it leaves and the list's place.
    void branchLogRebuildKeepsTheSearchAndThePlace()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        // A low window makes the cards overflow, which gives the scroll bar a range to keep a
        // place in.
        app.navigator->view()->resize(900, 400);
        QVERIFY(_openWorkspace(app, "org_admin"));
        (void)app.navigator->push(u"/branch/attendance-log"_s);
        auto *page = qobject_cast<AttendanceLogPage *>(app.page());
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->controller().loading.peek(), 10'000);
        auto *list = page->findChild<QListView *>(u"attendanceList"_s);
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
        // The very bottom is the strictest place to restore: it can only be set again once the new
        // list has its full scroll range, hence the polling after the rebuild.
        const int place = list->verticalScrollBar()->maximum();
        list->verticalScrollBar()->setValue(place);
        page->rebuild();
        auto *rebuilt = page->findChild<QListView *>(u"attendanceList"_s);
        // A rebuild replaces the widgets, so pointers taken before it must not be used again. The
        // comparison proves that a new list was really built.
        QVERIFY(rebuilt && rebuilt != list);
        QTRY_COMPARE(rebuilt->verticalScrollBar()->value(), place);

        // Searching for a name taken from the rows guarantees a match. Others may contain the same
        // text, so the count is remembered and not assumed to be one.
        const QString first = page->controller().rows.peek().first().displayName;
        page->findChild<QLineEdit *>(u"attendanceSearch"_s)->setText(first);
        const qsizetype found = rebuilt->model()->rowCount();
        QVERIFY(found >= 1);
        page->rebuild();
        QCOMPARE(page->findChild<QLineEdit *>(u"attendanceSearch"_s)->text(), first);
        QCOMPARE(page->findChild<QListView *>(u"attendanceList"_s)->model()->rowCount(), found);
        QCOMPARE(page->findChild<QLabel *>(u"attendanceHeading"_s)->text(), u"قائمة الحضور (%1)"_s.arg(found));

        // A pull goes on through a rebuild, its ring still turning.
        QVERIFY(page->findChild<platform::PullToRefresh *>()->refresh());
        page->rebuild();
        // Looked up again because the rebuild made a new widget. It must report the refresh that
        // was started on its predecessor, and also see it end.
        auto *pull = page->findChild<platform::PullToRefresh *>();
        QVERIFY(pull->isRefreshing());
        QTRY_VERIFY_WITH_TIMEOUT(!pull->isRefreshing(), 10'000);
        QVERIFY(!page->controller().loading.peek());
    }

    // A card whose person has a picture asks the server for it and paints it in the photo square.
    void branchLogCardPaintsThePicture_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QSize>("window");
        QTest::newRow("Arabic wide") << false << QSize(1280, 720);
        QTest::newRow("Arabic narrow") << false << QSize(900, 700);
        QTest::newRow("Kurdish wide") << true << QSize(1280, 720);
        QTest::newRow("Kurdish narrow") << true << QSize(900, 700);
    }
    void branchLogCardPaintsThePicture()
    {
        QFETCH(bool, kurdish);
        QFETCH(QSize, window);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.navigator->view()->resize(window);
        QVERIFY(_openWorkspace(app, "org_admin"));
        // The picture has to go to someone in the branch the log will show, so the id comes from
        // the open workspace.
        const QString branchId
            = platform::ControllerRegistry::instance().find<BranchHomeController>()->currentBranch.peek().id;
        const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(branchId, true));
        QVERIFY(!staff.items.isEmpty());
        QTemporaryDir dir;
        // The temporary directory removes itself and the picture when the function ends, so it has
        // to outlive the upload.
        const QString file = dir.filePath(u"face.png"_s);
        {
            // The inner scope closes the file, which flushes it to disk before the upload reads it
            // by path.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray::fromStdString(testsupport::encodedImage("PNG", 64, 64)));
        }
        const EmployeeDetail pictured
            = awaitTask(EmployeesApiService().uploadEmployeeProfileImage(staff.items.first().id, file));
        QVERIFY(pictured.profileImageUrl);
        // Drops the requests of the preparation, so a later request for the picture can only come
        // from showing the log.
        _server->clearRecordedRequests();

        (void)app.navigator->push(u"/branch/attendance-log"_s);
        auto *page = qobject_cast<AttendanceLogPage *>(app.page());
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(
            !page->controller().loading.peek() && !page->controller().rows.peek().isEmpty(), 10'000);
        // The upload went to the first employee of the staff list, so the log must put the same
        // person first for the card below to be the right one.
        QCOMPARE(page->controller().rows.peek().first().profileImageUrl, pictured.profileImageUrl);
        auto *list = page->findChild<QListView *>(u"attendanceList"_s);
        QTRY_VERIFY(list->isVisible());
        const QRect card = list->visualRect(list->model()->index(0, 0));
        const int side = platform::px(64);
        // The picture arrives after the card, so the viewport is grabbed anew on each try. More
        // than half of the photo square must have the picture's colour: with a side of 64 pixels,
        // over 2048 of 4096.
        QTRY_VERIFY_WITH_TIMEOUT(
            testsupport::pixelsNear(list->viewport()->grab().toImage(), card, testsupport::kEncodedImageColour)
                > side * side / 2,
            10'000);
        // The recorded request proves that the painted picture was fetched from the server and not
        // taken from the local file.
        QVERIFY(_server->lastRequest("GET", pictured.profileImageUrl->toStdString()).has_value());
        testsupport::saveScreenshot(app.navigator->view(),
            u"attendance-log-pictures-%1-%2x%3.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s)
                .arg(window.width())
                .arg(window.height()));
    }

    void monthLogShowsAndCorrectsADay_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("arabic") << false;
        QTest::newRow("kurdish") << true;
    }

    void monthLogShowsAndCorrectsADay()
    {
        QFETCH(bool, kurdish);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.api.signInAs(*_server, "org_admin");
        const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(std::nullopt, true));
        // 1010 keeps hours of his own, 08:00 to 15:00; the roster opens his log with his start.
        const auto found = std::ranges::find(staff.items, u"1010"_s, &EmployeeListRow::employeeNumber);
        QVERIFY(found != staff.items.end());
        const EmployeeListRow employee = *found;
        (void)app.navigator->push(u"/branch/employee-attendance-log"_s,
            QVariantMap {{u"employeeId"_s, employee.id}, {u"name"_s, employee.fullName}, {u"role"_s, employee.jobTitle},
                {u"effectiveWorkStartTime"_s, employee.effectiveWorkStartTime}});
        auto *route = qobject_cast<EmployeeAttendanceLogRoutePage *>(app.page());
        QVERIFY(route);
        auto *page = route->findChild<EmployeeAttendanceLogPage *>();
        QVERIFY(page);
        EmployeeAttendanceLogController &c = page->controller();
        QTRY_VERIFY_WITH_TIMEOUT(!c.loading.peek(), 10'000);
        QVERIFY2(c.monthLoad.peek().isShown(), qPrintable(c.monthLoad.peek().failure));
        // The log opens on the current month, so there is no later month to go to, and the button
        // has to agree with the controller.
        QVERIFY(!c.canGoToNextMonth());
        // The page rebuilds after the load on its own turn, which a loaded machine runs late.
        QTRY_VERIFY(page->findChild<QToolButton *>(u"nextMonth"_s));
        QTRY_VERIFY(!page->findChild<QToolButton *>(u"nextMonth"_s)->isEnabled());
        const QString name = kurdish ? u"ckb"_s : u"ar"_s;
        testsupport::saveScreenshot(app.navigator->view(), u"employee_attendance_log_%1.png"_s.arg(name));
        QCOMPARE(testsupport::textsWithIconSymbols(page), QStringList());

        // Cancel the check-in of a past day, then add it back at the proposed time.
        const auto cardOf = [page](const QString &wanted) -> QWidget * {
            for (auto *each : page->findChildren<QWidget *>(u"dayRecordCard"_s)) {
                if (each->property("day").toString() == wanted)
                    return each;
            }
            return nullptr;
        };
        // Opens a day's menu and returns it still open, so the caller must trigger the entry and
        // close it. Gives null when the card, its button or the entry is missing, or when no menu
        // appears within two seconds. The entry is found by its object name, which stays Arabic
        // under both languages.
        const auto pick = [&](const QString &wanted, const QString &entry) -> QMenu * {
            // Pending rebuilds run first; otherwise the card could be replaced between finding it
            // and clicking it.
            platform::View::flushPendingRebuilds();
            QWidget *card = cardOf(wanted);
            if (!card || !card->findChild<QToolButton *>(u"managerMenuButton"_s))
                return nullptr;
            QTest::mouseClick(card->findChild<QToolButton *>(u"managerMenuButton"_s), Qt::LeftButton);
            QMenu *menu = nullptr;
            if (!QTest::qWaitFor([&] { return (menu = openMenu()) != nullptr; }, 2000))
                return nullptr;
            if (!menu->findChild<QAction *>(entry))
                return nullptr;
            return menu;
        };
        // The date is kept as text because the month is loaded again after each correction, while
        // the same day is needed throughout.
        QString day;
        for (const AttendanceLogDay &each : c.logMonth().days) {
            // Today is left out, so the correction is made on a finished day that has a check-in
            // to cancel.
            if (each.hasCheckIn && each.row.date < OrganizationTimezone::orgTodayDateOnly()) {
                day = each.row.date.toIsoDate();
                break;
            }
        }
        QVERIFY(!day.isEmpty());
        QMenu *menu = pick(day, u"إلغاء حضور"_s);
        QVERIFY(menu);
        testsupport::saveScreenshot(app.navigator->view(), u"employee_attendance_log_menu_%1.png"_s.arg(name));
        // Only the requests of the cancellation are wanted from here on.
        _server->clearRecordedRequests();
        menu->findChild<QAction *>(u"إلغاء حضور"_s)->trigger();
        menu->close();
        QTRY_VERIFY(app.navigator->topOverlayContent());
        QPushButton *confirm = nullptr;
        // The confirm button is picked by its text, so the dialog's other buttons are passed over;
        // the check below fails if none matches.
        for (auto *button : app.navigator->topOverlayContent()->findChildren<QPushButton *>())
            confirm = button->text() == u"تأكيد الإلغاء"_s ? button : confirm;
        QVERIFY(confirm);
        confirm->click();
        QTRY_VERIFY(c.busyKey.peek().has_value());
        // The busy key joins the date and the kind of record, such as "2026-05-04:check_in" for 4
        // May, so it names the one record being changed.
        QCOMPARE(*c.busyKey.peek(), day + u":check_in"_s);
        // Applies the busy state to the widgets before the screenshot is taken.
        platform::View::flushPendingRebuilds();
        testsupport::saveScreenshot(app.navigator->view(), u"employee_attendance_log_busy_%1.png"_s.arg(name));
        QTRY_VERIFY_WITH_TIMEOUT(!c.busyKey.peek(), 10'000);
        const auto removed = _server->lastRequest("DELETE", "/attendance/manager-manual");
        QVERIFY(removed);
        // The removal carries its arguments in the query. The whole text is compared, so their
        // order counts too.
        QCOMPARE(QString::fromStdString(removed->query),
            u"employee_id=%1&attendance_type=check_in&work_date=%2"_s.arg(employee.id, day));
        QVERIFY(app.navigator->snackbars().isShowing());

        // With the check-in gone, the same day has to offer adding one.
        menu = pick(day, u"إضافة حضور"_s);
        QVERIFY(menu);
        _server->clearRecordedRequests();
        menu->findChild<QAction *>(u"إضافة حضور"_s)->trigger();
        menu->close();
        QTRY_VERIFY(app.navigator->topOverlayContent());
        QWidget *dialog = app.navigator->topOverlayContent();
        QTRY_VERIFY(dialog->findChild<QLabel *>(u"managerAddTime"_s));
        // The proposed time is the employee's own start, 08:00, which was handed over with the
        // route.
        QCOMPARE(dialog->findChild<QLabel *>(u"managerAddTime"_s)->text(), u"08:00"_s);
        testsupport::saveScreenshot(app.navigator->view(), u"manager_add_dialog_%1.png"_s.arg(name));
        dialog->findChild<QPushButton *>(u"managerAddConfirm"_s)->click();
        // First waits for the change to begin, then for it to end. Checking only for the end could
        // pass before anything had started.
        QTRY_VERIFY(c.busyKey.peek().has_value());
        QTRY_VERIFY_WITH_TIMEOUT(!c.busyKey.peek(), 10'000);
        COMPARE_JSON(_server->lastRequestJson("POST", "/attendance/manager-manual"),
            nlohmann::ordered_json({{"employee_id", employee.id.toStdString()}, {"attendance_type", "check_in"},
                {"time_hhmm", "08:00"}, {"work_date", day.toStdString()}}));
        // A successful add loads the month again, and that reload asks for the employee exactly
        // once.
        QCOMPARE(requestsTo(*_server, "/employees/" + employee.id.toStdString()), 1);

        // Adding it again is refused: the alert, no reload, the button back.
        _server->clearRecordedRequests();
        // The success message may still be showing; clearing it makes sure that the one checked
        // below belongs to the refusal.
        app.navigator->snackbars().clear();
        // Calls the controller directly, without the dialog. The time differs from the stored
        // 08:00, so the refusal rests on the day and the kind of record, not on an equal time.
        awaitTask(c.managerAdd(day, u"check_in"_s, u"09:00"_s));
        QVERIFY(!c.busyKey.peek());
        QVERIFY(app.navigator->snackbars().isShowing());
        QCOMPARE(app.navigator->snackbars().current()->message, u"يوجد سجل من هذا النوع لهذا اليوم"_s);
        QCOMPARE(requestsTo(*_server, "/employees/" + employee.id.toStdString()), 0);
    }

    void employeeRoleSeesNoMenu()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "employee");
        // The id of the signed-in employee is passed in snake_case, the other spelling that the
        // route accepts.
        const QString id = testsupport::signedInEmployeeId();
        (void)app.navigator->push(u"/branch/employee-attendance-log"_s, QVariantMap {{u"employee_id"_s, id}});
        auto *page = app.page()->findChild<EmployeeAttendanceLogPage *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->controller().loading.peek(), 10'000);
        platform::View::flushPendingRebuilds();
        // Either day cards are there or the load has failed; in both cases no manager button may
        // be on the page.
        QVERIFY(!page->findChildren<QWidget *>(u"dayRecordCard"_s).isEmpty()
            || page->controller().monthLoad.peek().isFailed());
        QVERIFY(page->findChildren<QToolButton *>(u"managerMenuButton"_s).isEmpty());
    }

    void emptyIdShowsTheMissingScreen()
    {
        // A reply an earlier function left on its way under load is not this page's.
        const testsupport::RunningBefore earlier;
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        _server->clearRecordedRequests();
        (void)app.navigator->push(u"/branch/employee-attendance-log"_s, QVariantMap {{u"employeeId"_s, u"  "_s}});
        // Checked without waiting: the missing-id screen has to be there as soon as the route is
        // pushed, and no log page may be created behind it.
        QVERIFY(app.page()->findChild<MyText *>(u"missingEmployeeId"_s));
        QVERIFY(!app.page()->findChild<EmployeeAttendanceLogPage *>());
        // Waits for replies still under way before counting, since a late request would otherwise
        // go unnoticed. Those noted at the start of the function are passed in so that they are
        // set apart.
        QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s, &earlier));
        QCOMPARE(_server->recordedRequests().size(), size_t(0));
    }

    void thePickedMonthStartsAtTheCreationDay_data()
    {
        QTest::addColumn<QDateTime>("created"); // invalid: none given
        QTest::addColumn<int>("monthsBack");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("initial");
        const auto utc = [](const char *text) { return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate); };
        // Without a creation day the earliest choice is 1 January 2020, and the current day is
        // preselected.
        QTest::newRow("no creation day") << QDateTime() << 0 << QDate(2020, 1, 1) << QDate(2026, 5, 13);
        QTest::newRow("created this year")
            << utc("2026-02-12T05:00:00Z") << 0 << QDate(2026, 2, 12) << QDate(2026, 5, 13);
        // 22:30 UTC on 11 February is already 12 February for the organisation, so the limit
        // follows its calendar and not the UTC date.
        QTest::newRow("organisation day of a late evening")
            << utc("2026-02-11T22:30:00Z") << 0 << QDate(2026, 2, 12) << QDate(2026, 5, 13);
        // The creation day counts only when it is later than the 2020 limit; here 2019 gives way
        // to 1 January 2020.
        QTest::newRow("created before 2020")
            << utc("2019-06-01T05:00:00Z") << 0 << QDate(2020, 1, 1) << QDate(2026, 5, 13);
        // Four months back from May is January, before the creation on 20 February, so the
        // preselected day moves forward to that date.
        QTest::newRow("month before the creation")
            << utc("2026-02-20T05:00:00Z") << 4 << QDate(2026, 2, 20) << QDate(2026, 2, 20);
    }

    void thePickedMonthStartsAtTheCreationDay()
    {
        QFETCH(QDateTime, created);
        QFETCH(int, monthsBack);
        QFETCH(QDate, first);
        QFETCH(QDate, initial);
        EmployeeAttendanceLogSubject subject;
        subject.employeeId = u"e-1"_s;
        // An invalid date leaves the field unset, which is how the controller learns that no
        // creation day is known.
        if (created.isValid())
            subject.employeeCreatedAtUtc = created;
        EmployeeAttendanceLogController controller(subject);
        controller.year.set(controller.year.peek() - (monthsBack > controller.month.peek() ? 1 : 0));
        // Moves the month back and keeps it within 1 to 12. From May, four back gives (5 - 4 + 11)
        // % 12 + 1 = 1, January; none back gives 16 % 12 + 1 = 5, May again.
        controller.month.set((controller.month.peek() - monthsBack + 11) % 12 + 1);
        QCOMPARE(controller.pickFirstDate(), first);
        QCOMPARE(controller.pickInitialDate(), initial);
        // The last day that can be picked stays the current day in every row, whichever month is
        // on display.
        QCOMPARE(controller.pickLastDate(), QDate(2026, 5, 13));
    }

    void failingWorkTimesGiveFridayAndSaturdayOff()
    {
        // Needs a server of its own, since the work times route is left out and the shared server
        // must keep it for the other cases.
        testsupport::DevServerFixture server(true,
            [](devserver::ServerOptions &options) { options.omittedRoutes.insert("GET /organizations/work-times"); });
        // Someone without leaves, whose weekend is only the week's.
        devserver::Database db(server.dbPath().toStdString());
        const devserver::Json employee = db.query("SELECT id FROM employees e WHERE is_branch_admin_proxy = 0 AND NOT "
                                                  "EXISTS (SELECT 1 FROM employee_leaves l WHERE l.employee_id = e.id) "
                                                  "ORDER BY employee_number LIMIT 1")[0];
        testsupport::WayInFixture app(server.baseUrl());
        app.api.signInAs(server, "org_admin");
        (void)app.navigator->push(u"/branch/employee-attendance-log"_s,
            QVariantMap {{u"employeeId"_s, QString::fromStdString(employee["id"].get<std::string>())}});
        auto *page = app.page()->findChild<EmployeeAttendanceLogPage *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(!page->controller().loading.peek(), 10'000);
        // The missing work times must not fail the month; the load still counts as answered and
        // default days off are used.
        QCOMPARE(page->controller().monthLoad.peek(), LoadState::answered());
        const auto &kinds = page->controller().logMonth().kinds;
        int weekends = 0;
        // Walks through May 2026 and stops when adding a day reaches June.
        for (QDate day(2026, 5, 1); day.month() == 5; day = day.addDays(1)) {
            if (day.dayOfWeek() != Qt::Friday && day.dayOfWeek() != Qt::Saturday)
                continue;
            ++weekends;
            // The fallback is neutral, so a weekend day missing from the map fails here and does
            // not pass unnoticed.
            QCOMPARE(kinds.value(CivilDate::fromQDate(day), AttendanceCalendarKind::neutral),
                AttendanceCalendarKind::offDay);
        }
        // 1 May 2026 is a Friday, so the month has five Fridays (1, 8, 15, 22, 29) and five
        // Saturdays (2, 9, 16, 23, 30).
        QCOMPARE(weekends, 10);
        // A Sunday stays a workday.
        QVERIFY(kinds.value(CivilDate::fromQDate(QDate(2026, 5, 10)), AttendanceCalendarKind::offDay)
            != AttendanceCalendarKind::offDay);
    }

private:
    // Signs in, loads the branches and makes the first one's home the only page, which gives the
    // attendance log its branch. Returns false when there is no branch or when the start-up does
    // not finish within ten seconds, so callers must check the result.
    bool _openWorkspace(testsupport::WayInFixture &app, const std::string &role)
    {
        app.api.signInAs(*_server, role);
        const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
        if (all.items.isEmpty())
            return false;
        (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
        auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
        // The spy is attached after the navigation, so the signal has to come on a later turn of
        // the event loop. One sent during replaceAll would be missed, and the wait would time out.
        QSignalSpy finished(controller, &BranchHomeController::startupFinished);
        return finished.wait(10'000);
    }
};

QTEST_MAIN(TestAttendanceLogs)
#include "tst_attendance_logs.moc"
