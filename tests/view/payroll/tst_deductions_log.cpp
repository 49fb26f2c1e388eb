/*
 * Checks the deductions log from its date, label and paging rules up to clicks in the opened page.
 * Some tests use the controller alone; others open the page through WayInFixture, against either
 * the shared dev server or a scripted peer that lets a test choose bodies, delays and failures.
 * Tests that need exact counts insert a fresh employee's deductions into the database and then
 * filter the log by that employee, which keeps the demo rows out. One prompt object serves all
 * tests, so it is reset and installed before each and the former prompts are put back afterwards.
 * Recorded requests are cleared between tests too, because several checks read the last one sent.
 */
#include "controller/common_prompts.h"
#include "controller/payroll/deductions_log_controller.h"
#include "routes.h"
#include "support/text_language.h"
#include "utils/app_colors.h"
#include "view/leaves/leave_directory_filter_model.h"
#include "view/payroll/deductions_log_entry.h"
#include "view/payroll/deductions_log_list.h"
#include "view/payroll/deductions_log_model.h"
#include "view/payroll/deductions_log_page.h"
#include "view/payroll/finance_movement_card.h"
#include "widget/granular_date_pick_result.h"
#include "widget/granular_date_picker_dialog.h"
#include "widget/my_text.h"

#include "platform/design_size.h"
#include "platform/manual_timers.h"
#include "platform/progress_ring.h"
#include "platform/snackbar_queue.h"

#include "crypto.h"
#include "database.h"
#include "dev_server.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

#include <qcoro/qcorosignal.h>

#include <algorithm>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Holds a question open until answered.
class HeldQuestion final : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    // Carries no verdict: the waiting prompt resumes and returns DeletePrompts::answer. An
    // emission before the prompt has started to wait is lost, so the delete has to be triggered
    // first.
    void answered();
};

// Answers the delete question and keeps what it was asked; with a held question it answers on its signal.
class DeletePrompts final : public CommonPrompts
{
public:
    // Read when the prompt finishes, so while a question is held it can still be changed up to the
    // emission.
    bool answer = true;
    QStringList asked;
    // Not owned. The object must live until the prompt has resumed; init() sets this back to null
    // because a test may point it at a local variable.
    HeldQuestion *held = nullptr;
    // The question is noted before the coroutine can suspend, so a test can count the questions
    // asked while one is still open.
    QCoro::Task<bool> confirmDeletion(QString title, QString question, QString, QString) override
    {
        asked.append(title + u" | "_s + question);
        if (held)
            co_await qCoro(held, &HeldQuestion::answered);
        co_return answer;
    }
};

// Deductions of one fresh employee of the main branch, created on consecutive days before the pinned day.
class Person
{
public:
    // Takes organisation and branch from a non-proxy employee already in the database, which must
    // therefore hold one. The id is new on each construction, so a filter on it finds just the
    // rows inserted through this object.
    Person(const testsupport::DevServerFixture &server, const char *name)
        : _db(server.dbPath().toStdString())
    {
        const auto any = _db.queryOne("SELECT org_id, branch_id FROM employees WHERE is_branch_admin_proxy = 0");
        _org = any.value()["org_id"].get<std::string>();
        id = devserver::crypto::newId();
        _db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, salary, salary_type, created_at) "
                    "VALUES (?, ?, ?, ?, 500000, 'monthly', '2025-01-01T00:00:00.000Z')",
            {id, _org, any.value()["branch_id"].get<std::string>(), std::string(name)});
    }
    // Returns the ids in the order inserted, newest deduction first.
    QStringList deductions(int count, double amount = 1000)
    {
        QStringList ids;
        for (int i = 0; i < count; ++i) {
            const std::string deduction = devserver::crypto::newId();
            // Each row is one hour older than the one before: row 0 is at 07:00Z on 12 May 2026
            // and row 29 at 02:00Z on 11 May. Distinct times leave no ties when the log is ordered
            // by time.
            const QDateTime at = QDateTime(QDate(2026, 5, 12), QTime(7, 0), Qt::UTC).addSecs(-qint64(i) * 3600);
            _db.execute("INSERT INTO finance_deductions (id, org_id, employee_id, amount, reason, created_at) "
                        "VALUES (?, ?, ?, ?, 'تأخير', ?)",
                {deduction, _org, id, amount, at.toString(u"yyyy-MM-ddTHH:mm:ss.zzzZ"_s).toStdString()});
            ids.append(QString::fromStdString(deduction));
        }
        return ids;
    }
    // Links the deduction to a new payout, the state in which the server refuses to delete it. The
    // payout exists only for that link, so its amount of 1 has no bearing on the result.
    void settle(const QString &deduction)
    {
        const std::string payout = devserver::crypto::newId();
        _db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, created_at) VALUES (?, ?, ?, "
                    "1, '2026-05-12T07:00:00.000Z')",
            {payout, _org, id});
        _db.execute(
            "UPDATE finance_deductions SET salary_payout_id = ? WHERE id = ?", {payout, deduction.toStdString()});
    }
    // Counts in the database rather than in the page, so a test sees what the server really
    // deleted and not just what the list shows.
    [[nodiscard]] qint64 remaining()
    {
        return (*_db.queryOne("SELECT COUNT(*) AS n FROM finance_deductions WHERE employee_id = ?", {id}))["n"]
            .get<qint64>();
    }
    // The name and the role are fixed words that differ from the inserted name; the filter request
    // identifies the person by id.
    [[nodiscard]] LeavePickedEmployee picked() const
    {
        return {QString::fromStdString(id), u"موظف"_s, u"محاسب"_s, std::nullopt};
    }

    std::string id;

private:
    devserver::Database _db;
    std::string _org;
};

// Builds ids from prefix, page and index, so page 2 starts with "d2-0". The total reads 60
// whatever the count. Without pages the key is left out, and the client has to judge from the
// number of items whether more follow. The JSON stays compact because some tests edit it by
// replacing exact text such as "page":1.
QByteArray pageBody(
    int count, int page, std::optional<int> pages, const QString &prefix = u"d"_s, const QString &employee = u"e1"_s)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject {{u"id"_s, u"%1%2-%3"_s.arg(prefix).arg(page).arg(i)}, {u"employee_id"_s, employee},
            {u"amount"_s, 1000}, {u"reason"_s, u"تأخير"_s}, {u"created_at"_s, u"2026-05-12T07:00:00Z"_s}});
    QJsonObject body {{u"items"_s, items}, {u"page"_s, page}, {u"total"_s, 60}};
    if (pages)
        body.insert(u"pages"_s, *pages);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

int pageOf(const testsupport::ScriptedHttpPeer::Request &request)
{
    // Yields 0 when the request has no page parameter, since an empty text does not convert to a
    // number.
    return QUrlQuery(QUrl(QString::fromUtf8(request.target)).query()).queryItemValue(u"page"_s).toInt();
}

bool isDeductions(const testsupport::ScriptedHttpPeer::Request &request)
{
    // A prefix match, because the target still has its query attached. It would also take in paths
    // below this one, such as the bulk delete.
    return request.target.startsWith("/finance/deductions");
}

