#include "controller/account/me_profile_controller.h"
#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "routes.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "widget/my_text.h"

#include "platform/controller_registry.h"

#include "database.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/outage_steps.h"
#include "support/shown_widgets.h"
#include "support/way_in_fixture.h"

#include <nlohmann/json.hpp>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::shownTexts;
using testsupport::showsWidget;

namespace {

// A button that shows and can be pressed.
bool offersButton(const QWidget *page, const QString &name)
{
    // isVisibleTo leaves the window itself out of account: it asks whether the button would show
    // if the page did.
    const auto *button = page->findChild<QAbstractButton *>(name);
    return button && button->isVisibleTo(page) && button->isEnabled();
}

// The value a named field, text or switch shows; empty while it does not show.
QString valueOf(const QWidget *page, const QString &name)
{
    // Several widgets may share a name, for example one per card; the first visible one of a known
    // kind decides.
    for (const QWidget *widget : page->findChildren<QWidget *>(name)) {
        if (!widget->isVisibleTo(page))
            continue;
        if (const auto *field = qobject_cast<const QLineEdit *>(widget))
            return field->text();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            return label->text();
        if (const auto *text = qobject_cast<const MyText *>(widget))
            return text->text();
        // A switch reads as "on" or "off", so its state compares with the text columns of the test
        // rows.
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            return button->isChecked() ? u"on"_s : u"off"_s;
    }
    return {};
}

// What stands for the page's data as far as it shows: the named texts, or the count of its list's rows.
QStringList dataOf(const QWidget *page, const QStringList &figureNames)
{
    // Without names, the first visible list with rows counts: 12 rows give "12". A list without
    // rows gives the same empty result as no list, so callers can wait for data with isEmpty().
    if (figureNames.isEmpty()) {
        for (const auto *list : page->findChildren<QAbstractItemView *>()) {
            if (list->isVisibleTo(page) && list->model()->rowCount() > 0)
                return {QString::number(list->model()->rowCount())};
        }
        return {};
    }
    QStringList texts;
    for (const QString &name : figureNames) {
        for (const QWidget *widget : page->findChildren<QWidget *>(name)) {
            if (!widget->isVisibleTo(page))
                continue;
            // Empty texts are left out, so an empty result means that no named figure shows
            // anything.
            if (const QString text = valueOf(widget->parentWidget(), name); !text.isEmpty())
                texts.append(text);
        }
    }
    return texts;
}

// A branch with two procedure rules, as the argument of the pages that take a branch or an employee.
QVariantMap seededArgument(const testsupport::DevServerFixture &server)
{
    // Needs a running server whose data holds at least one branch and one employee, since first()
    // requires a non-empty list.
    const QString branch = awaitTask(BranchesApiService().fetchAllBranches()).items.first().id;
    const EmployeeListRow employee = awaitTask(EmployeesApiService().fetchEmployees()).items.first();
    devserver::Database db(server.dbPath().toStdString());
    for (const auto &[title, minutes] : {std::pair {"تأخير الصباح", 10}, std::pair {"تأخير طويل", 30}}) {
        // INSERT from SELECT takes the organisation, branch and creation time from the branch's
        // own row, so each rule belongs to it. The placeholders are bound in order: title,
        // minutes, branch id.
        db.execute("INSERT INTO procedure_rules (id, org_id, branch_id, kind, title, delay_minutes, deduction_amount, "
                   "is_enabled, created_at) SELECT lower(hex(randomblob(16))), org_id, id, 'departure', ?, ?, 1000, 1, "
                   "created_at FROM branches WHERE id = ?",
            {title, minutes, branch.toStdString()});
    }
    return {{u"branch_id"_s, branch}, {u"employee_id"_s, employee.id}, {u"name"_s, employee.fullName}};
}

} // namespace

