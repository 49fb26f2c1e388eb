/*
 * Drives the leave log, the hourly leave page, the leave entry page and the leave edit sheet
 * against a local dev server, checking texts, requests, model rows and layout. The usual path is
 * to start a WayInFixture on a server, sign in through openWorkspace, open a page, act on its
 * widgets or controller, then compare labels, model rows and recorded requests. LogAnswers takes
 * the place of the picker dialogs and has to be installed through a PromptsScope before a pick
 * runs. Many tests share the server started in initTestCase, while those that change leaves or
 * need delayed or failing answers start their own. The user role sits in a key-value store outside
 * the pages, so a test that overwrites it puts it back.
 */
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/leaves/leave_log_controller.h"
#include "controller/leaves/leave_period_edit_controller.h"
#include "controller/leaves/leave_timed_request_controller.h"
#include "controller/leaves/leaves_prompts.h"
#include "core/token_storage.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "support/text_language.h"
#include "view/leaves/leave_detail_sheet.h"
#include "view/leaves/leave_log_entry_delegate.h"
#include "view/leaves/leave_log_model.h"
#include "view/leaves/leave_log_page.h"
#include "view/leaves/leave_log_ui.h"
#include "view/leaves/leave_period_admin_sheet.h"
#include "view/leaves/leave_timed_request_page.h"
#include "view/leaves/leaves_page.h"
#include "widget/my_text.h"
#include "widget/tap_tile.h"
#include "widget/toggle_switch.h"

#include "platform/detach.h"
#include "platform/key_value_store.h"
#include "platform/snackbar_queue.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTimeZone>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Puts U+200E, the left-to-right mark, before a date, as the expected sentences need. Without it
// the bidi algorithm may reorder the parts of a date that follows Arabic letters. The mark is
// invisible in a failure message, so two strings that look equal can still differ by it.
QString ltr(const QString &date)
{
    return QChar(0x200E) + date;
}

// Scripted answers; anything not scripted is cancelled.
class LogAnswers final : public CommonPrompts, public LeavesPrompts
{
public:
    // Each queue is consumed from the front, one answer per call, so the order of the list is the
    // order in which the pickers are opened. With times = {10:00, 12:00} the first pickTime gives
    // 10:00, the second 12:00 and a third counts as cancelled.
    QList<std::optional<LeavePickedEmployee>> people;
    QList<QDate> dates;
    QList<QTime> times;
    // The lists from here on work the other way: they record what the code under test passed to
    // the pickers, so that a test can check the proposed start value or the earliest day allowed.
    QList<QTime> timeStarts;
    QList<QDate> firstDays;
    QList<QDate> initialDays;
    // The answer is itself optional, so a test can script a cancelled pick by queueing
    // std::nullopt, with the same result as an empty queue.
    QCoro::Task<std::optional<LeavePickedEmployee>> pickEmployeeForLeave() override
    {
        co_return people.isEmpty() ? std::nullopt : people.takeFirst();
    }
    // The last day the caller allows is not recorded, so a test that needs the upper limit has to
    // extend this method. The arguments are noted even when the pick ends up cancelled.
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate) override
    {
        initialDays.append(initial);
        firstDays.append(first);
        co_return dates.isEmpty() ? std::nullopt : std::optional(dates.takeFirst());
    }
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override
    {
        timeStarts.append(initial);
        co_return times.isEmpty() ? std::nullopt : std::optional(times.takeFirst());
    }
};

using testsupport::PromptsScope;

// Gives an empty string when no snackbar is shown. Tests wait for it to become non-empty, or to
// equal an expected text, because the message arrives after an asynchronous answer.
QString snackbarMessage(const testsupport::WayInFixture &app)
{
    const auto shown = app.navigator->snackbars().current();
    return shown ? shown->message : QString();
}

// Filters the recorded requests by exact method and by a piece of the path, keeping the order of
// recording. The match is a plain substring, so "/leave-periods/" with its closing slash picks
// requests for one period, while "/leave-periods" also finds the lists. The query string is held
// apart in request.query and is not searched.
std::vector<devserver::RecordedRequest> requestsOf(
    const testsupport::DevServerFixture &server, const std::string &method, const std::string &part)
{
    std::vector<devserver::RecordedRequest> out;
    for (const auto &request : server.recordedRequests()) {
        if (request.method == method && request.path.find(part) != std::string::npos)
            out.push_back(request);
    }
    return out;
}

// Builds an entry with fixed days, 10 to 11 May 2026, so that tests vary only status, name and
// creation time. The id is name plus status: two entries with the same name and status share an id
// unless the test sets another.
LeaveLogEntry entry(const QString &status, const QString &name, const QDateTime &created)
{
    LeaveLogEntry out;
    out.id = name + status;
    out.employeeName = name;
    out.status = status;
    out.createdAt = created;
    out.startDate = u"2026-05-10"_s;
    out.endDate = u"2026-05-11"_s;
    out.leaveKind = u"daily"_s;
    return out;
}