// The directory of the scripted peer: one employee "e1" unless empty.
testsupport::ScriptedHttpPeer::Answer directoryAnswer(const testsupport::ScriptedHttpPeer::Request &request, bool empty)
{
    // Administrators are answered as a bare array, employees as a paged object. Whatever else
    // reaches this function gets the employee answer.
    if (request.target.startsWith("/branch-admins"))
        return testsupport::jsonAnswer(200, "[]");
    // The surrounding object says a total of 1 in both cases, so an empty directory shows in the
    // items alone.
    const QByteArray items = empty ? "[]" : R"([{"id":"e1","full_name":"سارة","job_title":"محاسبة"}])";
    return testsupport::jsonAnswer(200, R"({"items":)" + items + R"(,"page":1,"limit":100,"total":1,"pages":1})");
}

QString titleOf(const testsupport::WayInFixture &app)
{
    const auto *title = app.find<MyText>(u"appBarTitle"_s);
    // An absent widget gives a visible word instead of a null access, so a failed comparison says
    // that the title was missing. labelOf does the same.
    return title ? title->text() : u"(missing)"_s;
}

QString labelOf(const testsupport::WayInFixture &app, const QString &name)
{
    const auto *label = app.find<QLabel>(name);
    return label ? label->text() : u"(missing)"_s;
}

QString snackMessage(const testsupport::WayInFixture &app)
{
    const auto current = app.navigator->snackbars().current();
    return current ? current->message : QString();
}

// Lists one "from..to" text per GET of the log, oldest first, and ".." when a request had no
// window. The exact path comparison keeps bulk deletes out. The record covers the time since it
// was last cleared, so the last element is the latest load.
QStringList sentWindows(const testsupport::DevServerFixture &server)
{
    QStringList seen;
    for (const auto &request : server.recordedRequests()) {
        if (request.method != "GET" || request.path != "/finance/deductions")
            continue;
        const QUrlQuery query(QString::fromStdString(request.query));
        seen.append(query.queryItemValue(u"created_from"_s) + u".."_s + query.queryItemValue(u"created_to"_s));
    }
    return seen;
}

} // namespace

// The deductions log: date windows and labels, paging, the directory, selection and bulk delete, the layout.
class TestDeductionsLog final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chipWindows_data();
    void chipWindows();
    void calendarWindows_data();
    void calendarWindows();
    void labels_data();
    void labels();
    void formatIqd_data();
    void formatIqd();
    void hasMore_data();
    void hasMore();

    void chipsCountFromTheCalendarPick_data();
    void chipsCountFromTheCalendarPick();
    void filterDialogRowsOpenTheirPickers();
    void selectAllFetchesTheRestAndTurnsIntoDeselect();
    void selectionKeptOverAFilterChangeIsDeletedInFull_data();
    void selectionKeptOverAFilterChangeIsDeletedInFull();
    void refusedDeleteKeepsListAndSelection();
    void deleteIsDisabledWhileTheQuestionIsOpen();
    void longPressAndCtrlClickToggle();
    void scrollingNearTheEndAppendsTheNextPage();
    void staleFirstAndNextPagesAreDropped();
    void failedNextPageStopsPagingUntilRefresh();
    void emptyDirectoryWarnsAndResetsToEverybody();
    void unknownPersonReadsDash();
    void pickerSearchForTheAdminLabelListsEveryAdmin();
    void amountTileSaysWhenItCoversLoadedPagesOnly();
    void figuresWaitForTheFirstAnswer();
    void panelBesideTheListFrom920_data();
    void panelBesideTheListFrom920();
    void cardsMadeAgainAtANewScaleFitTheirRows();
    void screenshots_data();
    void screenshots();

private:
    DeductionsLogPage *_open(testsupport::WayInFixture &app);

    // Installed by pointer and shared by the tests, hence a member that outlives each of them.
    DeletePrompts _prompts;
    testsupport::PromptSet _previous;
};

void TestDeductionsLog::initTestCase()
{
    // Recording has to be switched on here: sentWindows() and the checks on the last request read
    // that record.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestDeductionsLog::init()
{
    // A test may leave a refusal, old questions or a pointer to a HeldQuestion that is gone, so
    // these are reset before the prompts are installed again.
    _prompts.answer = true;
    _prompts.asked.clear();
    _prompts.held = nullptr;
    _previous = testsupport::installPrompts(&_prompts);
}

void TestDeductionsLog::cleanup()
{
    testsupport::installPrompts(_previous);
    // Objects released with deleteLater() would otherwise wait for an event loop and could be
    // destroyed in the middle of the next test. Sending the deferred deletes now ends them with
    // the test that made them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _server->clearRecordedRequests();
}

// Goes to the log, waits up to ten seconds for its first load and applies pending rebuilds, so
// that callers find widgets that already show the loaded data. It returns null if another page
// opened or the load did not finish. The callers do the QVERIFY, because that macro returns
// without a value and cannot stand in a function that returns a pointer.
DeductionsLogPage *TestDeductionsLog::_open(testsupport::WayInFixture &app)
{
    (void)app.navigator->push(routes::branchDeductionsLog);
    auto *page = qobject_cast<DeductionsLogPage *>(app.page());
    if (!page)
        return nullptr;
    if (!QTest::qWaitFor([page] { return !page->controller().loading.peek(); }, 10'000))
        return nullptr;
    platform::View::flushPendingRebuilds();
    return page;
}

void TestDeductionsLog::chipWindows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("window");
    QTest::newRow("today is the reference day") << 0 << u"2026-03-01..2026-03-01"_s;
    // The reference day counts as one of the days. Three days ending on 1 March 2026 are 27
    // February, 28 February and 1 March, as that year has no 29 February; seven days begin on 23
    // February.
    QTest::newRow("last 3 days run back over the month end") << 1 << u"2026-02-27..2026-03-01"_s;
    QTest::newRow("this week is the seven days ending on it") << 2 << u"2026-02-23..2026-03-01"_s;
    // Unlike the two chips before it, this one also covers days after the reference day, up to the
    // end of the month.
    QTest::newRow("this month is the civil month") << 3 << u"2026-03-01..2026-03-31"_s;
    QTest::newRow("all has no window") << 4 << u".."_s;
}

void TestDeductionsLog::chipWindows()
{
    QFETCH(int, index);
    QFETCH(QString, window);
    // Both dates are the same here, so these rows cannot show which of the two a chip counts from.
    const DeductionsDateRange range
        = DeductionsLogController::periodWindow(index, QDate(2026, 3, 1), QDate(2026, 3, 1));
    // A missing end is written as empty text, so a range without either end reads "..".
    QCOMPARE(range.from.value_or(QString()) + u".."_s + range.to.value_or(QString()), window);
}

void TestDeductionsLog::calendarWindows_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("window");
    // A 0 stands for a part that was not picked and becomes an empty optional in the test. The
    // window widens accordingly: no day means the whole month, and no month means the whole year.
    QTest::newRow("a year alone") << 2025 << 0 << 0 << u"2025-01-01..2025-12-31"_s;
    QTest::newRow("a December ends on the 31st") << 2025 << 12 << 0 << u"2025-12-01..2025-12-31"_s;
    QTest::newRow("a leap February ends on the 29th") << 2024 << 2 << 0 << u"2024-02-01..2024-02-29"_s;
    QTest::newRow("a day is both ends") << 2026 << 5 << 7 << u"2026-05-07..2026-05-07"_s;
}

void TestDeductionsLog::calendarWindows()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, window);
    const DeductionsCalendarFilter filter {
        year, month ? std::optional(month) : std::nullopt, day ? std::optional(day) : std::nullopt};
    const DeductionsDateRange range = DeductionsLogController::calendarWindow(filter);
    // Both ends can be dereferenced because a calendar pick gives a closed range in each of these
    // rows.
    QCOMPARE(*range.from + u".."_s + *range.to, window);
    // Without a pick there is no window at all, the same as a default range.
    QCOMPARE(DeductionsLogController::calendarWindow(std::nullopt), DeductionsDateRange {});
}

