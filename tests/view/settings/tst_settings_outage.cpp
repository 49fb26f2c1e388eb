/*
 * Opens settings pages against a local test server that is stopped and later restarted, and checks
 * that a page never offers to save values it has not loaded. The data-driven test writes known
 * values straight into the database, opens the form while the server is down, retries after the
 * restart, and for rows that name a field also reads back the PATCH. A second test covers a shared
 * profile that was loaded before the outage and must survive a failed reload. Both look widgets up
 * by object name through the small helpers at the top. The controller registry and the request
 * timeout are shared by the whole process, so they are reset after each run.
 */
#include "controller/account/me_profile_controller.h"
#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "routes.h"
#include "service_layer/branches_api_service.h"
#include "widget/my_text.h"

#include "platform/controller_registry.h"

#include "database.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/way_in_fixture.h"

#include <nlohmann/json.hpp>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// A missing widget and a hidden one both count as not shown. Visibility is asked relative to the
// page, so the answer does not depend on whether the window itself is on screen.
bool showsWidget(const QWidget *page, const QString &name)
{
    const QWidget *found = page->findChild<QWidget *>(name);
    return found && found->isVisibleTo(page);
}

// A button that shows and can be pressed.
bool offersButton(const QWidget *page, const QString &name)
{
    const auto *button = page->findChild<QAbstractButton *>(name);
    return button && button->isVisibleTo(page) && button->isEnabled();
}

// The value a named field, text or switch shows; empty while it does not show.
QString valueOf(const QWidget *page, const QString &name)
{
    // Several widgets may carry the same name, so hidden ones are skipped and the first visible
    // one of a known type gives the value.
    for (const QWidget *widget : page->findChildren<QWidget *>(name)) {
        if (!widget->isVisibleTo(page))
            continue;
        if (const auto *field = qobject_cast<const QLineEdit *>(widget))
            return field->text();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            return label->text();
        if (const auto *text = qobject_cast<const MyText *>(widget))
            return text->text();
        // A checkable button has no value text, so its state becomes a word that a data row can
        // compare, as the notification row does with "off".
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            return button->isChecked() ? u"on"_s : u"off"_s;
    }
    return {};
}

} // namespace

class TestSettingsOutage final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void aFormOpenedDuringAnOutageSavesNothingUntilLoaded_data();
    void aFormOpenedDuringAnOutageSavesNothingUntilLoaded();
    void aProfileKeptThroughAFailedReloadIsNotEdited();
};

// Runs after each data row, also after a failed one, so a shortened timeout or a loaded profile
// cannot reach the next row. The last call delivers pending deleteLater requests at once instead
// of leaving them for a later event loop.
void TestSettingsOutage::cleanup()
{
    ApiConfig::setRequestTimeoutForTesting({});
    platform::ControllerRegistry::instance().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSettingsOutage::aFormOpenedDuringAnOutageSavesNothingUntilLoaded_data()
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

    // 08:00 to 14:00 is 6 hours, and with no times per day the three working days give 6 x 3 = 18
    // hours. The four empty strings end this row after the load check, with nothing typed.
    QTest::newRow("work schedule") << routes::branchWorkSchedule
                                   << u"UPDATE organizations SET work_start_time = '08:00', work_end_time = '14:00', "
                                      "working_weekdays = '[1,2,3]', daily_work_times = '[]'"_s
                                   << u"workScheduleLoadFailure"_s
                                   << QStringList {u"saveWeekButton"_s, u"saveDefaultsButton"_s} << u"weeklyHoursText"_s
                                   << u"18 ساعة"_s << QString() << QString() << QString() << QString();
    // The typed 45 replaces the stored 30, while the untouched gap of 7 must come back in the
    // request as it was stored. The "?" in the path becomes the branch id, like the one in the
    // SQL.
    QTest::newRow("branch attendance settings")
        << routes::branchAttendanceSettings
        << u"UPDATE branches SET employees_attendance_mode = 'terminal', terminal_punch_min_gap_minutes = 7, "
           "terminal_check_in_window_minutes = 30 WHERE id = ?"_s
        << u"attendanceSettingsLoadFailure"_s << QStringList {u"saveSettingsButton"_s} << u"minGapField"_s << u"7"_s
        << u"checkInWindowField"_s << u"45"_s << u"/branches/?"_s
        << uR"({"employees_attendance_mode":"terminal","terminal_punch_min_gap_minutes":7,"terminal_check_in_window_minutes":45})"_s;
    QTest::newRow("reward points settings")
        << routes::branchRewardPointsSettings << u"UPDATE organizations SET reward_point_iqd_value = 1250"_s
        << u"rewardErrorState"_s << QStringList {u"saveButton"_s} << u"rewardPointValueField"_s << u"1250"_s
        << u"rewardPointValueField"_s << u"1500"_s << u"/organizations/reward-points"_s
        << uR"({"reward_point_iqd_value":1500})"_s;
    // These switches stand in the save list because the row has no separate save button: they must
    // not be usable before the stored state is known.
    QTest::newRow("notification settings")
        << routes::accountNotificationSettings
        << u"UPDATE users SET push_employee_notifications_enabled = 0 WHERE role = 'org_admin'"_s
        << u"notificationSettingsLoadFailure"_s << QStringList {u"managerSwitch"_s, u"employeeSwitch"_s}
        << u"employeeSwitch"_s << u"off"_s << QString() << QString() << QString() << QString();
}