// Signs in, opens the first branch and waits until its start-up is done, since later steps read
// currentBranch from the controller. Returns false when there is no branch or when start-up takes
// over ten seconds, so callers wrap it in QVERIFY.
bool openWorkspace(testsupport::WayInFixture &app, const testsupport::DevServerFixture &server, const std::string &role)
{
    app.api.signInAs(server, role);
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    if (all.items.isEmpty())
        return false;
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    // The lookup comes after the navigation, because opening the branch home is what brings the
    // controller into the registry.
    auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
    // The spy is attached once navigation has returned, so this relies on startupFinished being
    // emitted later, from the event loop. If start-up ever finished inside replaceAll, the wait
    // would run into its timeout.
    QSignalSpy finished(controller, &BranchHomeController::startupFinished);
    return finished.wait(10'000);
}

// Opens the log and returns it once its first load has ended, or nullptr when the page is another
// one or a wait times out. Without an argument the log covers the whole branch; a map with
// employee_id and name limits it to one person.
LeaveLogPage *openLog(testsupport::WayInFixture &app, const QVariant &argument = {})
{
    (void)app.navigator->push(u"/branch/leaves-log"_s, argument);
    auto *page = qobject_cast<LeaveLogPage *>(app.page());
    if (!page)
        return nullptr;
    // The load starts after the first frame.
    if (!QTest::qWaitFor([page] { return page->controller().loading.peek(); }, 5'000))
        return nullptr;
    // Waiting for false alone would succeed at once, before the load has begun, and the test would
    // read an empty log. Hence the wait for true comes first.
    if (!QTest::qWaitFor([page] { return !page->controller().loading.peek(); }, 15'000))
        return nullptr;
    return page;
}

} // namespace

class TestLeaveLogPages final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Recording is off unless asked for, and tests on the shared server count requests. The
        // recording spans test functions, so a test clears it just before the step it wants to
        // measure.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    // Each row gives the raw fields of an entry and the three texts expected from them: kind, date
    // line and status. A null QString stands for a field that is absent, which differs from one
    // that is present but empty.
    void labels_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("startTime");
        QTest::addColumn<QString>("endTime");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("labels");
        // Both days appear in a sentence, each behind a left-to-right mark. The kind "daily_paid"
        // reads the same as "daily".
        QTest::newRow("daily over days") << false << u"daily_paid"_s << u"2026-05-04"_s << u"2026-05-06"_s << QString()
                                         << QString() << u"approved"_s
                                         << QStringList {u"إجازة يومية"_s,
                                                u"إجازة من "_s + ltr(u"2026-05-04"_s) + u" إلى "_s
                                                    + ltr(u"2026-05-06"_s),
                                                u"مقبول"_s};
        // With equal start and end the line is the bare date, with no sentence around it and no
        // mark.
        QTest::newRow("one day alone") << false << u"daily"_s << u"2026-05-04"_s << u"2026-05-04"_s << QString()
                                       << QString() << u"rejected"_s
                                       << QStringList {u"إجازة يومية"_s, u"2026-05-04"_s, u"مرفوض"_s};
        // A missing end time leaves the dash and the space after it in place, so the expected text
        // ends in "10:00 – ". The trailing space is part of the comparison.
        QTest::newRow("timed without an end time")
            << false << u"timed"_s << u"2026-05-04"_s << u"2026-05-04"_s << u"10:00"_s << QString() << u"cancelled"_s
            << QStringList {u"إجازة زمنية"_s, u"2026-05-04 · 10:00 – "_s, u"ملغاة"_s};
        QTest::newRow("timed without times is the day")
            << false << u"timed"_s << u"2026-05-04"_s << u"2026-05-04"_s << QString() << QString() << u"approved"_s
            << QStringList {u"إجازة زمنية"_s, u"2026-05-04"_s, u"مقبول"_s};
        // Kinds are matched by exact case: "Daily" is not recognised and is shown as its own text,
        // whereas the date line still treats the differing days as a period.
        QTest::newRow("a capitalised kind is its text")
            << false << u"Daily"_s << u"2026-05-04"_s << u"2026-05-05"_s << QString() << QString() << u"approved"_s
            << QStringList {
                   u"Daily"_s, u"إجازة من "_s + ltr(u"2026-05-04"_s) + u" إلى "_s + ltr(u"2026-05-05"_s), u"مقبول"_s};
        QTest::newRow("no kind") << false << QString() << u"2026-05-04"_s << u"2026-05-04"_s << QString() << QString()
                                 << u"approved"_s
                                 << QStringList {u"يوم إجازة مسجّل في النظام"_s, u"2026-05-04"_s, u"مقبول"_s};
        QTest::newRow("kurdish") << true << u"daily"_s << u"2026-05-04"_s << u"2026-05-06"_s << QString() << QString()
                                 << u"cancelled"_s
                                 << QStringList {u"مۆڵەتی ڕۆژانە"_s,
                                        u"مۆڵەت لە "_s + ltr(u"2026-05-04"_s) + u" بۆ "_s + ltr(u"2026-05-06"_s),
                                        u"هەڵوەشاوە"_s};
    }

    // TextLanguageScope sets the language for this row and has to be alive while the labels are
    // made. The labels are compared as one list, so a failure names the position that differs.
    void labels()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, kind);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, startTime);
        QFETCH(QString, endTime);
        QFETCH(QString, status);
        QFETCH(QStringList, labels);
        const testsupport::TextLanguageScope language(kurdish);
        LeaveLogEntry item;
        // isNull rather than isEmpty, because the rows mark an absent field with a null string.
        item.leaveKind = kind.isNull() ? std::nullopt : std::optional(kind);
        item.startDate = start;
        item.endDate = end;
        item.startTime = startTime.isNull() ? std::nullopt : std::optional(startTime);
        item.endTime = endTime.isNull() ? std::nullopt : std::optional(endTime);
        item.status = status;
        QCOMPARE((QStringList {
                     LeaveLogUi::kindLabel(item.leaveKind), LeaveLogUi::dateLine(item), LeaveLogUi::statusLabel(item)}),
            labels);
        // The same leave in its period-row form must give the same date line, so the log and the
        // sheets built from such rows cannot drift apart.
        QCOMPARE(LeaveLogUi::dateLine(item.toLeavePeriodRow()), labels.at(1));
    }

    // Drawn in a right-to-left line, every date of a period reads as the server wrote it: year, month, day from the
    // left, also after Arabic or Kurdish words.
    void datesReadAsWritten_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("startTime");
        QTest::newRow("days in an Arabic sentence") << false << u"daily"_s << u"2026-12-30"_s << QString();
        QTest::newRow("days in a Kurdish sentence") << true << u"daily"_s << u"2026-12-30"_s << QString();
        QTest::newRow("one day alone") << false << u"daily"_s << u"2026-12-28"_s << QString();
        QTest::newRow("hours of one day") << false << u"timed"_s << u"2026-12-28"_s << u"10:00"_s;
    }
    // Lays the line out as right-to-left text and compares the drawn x positions, because
    // comparing strings cannot show what the bidi algorithm does to them.
    void datesReadAsWritten()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, kind);
        QFETCH(QString, end);
        QFETCH(QString, startTime);
        const testsupport::TextLanguageScope language(kurdish);
        LeaveLogEntry item;
        item.leaveKind = kind;
        item.startDate = u"2026-12-28"_s;
        item.endDate = end;
        item.startTime = startTime.isNull() ? std::nullopt : std::optional(startTime);
        // Set for the daily rows as well. Those have no start time and must still show only dates.
        item.endTime = u"12:00"_s;
        const QString line = LeaveLogUi::dateLine(item);
        // QTextLayout shapes the text without a widget. The width of 2000 is meant to keep the
        // whole line on one QTextLine; a wrapped line would put some positions outside it and
        // spoil the comparison.
        QTextLayout layout(line, appFontFor(line, 14, QFont::Bold));
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine drawn = layout.createLine();
        drawn.setLineWidth(2000);
        layout.endLayout();
        const QRegularExpression date(u"\\d{4}-\\d{2}-\\d{2}"_s);
        int dates = 0;
        for (QRegularExpressionMatchIterator it = date.globalMatch(line); it.hasNext(); ++dates) {
            // In "2026-12-28" the year starts at offset 0, the month at 5 and the day at 8,
            // counted from the match. Their x positions must rise in that order, which means year,
            // month, day from left to right even inside a right-to-left line.
            const int year = int(it.next().capturedStart());
            QVERIFY2(drawn.cursorToX(year) < drawn.cursorToX(year + 5), qPrintable(line));
            QVERIFY2(drawn.cursorToX(year + 5) < drawn.cursorToX(year + 8), qPrintable(line));
        }
        // The count keeps the loop from passing with nothing checked: one date for a single day,
        // two for a period.
        QCOMPARE(dates, end == item.startDate ? 1 : 2);
    }

    // Covers the controller's static ordering and filtering without a page or a server. The flag
    // of sortEntries says whether entries with equal times are then ordered by name.
    void sortingAndFiltering()
    {
        const QDateTime same(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC);
        // Two entries share the same instant, so name order decides between them. The third is a
        // day newer and must come first although it stands last in the input.
        QList<LeaveLogEntry> list {entry(u"approved"_s, u"سامر"_s, same), entry(u"rejected"_s, u"أحمد"_s, same),
            entry(u"cancelled"_s, u"باسم"_s, same.addDays(1))};
        LeaveLogController::sortEntries(list, true);
        QStringList names;
        for (const LeaveLogEntry &item : list)
            names.append(item.employeeName);
        QCOMPARE(names, (QStringList {u"باسم"_s, u"أحمد"_s, u"سامر"_s}));
        // One person's log keeps ties in their order; an unreadable instant goes last.
        QList<LeaveLogEntry> own {entry(u"approved"_s, u"ب"_s, QDateTime()), entry(u"approved"_s, u"ج"_s, same),
            entry(u"approved"_s, u"أ"_s, same)};
        LeaveLogController::sortEntries(own, false);
        // The two entries with equal times keep their input order, which is the reverse of their
        // name order here; with the flag true they would swap. The entry with the invalid
        // QDateTime moves from first to last.
        QCOMPARE((QStringList {own.at(0).employeeName, own.at(1).employeeName, own.at(2).employeeName}),
            (QStringList {u"ج"_s, u"أ"_s, u"ب"_s}));
        // A longer log with repeated names and times: the same order as a stable sort by time, then name.
        QList<LeaveLogEntry> many;
        const QStringList people {u"سامر"_s, u"أحمد"_s, u"باسم"_s, u"أحمد"_s, u"زينب"_s};
        // The steps 7 mod 5 and 11 mod 3 mix names and times: index 0 gives name 0 at +0 s, index
        // 1 gives name 2 at +2 s, index 2 gives name 4 at +1 s. The pattern repeats after 15
        // entries, so 40 entries are sure to hold full ties of time and name.
        for (int index = 0; index < 40; ++index) {
            LeaveLogEntry item = entry(u"approved"_s, people.at((index * 7) % 5), same.addSecs((index * 11) % 3));
            // entry() would give repeated names the same id, so the index is stored instead to
            // tell tied entries apart. That is what lets the comparison below notice a sort that
            // is not stable.
            item.id = QString::number(index);
            many.append(item);
        }
        QList<LeaveLogEntry> expected = many;
        std::stable_sort(expected.begin(), expected.end(), [](const LeaveLogEntry &a, const LeaveLogEntry &b) {
            return a.createdAt != b.createdAt ? a.createdAt > b.createdAt : a.employeeName < b.employeeName;
        });
        LeaveLogController::sortEntries(many, true);
        QCOMPARE(many, expected);
        // No day and the status all must hand the list back unchanged, in the same order.
        QCOMPARE(LeaveLogController::filterEntries(list, std::nullopt, LeaveLogStatusFilter::all), list);
        // Each entry runs from 10 to 11 May, so the 11th tests that the last day is included, and
        // the rejected filter leaves one of three. The 12th lies just outside and matches none.
        QCOMPARE(LeaveLogController::filterEntries(list, QDate(2026, 5, 11), LeaveLogStatusFilter::rejected).size(), 1);
        QCOMPARE(LeaveLogController::filterEntries(list, QDate(2026, 5, 12), LeaveLogStatusFilter::all).size(), 0);
    }

    // Opening the log for one person must ask for that person alone, within a fixed window of
    // days, instead of loading the whole branch.
    void oneEmployeeOverTheWindow()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(openWorkspace(app, *_server, "org_admin"));
        const QString branch
            = platform::ControllerRegistry::instance().find<BranchHomeController>()->currentBranch.peek().id;
        const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(branch, true));
        QVERIFY(staff.items.size() > 4);
        // Signing in, start-up and the staff list above have already sent requests. Clearing here
        // leaves only those of the log for the counts below.
        _server->clearRecordedRequests();
        const EmployeeListRow &person = staff.items.at(1);
        // The id carries a leading space on purpose. The entries are later compared with the plain
        // id, so the space must not get in the way of finding the person.
        LeaveLogPage *page
            = openLog(app, QVariantMap {{u"employee_id"_s, u" "_s + person.id}, {u"name"_s, person.fullName}});
        QVERIFY(page);
        const auto periods = requestsOf(*_server, "GET", "/leave-periods");
        QCOMPARE(periods.size(), size_t(1));
        // The window is compared as literal text, so a change of its limits or of the parameter
        // order shows up here.
        QCOMPARE(QString::fromStdString(periods[0].query), u"work_date_from=2025-01-01&work_date_to=2027-12-31"_s);
        const auto lists = requestsOf(*_server, "GET", "/leave-requests");
        // Granted leaves come from the period list above. Rejected and cancelled ones are fetched
        // from the request list, one call per status, hence two.
        QCOMPARE(lists.size(), size_t(2));
        // Both go out at once, so the server may take either first.
        QStringList queries;
        for (const auto &list : lists)
            queries.append(QString::fromStdString(list.query));
        QCOMPARE(queries.filter(u"status=rejected"_s).size(), 1);
        QCOMPARE(queries.filter(u"status=cancelled"_s).size(), 1);
        for (const LeaveLogEntry &item : page->controller().entries.peek())
            QCOMPARE(item.employeeId, person.id);
    }

    // Opens the log without a person, which loads one period list per employee, and checks both
    // the merged result and how many of those loads run at the same time.
    void everybodyKeepsOverlapsAndNamesFailures()
    {
        // Answers leave a little late, so that the loads overlap however busy the machine is.
        testsupport::DevServerFixture server(true, [](devserver::ServerOptions &options) {
            options.recordRequests = true;
            options.answerDelayMs = 30;
        });
        testsupport::WayInFixture app(server.baseUrl());
        QVERIFY(openWorkspace(app, server, "org_admin"));
        const QString branch
            = platform::ControllerRegistry::instance().find<BranchHomeController>()->currentBranch.peek().id;
        const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(branch, true));
        server.clearRecordedRequests();
        LeaveLogPage *page = openLog(app);
        QVERIFY(page);
        const QList<LeaveLogEntry> all = page->controller().entries.peek();
        QVERIFY(!page->controller().error.peek());
        // The rejected request across the window's first day is kept; every status is there.
        bool overlap = false;
        // The window starts on 2025-01-01 and this request starts on 2024-12-30. It has to be kept
        // for overlapping the window, so a filter that looked at the start day alone would lose
        // it.
        for (const LeaveLogEntry &item : all)
            overlap = overlap || (item.startDate == u"2024-12-30"_s && item.isRejected());
        QVERIFY(overlap);
        QVERIFY(std::any_of(all.cbegin(), all.cend(), [](const LeaveLogEntry &e) { return e.isCancelled(); }));
        // The server sends this time with seconds and the entry keeps it as sent. Dropping the
        // seconds is left to whoever displays or edits it.
        QVERIFY(
            std::any_of(all.cbegin(), all.cend(), [](const LeaveLogEntry &e) { return e.startTime == u"10:30:00"_s; }));
        // Newest first.
        for (qsizetype index = 1; index < all.size(); ++index)
            QVERIFY(all.at(index - 1).createdAt >= all.at(index).createdAt);
        // At most 12 period lists in flight at once: the earlier ones not yet answered when each arrived.
        std::vector<devserver::RecordedRequest> lists;
        // The loop collects period lists of either kind of path in order of arrival; the count
        // below relies on that order, since it looks back at earlier arrivals only.
        for (const auto &request : server.recordedRequests()) {
            if (request.path.find("/leave-periods") != std::string::npos)
                lists.push_back(request);
        }
        const std::size_t periodLists = lists.size();
        std::size_t most = 0;
        for (std::size_t index = 0; index < lists.size(); ++index) {
            // Starts at one for the list itself and adds each earlier one still unanswered when it
            // arrived. With answeredBeforeArrival at 3, an earlier list whose answerOrdinal is 4
            // or more was still open, while those up to 3 were done. The highest sum is the peak
            // of parallel loads.
            std::size_t open = 1;
            for (std::size_t before = 0; before < index; ++before)
                open += lists[before].answerOrdinal > lists[index].answeredBeforeArrival ? 1 : 0;
            most = std::max(most, open);
        }
        QVERIFY(periodLists >= 10);
        QVERIFY2(most <= 12, qPrintable(QString::number(most)));
        // The lower bound matters as much as the upper one: loads sent strictly one after another
        // would also stay under 12.
        QVERIFY(most > 1);
    }

    // When the period list of one employee fails, the log must still show everybody else's leaves
    // and say whose list is missing.
    void onePersonsFailureIsNamed()
    {
        // The first employee of the demo branch (names are the seed's own).
        QString failingName;
        {
            // The block ends this fixture before the next one is built, so two signed-in apps
            // never overlap. The name read here is valid on the second server because both are
            // seeded with the same people.
            testsupport::WayInFixture app(_server->baseUrl());
            QVERIFY(openWorkspace(app, *_server, "org_admin"));
            const QString branch
                = platform::ControllerRegistry::instance().find<BranchHomeController>()->currentBranch.peek().id;
            failingName = awaitTask(EmployeesApiService().fetchAllEmployees(branch, true)).items.at(0).fullName;
        }
        testsupport::DevServerFixture server(true, [&failingName](devserver::ServerOptions &options) {
            options.failingLeavePeriodsEmployeeName = failingName.toStdString();
        });
        testsupport::WayInFixture app(server.baseUrl());
        QVERIFY(openWorkspace(app, server, "org_admin"));
        LeaveLogPage *page = openLog(app);
        QVERIFY(page);
        // The error starts with the person's name and a colon, and the entries that did load stay
        // beside it: a partial failure does not empty the log.
        QVERIFY(page->controller().error.peek());
        QVERIFY(page->controller().error.peek()->startsWith(failingName + u": "_s));
        QVERIFY(!page->controller().entries.peek().isEmpty());
        // Only approved entries of that person must be absent, as those come from the failing
        // period list. Rejected and cancelled ones arrive through the request lists and may be
        // there.
        for (const LeaveLogEntry &item : page->controller().entries.peek())
            QVERIFY(!item.isApproved() || item.employeeName != failingName);
        // The error label and the list have to be on the page together, so the message does not
        // take the place of the entries.
        QCOMPARE(app.find<QLabel>(u"leaveLogError"_s)->text(), *page->controller().error.peek());
        QVERIFY(app.find<QListView>(u"leaveLogList"_s));
    }

    // Picks a person while the load for the whole branch is still running. The older answers then
    // arrive after the newer ones and must not overwrite them.
    void aLateLoadForEverybodyIsDropped()
    {
        testsupport::DevServerFixture slow(true, [](devserver::ServerOptions &options) {
            options.recordRequests = true;
            options.answerDelayMs = 30;
        });
        testsupport::WayInFixture app(slow.baseUrl());
        QVERIFY(openWorkspace(app, slow, "org_admin"));
        const QString branch
            = platform::ControllerRegistry::instance().find<BranchHomeController>()->currentBranch.peek().id;
        const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(branch, true));
        LogAnswers answers;
        PromptsScope scope(&answers);
        const EmployeeListRow &person = staff.items.at(0);
        // The pick is scripted before the page opens, because it has to be answered during the
        // short time in which the first load is under way.
        answers.people = {LeavePickedEmployee {person.id, person.fullName, u"—"_s, std::nullopt}};
        (void)app.navigator->push(u"/branch/leaves-log"_s);
        auto *page = qobject_cast<LeaveLogPage *>(app.page());
        // The first load must have begun, or there would be nothing to overtake and the test would
        // prove nothing.
        QTRY_VERIFY(page->controller().loading.peek());
        // Returns when the load for the picked person has ended, which is why loading is expected
        // to be false even though answers of the older load may still be on their way.
        awaitTask(page->controller().pickEmployee());
        QVERIFY(!page->controller().loading.peek());
        const QList<LeaveLogEntry> mine = page->controller().entries.peek();
        // Every answer of the load for everybody is out and read.
        QVERIFY(testsupport::settleAfter(
            [&slow] { return slow.delayedAnswersWritten() == slow.recordedRequests().size(); }));
        // Compared after the wait above, which matches answers written with requests recorded
        // since the server started. Clearing the recording in this test would make those two
        // counts disagree.
        QCOMPARE(page->controller().entries.peek(), mine);
        for (const LeaveLogEntry &item : mine)
            QCOMPARE(item.employeeId, person.id);
    }

    // Walks through the page as a user would: status tile, day chip, then an entry. The parts
    // build on each other, as the rejected filter is still on when the day is chosen.
    void screenCountsFiltersAndOpens()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(openWorkspace(app, *_server, "org_admin"));
        LogAnswers answers;
        PromptsScope scope(&answers);
        LeaveLogPage *page = openLog(app);
        QVERIFY(page);
        LeaveLogController &c = page->controller();
        const QList<LeaveLogEntry> all = c.entries.peek();
        // Counts over the copy taken before filtering and returns text, so it can be compared
        // directly with a label. It takes a pointer to one of the isApproved-style methods.
        const auto count = [&all](bool (LeaveLogEntry::*test)() const) {
            return QString::number(
                std::count_if(all.cbegin(), all.cend(), [test](const LeaveLogEntry &e) { return (e.*test)(); }));
        };
        QTest::mouseClick(app.find<TapTile>(u"leaveLogStatusRejected"_s), Qt::LeftButton);
        QCOMPARE(c.statusFilter.peek(), LeaveLogStatusFilter::rejected);
        // The three counters cover the whole loaded log and do not move with the filter. The
        // heading below does follow it, so with the rejected tile on it shows the rejected count.
        QCOMPARE(app.find<QLabel>(u"leaveLogApprovedCount"_s)->text(), count(&LeaveLogEntry::isApproved));
        QCOMPARE(app.find<QLabel>(u"leaveLogRejectedCount"_s)->text(), count(&LeaveLogEntry::isRejected));
        QCOMPARE(app.find<QLabel>(u"leaveLogCancelledCount"_s)->text(), count(&LeaveLogEntry::isCancelled));
        QCOMPARE(
            app.find<QLabel>(u"leaveLogHeading"_s)->text(), u"السجل (%1)"_s.arg(count(&LeaveLogEntry::isRejected)));
        QCOMPARE(page->model().entries().size(), count(&LeaveLogEntry::isRejected).toInt());
        // The day filter reloads nothing and shows the day message.
        _server->clearRecordedRequests();
        answers.dates = {QDate(2026, 1, 1)};
        QTest::mouseClick(app.find<TapTile>(u"leaveLogChipDay"_s), Qt::LeftButton);
        // The click starts an asynchronous pick, so selectedDay is waited for. Clearing the day
        // further down asks no question and is checked directly.
        QTRY_VERIFY(c.selectedDay.peek());
        // The earliest day offered is the first day of the loaded window, since an earlier choice
        // could not be answered from the entries at hand.
        QCOMPARE(answers.firstDays.last(), QDate(2025, 1, 1));
        QCOMPARE(app.find<QLabel>(u"leaveLogEmpty"_s)->text(), u"لا توجد إجازات في التاريخ المحدّد ضمن العرض الحالي."_s);
        QCOMPARE(app.find<QLabel>(u"leaveLogChipDayLabel"_s)->text(), u"2026/01/01"_s);
        // Choosing a day filters what is already loaded, so no request may go out.
        QVERIFY(_server->recordedRequests().empty());
        QTest::mouseClick(app.find<TapTile>(u"leaveLogChipDayClear"_s), Qt::LeftButton);
        QVERIFY(!c.selectedDay.peek());
        QTest::mouseClick(app.find<TapTile>(u"leaveLogStatusAll"_s), Qt::LeftButton);

        // A granted leave opens the admin sheet for a manager, the detail sheet for anybody else.
        QWidget *opened = nullptr;
        // The handler writes to a local variable, while the receiver is the test object that
        // outlives this function. The disconnect at the end is needed so that nothing emitted
        // later, such as during teardown of the fixture, writes to a variable that is gone.
        connect(app.navigator.get(), &platform::Navigator::overlayOpened, this,
            [&opened](QWidget *content) { opened = content; });
        const auto granted
            = std::find_if(all.cbegin(), all.cend(), [](const LeaveLogEntry &e) { return e.isApproved(); });
        QVERIFY(granted != all.cend());
        // Detached instead of awaited, because the test itself has to inspect and close the sheet
        // that openEntry brings up.
        platform::detach(page, page->openEntry(*granted));
        QTRY_VERIFY(qobject_cast<LeavePeriodActionSheet *>(opened));
        QVERIFY(app.navigator->closeOverlay(opened));
        QTRY_VERIFY(!app.navigator->isBottomSheetOpen());
        // The role is changed while the same page stays open, so openEntry must read it anew at
        // each call. It is set back below because the store is shared with code outside this page.
        platform::KeyValueStore::defaultBox().putString(TokenStorage::kUserRoleKey, u"employee"_s);
        opened = nullptr;
        platform::detach(page, page->openEntry(*granted));
        QTRY_VERIFY(qobject_cast<LeaveDetailSheet *>(opened));
        const auto rows = qobject_cast<LeaveDetailSheet *>(opened)->rows();
        // Rows are pairs of caption and value. Looking for the approved label among the values
        // leaves the order and the captions free to change.
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(), [](const auto &row) { return row.second == u"مقبول"_s; }));
        QVERIFY(app.navigator->closeOverlay(opened));
        platform::KeyValueStore::defaultBox().putString(TokenStorage::kUserRoleKey, u"org_admin"_s);
        disconnect(app.navigator.get(), &platform::Navigator::overlayOpened, this, nullptr);
    }

    // The status chips and changed entries change the shown list's rows; the empty text does not build the page
    // again either.
    void chipsAndChangedEntriesChangeRowsInPlace()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(openWorkspace(app, *_server, "org_admin"));
        LeaveLogPage *page = openLog(app);
        QVERIFY(page);
        LeaveLogController &c = page->controller();
        // Rebuilds still pending from the load are carried out first, or they would be added to
        // the build count taken below.
        platform::View::flushPendingRebuilds();
        auto *list = app.find<QListView>(u"leaveLogList"_s);
        QVERIFY(list);
        // QAbstractItemModelTester checks each change signal against the model's real content and
        // reports a breach as a test failure. It must exist before the changes it is meant to
        // watch.
        QAbstractItemModelTester tester(&page->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int builds = page->buildCount();
        const QList<LeaveLogEntry> all = c.entries.peek();
        const auto rejected
            = std::count_if(all.cbegin(), all.cend(), [](const LeaveLogEntry &e) { return e.isRejected(); });
        // With no rejected entry, or nothing else, the click below would not change the rows and
        // the test would be empty.
        QVERIFY(rejected > 0 && rejected < all.size());

        QTest::mouseClick(app.find<TapTile>(u"leaveLogStatusRejected"_s), Qt::LeftButton);
        // Row 0 holds the header, so the model has one row more than there are entries and the
        // first entry sits at index 1.
        QCOMPARE(page->model().rowCount(), 1 + rejected);
        QVERIFY(std::all_of(page->model().entries().cbegin(), page->model().entries().cend(),
            [](const LeaveLogEntry &e) { return e.isRejected(); }));
        QCOMPARE(app.find<QLabel>(u"leaveLogHeading"_s)->text(), u"السجل (%1)"_s.arg(rejected));
        QTest::mouseClick(app.find<TapTile>(u"leaveLogStatusAll"_s), Qt::LeftButton);
        QCOMPARE(page->model().entries(), c.filteredEntries());

        QSignalSpy reset(&page->model(), &QAbstractItemModel::modelReset);
        // One entry is renamed and another removed, so the update has to signal both changed data
        // and a removed row. A modelReset would give the right rows too, but the list would lose
        // its scroll position and selection; that is why resets are counted.
        QList<LeaveLogEntry> changed = all;
        changed.first().employeeName = u"اسم جديد"_s;
        changed.removeLast();
        c.entries.set(changed);
        QCOMPARE(page->model().entries(), changed);
        QCOMPARE(page->model().index(1).data().toString(), u"اسم جديد"_s);
        // The same list pointer and an unchanged build count show that the page was updated and
        // not built again.
        QCOMPARE(app.find<QListView>(u"leaveLogList"_s), list);
        QCOMPARE(page->buildCount(), builds);
        QCOMPARE(reset.size(), 0);

        // No entry left for the filter: the empty text under the header.
        c.entries.set({});
        platform::View::flushPendingRebuilds();
        QVERIFY(app.find<QLabel>(u"leaveLogEmpty"_s));
        QCOMPARE(page->buildCount(), builds);
    }

    void longLogChangesFollowRowByRow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a status chip over interleaved statuses") << u"chip"_s;
        QTest::newRow("a day filter over interleaved days") << u"day"_s;
        QTest::newRow("a new fetch with changed, dropped and new entries") << u"fetch"_s;
        QTest::newRow("a load under way shows the spinner instead of rows") << u"loading"_s;
        QTest::newRow("no entry left shows the empty text") << u"nothing"_s;
    }

    // A long log: every change moves rows under the model tester; the page is not built again and the header
    // (counts, filters, chips) stays in the list's first row.
    void longLogChangesFollowRowByRow()
    {
        QFETCH(QString, change);
        testsupport::WayInFixture app(_server->baseUrl());
        QVERIFY(openWorkspace(app, *_server, "org_admin"));
        LeaveLogPage *page = openLog(app);
        QVERIFY(page);
        LeaveLogController &c = page->controller();
        QList<LeaveLogEntry> log;
        const QDateTime newest(QDate(2026, 5, 1), QTime(9, 0), QTimeZone::utc());
        const QStringList statuses {u"approved"_s, u"rejected"_s, u"cancelled"_s};
        // Statuses repeat every three entries and the day alternates every two, so both filters
        // remove rows scattered through the list and not one block. The creation times fall by a
        // minute per entry, so the log is already newest first.
        for (int index = 0; index < 60; ++index) {
            LeaveLogEntry item = entry(statuses.at(index % 3), u"موظف %1"_s.arg(index), newest.addSecs(-60 * index));
            // Even entries move to the single day 2026-06-01 while odd ones keep 10 to 11 May. The
            // day filter therefore keeps 30 of 60, and the rejected chip keeps 20.
            if (index % 2 == 0)
                item.startDate = item.endDate = u"2026-06-01"_s;
            log.append(item);
        }
        c.entries.set(log);
        platform::View::flushPendingRebuilds();
        auto *list = app.find<QListView>(u"leaveLogList"_s);
        QVERIFY(list);
        // QPointer turns null if the header widget is deleted. The later check on it thus proves
        // that the very same widget survived, not just one with the same name.
        const QPointer<QWidget> top = app.find<QWidget>(u"leaveLogTop"_s);
        QVERIFY(top && list->viewport()->isAncestorOf(top));
        QCOMPARE(page->model().entries(), log);
        const int builds = page->buildCount();
        QAbstractItemModelTester tester(&page->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&page->model(), &QAbstractItemModel::modelReset);

        if (change == u"chip"_s) {
            QTest::mouseClick(app.find<TapTile>(u"leaveLogStatusRejected"_s), Qt::LeftButton);
        } else if (change == u"day"_s) {
            c.selectedDay.set(QDate(2026, 6, 1));
        } else if (change == u"fetch"_s) {
            QList<LeaveLogEntry> fetched = log;
            fetched[3].employeeName = u"اسم جديد"_s;
            // Removes the indexes 50, 45 and so on down to 0, which is 11 entries. Going downwards
            // keeps the remaining indexes valid, and the renamed entry 3 is not among them.
            for (int index = 50; index >= 0; index -= 5)
                fetched.removeAt(index);
            // A minute newer than the newest, so the front is its sorted place. The fetched log
            // then has 60 - 11 + 1 = 50 entries.
            fetched.prepend(entry(u"approved"_s, u"موظف جديد"_s, newest.addSecs(60)));
            c.entries.set(fetched);
        } else if (change == u"loading"_s) {
            c.loading.set(true);
        } else {
            c.entries.set({});
        }
        platform::View::flushPendingRebuilds();
        // Processes deletions queued with deleteLater, which flushing rebuilds alone does not do.
        // Otherwise a spinner or empty text already dismissed could still be found by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // During a load the model must hold no entries, whatever the controller still keeps. In
        // the other cases the expectation comes from the same static filter that
        // sortingAndFiltering checks by hand.
        const QList<LeaveLogEntry> expected = c.loading.peek()
            ? QList<LeaveLogEntry>()
            : LeaveLogController::filterEntries(c.entries.peek(), c.selectedDay.peek(), c.statusFilter.peek());
        QCOMPARE(page->model().entries(), expected);
        QCOMPARE(page->model().rowCount(), 1 + expected.size());
        if (change == u"chip"_s || change == u"day"_s)
            QVERIFY(expected.size() > 0 && expected.size() < log.size());
        QCOMPARE(app.find<QWidget>(u"leaveLogSpinner"_s) != nullptr, change == u"loading"_s);
        QCOMPARE(app.find<QWidget>(u"leaveLogEmpty"_s) != nullptr, change == u"nothing"_s);
        QCOMPARE(app.find<QListView>(u"leaveLogList"_s), list);
        QVERIFY(top && list->viewport()->isAncestorOf(top));
        QVERIFY(app.find<QWidget>(u"leaveLogStatusAll"_s));
        QCOMPARE(page->buildCount(), builds);
        QCOMPARE(reset.size(), 0);
        // The counters follow the loaded entries, not the visible ones, so the expected number is
        // taken before any filter. During the loading case the old counts therefore remain.
        const QList<LeaveLogEntry> loaded = c.entries.peek();
        QCOMPARE(app.find<QLabel>(u"leaveLogApprovedCount"_s)->text(),
            QString::number(
                std::count_if(loaded.cbegin(), loaded.cend(), [](const LeaveLogEntry &e) { return e.isApproved(); })));
        // The header is a widget laid over row 0, so its geometry has to match that row's
        // rectangle. The position may settle only after a layout pass, hence the retry.
        QTRY_COMPARE(top->geometry(), list->visualRect(page->model().index(0)));
        // No real load was started in that case, so nothing else would end the loading state.
        c.loading.set(false);
    }

    void emptyMessages_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<bool>("person");
        QTest::addColumn<QString>("message");
        QTest::newRow("the branch") << false << false << u"لا توجد إجازات مسجّلة في النطاق المعروض لهذا الفرع."_s;
        QTest::newRow("one person") << false << true << u"لا توجد إجازات مسجّلة لهذا الموظف في النطاق المعروض."_s;
        QTest::newRow("the branch in Kurdish") << true << false << u"هیچ مۆڵەتێک نییە بۆ ئەم لقە لە ماوەی پیشاندراو"_s;
        QTest::newRow("one person in Kurdish") << true << true << u"هیچ مۆڵەتێک نییە بۆ ئەم فەرمانبەرە لەو ماوەیە"_s;
    }

    // Builds the page directly, since openLog would wait past the moment under test. The message
    // depends on whether a person was given, not on the entries.
    void emptyMessages()
    {
        QFETCH(bool, kurdish);
        QFETCH(bool, person);
        QFETCH(QString, message);
        // The first frame, before the load starts, shows the empty log.
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        // The person is made up. Only the fact that one is set matters for the text, and the load
        // that follows has merely to end.
        auto *page = new LeaveLogPage(
            person ? std::optional(LeavePickedEmployee {u"e-1"_s, u"سارا"_s, u"—"_s, {}}) : std::nullopt);
        (void)app.navigator->pushPage([page](const QVariant &) { return page; });
        QVERIFY(!page->controller().loading.peek());
        QCOMPARE(app.find<QLabel>(u"leaveLogEmpty"_s)->text(), message);
        // Waits until the load has begun and ended, so that the test does not tear the page down
        // in the middle of it.
        QTRY_VERIFY(page->controller().loading.peek());
        QTRY_VERIFY_WITH_TIMEOUT(!page->controller().loading.peek(), 10'000);
    }

    void editFormStartValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("startTime");
        QTest::addColumn<QString>("endTime");
        // An int rather than a bool to carry three states: 1 for paid, 0 for unpaid and -1 for a
        // flag that is absent.
        QTest::addColumn<int>("paid");
        QTest::addColumn<QStringList>("shown");
        // Shown: start day, end day or "-", start and end time or "-", paid.
        QTest::newRow("daily") << u"daily_paid"_s << u"2025-05-04"_s << u"2025-05-06"_s << QString() << QString() << 0
                               << QStringList {u"2025-05-04"_s, u"2025-05-06"_s, u"-"_s, u"-"_s, u"false"_s};
        // The missing end time is filled with 12:00. A timed leave has no end day field, so that
        // column shows "-".
        QTest::newRow("timed with a start only")
            << u"timed"_s << u"2026-03-02"_s << u"2026-03-02"_s << u"10:30"_s << QString() << 1
            << QStringList {u"2026-03-02"_s, u"-"_s, u"10:30"_s, u"12:00"_s, u"true"_s};
        QTest::newRow("stored seconds read by hours and minutes")
            << u"timed"_s << u"2026-03-02"_s << u"2026-03-02"_s << u"10:30:00"_s << u"12:15:00"_s << 1
            << QStringList {u"2026-03-02"_s, u"-"_s, u"10:30"_s, u"12:15"_s, u"true"_s};
        QTest::newRow("no kind is daily")
            << QString() << u"2025-05-04"_s << u"2025-05-04"_s << QString() << QString() << 1
            << QStringList {u"2025-05-04"_s, u"2025-05-04"_s, u"-"_s, u"-"_s, u"true"_s};
        // The kind is compared by exact case. "Timed" counts as neither daily nor timed, so the
        // form shows the start day alone, with no end day and no times.
        QTest::newRow("Timed is neither")
            << u"Timed"_s << u"2025-05-04"_s << u"2025-05-05"_s << u"10:00"_s << u"11:00"_s << 1
            << QStringList {u"2025-05-04"_s, u"-"_s, u"-"_s, u"-"_s, u"true"_s};
        QTest::newRow("no paid flag starts on")
            << u"daily"_s << u"2025-05-04"_s << u"2025-05-04"_s << QString() << QString() << -1
            << QStringList {u"2025-05-04"_s, u"2025-05-04"_s, u"-"_s, u"-"_s, u"true"_s};
        // An end before the start is replaced by the start when the form opens, here 2025-05-06
        // for both.
        QTest::newRow("end before start reads the start")
            << u"daily"_s << u"2025-05-06"_s << u"2025-05-04"_s << QString() << QString() << 1
            << QStringList {u"2025-05-06"_s, u"2025-05-06"_s, u"-"_s, u"-"_s, u"true"_s};
    }

    void editFormStartValues()
    {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, startTime);
        QFETCH(QString, endTime);
        QFETCH(int, paid);
        QFETCH(QStringList, shown);
        testsupport::WayInFixture app(_server->baseUrl());
        EmployeeLeavePeriodRow row;
        row.id = u"l-1"_s;
        row.employeeId = u"e-1"_s;
        row.employeeName = u"سارا"_s;
        row.leaveKind = kind.isNull() ? std::nullopt : std::optional(kind);
        row.startDate = start;
        row.endDate = end;
        row.startTime = startTime.isNull() ? std::nullopt : std::optional(startTime);
        row.endTime = endTime.isNull() ? std::nullopt : std::optional(endTime);
        row.isPaid = paid < 0 ? std::nullopt : std::optional(paid == 1);
        // The sheet lives on the stack and is shown without the navigator, which is enough for
        // reading its start values. The size and the flush make sure its fields are built before
        // they are looked up.
        LeavePeriodEditSheet sheet(row);
        sheet.resize(600, 700);
        sheet.show();
        platform::View::flushPendingRebuilds();
        // A field that does not apply is not built at all, so a missing label is turned into "-".
        // This way the rows can state absence as well as a value.
        const auto value = [&sheet](const QString &name) {
            auto *label = sheet.findChild<QLabel *>(name + u"Value"_s);
            return label ? label->text() : u"-"_s;
        };
        QCOMPARE(
            (QStringList {value(u"leaveEditStart"_s), value(u"leaveEditEnd"_s), value(u"leaveEditStartTime"_s),
                value(u"leaveEditEndTime"_s),
                sheet.findChild<corvantile::ToggleSwitch *>(u"leaveEditPaid"_s)->isChecked() ? u"true"_s : u"false"_s}),
            shown);
    }

    // Runs on its own server because it deletes a leave, which would change the log for tests on
    // the shared one. It goes from the action sheet to the edit form, through a refused save, and
    // back to cancel the same leave.
    void editSendsRefusalKeepsFormAndCancelReloads()
    {
        testsupport::DevServerFixture server(
            true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
        testsupport::WayInFixture app(server.baseUrl());
        QVERIFY(openWorkspace(app, server, "org_admin"));
        LogAnswers answers;
        PromptsScope scope(&answers);
        LeaveLogPage *page = openLog(app);
        QVERIFY(page);
        const QList<LeaveLogEntry> all = page->controller().entries.peek();
        // Needs a granted timed leave starting at 09:00, so that the end of 08:00 set further down
        // lies before the start.
        const auto timed = std::find_if(all.cbegin(), all.cend(), [](const LeaveLogEntry &e) {
            return e.isApproved() && e.leaveKind == u"timed"_s && e.startTime == u"09:00"_s;
        });
        QVERIFY(timed != all.cend());
        QWidget *opened = nullptr;
        connect(app.navigator.get(), &platform::Navigator::overlayOpened, this,
            [&opened](QWidget *content) { opened = content; });
        // Each step replaces the content that opened points to: first the action sheet, then the
        // edit form. The qobject_cast in each wait tells the new sheet from the old one.
        platform::detach(page, page->openEntry(*timed));
        QTRY_VERIFY(qobject_cast<LeavePeriodActionSheet *>(opened));
        opened->findChild<QPushButton *>(u"leavePeriodEdit"_s)->click();
        QTRY_VERIFY(qobject_cast<LeavePeriodEditSheet *>(opened));
        auto *form = qobject_cast<LeavePeriodEditSheet *>(opened);
        // A leave ending before it starts on a day shift is refused by the stand-in: the form stays with its values.
        form->controller().endTime.set(QTime(8, 0));
        // The surrounding spaces are there to show that the note is trimmed before it is sent.
        form->controller().note = u"  تعديل  "_s;
        server.clearRecordedRequests();
        platform::View::flushPendingRebuilds();
        // Clicked twice in a row: while the first save is under way the second click must send
        // nothing, so exactly one PATCH is expected below.
        form->findChild<QPushButton *>(u"leaveEditSave"_s)->click();
        form->findChild<QPushButton *>(u"leaveEditSave"_s)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!form->controller().saving.peek() && !snackbarMessage(app).isEmpty(), 10'000);
        QCOMPARE(requestsOf(server, "PATCH", "/leave-periods/").size(), size_t(1));
        const nlohmann::ordered_json body
            = server.lastRequestJson("PATCH", requestsOf(server, "PATCH", "/leave-periods/")[0].path);
        QCOMPARE(QString::fromStdString(body["start_date"].get<std::string>()), timed->startDate);
        // A timed leave covers one day, so the end date sent is the start date.
        QCOMPARE(QString::fromStdString(body["end_date"].get<std::string>()), timed->startDate);
        QCOMPARE(QString::fromStdString(body["start_time"].get<std::string>()), u"09:00"_s);
        QCOMPARE(QString::fromStdString(body["end_time"].get<std::string>()), u"08:00"_s);
        QCOMPARE(QString::fromStdString(body["note"].get<std::string>()), u"تعديل"_s);
        QVERIFY(body.contains("is_paid"));
        QCOMPARE(snackbarMessage(app), u"وقت الإجازة غير صالح"_s);
        // After the refusal the form is still the top overlay and keeps the time that was entered,
        // so the user can correct it instead of starting over.
        QCOMPARE(app.navigator->topOverlayContent(), form);
        QCOMPARE(form->controller().endTime.peek(), QTime(8, 0));
        app.navigator->closeOverlay(form);
        QTRY_VERIFY(!app.navigator->isBottomSheetOpen());

        // Cancelling a leave after the question, then the log reloads without it.
        platform::detach(page, page->openEntry(*timed));
        QTRY_VERIFY(qobject_cast<LeavePeriodActionSheet *>(opened));
        opened->findChild<QPushButton *>(u"leavePeriodCancel"_s)->click();
        QTRY_VERIFY(opened && opened->objectName() == u"leaveCancelConfirm"_s);
        // Cleared just before confirming, so the GET awaited next can only belong to the reload
        // after the cancellation.
        server.clearRecordedRequests();
        opened->findChild<QPushButton *>(u"leaveCancelConfirmYes"_s)->click();
        // The reload request is awaited first. Before it begins, loading is still false from the
        // earlier load, and the next wait would pass too soon.
        QTRY_VERIFY_WITH_TIMEOUT(!requestsOf(server, "GET", "/leave-periods").empty(), 10'000);
        QTRY_VERIFY_WITH_TIMEOUT(!page->controller().loading.peek(), 10'000);
        QCOMPARE(requestsOf(server, "DELETE", "/leave-periods/").size(), size_t(1));
        for (const LeaveLogEntry &item : page->controller().entries.peek())
            QVERIFY(item.id != timed->id);
        disconnect(app.navigator.get(), &platform::Navigator::overlayOpened, this, nullptr);
    }

    // Each row gives a time span and the refusal expected for it. Empty refusal texts mean the
    // request is to be sent.
    void hourlyLeaveRefusesAndSends_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("refusalTitle");
        QTest::newRow("end before start")
            << false << QTime(12, 0) << QTime(11, 0)
            << u"وقت الإجازة غير صالح (النهاية يجب أن تكون بعد البداية).\nلم يتم التنفيذ."_s << u"تنبيه"_s;
        // 07:00 to 08:00 is a valid span in itself but ends before the shift has properly begun,
        // so it gets its own message and not the one about the order of the times.
        QTest::newRow("before the shift")
            << false << QTime(7, 0) << QTime(8, 0)
            << u"وقت الإجازة قبل بداية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة.\nعدّل أوقات الإجازة لتبدأ من بداية الدوام أو أثناءه."_s
            << u"تنبيه"_s;
        QTest::newRow("inside the shift is sent") << false << QTime(10, 0) << QTime(12, 0) << QString() << QString();
        QTest::newRow("end before start in Kurdish")
            << true << QTime(12, 0) << QTime(11, 0)
            << u"کاتی مۆڵەت دروست نییە (کۆتایی دەبێت دوای دەستپێک بێت)\nجێبەجێ نەکرا"_s << u"ئاگادارکردنەوە"_s;
        QTest::newRow("before the shift in Kurdish")
            << true << QTime(7, 0) << QTime(8, 0)
            << u"کاتی مۆڵەت پێش دەستپێکی دەوامی فەرمییە؛ هیچ پەنجەیەک پێویست نییە\nکاتی مۆڵەت بگۆڕە بۆ دەستپێک یان ناو دەوام"_s
            << u"ئاگادارکردنەوە"_s;
    }

    // Fills the hourly page through the scripted pickers and submits it. A refused span must stay
    // in the app with no request, while a valid one must be posted and lead on to that person's
    // log. Each row has its own server, so a leave sent by one cannot affect another.
    void hourlyLeaveRefusesAndSends()
    {
        QFETCH(bool, kurdish);
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(QString, refusal);
        QFETCH(QString, refusalTitle);
        testsupport::DevServerFixture server(
            true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
        testsupport::WayInFixture app(
            server.baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        QVERIFY(openWorkspace(app, server, "org_admin"));
        const QString branch
            = platform::ControllerRegistry::instance().find<BranchHomeController>()->currentBranch.peek().id;
        const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(branch, true));
        const EmployeeListRow &person = staff.items.at(2);
        LogAnswers answers;
        PromptsScope scope(&answers);
        answers.people = {LeavePickedEmployee {person.id, person.fullName, u"محاسب"_s, std::nullopt}};
        answers.dates = {QDate(2026, 5, 20)};
        answers.times = {start, end};
        auto *page = new LeaveTimedRequestPage;
        (void)app.navigator->pushPage([page](const QVariant &) { return page; });
        LeaveTimedRequestController &c = page->controller();
        awaitTask(c.pickEmployee());
        awaitTask(c.pickDay());
        awaitTask(c.pickStartTime());
        awaitTask(c.pickEndTime());
        // The pickers were proposed 10:00 for the start and 12:00 for the end, whatever the
        // scripted answers then were.
        QCOMPARE(answers.timeStarts, (QList<QTime> {QTime(10, 0), QTime(12, 0)}));
        // The employee's detail has to be there once pickEmployee is done, as it belongs to the
        // data the page works with before submitting.
        QVERIFY(c.detail());
        platform::View::flushPendingRebuilds();
        QCOMPARE(page->findChild<QLabel *>(u"timedLeaveDayRowValue"_s)->text(), u"2026/05/20"_s);
        QCOMPARE(page->findChild<QLabel *>(u"timedLeaveEmployeeRowValue"_s)->text(), person.fullName + u" · محاسب"_s);
        page->findChild<QPlainTextEdit *>(u"timedLeaveNote"_s)->setPlainText(u"مراجعة"_s);
        // The note has six letters, and the counter shows them against the limit of 500.
        QCOMPARE(page->findChild<QLabel *>(u"timedLeaveNoteCounter"_s)->text(), u"6/500"_s);
        server.clearRecordedRequests();
        page->findChild<QPushButton *>(u"timedLeaveSubmit"_s)->click();
        if (!refusal.isEmpty()) {
            QTRY_COMPARE(snackbarMessage(app), refusal);
            QCOMPARE(app.navigator->snackbars().current()->title, refusalTitle);
            // The refusal is decided in the app: the snackbar appears and no leave was posted.
            QVERIFY(requestsOf(server, "POST", "/leaves").empty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<LeaveLogPage *>(app.navigator->currentPage()), 10'000);
        const nlohmann::ordered_json body
            = server.lastRequestJson("POST", "/employees/" + person.id.toStdString() + "/leaves");
        QCOMPARE(QString::fromStdString(body["start_date"].get<std::string>()), u"2026-05-20"_s);
        QCOMPARE(QString::fromStdString(body["end_date"].get<std::string>()), u"2026-05-20"_s);
        QCOMPARE(QString::fromStdString(body["start_time"].get<std::string>()), u"10:00"_s);
        QCOMPARE(QString::fromStdString(body["end_time"].get<std::string>()), u"12:00"_s);
        QCOMPARE(QString::fromStdString(body["note"].get<std::string>()), u"مراجعة"_s);
        // The hourly page has no paid switch, so the field is left out of the body rather than
        // sent with a default.
        QVERIFY(!body.contains("is_paid"));
        auto *log = qobject_cast<LeaveLogPage *>(app.navigator->currentPage());
        // The log opens for the person just entered, and the new leave must come back from the
        // server with its time and note, not be added locally.
        QCOMPARE(log->controller().selectedEmployee.peek()->id, person.id);
        QTRY_VERIFY_WITH_TIMEOUT(!log->controller().entries.peek().isEmpty(), 10'000);
        QVERIFY(std::any_of(log->controller().entries.peek().cbegin(), log->controller().entries.peek().cend(),
            [](const LeaveLogEntry &e) {
                return e.leaveKind == u"timed"_s && e.startTime == u"10:00"_s && e.note == u"مراجعة"_s;
            }));
        QCOMPARE(app.navigator->pageRoutes().size(), 2); // the workspace and the log: the hourly page is gone
    }

    // The hourly page's explanation card reads in the interface language, line by line.
    void hourlyLeaveMechanismFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QStringList>("texts"); // the card's title, then its explanation
        QTest::newRow("Arabic") << false
                                << QStringList {u"الآلية"_s,
                                       u"سيتم تحديد عدد البصمات المطلوبة تلقائياً حسب وقت دوام الموظف وبداية/نهاية "
                                       u"الإجازة:\n- وسط الدوام: خروج + دخول\n- إلى نهاية الدوام: بصمة واحدة تُحسب "
                                       u"انصرافاً\n- من بداية الدوام: بصمة واحدة (دخول بعد الإجازة)"_s};
        QTest::newRow("Kurdish") << true
                                 << QStringList {u"میکانیزم"_s,
                                        u"ژمارەی پەنجەکان بە شێوەی خۆکار دیاری دەکرێت بە گوێرەی کاتی دەوام و "
                                        u"دەستپێک/کۆتایی مۆڵەت:\n- لە ناو دەوام: چوونەدەرەوە + هاتنەوە\n- تا کۆتایی "
                                        u"دەوام: یەک پەنجە (وەک چوونەدەرەوە حساب دەکرێت)\n- لە دەستپێکی دەوامەوە: یەک "
                                        u"پەنجە (هاتن دوای مۆڵەت)"_s};
    }

    // Reads the card's labels in the order of its children, so the title has to come before the
    // explanation. The whole explanation is one label with line breaks inside.
    void hourlyLeaveMechanismFollowsTheLanguage()
    {
        QFETCH(bool, kurdish);
        QFETCH(QStringList, texts);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        QVERIFY(openWorkspace(app, *_server, "org_admin"));
        auto *page = new LeaveTimedRequestPage;
        (void)app.navigator->pushPage([page](const QVariant &) { return page; });
        platform::View::flushPendingRebuilds();
        auto *card = app.find<QWidget>(u"timedLeaveMechanismCard"_s);
        QVERIFY(card);
        QStringList shown;
        // Labels without text are skipped, so an icon or spacer made from a QLabel does not
        // disturb the comparison.
        for (const QLabel *label : card->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                shown.append(label->text());
        QCOMPARE(shown, texts);
    }

    // The clock has 12 hours with a leading zero: 00:15 is 12:15 in the morning and 13:05 is 01:05
    // in the afternoon. Noon belongs to the afternoon half, which the Kurdish case checks. The
    // first two lines rely on Arabic being the language outside a scope.
    void timeFormat()
    {
        QCOMPARE(LeaveTimedRequestController::formatTime(QTime(0, 15)), u"12:15 ص"_s);
        QCOMPARE(LeaveTimedRequestController::formatTime(QTime(13, 5)), u"01:05 م"_s);
        const testsupport::TextLanguageScope kurdish(true);
        QCOMPARE(LeaveTimedRequestController::formatTime(QTime(12, 0)), u"12:00 د.ن"_s);
    }

    void entryPage_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("texts"); // title, button, then the titles of the link cards shown
        QTest::newRow("organisation manager")
            << false << u"org_admin"_s
            << QStringList {u"الإجازات"_s, u"اجازة"_s, u"طلبات الإجازات"_s, u"سجل الاجازات"_s};
        QTest::newRow("another role has no requests link")
            << false << u"employee"_s << QStringList {u"الإجازات"_s, u"اجازة"_s, u"سجل الاجازات"_s};
        QTest::newRow("organisation manager in Kurdish")
            << true << u"org_admin"_s
            << QStringList {u"مۆڵەتەکان"_s, u"مۆڵەت"_s, u"داواکارییەکانی مۆڵەت"_s, u"تۆماری مۆڵەتەکان"_s};
    }

    // Signs in as manager for each row and changes only the stored role, so the rows differ in
    // what the page shows and not in what the server allows.
    void entryPage()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, role);
        QFETCH(QStringList, texts);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        QVERIFY(openWorkspace(app, *_server, "org_admin"));
        Workspace *workspace = Workspace::current();
        // Written before the page is pushed, because the link cards are chosen when it is built.
        platform::KeyValueStore::defaultBox().putString(TokenStorage::kUserRoleKey, role);
        (void)app.navigator->push(u"/branch/leaves"_s);
        auto *page = qobject_cast<LeavesPage *>(app.page());
        QVERIFY(page);
        QCOMPARE(page->choice(), LeavesPage::LeaveChoice::daily);
        QVERIFY(app.find<QWidget>(u"leavesDailyChoiceRadio"_s)->property("selected").toBool());
        QCOMPARE(app.find<MyText>(u"appBarTitle"_s)->text(), texts.at(0));
        QCOMPARE(app.find<QPushButton>(u"leavesOpen"_s)->text(), texts.at(1));
        QStringList linkTitles;
        for (const QString &link : {u"leavesRequestsLink"_s, u"leavesLogLink"_s}) {
            // The title is read as the second label of the card, so a label added before it would
            // break this lookup. A card that is not shown is left out, which makes the list of
            // titles show both presence and order.
            if (auto *card = app.find<QWidget>(link))
                linkTitles.append(card->findChildren<QLabel *>().at(1)->text());
        }
        QCOMPARE(linkTitles, texts.mid(2));
        // The remaining checks concern the requests link and its marker, which this role does not
        // have. The role is put back before leaving early.
        if (role != u"org_admin"_s) {
            QVERIFY(!app.find<QWidget>(u"leavesRequestsLink"_s));
            platform::KeyValueStore::defaultBox().putString(TokenStorage::kUserRoleKey, u"org_admin"_s);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(workspace->hasPendingLeaveRequests.peek(), 10'000);
        QVERIFY(app.find<QWidget>(u"leavesRequestsLinkMarker"_s));
        // The marker follows the workspace value while the page is open: set to false, it
        // disappears without the page being opened again.
        workspace->hasPendingLeaveRequests.set(false);
        QVERIFY(!app.find<QWidget>(u"leavesRequestsLinkMarker"_s));
        QTest::mouseClick(app.find<TapTile>(u"leavesTimedChoiceRadio"_s), Qt::LeftButton);
        QCOMPARE(page->choice(), LeavesPage::LeaveChoice::timed);
        // The open button leads to a different page depending on the choice, and timed was picked
        // just above, so the hourly page is expected.
        app.find<QPushButton>(u"leavesOpen"_s)->click();
        QTRY_VERIFY(qobject_cast<LeaveTimedRequestPage *>(app.navigator->currentPage()));
    }

    // The counts, the filters and the chips are the top of the list: scrolling it takes them out of view.
    void theHeaderScrollsWithTheList_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QSize>("window");
        QTest::newRow("arabic, 1280x720") << false << QSize(1280, 720);
        QTest::newRow("kurdish, 1280x720") << true << QSize(1280, 720);
        QTest::newRow("arabic, 900x700") << false << QSize(900, 700);
        QTest::newRow("kurdish, 900x700") << true << QSize(900, 700);
    }
    // Checks the header at the top, scrolls to the end, then scrolls back. The window is resized
    // before the pages are built, so they are laid out for the final size from the start.
    void theHeaderScrollsWithTheList()
    {
        QFETCH(bool, kurdish);
        QFETCH(QSize, window);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.navigator->view()->resize(window);
        QVERIFY(openWorkspace(app, *_server, "org_admin"));
        LeaveLogPage *page = openLog(app);
        QVERIFY(page);
        platform::View::flushPendingRebuilds();
        auto *list = app.find<QListView>(u"leaveLogList"_s);
        QVERIFY(list);
        QCOMPARE(list->model(), &page->model());
        // Being a descendant of the viewport is what makes these widgets move with the rows. A
        // header placed above the list would fail here.
        for (const QString &name : {u"leaveLogHero"_s, u"leaveLogFilters"_s, u"leaveLogStatusAll"_s})
            QVERIFY2(list->viewport()->isAncestorOf(app.find<QWidget>(name)), qPrintable(name));
        QWidget *hero = app.find<QWidget>(u"leaveLogHero"_s);
        QTRY_VERIFY(hero->isVisible() && hero->height() > 0);
        const QString shot
            = u"leave_log_%1_%2x%3"_s.arg(kurdish ? u"ckb"_s : u"ar"_s).arg(window.width()).arg(window.height());
        testsupport::saveScreenshot(app.navigator->view(), shot + u"_top.png"_s);
        // Header and cards take the list's width, nothing cut at a side.
        QCOMPARE(list->visualRect(page->model().index(0)).width(), list->viewport()->width());
        QCOMPARE(list->visualRect(page->model().index(1)).width(), list->viewport()->width());
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(app.find<QWidget>(u"leaveLogTop"_s)->geometry(), list->visualRect(page->model().index(0)));
        QVERIFY(list->viewport()->rect().contains(QRect(hero->mapTo(list->viewport(), QPoint()), hero->size())));
        // Kept to check at the end that scrolling back returns the header to exactly the same
        // place.
        const int topBefore = hero->mapTo(list->viewport(), QPoint()).y();
        QVERIFY(topBefore >= 0);
        // The scroll range must exceed the header's height, or even the lowest position could not
        // move it out of view.
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > hero->height());

        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        QTest::qWait(50);
        // Either the header is hidden or its lower edge lies at or above the top of the viewport;
        // both count as out of view. The short wait before gives the event loop time to place the
        // widgets.
        QVERIFY(!hero->isVisible() || hero->mapTo(list->viewport(), QPoint(0, hero->height())).y() <= 0);
        testsupport::saveScreenshot(app.navigator->view(), shot + u"_scrolled.png"_s);
        list->verticalScrollBar()->setValue(0);
        QTest::qWait(50);
        QTRY_VERIFY(hero->isVisible());
        QCOMPARE(hero->mapTo(list->viewport(), QPoint()).y(), topBefore);
    }

    // The empty log and a load under way: the text or the spinner under the header.
    void emptyAndLoadingScreenshots_data() { theHeaderScrollsWithTheList_data(); }
    // Runs for the same languages and window sizes as the scrolling test, whose rows it borrows,
    // so a new row there adds screenshots here too.
    void emptyAndLoadingScreenshots()
    {
        QFETCH(bool, kurdish);
        QFETCH(QSize, window);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.navigator->view()->resize(window);
        QVERIFY(openWorkspace(app, *_server, "org_admin"));
        LeaveLogPage *page = openLog(app);
        QVERIFY(page);
        const QString shot
            = u"leave_log_%1_%2x%3"_s.arg(kurdish ? u"ckb"_s : u"ar"_s).arg(window.width()).arg(window.height());
        page->controller().entries.set({});
        platform::View::flushPendingRebuilds();
        QWidget *message = app.find<QWidget>(u"leaveLogEmpty"_s);
        QVERIFY(message);
        QTRY_VERIFY(message->isVisible());
        testsupport::saveScreenshot(app.navigator->view(), shot + u"_empty.png"_s);
        // The entries are still empty at this point, so this also shows that a running load puts
        // the spinner in place of the empty text.
        page->controller().loading.set(true);
        platform::View::flushPendingRebuilds();
        QWidget *spinner = app.find<QWidget>(u"leaveLogSpinner"_s);
        QVERIFY(spinner);
        QTRY_VERIFY(spinner->isVisible());
        testsupport::saveScreenshot(app.navigator->view(), shot + u"_loading.png"_s);
        page->controller().loading.set(false);
    }

    void screens_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("arabic") << false;
        QTest::newRow("kurdish") << true;
    }

    // Takes pictures of the entry page, the hourly page, the log and its sheets in one pass per
    // language. It checks only that each screen opens; the pictures themselves are not compared.
    void screens()
    {
        QFETCH(bool, kurdish);
        testsupport::DevServerFixture server;
        testsupport::WayInFixture app(
            server.baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        QVERIFY(openWorkspace(app, server, "org_admin"));
        const QString name = kurdish ? u"ckb"_s : u"ar"_s;
        (void)app.navigator->push(u"/branch/leaves"_s);
        testsupport::saveScreenshot(app.navigator->view(), u"leaves_entry_%1.png"_s.arg(name));
        auto *hourly = new LeaveTimedRequestPage;
        (void)app.navigator->pushPage([hourly](const QVariant &) { return hourly; });
        // The times are set on the controller directly, since no scripted prompts are installed in
        // this test.
        hourly->controller().startTime.set(QTime(10, 0));
        hourly->controller().endTime.set(QTime(13, 30));
        testsupport::saveScreenshot(app.navigator->view(), u"leave_hourly_%1.png"_s.arg(name));
        app.navigator->pop();
        LeaveLogPage *log = openLog(app);
        QVERIFY(log);
        testsupport::saveScreenshot(app.navigator->view(), u"leave_log_%1.png"_s.arg(name));
        QWidget *opened = nullptr;
        connect(app.navigator.get(), &platform::Navigator::overlayOpened, this,
            [&opened](QWidget *content) { opened = content; });
        const QList<LeaveLogEntry> all = log->controller().entries.peek();
        // Only an approved leave leads the manager to the action sheet, from which the edit form
        // is then opened.
        const auto granted
            = std::find_if(all.cbegin(), all.cend(), [](const LeaveLogEntry &e) { return e.isApproved() && e.isPaid; });
        QVERIFY(granted != all.cend());
        platform::detach(log, log->openEntry(*granted));
        QTRY_VERIFY(qobject_cast<LeavePeriodActionSheet *>(opened));
        testsupport::saveScreenshot(app.navigator->view(), u"leave_period_actions_%1.png"_s.arg(name));
        opened->findChild<QPushButton *>(u"leavePeriodEdit"_s)->click();
        QTRY_VERIFY(qobject_cast<LeavePeriodEditSheet *>(opened));
        testsupport::saveScreenshot(app.navigator->view(), u"leave_period_edit_%1.png"_s.arg(name));
        app.navigator->closeOverlay(opened);
        disconnect(app.navigator.get(), &platform::Navigator::overlayOpened, this, nullptr);
    }
};

// Supplies main with a QApplication, which the widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestLeaveLogPages)
#include "tst_leave_log_pages.moc"