void TestDeductionsLog::labels_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("calendarLabel");
    QTest::addColumn<QString>("periodLabel");
    QTest::addColumn<QString>("activeLabel");
    // A year of 0 means no calendar pick. With a pick, the period label repeats the calendar label
    // and the active label gets a "results" prefix; without one, the chip's name is used and there
    // is no prefix. A person is added after a middle dot in both cases.
    QTest::newRow("a day is written dd/MM/yyyy")
        << false << 2026 << 5 << 7 << 4 << QString() << u"07/05/2026"_s << u"07/05/2026"_s << u"نتائج: 07/05/2026"_s;
    QTest::newRow("a month is its name and the year") << false << 2026 << 5 << 0 << 4 << u"سارة"_s << u"مايو 2026"_s
                                                      << u"مايو 2026"_s << u"نتائج: مايو 2026 · سارة"_s;
    QTest::newRow("a year alone") << false << 2025 << 0 << 0 << 4 << QString() << u"سنة 2025"_s << u"سنة 2025"_s
                                  << u"نتائج: سنة 2025"_s;
    QTest::newRow("a Kurdish year alone")
        << true << 2025 << 0 << 0 << 4 << QString() << u"ساڵی 2025"_s << u"ساڵی 2025"_s << u"ئەنجامەکان: ساڵی 2025"_s;
    QTest::newRow("no calendar: the chip and the person")
        << false << 0 << 0 << 0 << 1 << u"سارة"_s << QString() << u"آخر 3 أيام"_s << u"آخر 3 أيام · سارة"_s;
    QTest::newRow("a Kurdish chip") << true << 0 << 0 << 0 << 3 << QString() << QString() << u"ئەم مانگەدا"_s
                                    << u"ئەم مانگەدا"_s;
}

void TestDeductionsLog::labels()
{
    QFETCH(bool, kurdish);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, period);
    QFETCH(QString, person);
    // Sets the interface language for the rest of this test, so it must come before the labels are
    // read.
    const testsupport::TextLanguageScope language(kurdish);
    DeductionsLogController c;
    c.periodIndex.set(period);
    if (year)
        c.calendar.set(DeductionsCalendarFilter {
            year, month ? std::optional(month) : std::nullopt, day ? std::optional(day) : std::nullopt});
    if (!person.isEmpty())
        c.selectedEmployee.set(LeavePickedEmployee {u"e1"_s, person, u"محاسبة"_s, std::nullopt});
    QTEST(DeductionsLogController::calendarFilterLabel(c.calendar.peek()), "calendarLabel");
    QTEST(c.periodLabel(), "periodLabel");
    QTEST(c.activeFilterLabel(), "activeLabel");
}

void TestDeductionsLog::formatIqd_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    // The halves tell rounding away from zero apart from rounding to even: the latter would give
    // 1,234 here and 2,500 in the last row.
    QTest::newRow("a half rounds away from zero") << 1234.5 << u"1,235 د.ع"_s;
    QTest::newRow("three digits have no comma") << 999.0 << u"999 د.ع"_s;
    QTest::newRow("a million") << 1'000'000.0 << u"1,000,000 د.ع"_s;
    QTest::newRow("2,500.5") << 2500.5 << u"2,501 د.ع"_s;
}

void TestDeductionsLog::formatIqd()
{
    QFETCH(double, amount);
    QTEST(DeductionsLogController::formatIqd(amount), "text");
}

void TestDeductionsLog::hasMore_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("more");
    // A pages value of 0 stands for an answer without a page count. Then a full page of 25 items
    // suggests another one, while 24 items end the log. When the count is known it decides alone:
    // page 2 of 3 has more even with only 3 items.
    QTest::newRow("25 items without pages may have more") << 25 << 1 << 0 << true;
    QTest::newRow("24 items without pages end it") << 24 << 2 << 0 << false;
    QTest::newRow("page 3 of 3 ends it whatever the count") << 25 << 3 << 3 << false;
    QTest::newRow("page 2 of 3 has more") << 3 << 2 << 3 << true;
}

void TestDeductionsLog::hasMore()
{
    QFETCH(int, items);
    QFETCH(int, page);
    QFETCH(int, pages);
    SalaryDeductionsPage answer;
    answer.items.resize(items);
    answer.page = page;
    answer.pages = pages;
    QTEST(DeductionsLogController::hasMoreAfter(answer), "more");
}

void TestDeductionsLog::chipsCountFromTheCalendarPick_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("chip");
    QTest::addColumn<QString>("window");
    // A pick moves the reference day to its first day, 1 May 2026 for May and 1 January 2026 for
    // the year alone. A chip chosen afterwards drops the pick but still counts from that day, so
    // "today" becomes 1 May and "this month" becomes January.
    QTest::newRow("May picked, then today: 1 May at both ends") << 5 << 0 << u"2026-05-01..2026-05-01"_s;
    QTest::newRow("a year picked, then this month: January") << 0 << 3 << u"2026-01-01..2026-01-31"_s;
}

void TestDeductionsLog::chipsCountFromTheCalendarPick()
{
    QFETCH(int, month);
    QFETCH(int, chip);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    // The log starts on 13 May 2026. Neither expected window contains that day, so a chip that
    // ignored the pick would fail the comparison.
    QCOMPARE(c.refDay(), QDate(2026, 5, 13));
    const DeductionsCalendarFilter pick {2026, month ? std::optional(month) : std::nullopt, std::nullopt};
    // The order matters: the pick has to be applied first, because the chip clears it and works
    // from the reference day it left behind.
    testsupport::awaitTask(c.applyCalendarPick(pick));
    testsupport::awaitTask(c.applyPeriodFilter(chip));
    QVERIFY(!c.calendar.peek());
    // The opening load and the pick have sent requests of their own; the last one belongs to the
    // chip.
    QTEST(sentWindows(*_server).constLast(), "window");
    // The picker opens on the reference day's year once the pick is cleared.
    QCOMPARE(c.calendarInitialYear(), 2026);
}

