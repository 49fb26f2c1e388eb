/*
 * Tests the employee home page and its attendance card by setting a controller's observable fields
 * and reading the widgets back by object name. The card tests build an AttendanceCard on a
 * controller of their own, so no page load can change the values they set. The page tests sign in
 * through _openHome, which waits for the first load, and then overwrite fields of the registered
 * controller. Both kinds look widgets up after the fields are set, because a state change can add,
 * drop or replace them. The test server starts once in initTestCase and is shared by the tests
 * that pass its address to a WayInFixture.
 */
#include "controller/account/me_profile_controller.h"
#include "controller/branch/employee_home_controller.h"
#include "controller/tasks/employee_tasks_controller.h"
#include "view/attendance/attendance_card.h"
#include "view/attendance/employee_dashboard_section.h"
#include "view/attendance/employee_dashboard_tab.h"
#include "view/attendance/employee_home_page.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/tap_tile.h"

#include "platform/clock.h"
#include "platform/progress_ring.h"
#include "platform/shimmer_effect.h"
#include "platform/snackbar_queue.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/tab_stops.h"
#include "support/way_in_fixture.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace corvantile;
using namespace Qt::StringLiterals;

// Lets both enums travel through QVariant as data columns, which addColumn and QFETCH need. The
// macro has to stand outside every namespace and before the first use of the types.
Q_DECLARE_METATYPE(EmployeeTodayAttendanceUi)
Q_DECLARE_METATYPE(EmployeeWorkSitePresence)