// The fixtures are locals of each test, with the server declared before the app, so the app is
// destroyed first. Only state shared by the whole process is left for cleanup.
class TestSettingsAndFinanceOutage final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void aFormOpenedDuringAnOutageSavesNothingUntilLoaded_data();
    void aFormOpenedDuringAnOutageSavesNothingUntilLoaded();
    void aProfileKeptThroughAFailedReloadIsNotEdited();
    void aPageKeepsItsDataThroughAnOutage_data();
    void aPageKeepsItsDataThroughAnOutage();
    void aPageOpenedDuringAnOutageRecoversThroughItsRetry_data();
    void aPageOpenedDuringAnOutageRecoversThroughItsRetry();

private:
    void _pageColumns();
};

void TestSettingsAndFinanceOutage::cleanup()
{
    // Undoes the short timeout the form test sets, so it does not reach into later tests.
    ApiConfig::setRequestTimeoutForTesting({});
    // Controllers outlive the test's locals; without this the next row would find the profile of
    // the previous one.
    platform::ControllerRegistry::instance().clear();
    // Objects marked with deleteLater are deleted now instead of during the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSettingsAndFinanceOutage::aFormOpenedDuringAnOutageSavesNothingUntilLoaded_data()
{
    QTest::addColumn<QString>("route");
    // The stored values, "?" the branch's id.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("failureName");
    // Buttons that would save what the form shows.
    QTest::addColumn<QStringList>("saveNames");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<QString>("storedValue");
    // After the load: a field typed into and saved; the request must carry the typed value and the stored rest.
    QTest::addColumn<QString>("typedField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<QString>("sentSubset");

    // 08:00 to 14:00 is 6 hours, on three weekdays: 6 x 3 = 18 hours. The empty typedField ends
    // this row after the retry.
    QTest::newRow("work schedule") << routes::branchWorkSchedule
                                   << u"UPDATE organizations SET work_start_time = '08:00', work_end_time = '14:00', "
                                      "working_weekdays = '[1,2,3]', daily_work_times = '[]'"_s
                                   << u"workScheduleLoadFailure"_s
                                   << QStringList {u"saveWeekButton"_s, u"saveDefaultsButton"_s} << u"weeklyHoursText"_s
                                   << u"18 ساعة"_s << QString() << QString() << QString() << QString();
    // Only the window goes from 30 to 45; the mode and the gap of 7 must come back in the request
    // as they were stored. The "?" in the statement and in the path both stand for the branch's
    // id.
    QTest::newRow("branch attendance settings")
        << routes::branchAttendanceSettings
        << u"UPDATE branches SET employees_attendance_mode = 'terminal', terminal_punch_min_gap_minutes = 7, "
           "terminal_check_in_window_minutes = 30 WHERE id = ?"_s
        << u"attendanceSettingsLoadFailure"_s << QStringList {u"saveSettingsButton"_s} << u"minGapField"_s << u"7"_s
        << u"checkInWindowField"_s << u"45"_s << u"/branches/?"_s
        << uR"({"employees_attendance_mode":"terminal","terminal_punch_min_gap_minutes":7,"terminal_check_in_window_minutes":45})"_s;
    // The typed field is also the one whose loaded value is checked: 1250 after the retry, then
    // 1500 in the request. JSON numbers compare by value, so a sent 1500.0 matches.
    QTest::newRow("reward points settings")
        << routes::branchRewardPointsSettings << u"UPDATE organizations SET reward_point_iqd_value = 1250"_s
        << u"rewardErrorState"_s << QStringList {u"saveButton"_s} << u"rewardPointValueField"_s << u"1250"_s
        << u"rewardPointValueField"_s << u"1500"_s << u"/organizations/reward-points"_s
        << uR"({"reward_point_iqd_value":1500})"_s;
    // The switches take the place of save buttons here, so neither may be usable before the load.
    // The stored 0 has to read as "off".
    QTest::newRow("notification settings")
        << routes::accountNotificationSettings
        << u"UPDATE users SET push_employee_notifications_enabled = 0 WHERE role = 'org_admin'"_s
        << u"notificationSettingsLoadFailure"_s << QStringList {u"managerSwitch"_s, u"employeeSwitch"_s}
        << u"employeeSwitch"_s << u"off"_s << QString() << QString() << QString() << QString();
}

// Opened while the server is gone, a form shows the failure view and no save: it has nothing loaded that a save
// could write over the stored values. After the restart its retry shows the stored values, and a save sends what
// was typed with the stored rest.
void TestSettingsAndFinanceOutage::aFormOpenedDuringAnOutageSavesNothingUntilLoaded()
{
    QFETCH(QString, route);
    QFETCH(QString, stored);
    QFETCH(QString, failureName);
    QFETCH(QStringList, saveNames);
    QFETCH(QString, valueName);
    QFETCH(QString, storedValue);
    QFETCH(QString, typedField);
    QFETCH(QString, typed);
    QFETCH(QString, savePath);
    QFETCH(QString, sentSubset);
    testsupport::DevServerFixture server(
        true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    // The app is given the address once and is not told again after the restart.
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    const QString branch = awaitTask(BranchesApiService().fetchAllBranches()).items.first().id;
    // The shared profile of the signed-in manager, loaded before the values below are stored and the outage.
    auto &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<MeProfileController>();
    QTRY_VERIFY(registry.find<MeProfileController>()->profile.peek());
    {
        // The block closes this database handle before the server is stopped.
        devserver::Database db(server.dbPath().toStdString());
        // The id is bound only where the statement has a placeholder; the others take no argument.
        if (stored.contains(u'?'))
            db.execute(stored.toStdString(), {branch.toStdString()});
        else
            db.execute(stored.toStdString());
    }
    // With no idle connection left to reuse, the page's first request has to connect anew and
    // meets the stopped server.
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    // A request that hangs gives up after 2 seconds, well inside the 10-second waits below.
    ApiConfig::setRequestTimeoutForTesting(std::chrono::milliseconds(2000));
    (void)app.navigator->push(route, QVariantMap {{u"branch_id"_s, branch}});
    QWidget *page = app.page();
    QVERIFY(page);
    // The macro evaluates the whole expression at every try: app.page() is called again and its
    // result dropped, and showsWidget alone decides. The outer parentheses keep the commas within
    // one macro argument.
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(page, failureName)), 10'000);
    // Looked up inside the failure view, so an error text elsewhere on the page does not count.
    QCOMPARE(page->findChild<QWidget *>(failureName)->findChild<QLabel *>(u"errorText"_s)->text(),
        u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    // A save that is missing, hidden or disabled passes; one that could be pressed does not.
    for (const QString &save : saveNames)
        QVERIFY2(!offersButton(page, save), qPrintable(save));
    // valueOf is empty while the widget is absent or hidden, so no default value may stand in for
    // the one not loaded.
    QCOMPARE(valueOf(page, valueName), QString());

    server.restart();
    page->findChild<QWidget *>(failureName)->findChild<QPushButton *>(u"retryButton"_s)->click();
    // The value appears only when the retried load is answered, so it is polled and not read once.
    QTRY_COMPARE_WITH_TIMEOUT((void(app.page()), valueOf(page, valueName)), storedValue, 10'000);
    QVERIFY(!showsWidget(page, failureName));
    for (const QString &save : saveNames)
        QVERIFY2(offersButton(page, save), qPrintable(save));
    // Rows without a typed field have shown what they are for once the stored value and the
    // buttons are back.
    if (typedField.isEmpty())
        return;
    auto *field = page->findChild<QLineEdit *>(typedField);
    QVERIFY(field);
    field->clear();
    QTest::keyClicks(field, typed);
    page->findChild<QAbstractButton *>(saveNames.first())->click();
    // For the branch row this turns "/branches/?" into the path with the real id; a path without
    // "?" stays as it is.
    const std::string path = QString(savePath).replace(u'?', branch).toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(server.lastRequest("PATCH", path), 10'000);
    const nlohmann::json sent = nlohmann::json::parse(server.lastRequestJson("PATCH", path).dump());
    const nlohmann::json expected = nlohmann::json::parse(sentSubset.toStdString());
    // Only the expected keys are compared, so the request may carry more. A key that was not sent
    // reads as null and fails.
    for (const auto &[key, value] : expected.items())
        QVERIFY2(sent.value(key, nlohmann::json()) == value, qPrintable(QString::fromStdString(sent.dump())));
}

// The personal info page reloads the shared profile when it opens: a failure keeps the profile under the not-current
// bar, and editing (whose save would write the older values back) waits for an answer.
void TestSettingsAndFinanceOutage::aProfileKeptThroughAFailedReloadIsNotEdited()
{
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    auto &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<MeProfileController>();
    MeProfileController *me = registry.find<MeProfileController>();
    QTRY_VERIFY(me->profile.peek());
    // Kept from before the outage, to compare with what the controller holds after the failed
    // reload.
    const QString name = me->profile.peek()->displayName();
    // The profile is loaded by now, so only the page's own reload meets the stopped server.
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    (void)app.navigator->push(routes::branchPersonalInfo);
    QWidget *page = app.page();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(page, u"notCurrentBar"_s)), 10'000);
    QCOMPARE(page->findChild<QLabel *>(u"notCurrentText"_s)->text(),
        u"ليست آخر البيانات: تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    // With a profile to show, the failure is told by the bar; the full failure view must not take
    // its place.
    QVERIFY(!showsWidget(page, u"personalInfoLoadFailure"_s));
    QCOMPARE(me->profile.peek()->displayName(), name);
    // The edit button stays in sight but cannot be pressed: showsWidget looks at visibility alone,
    // offersButton also at the enabled state.
    QVERIFY(showsWidget(page, u"editButton"_s));
    QVERIFY(!offersButton(page, u"editButton"_s));

    server.restart();
    page->findChild<QPushButton *>(u"notCurrentRetry"_s)->click();
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !showsWidget(page, u"notCurrentBar"_s)), 10'000);
    // The bar going away is not enough: the button has to become usable again too.
    QTRY_VERIFY((void(app.page()), offersButton(page, u"editButton"_s)));
}

void TestSettingsAndFinanceOutage::_pageColumns()
{
    // Both data functions share these columns, so their rows must stream route, failure view,
    // figure names and false texts in this order.
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("failureName");
    // The texts that stand for the page's data; none: its list's rows.
    QTest::addColumn<QStringList>("figureNames");
    // Texts a failure must never put on screen: they read as real data.
    QTest::addColumn<QStringList>("falseData");
}

void TestSettingsAndFinanceOutage::aPageKeepsItsDataThroughAnOutage_data()
{
    _pageColumns();
    // The rule labels are the titles of the two rules from seededArgument. The text at the end is
    // the empty-list message, which would deny that they exist.
    QTest::newRow("procedure rules keep their cards through a refresh")
        << routes::branchProcedureRules << u"rulesLoadFailure"_s << QStringList {u"ruleLabel"_s}
        << QStringList {u"لا توجد قواعد بعد.\nاضغط + لإضافة قاعدة."_s};
    // No figure names, so dataOf compares the number of rows in the page's list.
    QTest::newRow("financial management keeps its employees through a refresh")
        << routes::branchFinancialManagement << u"financialManagementLoadFailure"_s << QStringList {}
        << QStringList {u"لا يوجد موظفون مطابقون للبحث."_s};
    QTest::newRow("branch administrators stay through a refresh")
        << routes::branchBranchAdmins << u"branchAdminsLoadFailure"_s << QStringList {}
        << QStringList {u"لا يوجد مدراء فروع"_s};
}

// A page's own reload that fails keeps what it shows, marked as not current; the mark's retry renews it once the
// server is back.
void TestSettingsAndFinanceOutage::aPageKeepsItsDataThroughAnOutage()
{
    QFETCH(QString, route);
    QFETCH(QString, failureName);
    QFETCH(QStringList, figureNames);
    QFETCH(QStringList, falseData);
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    // Seeded before the push, so the page's first load already finds the rules.
    const QVariantMap argument = seededArgument(server);
    (void)app.navigator->push(route, argument);
    QWidget *page = app.page();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !dataOf(page, figureNames).isEmpty()), 10'000);
    // Data can show before the first load has ended, so the picture to compare with is taken only
    // after this.
    QVERIFY(testsupport::waitForFirstLoadToEnd(page));
    const QStringList shown = dataOf(page, figureNames);

    // From here the server is down and the page's refresh has failed, with the earlier data still
    // expected on screen.
    QVERIFY(testsupport::refreshWithTheStandInStopped(server, page));
    QVERIFY(!showsWidget(page, failureName));
    QCOMPARE(dataOf(page, figureNames), shown);
    const QStringList texts = shownTexts(page);
    // The list's contains matches whole texts only, so a longer text that includes one of these
    // does not count.
    for (const QString &wrong : falseData)
        QVERIFY2(!texts.contains(wrong), qPrintable(wrong));
    QVERIFY(testsupport::retryOnceTheStandInIsBack(server, page));
    // Nothing changed in the database, so the renewed page has to show exactly what it showed
    // before the outage.
    QTRY_COMPARE_WITH_TIMEOUT((void(app.page()), dataOf(page, figureNames)), shown, 10'000);
}

void TestSettingsAndFinanceOutage::aPageOpenedDuringAnOutageRecoversThroughItsRetry_data()
{
    _pageColumns();
    QTest::newRow("procedure rules opened during the outage")
        << routes::branchProcedureRules << u"rulesLoadFailure"_s << QStringList {u"ruleLabel"_s}
        << QStringList {u"لا توجد قواعد بعد.\nاضغط + لإضافة قاعدة."_s};
    QTest::newRow("financial management opened during the outage")
        << routes::branchFinancialManagement << u"financialManagementLoadFailure"_s << QStringList {}
        << QStringList {u"لا يوجد موظفون مطابقون للبحث."_s};
    // A zero amount would read as a real salary figure, so it is listed as false data next to the
    // empty message.
    QTest::newRow("an employee's financial profile opened during the outage")
        << routes::branchEmployeeFinancialProfile << u"financialProfileLoadFailure"_s << QStringList {u"metricBase"_s}
        << QStringList {u"لا توجد مكافآت أو خصومات مسجّلة بعد."_s, u"0 د.ع"_s};
    QTest::newRow("branch administrators opened during the outage")
        << routes::branchBranchAdmins << u"branchAdminsLoadFailure"_s << QStringList {}
        << QStringList {u"لا يوجد مدراء فروع"_s};
}

// Nothing shown yet: the failure view with its retry in place of an empty list or zeros; the retry loads the page
// once the server is back.
void TestSettingsAndFinanceOutage::aPageOpenedDuringAnOutageRecoversThroughItsRetry()
{
    QFETCH(QString, route);
    QFETCH(QString, failureName);
    QFETCH(QStringList, figureNames);
    QFETCH(QStringList, falseData);
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    // Fetches the ids and writes the rules, so it has to come before the stop.
    const QVariantMap argument = seededArgument(server);
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    (void)app.navigator->push(route, argument);
    QWidget *page = app.page();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(page, failureName)), 10'000);
    // Kept for the retry below, so that the button pressed is the one inside this failure view.
    auto *failure = page->findChild<QWidget *>(failureName);
    QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    const QStringList texts = shownTexts(page);
    for (const QString &wrong : falseData)
        QVERIFY2(!texts.contains(wrong), qPrintable(wrong));
    // Figures that stand without an answer read "—".
    const QStringList during = dataOf(page, figureNames);

    // The server has to be back before the click, because the retry is pressed only once.
    server.restart();
    failure->findChild<QPushButton *>(u"retryButton"_s)->click();
    // Being non-empty is not enough: a figure that read "—" during the outage already counted as
    // text, so it must also differ from then. For a list, the earlier result is empty and any row
    // will do.
    QTRY_VERIFY_WITH_TIMEOUT(
        (void(app.page()), !dataOf(page, figureNames).isEmpty() && dataOf(page, figureNames) != during), 10'000);
    QVERIFY(!showsWidget(page, failureName));
    // A page loaded in full carries neither the failure view nor the mark for old data.
    QVERIFY(!showsWidget(page, u"notCurrentBar"_s));
}

QTEST_MAIN(TestSettingsAndFinanceOutage)
#include "tst_settings_and_finance_outage.moc"
