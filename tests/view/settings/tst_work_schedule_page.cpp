/*
 * Tests the weekly work schedule page from the screen down to the request body, with a local
 * server, a real navigator and a scripted time picker. One server serves the whole class, so each
 * test starts by writing the organization's schedule back into the database and opening a fresh
 * session and window. A test then opens the page, drives it by object name, and checks labels,
 * controller state, recorded snackbars and the last PATCH. Row 0 is Sunday, which the server calls
 * weekday 7; rows 1 to 6 are weekdays 1 to 6. Page rebuilds are deferred, so the helpers flush
 * them before looking anything up.
 */
#include "controller/common_prompts.h"
#include "controller/settings/locale_controller.h"
#include "controller/settings/work_schedule_controller.h"
#include "core/api_config.h"
#include "route_table.h"
#include "routes.h"
#include "view/settings/work_schedule_page.h"
#include "widget/tap_tile.h"
#include "widget/toggle_switch.h"
#include "widget/window_fixture.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/snackbar_queue.h"
#include "platform/view_environment.h"

#include "database.h"
#include "support/app_session.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_env.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Answers the time picker from a queue (none once it is empty) and keeps the times it was opened at.
class TimeAnswers final : public CommonPrompts
{
public:
    // Taken from the front, one per opened picker. A std::nullopt, queued or from an empty queue,
    // stands for a picker that gave no time.
    QList<std::optional<QTime>> answers;
    QList<QTime> openedAt;
    // Records the proposed time before answering, so a test can check both what the page offered
    // and how many times it asked.
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override
    {
        openedAt.append(initial);
        co_return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};

// Compared as text with the recorded body, so key order and spacing count. Weekday 5 is missing
// because it is off, and the other six days carry the default times written out, although the
// stored list of daily times is empty.
const char *kDemoWeek
    = R"({"default_work_start_time":"09:00","default_work_end_time":"17:00","working_weekdays":[1,2,3,4,6,7],"daily_work_times":[{"weekday":1,"work_start_time":"09:00","work_end_time":"17:00"},{"weekday":2,"work_start_time":"09:00","work_end_time":"17:00"},{"weekday":3,"work_start_time":"09:00","work_end_time":"17:00"},{"weekday":4,"work_start_time":"09:00","work_end_time":"17:00"},{"weekday":6,"work_start_time":"09:00","work_end_time":"17:00"},{"weekday":7,"work_start_time":"09:00","work_end_time":"17:00"}]})";

} // namespace