namespace {

using Ui = EmployeeTodayAttendanceUi;
using Presence = EmployeeWorkSitePresence;

// Expected for the status line when the tap would submit or open the visit task, and for the
// button label whenever the allowed look is on.
const QColor kPrimary(0x21, 0x85, 0xD5);
// Expected for the status line while the position is still being checked or the check has failed;
// those rows have no confirm box.
const QColor kGrey(0x64, 0x74, 0x8B);
// Goes together with inConfirmBox in the table: each row that expects the box expects this status
// colour, and no row without the box does.
const QColor kInBox(0x9A, 0x34, 0x12);
const QColor kVisitOutside(0xC2, 0x41, 0x0C);

// A missing widget and an empty text give the same result, so comparing with an empty string also
// passes when the text is not there at all. The root must not be null.
QString textOf(const QWidget *root, const QString &name)
{
    const auto *text = root->findChild<MyText *>(name);
    return text ? text->text() : QString();
}

// The result follows the order of the child objects, so comparing it with a list checks the
// sequence as well as the words. Without a match the list is empty.
QStringList textsOf(const QWidget *root, const QString &name)
{
    QStringList texts;
    for (const MyText *text : root->findChildren<MyText *>(name))
        texts.append(text->text());
    return texts;
}

// QVERIFY returns only from this helper. With a null widget the test is marked as failed, but the
// calling function goes on with its next line.
void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Joins title and message as "title | message", the form the refusal rows of cardStates_data use.
// With no snackbar showing the result is empty, so it cannot equal such a row.
QString snackbarText(const platform::Navigator &navigator)
{
    const std::optional<platform::Snackbar> shown = navigator.snackbars().current();
    return shown ? shown->title + u" | "_s + shown->message : QString();
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot whose name ends in _data fills
// the table for the slot without that ending, which then runs once per row.
class TestEmployeeHomePage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Runs once before the first test. Request recording has to be on here because the bell test
    // later asks the server which requests arrived.
    void initTestCase()
    {
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    void cardStates_data();
    void cardStates();
    void submittingShowsTheSpinnerAndIgnoresTaps();
    void completedDayPanel_data();
    void completedDayPanel();
    void delegateOnDutyHasNoButton();
    void countdownChip_data();
    void countdownChip();
    void formatRemain_data();
    void formatRemain();

    void quickActionTexts_data();
    void quickActionTexts();
    void terminalNoticeAndHints_data();
    void terminalNoticeAndHints();
    void bannerLook_data();
    void bannerLook();
    void bellWaitsForTheProfileAndTheTileForItsCount();
    void tasksTileSwitchesTabWithoutAPush();
    void tabArgumentOpensThatTab();
    void greetingFollowsTheLanguage_data();
    void greetingFollowsTheLanguage();
    void tabFollowsTheReadingOrder();
    void screenshots_data();
    void screenshots();

private:
    // Signs in as the demo employee, opens the home and waits for its first load.
    EmployeeHomeController *_openHome(testsupport::WayInFixture &app, const QVariant &argument = {});
};

// Each row pairs a state, a presence and the visit flag with the look and the tap result. The look
// and the result are separate columns because they can disagree: a delegate away from the visit
// stop gets the allowed look and is still refused.
void TestEmployeeHomePage::cardStates_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<Ui>("state");
    QTest::addColumn<Presence>("presence");
    QTest::addColumn<bool>("visit");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QColor>("statusColour");
    QTest::addColumn<bool>("inConfirmBox");
    QTest::addColumn<bool>("allowedLook");
    QTest::addColumn<QString>("label");
    // Holds "submit", "visit" or, for a refusal, the whole snackbar text as snackbarText joins it.
    // cardStates takes anything other than the two words as a refusal.
    QTest::addColumn<QString>("tapDoes");

    const QString checkIn = u"تسجيل الحضور"_s;
    const QString checkedIn = u"حضورك مسجّل اليوم"_s;
    const QString tapIn = u"اضغط لتسجيل الحضور"_s;
    const QString tapOut = u"اضغط لتسجيل الانصراف"_s;
    const QString pleaseEnter = u"يرجى الدخول ضمن نطاق العمل لتسجيل الدخول"_s;
    const QString enableGps = u"تنبيه | فعّل الموقع واسمح بالوصول إليه للتحقق من أنك داخل نطاق العمل."_s;
    QTest::newRow("before check-in inside: submits")
        << false << Ui::awaitingCheckIn << Presence::inside << false << checkIn << u"يمكنك تسجيل حضورك الآن"_s
        << kPrimary << false << true << tapIn << u"submit"_s;
    // A branch without a geofence has nothing to be outside of, so the row expects exactly what
    // the inside row expects.
    QTest::newRow("branch without a geofence: submits")
        << false << Ui::awaitingCheckIn << Presence::noGeofence << false << checkIn << u"يمكنك تسجيل حضورك الآن"_s
        << kPrimary << false << true << tapIn << u"submit"_s;
    QTest::newRow("before check-in outside: refused")
        << false << Ui::awaitingCheckIn << Presence::outside << false << checkIn << pleaseEnter << kInBox << true
        << false << tapIn << u"تنبيه | يرجى الدخول ضمن نطاق العمل لتسجيل الدخول."_s;
    // An unfinished check counts as not inside: the tap gives the same refusal as outside. Only
    // the look differs, with grey text and no confirm box.
    QTest::newRow("still checking: refused like outside")
        << false << Ui::awaitingCheckIn << Presence::checking << false << checkIn << pleaseEnter << kGrey << false
        << false << tapIn << u"تنبيه | يرجى الدخول ضمن نطاق العمل لتسجيل الدخول."_s;
    // Without a position the refusal asks for location access instead of asking the employee to
    // enter the work area.
    QTest::newRow("no position before check-in")
        << false << Ui::awaitingCheckIn << Presence::noGps << false << checkIn
        << u"فعّل الموقع ثم ادخل ضمن نطاق العمل لتسجيل الدخول"_s << kInBox << true << false << tapIn << enableGps;
    QTest::newRow("check-out inside: submits")
        << false << Ui::awaitingCheckOut << Presence::inside << false << checkedIn
        << u"يمكنك تسجيل الانصراف بالبصمة في أي وقت ضمن نطاق عملك."_s << kPrimary << false << true << tapOut
        << u"submit"_s;
    QTest::newRow("check-out with a failed check: grey, refused")
        << false << Ui::awaitingCheckOut << Presence::error << false << checkedIn
        << u"يرجى الدخول ضمن نطاق العمل لتفعيل بصمة الانصراف (مع تفعيل الموقع إن طُلب)."_s << kGrey << false << false
        << tapOut << u"تنبيه | يجب أن تكون داخل نطاق العمل لتسجيل الانصراف."_s;
    // With the visit flag set, being inside no longer submits from the card. The label names the
    // task and the tap opens the task's details page.
    QTest::newRow("visit stop reached: opens the task")
        << false << Ui::awaitingCheckIn << Presence::inside << true << checkIn
        << u"أنت في موقع المهمة — اضغط لتسجيل الحضور"_s << kPrimary << false << true << u"تسجيل الحضور من المهمة"_s
        << u"visit"_s;
    // The visit flag alone gives the allowed picture and label colour, even though the position
    // refuses the tap and the status stands in the confirm box.
    QTest::newRow("away from the visit stop: allowed look, refused")
        << false << Ui::awaitingCheckIn << Presence::outside << true << checkIn << u"أنت لست في موقع المهمة"_s << kInBox
        << true << true << u"تسجيل الحضور من المهمة"_s << u"تنبيه | أنت لست في موقع المهمة"_s;
    QTest::newRow("visit without a position") << false << Ui::awaitingCheckIn << Presence::noGps << true << checkIn
                                              << u"فعّل الموقع ثم ادخل ضمن نطاق العمل لتسجيل الدخول"_s << kInBox << true
                                              << true << u"تسجيل الحضور من المهمة"_s << enableGps;
    QTest::newRow("visit stop still checking")
        << false << Ui::awaitingCheckIn << Presence::checking << true << checkIn << u"جاري التحقق من موقع المهمة..."_s
        << kGrey << false << true << u"تسجيل الحضور من المهمة"_s << u"تنبيه | أنت لست في موقع المهمة"_s;
    // Once the state is awaitingCheckOut the visit flag no longer redirects the tap. The texts are
    // those of an ordinary check-out, and being outside brings the check-out refusal, while the
    // allowed look stays.
    QTest::newRow("delegate's check-out submits, not the visit")
        << false << Ui::awaitingCheckOut << Presence::outside << true << checkedIn
        << u"يرجى الدخول ضمن نطاق العمل لتفعيل بصمة الانصراف (مع تفعيل الموقع إن طُلب)."_s << kInBox << true << true
        << tapOut << u"تنبيه | يجب أن تكون داخل نطاق العمل لتسجيل الانصراف."_s;
    QTest::newRow("Kurdish outside") << true << Ui::awaitingCheckIn << Presence::outside << false
                                     << u"تۆمارکردنی ئامادەبوون"_s << u"تکایە بچۆ ناو سنووری کار بۆ چوونەژوورەوە"_s
                                     << kInBox << true << false << u"کرتە بکە بۆ تۆمارکردنی ئامادەبوون"_s
                                     << u"ئاگادارکردنەوە | تکایە بچۆ ناو سنووری کار بۆ چوونەژوورەوە"_s;
    const QString checkInKu = u"تۆمارکردنی ئامادەبوون"_s;
    const QString checkedInKu = u"ئامادەبوونت بۆ ئەمڕۆ تۆمارکراوە"_s;
    const QString tapInKu = u"کرتە بکە بۆ تۆمارکردنی ئامادەبوون"_s;
    const QString tapOutKu = u"کرتە بکە بۆ تۆمارکردنی چوونەدەرەوە"_s;
    QTest::newRow("Kurdish before check-in inside: submits")
        << true << Ui::awaitingCheckIn << Presence::inside << false << checkInKu
        << u"دەتوانیت ئێستا ئامادەبوونت تۆمار بکەیت"_s << kPrimary << false << true << tapInKu << u"submit"_s;
    QTest::newRow("Kurdish no position before check-in")
        << true << Ui::awaitingCheckIn << Presence::noGps << false << checkInKu
        << u"شوێن چالاک بکە پاشان بچۆ ناو سنووری کار بۆ چوونەژوورەوە"_s << kInBox << true << false << tapInKu
        << u"ئاگادارکردنەوە | شوێن چالاک بکە و ڕێگە بدە بۆ دەستگەیشتن پێی بۆ پشتڕاستکردنەوەی ناو سنووری کار"_s;
    QTest::newRow("Kurdish check-out inside: submits")
        << true << Ui::awaitingCheckOut << Presence::inside << false << checkedInKu
        << u"دەتوانیت هەر کاتێک لە ناو سنووری کارەکەتدا بە ڕوو چوونەدەرەوە تۆمار بکەیت"_s << kPrimary << false << true
        << tapOutKu << u"submit"_s;
    QTest::newRow("Kurdish check-out with a failed check: grey, refused")
        << true << Ui::awaitingCheckOut << Presence::error << false << checkedInKu
        << u"تکایە بچۆ ناو سنووری کار بۆ چالاککردنی ڕوو تۆمارکردنی چوونەدەرەوە (لەگەڵ چالاککردنی شوێن ئەگەر پێویست بوو)"_s
        << kGrey << false << false << tapOutKu << u"ئاگادارکردنەوە | دەبێت لە ناو سنووری کار بیت بۆ چوونەدەرەوە"_s;
    // The card title and the snackbar title follow the language, but the status, the label and the
    // refusal message stay Arabic for a visit.
    QTest::newRow("Kurdish visit keeps the Arabic-only texts")
        << true << Ui::awaitingCheckIn << Presence::outside << true << u"تۆمارکردنی ئامادەبوون"_s
        << u"أنت لست في موقع المهمة"_s << kInBox << true << true << u"تسجيل الحضور من المهمة"_s
        << u"ئاگادارکردنەوە | أنت لست في موقع المهمة"_s;
}

// Builds one card per row, compares its look, then taps the button and the label in turn and
// expects the same effect from both.
void TestEmployeeHomePage::cardStates()
{
    QFETCH(bool, kurdish);
    QFETCH(Ui, state);
    QFETCH(Presence, presence);
    QFETCH(bool, visit);
    QFETCH(QString, title);
    QFETCH(QString, status);
    QFETCH(QColor, statusColour);
    QFETCH(bool, inConfirmBox);
    QFETCH(bool, allowedLook);
    QFETCH(QString, label);
    QFETCH(QString, tapDoes);

    // Gives the card its language and the navigator on which snackbars and pushed routes are
    // checked below. It has to exist before the card is built.
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    // Not registered: it loads nothing, the card only reads it.
    EmployeeHomeController controller;
    controller.attendanceCardReady.set(true);
    controller.todayAttendanceUi.set(state);
    controller.workSitePresence.set(presence);
    // One column drives both flags, so a visit row always means a delegate whose open task needs a
    // site.
    controller.isDelegate.set(visit);
    controller.delegateRequiresVisitSite.set(visit);
    // Set in every row, also without a visit. The submit rows thereby show that a task id alone
    // does not turn the tap into a visit.
    controller.delegateVisitTaskId.set(u"task-7"_s);
    // Declared before the host, like the controller, so that both outlive the card: locals are
    // destroyed in reverse order, and the host deletes its child card first.
    int submitted = 0;
    QWidget host;
    platform::ShimmerEffect shimmer(&host);
    // The callback only counts. It reaches its end without suspending, so the count is already
    // raised when the call returns.
    auto *card = new AttendanceCard(
        &controller, &shimmer,
        [&submitted]() -> QCoro::Task<> {
            ++submitted;
            co_return;
        },
        &host);
    auto *column = new QVBoxLayout(&host);
    column->addWidget(card);
    host.resize(600, 900);
    host.show();
    // Builds the content from the values set above, so the lookups that follow find the widgets of
    // this row's state.
    card->rebuild();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QCOMPARE(textOf(card, u"attendanceCardTitle"_s), title);
    auto *statusText = card->findChild<MyText *>(u"attendanceStatus"_s);
    QVERIFY(statusText);
    QCOMPARE(statusText->text(), status);
    QCOMPARE(statusText->color(), statusColour);
    QCOMPARE(card->findChild<QWidget *>(u"confirmAtSiteCard"_s) != nullptr, inConfirmBox);
    auto *picture = card->findChild<AssetPicture *>(u"attendanceButtonPicture"_s);
    // The path alone would also match for an asset that cannot be read, so the picture must have
    // loaded too.
    QVERIFY(picture && picture->isLoaded());
    QCOMPARE(picture->path(),
        QString::fromLatin1(allowedLook ? AttendanceCard::kAllowedPicture : AttendanceCard::kOtherPicture));
    auto *labelText = card->findChild<MyText *>(u"attendanceLabel"_s);
    QCOMPARE(labelText->text(), label);
    // The label colour follows the same flag as the picture, not the outcome of a tap: away from
    // the visit stop it is still the primary colour.
    QCOMPARE(labelText->color(), allowedLook ? kPrimary : QColor(0xCB, 0xD5, 0xE1));

    // The label does what the button does.
    int visits = 0;
    for (const QString &target : {u"attendanceButton"_s, u"attendanceLabelTile"_s}) {
        // The snackbar and the count are reset before each tap, otherwise the label could pass on
        // what the button left behind.
        app.navigator->snackbars().clear();
        submitted = 0;
        tap(card->findChild<TapTile *>(target));
        QCoreApplication::processEvents();
        if (tapDoes == u"submit"_s) {
            QCOMPARE(submitted, 1);
            QVERIFY(!app.navigator->snackbars().isShowing());
        } else if (tapDoes == u"visit"_s) {
            QCOMPARE(submitted, 0);
            // Opened task pages stay on the navigator's stack, so the expected count grows: 1
            // after the button, 2 after the label.
            ++visits;
            // The push may finish after the tap has returned, so the count is polled instead of
            // compared once.
            QTRY_COMPARE(app.navigator->pageRoutes().count(routes::employeeTaskDetails), visits);
        } else {
            QCOMPARE(submitted, 0);
            // A refusal has to say why: besides the count staying 0, both the title and the
            // message must match.
            QCOMPARE(snackbarText(*app.navigator), tapDoes);
        }
    }
}

// Uses the inside presence, with which a tap would submit in cardStates. A count of 0 therefore
// comes from the running submission and not from a refused position.
void TestEmployeeHomePage::submittingShowsTheSpinnerAndIgnoresTaps()
{
    testsupport::WayInFixture app(_server->baseUrl());
    EmployeeHomeController controller;
    controller.attendanceCardReady.set(true);
    controller.workSitePresence.set(Presence::inside);
    controller.submittingAttendance.set(true);
    int submitted = 0;
    QWidget host;
    platform::ShimmerEffect shimmer(&host);
    auto *card = new AttendanceCard(
        &controller, &shimmer,
        [&submitted]() -> QCoro::Task<> {
            ++submitted;
            co_return;
        },
        &host);
    host.show();
    card->rebuild();
    QVERIFY(card->findChild<platform::ProgressRing *>(u"attendanceSubmitting"_s));
    // The spinner takes the picture's place; both at once would fail here.
    QVERIFY(!card->findChild<AssetPicture *>(u"attendanceButtonPicture"_s));
    tap(card->findChild<TapTile *>(u"attendanceButton"_s));
    tap(card->findChild<TapTile *>(u"attendanceLabelTile"_s));
    QCOMPARE(submitted, 0);
    // The confirm button of the orange box stays usable during a submission.
    controller.workSitePresence.set(Presence::outside);
    // Setting the presence only queues a rebuild. Without this flush the lookup below would search
    // the widgets of the inside state, which have no confirm box.
    platform::View::flushPendingRebuilds();
    auto *confirm = card->findChild<QWidget *>(u"confirmAtSiteButton"_s);
    QVERIFY(confirm && confirm->isEnabled());
}

// The duration line needs a known time and someone who is not a delegate. An empty expected line
// means that the text is absent or blank.
void TestEmployeeHomePage::completedDayPanel_data()
{
    QTest::addColumn<bool>("delegate");
    QTest::addColumn<QString>("worked");
    QTest::addColumn<QString>("line");
    QTest::newRow("worked time shown") << false << u"8:8 س"_s << u"مدة الدوام المسجّلة: 8:8 س"_s;
    // The dash is the label's value for an unknown time; it must suppress the line, not appear in
    // it.
    QTest::newRow("no time known") << false << u"—"_s << QString();
    QTest::newRow("a delegate's day has no duration") << true << u"8:8 س"_s << QString();
}

void TestEmployeeHomePage::completedDayPanel()
{
    QFETCH(bool, delegate);
    QFETCH(QString, worked);
    QFETCH(QString, line);
    EmployeeHomeController controller;
    controller.attendanceCardReady.set(true);
    controller.todayAttendanceUi.set(Ui::completedToday);
    controller.isDelegate.set(delegate);
    controller.workedDurationLabel.set(worked);
    // This state offers no attendance button, so the card gets an empty callback, and neither a
    // shimmer nor a parent. It is read without ever being shown.
    AttendanceCard card(&controller, nullptr, {});
    card.rebuild();
    QCOMPARE(textOf(&card, u"attendanceCardTitle"_s), u"يوم عمل مكتمل"_s);
    QCOMPARE(textOf(&card, u"dayCompleteTitle"_s), u"أحسنت!"_s);
    QCOMPARE(textOf(&card, u"workedDurationLine"_s), line);
    QVERIFY(!card.findChild<TapTile *>(u"attendanceButton"_s));
}

// Sets the same visit flags and inside presence that open the task before check-in. On duty the
// card must still offer neither button nor label, and only the status and the presence text
// remain.
void TestEmployeeHomePage::delegateOnDutyHasNoButton()
{
    EmployeeHomeController controller;
    controller.attendanceCardReady.set(true);
    controller.todayAttendanceUi.set(Ui::delegateOnDuty);
    controller.isDelegate.set(true);
    controller.delegateRequiresVisitSite.set(true);
    controller.workSitePresence.set(Presence::inside);
    AttendanceCard card(&controller, nullptr, {});
    card.rebuild();
    QCOMPARE(textOf(&card, u"attendanceStatus"_s), u"يمكنك متابعة مهام الزيارة الأخرى اليوم."_s);
    QCOMPARE(textOf(&card, u"presenceLabel"_s), u"في موقع المهمة"_s);
    QVERIFY(!card.findChild<TapTile *>(u"attendanceButton"_s));
    QVERIFY(!card.findChild<MyText *>(u"attendanceLabel"_s));
}

// The chip has three forms. Being due wins over a remaining time that is still set, as with 5
// minutes in the first row, and an empty remaining label gives a single text ending in an
// ellipsis.
void TestEmployeeHomePage::countdownChip_data()
{
    QTest::addColumn<bool>("due");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("due") << true << u"5د"_s << QStringList {u"حان وقت الانصراف"_s};
    QTest::newRow("time left") << false << u"1س 15د"_s << QStringList {u"متبقي"_s, u"1س 15د"_s};
    QTest::newRow("not known yet") << false << QString() << QStringList {u"متبقي…"_s};
}

void TestEmployeeHomePage::countdownChip()
{
    QFETCH(bool, due);
    QFETCH(QString, remaining);
    QFETCH(QStringList, texts);
    EmployeeHomeController controller;
    controller.attendanceCardReady.set(true);
    controller.todayAttendanceUi.set(Ui::awaitingCheckOut);
    controller.checkoutDue.set(due);
    controller.checkoutRemainingLabel.set(remaining);
    AttendanceCard card(&controller, nullptr, {});
    card.rebuild();
    // The caption and the time are separate widgets. A missing one adds nothing to the list, so
    // the due row yields one text and the row with time left yields two, caption first.
    QStringList shown = textsOf(&card, u"checkoutChipText"_s) + textsOf(&card, u"checkoutRemaining"_s);
    QCOMPARE(shown, texts);
    // Only the chip follows the ticking label.
    const int cardBuilds = card.buildCount();
    controller.checkoutRemainingLabel.set(u"9د"_s);
    // The queued rebuilds must run before the counts are compared. Without the flush an unchanged
    // count would prove nothing, because the card would not have had its chance to rebuild.
    platform::View::flushPendingRebuilds();
    QCOMPARE(card.buildCount(), cardBuilds);
}

// Minutes are not padded and seconds have two digits: 125 is 2 times 60 plus 5 and gives 2:05,
// while 59 gives 0:59. Anything below zero is shown as 0:00, so a late tick never displays a
// negative time.
void TestEmployeeHomePage::formatRemain_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("over two minutes") << 125 << u"2:05"_s;
    QTest::newRow("under a minute") << 59 << u"0:59"_s;
    QTest::newRow("none left") << 0 << u"0:00"_s;
    QTest::newRow("below zero") << -4 << u"0:00"_s;
}