void TestDeductionsLog::filterDialogRowsOpenTheirPickers()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    // Collects the overlays in the order they open, so the size tells whether a click opened
    // something new and last() is the one on top. The connection has to exist before the first
    // click.
    QList<QWidget *> opened;
    connect(app.navigator.get(), &platform::Navigator::overlayOpened, this,
        [&opened](QWidget *content) { opened.append(content); });
    QTest::mouseClick(app.find<QWidget>(u"deductionsFilterCard"_s), Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    QWidget *dialog = opened.last();
    // The unfiltered state: everybody is chosen, the last period row is marked and there is no
    // calendar chip.
    QCOMPARE(dialog->findChild<QLabel *>(u"deductionsPersonRowValue"_s)->text(), u"الكل"_s);
    QVERIFY(!dialog->findChild<QWidget *>(u"deductionsPersonRow"_s)->property("active").toBool());
    QVERIFY(dialog->findChild<QWidget *>(u"deductionsPeriodRow4"_s)->property("marked").toBool());
    QVERIFY(!dialog->findChild<QWidget *>(u"deductionsCalendarChip"_s));
    QTest::mouseClick(dialog->findChild<QWidget *>(u"deductionsDateRow"_s), Qt::LeftButton);
    QTRY_COMPARE(opened.size(), 2);
    auto *picker = qobject_cast<GranularDatePickerDialog *>(opened.last());
    QVERIFY(picker);
    QCOMPARE(picker->state().year(), 2026);
    // Emits the picker's answer directly instead of clicking through years and months. December
    // 2025 without a day stands for the whole month.
    Q_EMIT picker->answered(GranularDatePickResult::chosen(2025, 12, std::nullopt));
    // Both conditions are needed: loading is also false before the pick is taken up, so waiting
    // for it alone could end too early.
    QTRY_VERIFY(c.calendar.peek() && !c.loading.peek());
    QCOMPARE(c.apiDateRange(), (DeductionsDateRange {u"2025-12-01"_s, u"2025-12-31"_s}));
    QCOMPARE(c.refDay(), QDate(2025, 12, 1));
    platform::View::flushPendingRebuilds();
    QVERIFY(app.find<QWidget>(u"deductionsFilterCard"_s)->property("active").toBool());
    QCOMPARE(labelOf(app, u"deductionsFilterSubtitle"_s), u"نتائج: ديسمبر 2025"_s);
    // Reopened: the chip of the pick, no period marked; its close button clears and reloads.
    QTest::mouseClick(app.find<QWidget>(u"deductionsFilterCard"_s), Qt::LeftButton);
    // The filter dialog, the date picker and now the filter dialog again make three.
    QCOMPARE(opened.size(), 3);
    dialog = opened.last();
    QVERIFY(dialog->findChild<QWidget *>(u"deductionsCalendarChip"_s));
    // A calendar pick replaces the period, so none of the rows may look chosen while it is set.
    for (int i = 0; i < DeductionsLogController::kPeriodCount; ++i)
        QVERIFY(!dialog->findChild<QWidget *>(u"deductionsPeriodRow%1"_s.arg(i))->property("marked").toBool());
    dialog->findChild<QToolButton *>(u"deductionsCalendarChipClear"_s)->click();
    QTRY_VERIFY(!c.calendar.peek() && !c.loading.peek());
    QCOMPARE(sentWindows(*_server).constLast(), u".."_s);
    // Clearing the pick removes the window but not the reference day, which stays on the first day
    // of December 2025. A chip chosen next would count from there.
    QCOMPARE(c.refDay(), QDate(2025, 12, 1));
}

// Thirty deductions are five more than a page holds, so selecting all needs a second request. The
// test checks the state in between, with 25 rows selected and the buttons locked, and then the
// finished one.
void TestDeductionsLog::selectAllFetchesTheRestAndTurnsIntoDeselect()
{
    Person person(*_server, "موظف الثلاثين");
    (void)person.deductions(30);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    testsupport::awaitTask(c.setEmployeeFilter(person.picked()));
    QCOMPARE(c.items().size(), 25);
    QCOMPARE(c.total.peek(), 30);
    // The first selected row puts the bar into selection mode: the title becomes a count and the
    // select-all, delete and clear buttons appear.
    c.toggleSelection(c.items().first().id);
    QCOMPARE(titleOf(app), u"تم تحديد 1"_s);
    auto *toggle = app.find<QToolButton>(u"deductionsSelectAll"_s);
    QVERIFY(toggle);
    QCOMPARE(toggle->toolTip(), u"تحديد الكل"_s);
    QVERIFY(app.find<QToolButton>(u"deductionsDeleteSelected"_s)->isEnabled());
    toggle->click();
    // The click selects the rows already loaded at once and fetches the rest afterwards. Meanwhile
    // canLoadMore() is false, so scrolling cannot ask for a page that is already on its way.
    QCOMPARE(c.selectedIds.peek().size(), 25);
    QVERIFY(c.selectingAll.peek());
    QVERIFY(!c.canLoadMore());
    platform::View::flushPendingRebuilds();
    // Buttons are looked up by name again, since a rebuild may have replaced the one found
    // earlier. Delete and clear stay disabled because the selection is not complete yet.
    QVERIFY(app.find<QToolButton>(u"deductionsSelectAll"_s)->findChild<QWidget *>(u"deductionsSelectAllBusy"_s));
    QVERIFY(!app.find<QToolButton>(u"deductionsDeleteSelected"_s)->isEnabled());
    QVERIFY(!app.find<QToolButton>(u"deductionsClearSelection"_s)->isEnabled());
    QTRY_VERIFY(!c.selectingAll.peek());
    QCOMPARE(c.page(), 2);
    QCOMPARE(c.items().size(), 30);
    QCOMPARE(page->model().rowCount(), 30);
    QCOMPARE(c.selectedIds.peek().size(), 30);
    QCOMPARE(titleOf(app), u"تم تحديد 30"_s);
    // With all 30 rows selected the same button offers the opposite action. Clicking it empties
    // the selection, which also ends selection mode and takes the button away.
    QCOMPARE(app.find<QToolButton>(u"deductionsSelectAll"_s)->toolTip(), u"إلغاء التحديد"_s);
    app.find<QToolButton>(u"deductionsSelectAll"_s)->click();
    QVERIFY(c.selectedIds.peek().isEmpty());
    QCOMPARE(titleOf(app), u"سجل الخصومات"_s);
    QVERIFY(!app.find<QToolButton>(u"deductionsSelectAll"_s));
}

void TestDeductionsLog::selectionKeptOverAFilterChangeIsDeletedInFull_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed: one request deletes every selected id") << true;
    QTest::newRow("a dismissed dialog deletes nothing") << false;
}

void TestDeductionsLog::selectionKeptOverAFilterChangeIsDeletedInFull()
{
    QFETCH(bool, confirm);
    _prompts.answer = confirm;
    Person first(*_server, "الأول");
    Person second(*_server, "الثاني");
    (void)first.deductions(2);
    (void)second.deductions(3);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    testsupport::awaitTask(c.setEmployeeFilter(first.picked()));
    // Two ids of the first person are selected, then the filter changes and one id of the second
    // person joins them. The selection therefore holds three ids, two of which are no longer in
    // the list.
    for (const FinanceMovement &movement : c.items())
        c.toggleSelection(movement.id);
    testsupport::awaitTask(c.setEmployeeFilter(second.picked()));
    c.toggleSelection(c.items().first().id);
    QCOMPARE(c.selectedIds.peek().size(), 3);
    // A copy taken before the delete, because a successful one empties the controller's set.
    const QSet<QString> chosen = c.selectedIds.peek();
    // Cleared so that the lookup below can find only a delete sent by this click.
    _server->clearRecordedRequests();
    app.find<QToolButton>(u"deductionsDeleteSelected"_s)->click();
    QTRY_VERIFY(!c.loading.peek() && !c.deleting.peek());
    QCOMPARE(_prompts.asked, QStringList {u"تأكيد الحذف | هل أنت متأكد من حذف 3 خصم؟"_s});
    const auto sent = _server->lastRequest("POST", "/finance/deductions/bulk-delete");
    if (!confirm) {
        // A dismissed question leaves everything as it was: no request, the same three ids
        // selected and all 2 + 3 rows in the database.
        QVERIFY(!sent);
        QCOMPARE(c.selectedIds.peek(), chosen);
        QCOMPARE(first.remaining() + second.remaining(), 5);
        return;
    }
    QVERIFY(sent);
    const auto body = nlohmann::ordered_json::parse(sent->body);
    // The body has the single key "ids" and carries the whole selection, including the rows the
    // current filter hides. Comparing sets keeps the check independent of their order.
    QCOMPARE(body.size(), std::size_t(1));
    QSet<QString> ids;
    for (const auto &id : body["ids"])
        ids.insert(QString::fromStdString(id.get<std::string>()));
    QCOMPARE(ids, chosen);
    // Both rows of the first person are gone and two of the second person's three are left. The
    // list is still filtered by the second person, so it shows two.
    QCOMPARE(first.remaining(), 0);
    QCOMPARE(second.remaining(), 2);
    QVERIFY(c.selectedIds.peek().isEmpty());
    QCOMPARE(c.items().size(), 2);
    QCOMPARE(snackMessage(app), u"تم حذف 3 خصم"_s);
}