class TestWorkSchedulePage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The short keep-alive makes the server drop idle connections after a second. Recording
        // lets the tests read request bodies, or prove that no request came.
        startStandIn(true, [](devserver::ServerOptions &options) {
            options.keepAliveTimeoutSeconds = 1;
            options.recordRequests = true;
        });
    }
    // Connections are closed while the server still exists; then the base URL override is lifted,
    // and the server goes last.
    void cleanupTestCase()
    {
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting({});
        _server.reset();
    }
    // The database outlives a single test, so the schedule is reset before anything can load it.
    // Recorded requests are cleared at the end, after the sign-in has made its own.
    void init()
    {
        _setOrganization(u"09:00"_s, u"17:00"_s, u"[6,7,1,2,3,4]"_s, u"[]"_s);
        _session = std::make_unique<testsupport::AppSession>(*_server);
        _session->signInAs("org_admin");
        _window = std::make_unique<testsupport::WindowFixture>(QSize(1280, 2000));
        _window->navigator->setRoutes(RouteTable::routes());
        _previous = testsupport::installPrompts(&_answers);
        _answers.answers.clear();
        _answers.openedAt.clear();
        platform::ControllerRegistry::instance().put(
            std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
        _snackbars.clear();
        // Each snackbar is kept as "title | message" when it becomes current, so a check still
        // finds it after it has left the screen. The signal may also come when nothing is current,
        // hence the inner test.
        connect(&_window->navigator->snackbars(), &platform::SnackbarQueue::currentChanged, this, [this] {
            if (const auto shown = _window->navigator->snackbars().current())
                _snackbars.append(shown->title + u" | "_s + shown->message);
        });
        _server->clearRecordedRequests();
    }
    // The window goes before the session, so its pages are destroyed while the session they were
    // opened under still exists.
    void cleanup()
    {
        testsupport::installPrompts(_previous);
        _window.reset();
        _session.reset();
    }

    // The page is built without navigator or parent, so the unique_ptr owns it. The 40 hours can
    // come only from the controller's initial week, since the stored one amounts to 48.
    void theInitialWeekShowsBeforeTheAnswer()
    {
        auto *page = new WorkSchedulePage();
        const std::unique_ptr<WorkSchedulePage> owner(page);
        QCOMPARE(page->controller().weeklyWorkHoursLabel(), u"40 ساعة"_s);
        QVERIFY(page->controller().loading.peek());
        QVERIFY(!page->controller().canSave());
    }

    // Loading and saving without an edit must not alter the schedule: six days of 09:00 to 17:00
    // give 6 x 8 = 48 hours, and the body must match the demo week exactly.
    void untouchedDemoWeekIsSentBackAsLoaded()
    {
        WorkSchedulePage *page = _open();
        QCOMPARE(_label(page, u"weeklyHoursText"_s), u"48 ساعة"_s);
        QCOMPARE(_label(page, u"orgStartBoxValue"_s), WorkScheduleController::formatHhmmForDisplay(u"09:00"_s));
        // A day that is off has no time label at all, so the helper's placeholder is the expected
        // text.
        QCOMPARE(_label(page, u"day5StartValue"_s), u"<missing day5StartValue>"_s); // Friday is off
        _click(page, u"saveWeekButton"_s);
        QTRY_COMPARE(_snackbars.value(0), u"تم | تم حفظ أوقات وجدول أيام الدوام للمؤسسة"_s);
        QCOMPARE(QString::fromStdString(_server->lastRequestJson("PATCH", "/organizations/work-times").dump()),
            QString::fromUtf8(kDemoWeek));
    }

    void allDaysOffWarnsWithoutRequest()
    {
        WorkSchedulePage *page = _open();
        for (int row = 0; row < 7; ++row) {
            // Only switches that are on get clicked; clicking Friday's, which starts off, would
            // turn it on. The switch is looked up anew in each round because the flush may have
            // rebuilt the rows.
            if (auto *toggle = page->findChild<ToggleSwitch *>(u"day%1Switch"_s.arg(row)); toggle->isChecked())
                toggle->click();
            platform::View::flushPendingRebuilds();
        }
        QCOMPARE(_label(page, u"weeklyHoursText"_s), u"—"_s);
        _click(page, u"saveDefaultsButton"_s);
        QTRY_COMPARE(_snackbars.value(0), u"تنبيه | فعّل يوم عمل واحداً على الأقل في جدول الأسبوع."_s);
        // The warning has already been shown at this point, so the missing request means the save
        // stopped before sending.
        QVERIFY(!_server->lastRequest("PATCH", "/organizations/work-times"));
        QVERIFY(!page->controller().saving.peek());
    }

    // "9h" is not a readable time, so the default start has no value and its box shows a dash.
    // Saving then does nothing visible: neither a request nor a message.
    void unparsableDefaultBlocksSaveUntilPicked()
    {
        _setOrganization(u"9h"_s, u"17:00"_s, u"[7,1,2,3,4]"_s, u"[]"_s);
        WorkSchedulePage *page = _open();
        QCOMPARE(_label(page, u"orgStartBoxValue"_s), u"—"_s);
        // Rows without their own times keep the default's text as it came.
        QCOMPARE(page->controller().days.peek().at(0).start, u"9h"_s);
        QCOMPARE(_label(page, u"day0StartValue"_s), u"9h"_s);
        _click(page, u"saveWeekButton"_s);
        // Waits until nothing is in flight, so that the next check cannot pass merely because a
        // request was still on its way.
        QVERIFY(testsupport::drainLeavesNothingInFlight("PATCH", u"/organizations/work-times"_s));
        QVERIFY(!_server->lastRequest("PATCH", "/organizations/work-times"));
        QVERIFY(_snackbars.isEmpty());
        _answers.answers = {QTime(8, 5)};
        _tap(page, u"orgStartBox"_s);
        QTRY_COMPARE(_label(page, u"orgStartBoxValue"_s), WorkScheduleController::formatHhmmForDisplay(u"08:05"_s));
        // With no readable start to offer, the picker opened at 09:00.
        QCOMPARE(_answers.openedAt, QList<QTime>({QTime(9, 0)}));
    }

    // Only Monday has its own times, and their start is unreadable. The total still reads 5 x 8 =
    // 40 hours, so Monday counts as 8; leaving it out would give 32.
    void unreadableDayTimeIsShownCountedAndSentUnchanged()
    {
        // The stand-in itself refuses such a text, so it goes straight into the database.
        _setOrganization(u"09:00"_s, u"17:00"_s, u"[7,1,2,3,4]"_s,
            uR"([{"weekday":1,"work_start_time":"9h","work_end_time":"17:00"}])"_s);
        WorkSchedulePage *page = _open();
        QCOMPARE(_label(page, u"day1StartValue"_s), u"9h"_s);
        QCOMPARE(_label(page, u"weeklyHoursText"_s), u"40 ساعة"_s);
        _click(page, u"saveWeekButton"_s);
        QTRY_COMPARE(_snackbars.size(), 1);
        const auto body = _server->lastRequestJson("PATCH", "/organizations/work-times");
        // Entry 0 is Monday because the days are sent in weekday order, not in the row order that
        // begins with Sunday.
        QCOMPARE(QString::fromStdString(body["daily_work_times"][0].dump()),
            uR"({"weekday":1,"work_start_time":"9h","work_end_time":"17:00"})"_s);
        // The stand-in refuses it with its Arabic detail; the screen keeps what was set.
        QVERIFY2(_snackbars.first().startsWith(u"تنبيه | وقت الدوام يجب أن يكون بصيغة HH:mm"_s),
            qPrintable(_snackbars.first()));
        QCOMPARE(_label(page, u"day1StartValue"_s), u"9h"_s);
        QVERIFY(page->controller().canSave());
    }

    // The defaults move to 08:00 to 16:00 after the load. Friday, switched on afterwards, takes
    // the new times, while Monday, switched off, keeps the 09:00 it was loaded with.
    void switchingOnTakesTheDefaultsAndOffKeepsTheTimes()
    {
        WorkSchedulePage *page = _open();
        _answers.answers = {QTime(8, 0), QTime(16, 0)};
        _tap(page, u"orgStartBox"_s);
        // The second box is tapped only after the first picker has opened, so the queued answers
        // go to the right boxes.
        QTRY_COMPARE(_answers.openedAt.size(), 1);
        _tap(page, u"orgEndBox"_s);
        QTRY_COMPARE(_answers.openedAt.size(), 2);
        QCOMPARE(_answers.openedAt.last(), QTime(17, 0));
        platform::View::flushPendingRebuilds();
        page->findChild<ToggleSwitch *>(u"day5Switch"_s)->click();
        platform::View::flushPendingRebuilds();
        QCOMPARE(_label(page, u"day5StartValue"_s), WorkScheduleController::formatHhmmForDisplay(u"08:00"_s));
        QCOMPARE(_label(page, u"day5EndValue"_s), WorkScheduleController::formatHhmmForDisplay(u"16:00"_s));
        page->findChild<ToggleSwitch *>(u"day1Switch"_s)->click();
        platform::View::flushPendingRebuilds();
        QCOMPARE(page->controller().days.peek().at(1).start, u"09:00"_s);
        QVERIFY(!page->controller().days.peek().at(1).enabled);
        // Friday 8 h + Sunday, Tuesday..Thursday, Saturday 8 h each.
        QCOMPARE(_label(page, u"weeklyHoursText"_s), u"48 ساعة"_s);
    }

    // 22:00 to 06:00 crosses midnight and counts as 8 hours. Copied from Sunday to the five other
    // enabled days it gives 6 x 8 = 48, the same total as before, so the starts of Saturday and
    // Friday are checked as well.
    void applyFromSundayReachesEnabledRowsOnly()
    {
        WorkSchedulePage *page = _open();
        _answers.answers = {QTime(22, 0), QTime(6, 0)};
        _tap(page, u"day0Start"_s);
        QTRY_COMPARE(page->controller().days.peek().at(0).start, u"22:00"_s);
        _tap(page, u"day0End"_s);
        QTRY_COMPARE(page->controller().days.peek().at(0).end, u"06:00"_s);
        platform::View::flushPendingRebuilds();
        // The menu entry is triggered directly as an action, without opening the menu.
        auto *apply = page->findChild<QAction *>(u"day0Apply"_s);
        QVERIFY(apply);
        QCOMPARE(apply->data(), QVariant(u"apply"_s));
        apply->trigger();
        platform::View::flushPendingRebuilds();
        QCOMPARE(_snackbars.value(0), u"تم | تم تطبيق أوقات الأحد على بقية أيام الدوام المفعّلة."_s);
        const QList<WorkWeekDay> days = page->controller().days.peek();
        QCOMPARE(days.at(6).start, u"22:00"_s); // Saturday is on in the demo week
        QCOMPARE(days.at(5).start, u"09:00"_s); // Friday is off
        QCOMPARE(_label(page, u"weeklyHoursText"_s), u"48 ساعة"_s);
        _screenshot(u"work_schedule_overnight_ar.png"_s);
        platform::ViewEnvironment::instance().setLocale(LocaleController::kurdish());
        _screenshot(u"work_schedule_overnight_ckb.png"_s);
    }

    void failedLoadSaysSoAndKeepsSavingOff()
    {
        {
            devserver::Database db(_server->dbPath().toStdString());
            // An entry without a weekday or an end time makes the load fail although the server
            // answers. It is written into the database directly.
            db.execute(R"(UPDATE organizations SET daily_work_times = '[{"work_start_time":"09:00"}]')");
        }
        WorkSchedulePage *page = _open(false);
        // Only the failure view: no default week, no hours and no save button that could send them.
        QTRY_VERIFY(page->findChild<QWidget *>(u"workScheduleLoadFailure"_s));
        QVERIFY(!_label(page, u"errorText"_s).isEmpty());
        QVERIFY(!page->findChild<QPushButton *>(u"saveWeekButton"_s));
        QVERIFY(!page->findChild<QPushButton *>(u"saveDefaultsButton"_s));
        QVERIFY(!page->findChild<QLabel *>(u"weeklyHoursText"_s));
        QVERIFY(!page->findChild<QWidget *>(u"day0Card"_s));
        _screenshot(u"work_schedule_load_failed_ar.png"_s);
        // Repairs the stored data before the retry, which would otherwise fail again in the same
        // way.
        _setOrganization(u"09:00"_s, u"17:00"_s, u"[7,1,2,3,4]"_s, u"[]"_s);
        _click(page, u"retryButton"_s);
        QTRY_VERIFY(page->findChild<QPushButton *>(u"saveDefaultsButton"_s));
        QTRY_VERIFY(page->findChild<QPushButton *>(u"saveWeekButton"_s)->isEnabled());
    }

    void saveAnswerIsNotApplied()
    {
        WorkSchedulePage *page = _open();
        _answers.answers = {QTime(10, 0)};
        _tap(page, u"day0Start"_s);
        QTRY_COMPARE(page->controller().days.peek().at(0).start, u"10:00"_s);
        const QList<WorkWeekDay> before = page->controller().days.peek();
        // Someone else changes the schedule meanwhile; the answer of the save does not replace the screen.
        _setOrganization(u"07:00"_s, u"15:00"_s, u"[1]"_s, u"[]"_s);
        _click(page, u"saveWeekButton"_s);
        QTRY_COMPARE(_snackbars.size(), 1);
        QCOMPARE(page->controller().days.peek().at(0).start, before.at(0).start);
        // The default start still has the 09:00 from the load, not the 07:00 stored in the
        // meantime.
        QCOMPARE(page->controller().orgStart.peek(), std::optional<QTime>(QTime(9, 0)));
    }

    void branchAdministratorsSaveIsRefused()
    {
        // Replaces the administrator signed in by init(), and must come before the page opens so
        // that it loads under this account.
        _session->signInAs("branch_admin");
        WorkSchedulePage *page = _open();
        _answers.answers = {QTime(7, 30)};
        _tap(page, u"day0Start"_s);
        QTRY_COMPARE(page->controller().days.peek().at(0).start, u"07:30"_s);
        _click(page, u"saveWeekButton"_s);
        QTRY_COMPARE(_snackbars.size(), 1);
        QCOMPARE(_snackbars.first(), u"تنبيه | ليست لديك صلاحية لهذا الإجراء"_s);
        // A refused save leaves the edit on screen, so the user does not have to enter it again.
        QCOMPARE(page->controller().days.peek().at(0).start, u"07:30"_s);
        // The button comes back with the next rebuild of the page.
        QTRY_VERIFY(page->findChild<QPushButton *>(u"saveWeekButton"_s)->isEnabled());
    }

private:
    // The texts are stored as given, without validation, which lets a test plant values such as
    // "9h". There is no WHERE clause, so every organization row changes.
    void _setOrganization(const QString &start, const QString &end, const QString &weekdays, const QString &daily)
    {
        devserver::Database db(_server->dbPath().toStdString());
        db.execute("UPDATE organizations SET work_start_time = ?, work_end_time = ?, working_weekdays = ?, "
                   "daily_work_times = ?",
            {start.toStdString(), end.toStdString(), weekdays.toStdString(), daily.toStdString()});
    }

    // Opens the page through the navigator and returns it once loading has finished. Pass false
    // when the load is meant to fail, since loaded would then not become true.
    WorkSchedulePage *_open(bool waitForLoad = true)
    {
        platform::detach(nullptr, _window->navigator->push(routes::branchWorkSchedule));
        auto *page = qobject_cast<WorkSchedulePage *>(_window->navigator->currentPage());
        // The QVERIFY macros leave a function with a plain return, which a function returning a
        // pointer does not allow. Inside the lambda they compile, and a failure leaves the lambda
        // alone.
        [&] {
            QVERIFY(page);
            if (waitForLoad)
                QTRY_VERIFY(page->controller().loaded.peek());
            else
                QTRY_VERIFY(!page->controller().loading.peek());
        }();
        platform::View::flushPendingRebuilds();
        // Drops the requests made by the load, so later checks see just what the test itself
        // caused.
        _server->clearRecordedRequests();
        return page;
    }

    static QString _label(QWidget *page, const QString &name)
    {
        platform::View::flushPendingRebuilds();
        auto *label = page->findChild<QLabel *>(name);
        // A missing label becomes a readable text instead of a null pointer, so a failed
        // comparison names the label that was not found.
        return label ? label->text() : u"<missing %1>"_s.arg(name);
    }

    // Flushes before the lookup so that it finds the current button, and again after the click so
    // that the caller sees the result.
    static void _click(QWidget *page, const QString &name)
    {
        platform::View::flushPendingRebuilds();
        auto *button = page->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
        platform::View::flushPendingRebuilds();
    }

    // Emits the signal itself instead of simulating a mouse press. Unlike the click helper it does
    // not flush afterwards, so a caller that looks widgets up directly must do so.
    static void _tap(QWidget *page, const QString &name)
    {
        platform::View::flushPendingRebuilds();
        auto *box = page->findChild<TapTile *>(name);
        QVERIFY2(box, qPrintable(name));
        Q_EMIT box->tapped();
    }

    void _screenshot(const QString &name)
    {
        // qWait runs the event loop, giving pending work time to finish before the flush; the
        // shorter wait then lets the rebuilt page settle.
        QTest::qWait(150);
        platform::View::flushPendingRebuilds();
        QTest::qWait(50);
        QVERIFY(_window->navigator->view()->grab().save(QDir(testsupport::artifactsDir()).filePath(name)));
    }

    std::unique_ptr<testsupport::AppSession> _session;
    std::unique_ptr<testsupport::WindowFixture> _window;
    // Installed by address in init(), so it has to live longer than a single test.
    TimeAnswers _answers;
    testsupport::PromptSet _previous;
    QStringList _snackbars;
};

QTEST_MAIN(TestWorkSchedulePage)
#include "tst_work_schedule_page.moc"