void TestEmployeeHomePage::formatRemain()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(EmployeeDashboardSection::formatRemain(seconds), text);
}

// Returns null when the controller is not registered or the first load does not finish, so each
// caller has to check the result before using it. It cannot use QVERIFY itself, because that macro
// returns without a value.
EmployeeHomeController *TestEmployeeHomePage::_openHome(testsupport::WayInFixture &app, const QVariant &argument)
{
    // Signing in comes before the navigation, since opening the home starts the load that needs
    // the employee's session.
    app.api.signInAs(*_server, "employee");
    (void)app.navigator->replaceAll(routes::employeeHome, argument);
    // The lookup has to follow replaceAll, because opening the route is what registers the
    // controller.
    auto *home = platform::ControllerRegistry::instance().find<EmployeeHomeController>();
    if (!home)
        return nullptr;
    // The spy is connected before the flag is read and no events run in between, so a refresh that
    // ends at this point cannot be missed.
    QSignalSpy refreshed(home, &EmployeeHomeController::dashboardRefreshed);
    // Waits only if the profile is not there yet; after a finished load no further signal need
    // come. A wait of ten seconds without the signal gives null.
    if (!home->profileLoaded.peek() && !refreshed.wait(10'000))
        return nullptr;
    return home;
}

// Zero has a sentence of its own. From one upwards the number is put into a fixed sentence, so 1
// and 3 differ in the digit alone, in Arabic and in Kurdish.
void TestEmployeeHomePage::quickActionTexts_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("tasks");
    QTest::addColumn<QString>("unread");
    QTest::newRow("none") << false << 0 << u"لا توجد مهام غير مكتملة"_s << u"لا توجد تنبيهات غير مقروءة"_s;
    QTest::newRow("one") << false << 1 << u"لديك 1 مهمة غير مكتملة"_s << u"لديك 1 تنبيهاً غير مقروء"_s;
    QTest::newRow("three") << false << 3 << u"لديك 3 مهمة غير مكتملة"_s << u"لديك 3 تنبيهاً غير مقروء"_s;
    QTest::newRow("none, Kurdish") << true << 0 << u"هیچ ئەرکێکی نەکۆتایی نەهاتوو نییە"_s
                                   << u"هیچ ئاگادارکردنەوەی نەخوێندراو نییە"_s;
    QTest::newRow("one, Kurdish") << true << 1 << u"1 ئەرک هەیە کە نەکۆتایی هاتوون"_s
                                  << u"1 ئاگادارکردنەوەی نەخوێندراو هەیە"_s;
    QTest::newRow("three, Kurdish") << true << 3 << u"3 ئەرک هەیە کە نەکۆتایی هاتوون"_s
                                    << u"3 ئاگادارکردنەوەی نەخوێندراو هەیە"_s;
}

void TestEmployeeHomePage::quickActionTexts()
{
    QFETCH(bool, kurdish);
    QFETCH(int, count);
    QFETCH(QString, tasks);
    QFETCH(QString, unread);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    EmployeeHomeController *home = _openHome(app);
    QVERIFY(home);
    // The row's one count feeds both tiles, which keeps the table short while each tile is
    // compared with its own wording.
    home->openTasksCount.set(count);
    home->unreadNotificationsCount.set(count);
    QWidget *page = app.page();
    // The subtitle's object name is the same in both tiles, so the search has to start from the
    // tile and not from the page.
    QCOMPARE(textOf(page->findChild<QWidget *>(u"tasksTile"_s), u"quickActionSubtitle"_s), tasks);
    QCOMPARE(textOf(page->findChild<QWidget *>(u"notificationsTile"_s), u"quickActionSubtitle"_s), unread);
    // The dot must be absent at zero, not merely empty; any positive count shows it.
    QCOMPARE(page->findChild<QWidget *>(u"unreadDot"_s) != nullptr, count > 0);
}

// The notice and the card exclude each other in these rows: without the mobile card the notice
// appears, in a staff or a delegate wording, and with it the notice is empty.
void TestEmployeeHomePage::terminalNoticeAndHints_data()
{
    QTest::addColumn<bool>("card");
    QTest::addColumn<bool>("delegate");
    QTest::addColumn<bool>("visitSite");
    QTest::addColumn<Ui>("state");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("delegateHint");
    QTest::newRow("terminal, staff: notice only")
        << false << false << false << Ui::awaitingCheckIn << u"الحضور والانصراف يُسجَّلان عبر جهاز البصمة في الفرع."_s
        << QString();
    // The delegate hint belongs to the card. Without the card it stays empty even for a delegate
    // with a visit site.
    QTest::newRow("terminal, delegate: notice only")
        << false << true << true << Ui::awaitingCheckIn
        << u"حضور الفرع يُسجَّل عبر جهاز البصمة. زيارات المهام من تبويب المهام."_s << QString();
    QTest::newRow("delegate with a visit task")
        << true << true << true << Ui::awaitingCheckIn << QString()
        << u"مهمة زيارة بموقع: اضغط بطاقة الحضور للانتقال إلى المهمة وتسجيل الوصول عند الموقع."_s;
    QTest::newRow("delegate without one") << true << true << false << Ui::awaitingCheckIn << QString()
                                          << u"بدون مهمة زيارة بموقع: سجّل الحضور داخل نطاق الفرع."_s;
    // On duty the delegate hint goes away, although the card and the visit flag are still set.
    QTest::newRow("delegate on duty: no hint") << true << true << true << Ui::delegateOnDuty << QString() << QString();
}

void TestEmployeeHomePage::terminalNoticeAndHints()
{
    QFETCH(bool, card);
    QFETCH(bool, delegate);
    QFETCH(bool, visitSite);
    QFETCH(Ui, state);
    QFETCH(QString, notice);
    QFETCH(QString, delegateHint);
    testsupport::WayInFixture app(_server->baseUrl());
    EmployeeHomeController *home = _openHome(app);
    QVERIFY(home);
    home->showMobileAttendanceCard.set(card);
    home->isDelegate.set(delegate);
    home->delegateRequiresVisitSite.set(visitSite);
    home->todayAttendanceUi.set(state);
    QWidget *page = app.page();
    QCOMPARE(textOf(page, u"terminalAttendanceNotice"_s), notice);
    QCOMPARE(page->findChild<AttendanceCard *>() != nullptr, card);
    QCOMPARE(textOf(page, u"delegateHint"_s), delegateHint);
    // The face hint depends on the card alone, so it is expected in the on-duty row too, where the
    // delegate hint is gone.
    QCOMPARE(page->findChild<MyText *>(u"faceHint"_s) != nullptr, card);
}

// The limit lies between 61 and 60 seconds: 61 is calm and shows 1:01, 60 is already urgent and
// shows 1:00. The look is read from the banner's object name. The 5 in the line comes from the
// assignment and does not change as the remaining seconds fall.
void TestEmployeeHomePage::bannerLook_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("line");
    QTest::newRow("61 s: calm") << 61 << u"instantFingerprintBanner"_s << u"لديك 5 دقيقة — المتبقي 1:01"_s;
    QTest::newRow("60 s: urgent") << 60 << u"instantFingerprintBannerUrgent"_s << u"لديك 5 دقيقة — المتبقي 1:00"_s;
    QTest::newRow("125 s") << 125 << u"instantFingerprintBanner"_s << u"لديك 5 دقيقة — المتبقي 2:05"_s;
    QTest::newRow("0 s") << 0 << u"instantFingerprintBannerUrgent"_s << u"لديك 5 دقيقة — المتبقي 0:00"_s;
}