void TestDeductionsLog::refusedDeleteKeepsListAndSelection()
{
    Person person(*_server, "مسوّى");
    const QStringList ids = person.deductions(2);
    // One of the two selected deductions is settled, and the server turns down the whole request
    // because of it. The unsettled one survives too, hence two rows remain in the database.
    person.settle(ids.first());
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    testsupport::awaitTask(c.setEmployeeFilter(person.picked()));
    c.toggleSelection(ids.at(0));
    c.toggleSelection(ids.at(1));
    testsupport::awaitTask(c.deleteSelected());
    QCOMPARE(person.remaining(), 2);
    // The selection stays after a refusal, so the user can take the settled row out and try again.
    QCOMPARE(c.selectedIds.peek().size(), 2);
    QCOMPARE(c.items().size(), 2);
    QVERIFY(!c.loading.peek());
    QVERIFY(!snackMessage(app).isEmpty());
    // The message must be readable text, without the name of an exception type in front.
    QVERIFY(!snackMessage(app).startsWith(u"Exception"_s));
    QCOMPARE(app.navigator->snackbars().current()->title, u"تنبيه"_s);
    QCOMPARE(page->model().rowCount(), 2);
}

void TestDeductionsLog::deleteIsDisabledWhileTheQuestionIsOpen()
{
    Person person(*_server, "سؤال مفتوح");
    const QStringList ids = person.deductions(2);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    testsupport::awaitTask(c.setEmployeeFilter(person.picked()));
    c.toggleSelection(ids.at(0));
    c.toggleSelection(ids.at(1));
    // Finds the button anew on each call, because selection changes rebuild the bar and a stored
    // pointer might refer to a replaced widget.
    const auto deleteButton = [&app] { return app.find<QToolButton>(u"deductionsDeleteSelected"_s); };
    QTRY_VERIFY(deleteButton() && deleteButton()->isEnabled());
    HeldQuestion question;
    // From here on the prompt suspends until answered is emitted, which keeps the delete in
    // progress for the checks below.
    _prompts.held = &question;
    _server->clearRecordedRequests();
    deleteButton()->click();
    // The click runs the delete as far as the prompt, so the question is already noted when
    // click() returns.
    QCOMPARE(_prompts.asked.size(), 1);
    QTRY_VERIFY(deleteButton() && !deleteButton()->isEnabled());
    // A second delete while the question is open asks nothing more.
    testsupport::awaitTask(c.deleteSelected());
    QCOMPARE(_prompts.asked.size(), 1);
    // The answer is still true from init(), so releasing the question lets the first delete go on.
    Q_EMIT question.answered();
    QTRY_VERIFY(!c.deleting.peek());
    QCOMPARE(person.remaining(), 0);
    // Counts the deletes since the record was cleared. One is the proof that the second call sent
    // nothing, neither during the question nor after it.
    int sent = 0;
    for (const auto &request : _server->recordedRequests())
        sent += request.method == "POST" && request.path == "/finance/deductions/bulk-delete" ? 1 : 0;
    QCOMPARE(sent, 1);
}

void TestDeductionsLog::longPressAndCtrlClickToggle()
{
    Person person(*_server, "ضغط");
    (void)person.deductions(3);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    testsupport::awaitTask(c.setEmployeeFilter(person.picked()));
    platform::View::flushPendingRebuilds();
    // Row widgets are made for the visible part of the list, so they are brought up to date before
    // one is asked for by its row.
    page->list().syncEntries();
    DeductionsLogEntry *entry = page->list().entryAt(0);
    QVERIFY(entry);
    const QPoint spot(entry->width() / 2, entry->height() / 3);
    // A plain click outside selection mode leaves the card alone.
    QTest::mouseClick(entry, Qt::LeftButton, {}, spot);
    QVERIFY(c.selectedIds.peek().isEmpty());
    {
        // Hand-driven timers reach the long press without real waiting. They are confined to this
        // block, so the rest of the test runs on normal time again.
        platform::ManualTimers time;
        QTest::mousePress(entry, Qt::LeftButton, {}, spot);
        time.advance(std::chrono::milliseconds(DeductionsLogEntry::kLongPressMs));
        // The release that ends a long press must not count as a click; otherwise it would toggle
        // the row off again and the selection below would be empty.
        QTest::mouseRelease(entry, Qt::LeftButton, {}, spot);
    }
    QCOMPARE(c.selectedIds.peek(), QSet<QString> {entry->movementId()});
    QVERIFY(entry->isSelected());
    // The colour is waited for, as the border may reach it a little after the selection has
    // changed.
    QTRY_COMPARE(entry->borderColor(), AppColors::primary());
    DeductionsLogEntry *second = page->list().entryAt(1);
    // Once something is selected, a plain click toggles a row as well, unlike the first click of
    // this test.
    QTest::mouseClick(second, Qt::LeftButton, {}, spot);
    QCOMPARE(c.selectedIds.peek().size(), 2);
    // A click with Ctrl on a selected row takes it out and leaves the other one selected.
    QTest::mouseClick(entry, Qt::LeftButton, Qt::ControlModifier, spot);
    QCOMPARE(c.selectedIds.peek(), QSet<QString> {second->movementId()});
    QVERIFY(!entry->isSelected());
}

void TestDeductionsLog::scrollingNearTheEndAppendsTheNextPage()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    // The demo log holds more than a page.
    QCOMPARE(c.items().size(), DeductionsLogController::kPageSize);
    QVERIFY(c.hasMore.peek());
    QScrollBar *bar = page->list().verticalScrollBar();
    // The list must be longer than twice the zone near the end that triggers loading, so that
    // there is a position clearly outside it.
    QTRY_VERIFY(bar->maximum() > 2 * platform::px(DeductionsLogList::kNearEndPixels));
    // Stops 40 pixels before that zone, where no load may start yet. The jump to the very end
    // below crosses into it.
    bar->setValue(bar->maximum() - platform::px(DeductionsLogList::kNearEndPixels) - 40);
    QVERIFY(!c.loadingMore.peek());
    const int kept = bar->value();
    bar->setValue(bar->maximum());
    QVERIFY(c.loadingMore.peek());
    // While the page loads, its busy ring is the list's last row.
    QCOMPARE(page->model().rowCount(), DeductionsLogController::kPageSize + 1);
    // With a page of 25 the model has 26 rows during the load, and the ring sits at index 25. Its
    // widget has to be made before it can be looked up.
    page->list().syncEntries();
    const QWidget *lastRow = page->list().indexWidget(page->model().index(DeductionsLogController::kPageSize));
    QVERIFY(lastRow && lastRow->findChild<platform::ProgressRing *>(u"deductionsLoadingMore"_s));
    QTRY_VERIFY(!c.loadingMore.peek());
    QCOMPARE(c.page(), 2);
    // The ring's row is gone and a second full page has joined the first, so the demo log must
    // hold at least two pages.
    QCOMPARE(page->model().rowCount(), 2 * DeductionsLogController::kPageSize);
    // The list is not sent back to the top while the page arrives (the rebuilt page keeps the same list).
    QVERIFY(bar->value() >= kept - page->list().viewport()->height());
    // Only part of the rows have a live widget; the others exist in the model alone. This keeps a
    // long log from making a card for each row.
    QVERIFY(page->list().liveEntryCount() < page->model().rowCount());
}