// Opened while the server is gone, a form shows the failure view and no save: it has nothing loaded that a save
// could write over the stored values. After the restart its retry shows the stored values, and a save sends what
// was typed with the stored rest.
void TestSettingsOutage::aFormOpenedDuringAnOutageSavesNothingUntilLoaded()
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
    // Request recording is turned on because the end of the test reads the PATCH back from the
    // server.
    testsupport::DevServerFixture server(
        true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    const QString branch = awaitTask(BranchesApiService().fetchAllBranches()).items.first().id;
    // The shared profile of the signed-in manager, loaded before the values below are stored and the outage.
    auto &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<MeProfileController>();
    // The profile has to arrive while the server still runs; after the stop it could no longer
    // load.
    QTRY_VERIFY(registry.find<MeProfileController>()->profile.peek());
    {
        // The inner scope closes this database connection before the server stops. The branch id
        // is bound just for statements that contain a "?", since the others have no parameter to
        // take it.
        devserver::Database db(server.dbPath().toStdString());
        if (stored.contains(u'?'))
            db.execute(stored.toStdString(), {branch.toStdString()});
        else
            db.execute(stored.toStdString());
    }
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    // Two seconds per request stays well below the 10 second wait for the failure view, so even a
    // request that hangs fails in time.
    ApiConfig::setRequestTimeoutForTesting(std::chrono::milliseconds(2000));
    (void)app.navigator->push(route, QVariantMap {{u"branch_id"_s, branch}});
    QWidget *page = app.page();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(page, failureName)), 10'000);
    // The text is looked up inside the failure view, so an error label elsewhere on the page
    // cannot satisfy the check.
    QCOMPARE(page->findChild<QWidget *>(failureName)->findChild<QLabel *>(u"errorText"_s)->text(),
        u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    // A button that is absent, hidden or disabled passes here; what matters is that it cannot be
    // pressed.
    for (const QString &save : saveNames)
        QVERIFY2(!offersButton(page, save), qPrintable(save));
    // An empty result means no default value is on display that could be mistaken for the stored
    // one.
    QCOMPARE(valueOf(page, valueName), QString());

    server.restart();
    // The retry acts on the page that is already open, so this also shows that the page recovers
    // without being opened again.
    page->findChild<QWidget *>(failureName)->findChild<QPushButton *>(u"retryButton"_s)->click();
    QTRY_COMPARE_WITH_TIMEOUT((void(app.page()), valueOf(page, valueName)), storedValue, 10'000);
    QVERIFY(!showsWidget(page, failureName));
    for (const QString &save : saveNames)
        QVERIFY2(offersButton(page, save), qPrintable(save));
    if (typedField.isEmpty())
        return;
    auto *field = page->findChild<QLineEdit *>(typedField);
    QVERIFY(field);
    // Without the clear, the typed keys would join the loaded text: 1500 typed after 1250 would
    // read 12501500.
    field->clear();
    QTest::keyClicks(field, typed);
    page->findChild<QAbstractButton *>(saveNames.first())->click();
    // replace() changes the string in place, so it works on a copy. A path without "?" stays as it
    // is.
    const std::string path = QString(savePath).replace(u'?', branch).toStdString();
    QTRY_VERIFY_WITH_TIMEOUT(server.lastRequest("PATCH", path), 10'000);
    // Dumping and parsing again gives a plain nlohmann::json, the same type as the expected values
    // it is compared with.
    const nlohmann::json sent = nlohmann::json::parse(server.lastRequestJson("PATCH", path).dump());
    const nlohmann::json expected = nlohmann::json::parse(sentSubset.toStdString());
    // Further keys in the request are allowed. A key that is missing reads as null, which differs
    // from the expected value and fails the check.
    for (const auto &[key, value] : expected.items())
        QVERIFY2(sent.value(key, nlohmann::json()) == value, qPrintable(QString::fromStdString(sent.dump())));
}

// The personal info page reloads the shared profile when it opens: a failure keeps the profile under the not-current
// bar, and editing (whose save would write the older values back) waits for an answer.
void TestSettingsOutage::aProfileKeptThroughAFailedReloadIsNotEdited()
{
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    auto &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<MeProfileController>();
    MeProfileController *me = registry.find<MeProfileController>();
    QTRY_VERIFY(me->profile.peek());
    // Remembered before the outage, to compare with what the profile holds after the failed
    // reload.
    const QString name = me->profile.peek()->displayName();
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    (void)app.navigator->push(routes::branchPersonalInfo);
    QWidget *page = app.page();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(page, u"notCurrentBar"_s)), 10'000);
    QCOMPARE(page->findChild<QLabel *>(u"notCurrentText"_s)->text(),
        u"ليست آخر البيانات: تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    // The full failure view would replace the page, but here there is still an older profile to
    // show.
    QVERIFY(!showsWidget(page, u"personalInfoLoadFailure"_s));
    QCOMPARE(me->profile.peek()->displayName(), name);
    // The two checks together pin down one state: the button is visible yet disabled, not removed.
    QVERIFY(showsWidget(page, u"editButton"_s));
    QVERIFY(!offersButton(page, u"editButton"_s));

    server.restart();
    page->findChild<QPushButton *>(u"notCurrentRetry"_s)->click();
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !showsWidget(page, u"notCurrentBar"_s)), 10'000);
    // Waited for separately, as the button may be enabled a moment after the bar has gone.
    QTRY_VERIFY((void(app.page()), offersButton(page, u"editButton"_s)));
}

QTEST_MAIN(TestSettingsOutage)
#include "tst_settings_outage.moc"