void TestEmployeeHomePage::bannerLook()
{
    QFETCH(int, seconds);
    QFETCH(QString, banner);
    QFETCH(QString, line);
    testsupport::WayInFixture app(_server->baseUrl(), LocaleController::kurdish());
    EmployeeHomeController *home = _openHome(app);
    QVERIFY(home);
    auto *dashboard = app.page()->findChild<EmployeeDashboardTab *>();
    // Taken after the first load and before the banner is set, so a difference at the end can only
    // come from the banner's arrival.
    const int dashboardBuilds = dashboard->buildCount();
    home->pendingInstantFingerprint.set(InstantFingerprintAssignmentRow {u"if-1"_s, 5, seconds});
    QWidget *page = app.page();
    QVERIFY(page->findChild<TapTile *>(banner));
    // Arabic only, also in Kurdish.
    QCOMPARE(textOf(page, u"instantFingerprintLine"_s), line);
    // The banner rebuilds alone.
    QCOMPARE(dashboard->buildCount(), dashboardBuilds);
}

void TestEmployeeHomePage::bellWaitsForTheProfileAndTheTileForItsCount()
{
    testsupport::WayInFixture app(_server->baseUrl());
    EmployeeHomeController *home = _openHome(app);
    QVERIFY(home);
    // Takes the profile away again after _openHome has waited for it, while the notifications
    // count as loaded. The bell and the tile, which lead to the same page, can then be told apart.
    home->profileLoaded.set(false);
    home->notificationsLoaded.set(true);
    tap(app.find<TapTile>(u"notificationsBell"_s));
    // Gives a push that the tap might have started time to happen; comparing the route at once
    // would pass too early.
    testsupport::drainEvents();
    QCOMPARE(app.navigator->currentRoute(), routes::employeeHome);

    // Opening the home may have asked for the unread count already. Clearing the record leaves
    // only requests made from the tile's tap onwards.
    _server->clearRecordedRequests();
    tap(app.find<TapTile>(u"notificationsTile"_s));
    QTRY_COMPARE(app.navigator->currentRoute(), routes::notifications);
    // The count is fetched again on the way back and not on the way in: no request while the
    // notifications page is open, one after the pop.
    QVERIFY(!_server->lastRequest("GET", "/notifications/unread-count"));
    QVERIFY(app.navigator->pop());
    QTRY_VERIFY(_server->lastRequest("GET", "/notifications/unread-count").has_value());

    // Once the profile is there the bell opens the page too.
    home->profileLoaded.set(true);
    tap(app.find<TapTile>(u"notificationsBell"_s));
    QTRY_COMPARE(app.navigator->currentRoute(), routes::notifications);
}