void TestDeductionsLog::staleFirstAndNextPagesAreDropped()
{
    testsupport::ScriptedHttpPeer peer;
    peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
        if (!isDeductions(request))
            return directoryAnswer(request, false);
        // The "today" chip sends created_from and the unfiltered log does not, so the parameter
        // tells which load a request belongs to. The prefix of the ids then shows whose answer
        // ended up in the list.
        const bool old = !request.target.contains("created_from");
        // The answers of the unfiltered log come late.
        testsupport::ScriptedHttpPeer::Answer answer
            = testsupport::jsonAnswer(200, pageBody(25, pageOf(request), 3, old ? u"old"_s : u"new"_s));
        // The 300 ms make the older request finish after the newer one, although it was sent
        // first.
        answer.delayMs = old ? 300 : 0;
        return answer;
    });
    testsupport::ApiTestEnvironment env(peer.baseUrl());
    DeductionsLogController c;
    // The task starts running when it is called, so its request is under way before the filter
    // changes. It is kept in a variable to be awaited later.
    QCoro::Task<> late = c.loadFirstPage();
    testsupport::awaitTask(c.applyPeriodFilter(DeductionsLogController::kPeriodToday));
    // Waiting for the late task makes sure that its answer has come in before the list is checked.
    // Without this the test could pass simply because the answer was still on its way.
    testsupport::awaitTask(std::move(late));
    QCOMPARE(c.items().size(), 25);
    QVERIFY(c.items().first().id.startsWith(u"new"_s));
    // A next page of the unfiltered log asked before the chip "الكل" came back.
    testsupport::awaitTask(c.applyPeriodFilter(DeductionsLogController::kPeriodAll));
    QVERIFY(c.items().first().id.startsWith(u"old"_s));
    // Watches for rows being added: a dropped page must not announce any.
    QSignalSpy appended(&c, &DeductionsLogController::itemsAppended);
    // Asks for page 2 of the unfiltered log, whose answer takes 300 ms. The filter change that
    // follows makes that page obsolete while it is loading.
    QCoro::Task<> next = c.loadNextPage();
    QVERIFY(c.loadingMore.peek());
    testsupport::awaitTask(c.applyPeriodFilter(DeductionsLogController::kPeriodToday));
    testsupport::awaitTask(std::move(next));
    QCOMPARE(appended.count(), 0);
    QCOMPARE(c.items().size(), 25);
    // Still page 1 with 25 rows: the dropped answer changed neither the position nor the rows.
    QCOMPARE(c.page(), 1);
    QVERIFY(c.items().first().id.startsWith(u"new"_s));
}

void TestDeductionsLog::failedNextPageStopsPagingUntilRefresh()
{
    bool failing = true;
    testsupport::ScriptedHttpPeer peer;
    peer.setResponder([&failing](const testsupport::ScriptedHttpPeer::Request &request) {
        if (!isDeductions(request))
            return directoryAnswer(request, false);
        // Page 1 succeeds in both phases; page 2 fails until the test turns the flag off.
        if (pageOf(request) == 2 && failing)
            return testsupport::jsonAnswer(500, R"({"detail":"خطأ"})");
        // Page 2 repeats two ids of page 1; they are listed once.
        QByteArray body = pageBody(25, pageOf(request), std::nullopt);
        // Page 2 is the first page with only its number changed, so all 25 ids come again. The
        // replacement relies on the compact JSON and on the body having no "pages" key here.
        if (pageOf(request) == 2)
            body = pageBody(25, 1, std::nullopt).replace("\"page\":1", "\"page\":2");
        return testsupport::jsonAnswer(200, body);
    });
    testsupport::ApiTestEnvironment env(peer.baseUrl());
    // The directory's role labels are in the interface language.
    auto &registry = platform::ControllerRegistry::instance();
    // Registered before the controller refreshes, because a refresh reads the directory as well.
    registry.put(std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
    // Clears the registry even when a check returns early. Declared before the controller, so it
    // runs after that one is destroyed.
    const auto forget = qScopeGuard([&registry] { registry.clear(); });
    DeductionsLogController c;
    testsupport::awaitTask(c.refresh());
    // The peer sends no page count, so the full page of 25 is what suggests another one.
    QVERIFY(c.hasMore.peek());
    testsupport::awaitTask(c.loadNextPage());
    // The failure ends paging without setting the error, and the rows of page 1 stay in the list.
    QVERIFY(!c.hasMore.peek());
    QVERIFY(!c.loadingMore.peek());
    QVERIFY(!c.error.peek());
    QCOMPARE(c.items().size(), 25);
    // With paging stopped, another call must return without sending a request, so scrolling at the
    // end does not repeat the failing one over and over.
    const qsizetype asked = peer.requests().size();
    testsupport::awaitTask(c.loadNextPage());
    QCOMPARE(peer.requests().size(), asked);
    failing = false;
    testsupport::awaitTask(c.refresh());
    QVERIFY(c.hasMore.peek());
    testsupport::awaitTask(c.loadNextPage());
    // The page number advances although each row was a repeat. The rows stay at 25 and the sum at
    // 25 × 1,000 = 25,000, so repeated ids are not added to the amount either.
    QCOMPARE(c.page(), 2);
    QCOMPARE(c.items().size(), 25);
    QCOMPARE(c.loadedAmount.peek(), 25'000.0);
}

void TestDeductionsLog::emptyDirectoryWarnsAndResetsToEverybody()
{
    testsupport::ScriptedHttpPeer peer;
    peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
        if (!isDeductions(request))
            return directoryAnswer(request, true);
        return testsupport::jsonAnswer(200, pageBody(1, 1, 1));
    });
    testsupport::WayInFixture app(peer.baseUrl());
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    QVERIFY(c.directory.peek().isEmpty());
    // Set directly, without a load, to stand for a person chosen earlier who is no longer in the
    // directory.
    c.selectedEmployee.set(LeavePickedEmployee {u"e9"_s, u"قديم"_s, QString(), std::nullopt});
    const qsizetype asked = peer.requests().size();
    testsupport::awaitTask(page->pickPerson());
    QCOMPARE(snackMessage(app), u"لا يوجد موظفون أو مدراء فروع متاحون"_s);
    QCOMPARE(app.navigator->snackbars().current()->margin, 16);
    QVERIFY(!c.selectedEmployee.peek());
    // Exactly one request follows, the reload of the log for everybody; the last target has no
    // employee_id.
    QCOMPARE(peer.requests().size(), asked + 1);
    QVERIFY(!peer.lastRequest().target.contains("employee_id"));
}

void TestDeductionsLog::unknownPersonReadsDash()
{
    testsupport::ScriptedHttpPeer peer;
    peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
        if (!isDeductions(request))
            return directoryAnswer(request, false);
        QByteArray body = pageBody(1, 1, 1, u"a"_s, u"e1"_s);
        // The body contains a single "]", the end of the items, so the replacement appends one
        // more deduction. Its employee "ghost" is not in the directory, and it has no reason
        // either.
        body.replace("]",
            ","
                + QJsonDocument(QJsonObject {{u"id"_s, u"ghost-1"_s}, {u"employee_id"_s, u"ghost"_s},
                                    {u"amount"_s, 500}, {u"created_at"_s, u"2026-05-12T07:00:00Z"_s}})
                      .toJson(QJsonDocument::Compact)
                + "]");
        return testsupport::jsonAnswer(200, body);
    });
    testsupport::WayInFixture app(peer.baseUrl());
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    QCOMPARE(page->controller().items().size(), 2);
    QCOMPARE(page->controller().nameFor(u"e1"_s), u"سارة"_s);
    QCOMPARE(page->controller().nameFor(u"ghost"_s), u"—"_s);
    page->list().syncEntries();
    // Row 1 is the appended deduction. The dash has to reach the card and not only the
    // controller's lookup.
    const auto *name = page->list().entryAt(1)->findChild<MyText *>(u"movementEmployeeName"_s);
    QVERIFY(name);
    QCOMPARE(name->text(), u"—"_s);
}

void TestDeductionsLog::pickerSearchForTheAdminLabelListsEveryAdmin()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    const QList<LeavePickedEmployee> people = c.directory.peek();
    const auto admins = std::count_if(
        people.cbegin(), people.cend(), [](const LeavePickedEmployee &p) { return p.roleLabel == u"مدير فرع"_s; });
    // Both kinds of people must be present: without administrators the search has nothing to find,
    // and without others it would not narrow the list.
    QVERIFY(admins > 0);
    QVERIFY(people.size() > admins);
    QWidget *picker = nullptr;
    // Keeps the first overlay only, so one opened later cannot replace the picker.
    connect(app.navigator.get(), &platform::Navigator::overlayOpened, this, [&picker](QWidget *content) {
        if (!picker)
            picker = content;
    });
    // The task stays pending while the picker is open. It is held here and awaited after the click
    // that answers it.
    QCoro::Task<> picking = page->pickPerson();
    QVERIFY(picker);
    QCOMPARE(picker->objectName(), u"deductionsPersonPicker"_s);
    auto *search = picker->findChild<QLineEdit *>(u"deductionsPickerSearch"_s);
    auto *list = picker->findChild<QListView *>(u"deductionsPickerList"_s);
    // The list has one fixed row above the people, which the search never hides. It therefore
    // shows the number of matches plus one, and just 1 when nobody matches.
    QCOMPARE(list->model()->rowCount(), people.size() + 1);
    search->setText(u"مدير فرع"_s);
    QCOMPARE(list->model()->rowCount(), admins + 1);
    search->setText(u"لا أحد بهذا الاسم"_s);
    QCOMPARE(list->model()->rowCount(), 1);
    search->setText(u"مدير فرع"_s);
    // A tap on the first administrator filters by his proxy record.
    const QModelIndex first = list->model()->index(1, 0);
    // Row 0 is the fixed one, so the first match is row 1. The click goes to the viewport, where a
    // list view receives its mouse input.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
    testsupport::awaitTask(std::move(picking));
    QVERIFY(c.selectedEmployee.peek());
    QCOMPARE(c.selectedEmployee.peek()->roleLabel, u"مدير فرع"_s);
    const auto sent = _server->lastRequest("GET", "/finance/deductions");
    QVERIFY(sent);
    QVERIFY(QString::fromStdString(sent->query).contains(u"employee_id="_s + c.selectedEmployee.peek()->id));
}

void TestDeductionsLog::amountTileSaysWhenItCoversLoadedPagesOnly()
{
    Person person(*_server, "مبالغ");
    (void)person.deductions(30, 2500.5);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    testsupport::awaitTask(c.setEmployeeFilter(person.picked()));
    platform::View::flushPendingRebuilds();
    QCOMPARE(labelOf(app, u"deductionsCountTileValue"_s), u"30"_s);
    QCOMPARE(labelOf(app, u"deductionsAmountTileLabel"_s), u"مجموع المبالغ المعروضة"_s);
    // The sum is formatted, not the rounded parts: 25 × 2,500.5 = 62,512.5 shows as 62,513, while
    // adding up 25 rounded amounts would give 62,525.
    QCOMPARE(labelOf(app, u"deductionsAmountTileValue"_s), DeductionsLogController::formatIqd(25 * 2500.5));
    QCOMPARE(labelOf(app, u"deductionsListHeading"_s), u"قائمة الخصومات (30)"_s);
    testsupport::awaitTask(c.loadNextPage());
    platform::View::flushPendingRebuilds();
    // With all 30 rows loaded the label changes from the amounts shown to the full total, 30 ×
    // 2,500.5 = 75,015.
    QCOMPARE(labelOf(app, u"deductionsAmountTileLabel"_s), u"إجمالي المبلغ"_s);
    QCOMPARE(labelOf(app, u"deductionsAmountTileValue"_s), DeductionsLogController::formatIqd(30 * 2500.5));
}

// Until the first page answers the tiles turn their rings and the heading has no count: no "0" reads as a figure.
void TestDeductionsLog::figuresWaitForTheFirstAnswer()
{
    // A server of its own, because the delay is a start option and would slow down the other tests
    // on the shared one. The 600 ms leave time to look at the page before its first answer.
    testsupport::DevServerFixture slow(true, [](devserver::ServerOptions &options) {
        options.delayedPath = "/finance/deductions";
        options.delayedPathMs = 600;
    });
    testsupport::WayInFixture app(slow.baseUrl());
    app.api.signInAs(slow, "org_admin");
    (void)app.navigator->push(routes::branchDeductionsLog);
    // The page is opened by hand because _open() would wait until the load is over, past the state
    // this test looks at.
    auto *page = qobject_cast<DeductionsLogPage *>(app.page());
    QVERIFY(page);
    QVERIFY(page->controller().loading.peek());
    for (const QString &tile : {u"deductionsCountTile"_s, u"deductionsAmountTile"_s}) {
        QVERIFY2(page->findChild<QWidget *>(tile + u"Busy"_s), qPrintable(tile));
        // The figure's label must be absent altogether, not just empty or zero.
        QVERIFY2(!page->findChild<QLabel *>(tile + u"Value"_s), qPrintable(tile));
    }
    QCOMPARE(labelOf(app, u"deductionsListHeading"_s), u"قائمة الخصومات"_s);

    QTRY_VERIFY_WITH_TIMEOUT(!page->controller().loading.peek(), 10'000);
    platform::View::flushPendingRebuilds();
    // Read from the controller, so the check does not depend on how many deductions the demo data
    // holds.
    const QString total = QString::number(page->controller().total.peek());
    QCOMPARE(labelOf(app, u"deductionsCountTileValue"_s), total);
    QVERIFY(!page->findChild<QWidget *>(u"deductionsCountTileBusy"_s));
    QCOMPARE(labelOf(app, u"deductionsListHeading"_s), u"قائمة الخصومات (%1)"_s.arg(total));
}

void TestDeductionsLog::panelBesideTheListFrom920_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("beside");
    // The two widths sit on either side of the limit: 920 is the first one with the panel beside
    // the list.
    QTest::newRow("920 puts it beside the list") << 920 << true;
    QTest::newRow("919 puts it above") << 919 << false;
}