void TestEmployeeHomePage::tasksTileSwitchesTabWithoutAPush()
{
    testsupport::WayInFixture app(_server->baseUrl());
    EmployeeHomeController *home = _openHome(app);
    QVERIFY(home);
    // _openHome waits for the profile or one refresh only, so the tasks are awaited separately
    // before their tile is tapped.
    QTRY_VERIFY(home->tasksLoaded.peek());
    const QStringList before = app.navigator->pageRoutes();
    auto *page = qobject_cast<EmployeeHomePage *>(app.page());
    tap(app.find<TapTile>(u"tasksTile"_s));
    QCOMPARE(home->navIndex.peek(), 1);
    QCOMPARE(page->tabs()->currentWidget()->objectName(), u"employeeTasksTab"_s);
    // An unchanged route list shows that the tile moved the tab stack and pushed no page, so going
    // back does not lead through the tabs.
    QCOMPARE(app.navigator->pageRoutes(), before);
    // The number in a navigation item's name is the index of its tab, which ties item 2 to stack
    // index 2 and item 0 to the home tab.
    tap(app.find<TapTile>(u"employeeNavItem2"_s));
    QCOMPARE(page->tabs()->currentIndex(), 2);
    tap(app.find<TapTile>(u"employeeNavItem0"_s));
    QCOMPARE(page->tabs()->currentIndex(), 0);
    QCOMPARE(page->tabs()->count(), 3);
}