// A narrower window shrinks the design's scale: the cards shown are made again at it, not squeezed into the
// shorter rows with the fonts of the wider window.
void TestDeductionsLog::cardsMadeAgainAtANewScaleFitTheirRows()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    // The window has its wide size before the page opens, so the first cards are made at the
    // larger scale. The later resize then has something to make again.
    app.navigator->view()->resize(1280, 720);
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    const auto cards = [page] { return page->findChildren<FinanceMovementCard *>(); };
    QTRY_VERIFY(!cards().isEmpty());
    app.navigator->view()->resize(900, 700);
    platform::View::flushPendingRebuilds();
    const auto everyCardFits = [&cards] {
        const QList<FinanceMovementCard *> shown = cards();
        // Requires at least one card, since all_of is true for an empty list and would pass while
        // the cards are being replaced.
        return !shown.isEmpty() && std::all_of(shown.cbegin(), shown.cend(), [](const FinanceMovementCard *card) {
            return card->height() >= card->minimumSizeHint().height();
        });
    };
    QTRY_VERIFY(everyCardFits());
}

void TestDeductionsLog::panelBesideTheListFrom920()
{
    QFETCH(int, width);
    QFETCH(bool, beside);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    app.navigator->view()->resize(width, 720);
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    QCOMPARE(page->width(), width);
    platform::View::flushPendingRebuilds();
    QTRY_COMPARE(page->isWide(), beside);
    QTRY_VERIFY(app.find<QWidget>(u"deductionsInsightsPanel"_s) && app.find<QWidget>(u"deductionsFilterCard"_s));
    auto *panel = app.find<QWidget>(u"deductionsInsightsPanel"_s);
    auto *card = app.find<QWidget>(u"deductionsFilterCard"_s);
    // The panel and the card may have different parents, so both are converted to the page's
    // coordinates before they are compared. These are functions so that each retry measures the
    // current layout.
    const auto panelRect = [&] { return QRect(panel->mapTo(page, QPoint()), panel->size()); };
    const auto cardRect = [&] { return QRect(card->mapTo(page, QPoint()), card->size()); };
    if (beside) {
        // kPanelWidth is a design size and has to be scaled by px() before it can equal a widget's
        // width.
        QTRY_COMPARE(panel->width(), platform::px(DeductionsLogPage::kPanelWidth));
        QTRY_VERIFY(panelRect().left() > cardRect().right()); // right to left: the panel at the start
    } else {
        QTRY_VERIFY(panelRect().bottom() < cardRect().top());
    }
}

void TestDeductionsLog::screenshots_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("scene");
    // What the page reads, by the name of the widget that shows it: a label's text, a bar button's tooltip.
    QTest::addColumn<QVariantMap>("texts");
    const QVariantMap arabicPlain {{u"appBarTitle"_s, u"سجل الخصومات"_s}, {u"deductionsFilterTitle"_s, u"فلترة"_s},
        {u"deductionsCountTileLabel"_s, u"عدد الخصومات"_s}};
    const QVariantMap kurdishPlain {{u"appBarTitle"_s, u"تۆماری کەمکردنەوەی مووچە"_s},
        {u"deductionsFilterTitle"_s, u"فلتەرکردن"_s}, {u"deductionsCountTileLabel"_s, u"ژمارەی کەمکردنەوەکان"_s}};
    const QVariantMap arabicSelection {{u"appBarTitle"_s, u"تم تحديد 2"_s}, {u"deductionsSelectAll"_s, u"تحديد الكل"_s},
        {u"deductionsDeleteSelected"_s, u"حذف المحدد"_s}, {u"deductionsClearSelection"_s, u"إلغاء التحديد"_s}};
    const QVariantMap kurdishSelection {{u"appBarTitle"_s, u"2 هەڵبژێردرا"_s},
        {u"deductionsSelectAll"_s, u"هەڵبژاردنی هەموو"_s},
        {u"deductionsDeleteSelected"_s, u"سڕینەوەی هەڵبژێردراوەکان"_s},
        {u"deductionsClearSelection"_s, u"هەڵوەشاندنەوەی هەڵبژاردن"_s}};
    // Five scenes in two languages give ten rows. The two dialog scenes pass no texts, so for them
    // the test saves the picture and checks that the overlay closes.
    for (const bool kurdish : {false, true}) {
        const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
        const QVariantMap plain = kurdish ? kurdishPlain : arabicPlain;
        QTest::addRow("%s wide", qPrintable(lang)) << kurdish << 1280 << u"plain"_s << plain;
        QTest::addRow("%s narrow", qPrintable(lang)) << kurdish << 600 << u"plain"_s << plain;
        QTest::addRow("%s selection", qPrintable(lang))
            << kurdish << 1280 << u"selection"_s << (kurdish ? kurdishSelection : arabicSelection);
        QTest::addRow("%s filter dialog", qPrintable(lang)) << kurdish << 1280 << u"filter"_s << QVariantMap();
        QTest::addRow("%s person picker", qPrintable(lang)) << kurdish << 1280 << u"picker"_s << QVariantMap();
    }
}

void TestDeductionsLog::screenshots()
{
    QFETCH(bool, kurdish);
    QFETCH(int, width);
    QFETCH(QString, scene);
    QFETCH(QVariantMap, texts);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? QLocale(QLocale::CentralKurdish) : QLocale(QLocale::Arabic));
    app.api.signInAs(*_server, "org_admin");
    app.navigator->view()->resize(width, 800);
    DeductionsLogPage *page = _open(app);
    QVERIFY(page);
    DeductionsLogController &c = page->controller();
    // The first arg() call fills %1 and %2 together and the second fills %3, giving for example
    // deductions_log_ar_plain_1280.png. The width keeps the wide and the narrow picture of one
    // scene apart.
    const QString name = u"deductions_log_%1_%2_%3.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s, scene).arg(width);
    if (scene == u"selection") {
        // The limit avoids reading past a short list, though the expected title needs two rows to
        // be selected.
        for (int i = 0; i < std::min<qsizetype>(2, c.items().size()); ++i)
            c.toggleSelection(c.items().at(i).id);
    }
    // Holds the unfinished task of an open dialog while the picture is taken; the other scenes
    // leave it empty.
    std::optional<QCoro::Task<>> open;
    if (scene == u"filter") {
        // The calendar chip shows with a month picked.
        testsupport::awaitTask(c.applyCalendarPick(DeductionsCalendarFilter {2026, 5, std::nullopt}));
        open.emplace(page->openFilterDialog());
    } else if (scene == u"picker") {
        open.emplace(page->pickPerson());
    }
    page->list().syncEntries();
    testsupport::saveScreenshot(app.navigator->view(), name);
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        const QWidget *shown = page->findChild<QWidget *>(text.key());
        QVERIFY2(shown, qPrintable(text.key()));
        const auto *label = qobject_cast<const QLabel *>(shown);
        const auto *line = qobject_cast<const MyText *>(shown);
        // The names belong to different kinds of widgets: labels and MyText give their text, and
        // the bar's buttons have only a tooltip to compare.
        QCOMPARE(label ? label->text() : line ? line->text() : shown->toolTip(), text.value().toString());
    }
    if (open) {
        // The task ends when its overlay closes, so closing has to come first; awaiting it with
        // the dialog open would not finish.
        QVERIFY(app.navigator->closeOverlay(app.navigator->topOverlayContent()));
        testsupport::awaitTask(std::move(*open));
    }
}

// The classes with Q_OBJECT are declared in a .cpp, so their generated meta-object code has to be
// included at the end or linking fails.
QTEST_MAIN(TestDeductionsLog)
#include "tst_deductions_log.moc"