void TestEmployeeHomePage::tabArgumentOpensThatTab()
{
    testsupport::WayInFixture app(_server->baseUrl());
    // The tab index travels as the route's argument, in a map under the key "tab"; 2 opens the
    // last of the three tabs directly.
    QVERIFY(_openHome(app, QVariantMap {{u"tab"_s, 2}}));
    auto *page = qobject_cast<EmployeeHomePage *>(app.page());
    QCOMPARE(page->tabs()->currentIndex(), 2);
    // The route's binding registers the tasks tab's controller and the profile's next to the home's.
    auto &registry = platform::ControllerRegistry::instance();
    QVERIFY(registry.isRegistered<EmployeeTasksController>());
    QVERIFY(registry.isRegistered<MeProfileController>());
    QCOMPARE(textsOf(page, u"employeeNavLabel"_s), (QStringList {u"الرئيسية"_s, u"المهام"_s, u"حسابي"_s}));
}

// Both directions run, so each language is once the one the page was built with and once the one
// it has to change to.
void TestEmployeeHomePage::greetingFollowsTheLanguage_data()
{
    QTest::addColumn<bool>("fromKurdish");
    QTest::newRow("Arabic to Kurdish") << false;
    QTest::newRow("Kurdish to Arabic") << true;
}

// A language chosen while the home is open renews the greeting with the rest of the page.
void TestEmployeeHomePage::greetingFollowsTheLanguage()
{
    QFETCH(bool, fromKurdish);
    testsupport::WayInFixture app(
        _server->baseUrl(), fromKurdish ? LocaleController::kurdish() : LocaleController::arabic());
    EmployeeHomeController *home = _openHome(app);
    QVERIFY(home);
    // The greeting turns at noon local time: at 11:59 the hour is 11 and it is still morning, at
    // 12:00 the evening text applies.
    const bool evening = platform::Clock::nowUtc().toLocalTime().time().hour() > 11;
    const QString arabic = evening ? u"مساء الخير"_s : u"صباح الخير"_s;
    const QString kurdish = evening ? u"ئێوارە باش"_s : u"بەیانی باش"_s;
    QCOMPARE(textOf(app.page(), u"employeeGreeting"_s), fromKurdish ? kurdish : arabic);
    auto *language = platform::ControllerRegistry::instance().find<LocaleController>();
    // Waits until the language change has finished; the comparisons after it read the values
    // directly and do not poll.
    testsupport::awaitTask(language->setLocale(fromKurdish ? LocaleController::arabic() : LocaleController::kurdish()));
    // The controller's value and the label are both compared, so a renewed greeting that never
    // reaches the page is caught as well.
    QCOMPARE(home->greeting.peek(), fromKurdish ? arabic : kurdish);
    QCOMPARE(textOf(app.page(), u"employeeGreeting"_s), fromKurdish ? arabic : kurdish);
}

// The order of the tile and navigation lists counts, since they are compared with what textsOf
// collects from the page.
void TestEmployeeHomePage::screenshots_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QStringList>("navigation");
    QTest::newRow("Arabic") << false << u"الوصول السريع"_s
                            << QStringList {u"مهامك"_s, u"تنبيهاتك"_s, u"سجل حضوري"_s, u"المكافآت والخصومات"_s}
                            << QStringList {u"الرئيسية"_s, u"المهام"_s, u"حسابي"_s};
    QTest::newRow("Kurdish") << true << u"دەستگەیشتنی خێرا"_s
                             << QStringList {u"ئەرکەکانت"_s, u"ئاگادارکردنەوەکانت"_s, u"تۆماری ئامادەبوونم"_s,
                                    u"پاداشت و کەمکردنەوەکان"_s}
                             << QStringList {u"سەرەکی"_s, u"ئەرکەکان"_s, u"هەژمارەکەم"_s};
}

// Compares the translated headings first, then leads one page through its states and saves a
// picture of each. The steps build on each other: a field not set again keeps its value from an
// earlier shot, so moving a block changes the pictures after it.
void TestEmployeeHomePage::screenshots()
{
    QFETCH(bool, kurdish);
    QFETCH(QString, heading);
    QFETCH(QStringList, tiles);
    QFETCH(QStringList, navigation);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    // The window gets its size before the home opens, so the page is laid out at that size from
    // the start.
    app.navigator->view()->resize(720, 1280);
    EmployeeHomeController *home = _openHome(app);
    QVERIFY(home);
    const QString language = kurdish ? u"ckb"_s : u"ar"_s;
    // The state's name and the language code go into the file name, for example
    // employee_home_checkin_inside_ar.png, so the two rows do not overwrite each other's pictures.
    const auto shot = [&](const QString &name) {
        testsupport::saveScreenshot(app.navigator->view(), u"employee_home_%1_%2.png"_s.arg(name, language));
    };
    QCOMPARE(textOf(app.page(), u"quickAccessHeading"_s), heading);
    QCOMPARE(textsOf(app.page(), u"quickActionTitle"_s), tiles);
    QCOMPARE(textsOf(app.page(), u"employeeNavLabel"_s), navigation);
    home->showMobileAttendanceCard.set(true);
    home->isDelegate.set(false);
    home->delegateRequiresVisitSite.set(false);
    home->todayAttendanceUi.set(Ui::awaitingCheckIn);
    home->workSitePresence.set(Presence::inside);
    home->pendingInstantFingerprint.set(InstantFingerprintAssignmentRow {u"if-1"_s, 5, 125});
    shot(u"checkin_inside"_s);
    // Removes the banner, which should appear in the first picture only.
    home->pendingInstantFingerprint.set(std::nullopt);
    home->workSitePresence.set(Presence::outside);
    shot(u"checkin_outside"_s);
    home->todayAttendanceUi.set(Ui::awaitingCheckOut);
    home->workSitePresence.set(Presence::inside);
    // The chip shows the remaining time only while the check-out is not due, so both fields are
    // set for this picture.
    home->checkoutDue.set(false);
    home->checkoutRemainingLabel.set(u"1س 15د"_s);
    shot(u"checkout_countdown"_s);
    home->todayAttendanceUi.set(Ui::completedToday);
    home->workedDurationLabel.set(u"8:8 س"_s);
    shot(u"day_complete"_s);
    // The presence is still inside from the check-out step, so the on-duty card is drawn for a
    // delegate at the site.
    home->isDelegate.set(true);
    home->delegateRequiresVisitSite.set(true);
    home->todayAttendanceUi.set(Ui::delegateOnDuty);
    shot(u"delegate_on_duty"_s);
    // Hiding the card brings up the terminal notice, here in the delegate's wording because that
    // flag is still set.
    home->showMobileAttendanceCard.set(false);
    shot(u"terminal_notice"_s);
}

// Tab reads the home as it shows: the header, the instant fingerprint banner, the attendance button and its
// label, the quick tiles, and the bottom navigation last; each stop shows its focus.
void TestEmployeeHomePage::tabFollowsTheReadingOrder()
{
    testsupport::WayInFixture app(_server->baseUrl());
    EmployeeHomeController *home = _openHome(app);
    QVERIFY(home);
    // Brings the optional stops into being: the banner needs a pending assignment, and
    // awaitingCheckOut while inside gives the card its button and label.
    home->attendanceCardReady.set(true);
    home->todayAttendanceUi.set(Ui::awaitingCheckOut);
    home->workSitePresence.set(Presence::inside);
    home->pendingInstantFingerprint.set(InstantFingerprintAssignmentRow {u"if-1"_s, 5, 125});
    QWidget *page = app.page();
    // The widget is looked up anew at each poll and again for the visibility check, because a
    // rebuild may replace it and a kept pointer would then dangle.
    QTRY_VERIFY(page->findChild<TapTile *>(u"instantFingerprintBanner"_s)
        && page->findChild<TapTile *>(u"instantFingerprintBanner"_s)->isVisible());
    QTRY_VERIFY(page->findChild<TapTile *>(u"attendanceButton"_s)
        && page->findChild<TapTile *>(u"attendanceButton"_s)->isVisible());
    // The walk starts from the bell, which is why the bell closes the expected list: after the
    // last navigation item, Tab comes round to it again.
    page->findChild<TapTile *>(u"notificationsBell"_s)->setFocus(Qt::TabFocusReason);
    // The label is a stop of its own after the button, since both can be tapped. A new focusable
    // widget on the page has to be added here at its place in the reading order.
    const QStringList order {u"instantFingerprintBanner"_s, u"attendanceButton"_s, u"attendanceLabelTile"_s,
        u"tasksTile"_s, u"notificationsTile"_s, u"myAttendanceTile"_s, u"bonusesDeductionsTile"_s,
        u"employeeNavItem0"_s, u"employeeNavItem1"_s, u"employeeNavItem2"_s, u"notificationsBell"_s};
    QCOMPARE(testsupport::tabStops(page->window()), order);
}

// Supplies the main function with the application object that widgets need. The moc file included
// after it is required because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestEmployeeHomePage)
#include "tst_employee_home_page.moc"
