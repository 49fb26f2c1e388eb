/*
 * Drives screens that appear in the middle of a flow and audits each at several window sizes. A
 * visit pairs a starting page with a function that opens the screen and one that brings it to the
 * state to look at; the camera visits answer the submission themselves, so its outcome is fixed by
 * the row. A row signs in, opens the start, runs the two functions in that order and waits for the
 * application to settle after each. Findings go to the shared tally, and those not allowed are
 * gathered into one failure at the end.
 */
#include "flow_visit.h"

#include "audit_allow_list.h"
#include "audit_language_rows.h"
#include "audit_window_sizes.h"
#include "screen_audit.h"

#include "controller/attendance/attendance_prompts.h"
#include "controller/tasks/tasks_prompts.h"
#include "model/branches/branch_admin_user.h"
#include "routes.h"
#include "view/attendance/attendance_view_prompts.h"
#include "view/employees/employee_profile_page_factory.h"
#include "view/tasks/tasks_view_prompts.h"
#include "widget/tap_tile.h"

#include "platform/detach.h"
#include "platform/navigator.h"

#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/way_in_fixture.h"

#include <QAbstractButton>
#include <QHash>
#include <QTest>
#include <QTextStream>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace corvantile;

namespace testsupport {

namespace {

// What the stand-in answers a face it cannot find, as the flow shows it.
constexpr const char *kNoFace = "no_face";

// The condition passed is true from the start, so only the settling is waited for; callers put the
// result in QVERIFY, which fails the row on false.
bool settled()
{
    return settleAfter([] { return true; }, u"/"_s, 15'000);
}

// Starts a prompt without waiting for its answer, because the audit has to look at the screen
// while it is still open and unanswered.
template <typename T> void run(QCoro::Task<T> task)
{
    platform::detach(nullptr, std::move(task));
}

RouteVisit employeeStart()
{
    return {routes::employeeHome, "employee", RouteVisit::From::employeeHome,
        [](const DemoRecords &) { return QVariant(); }};
}

// Null when there is no page or no such button, so a QTRY check can call it again until the button
// turns up.
QAbstractButton *pageButton(platform::Navigator &navigator, const QString &name)
{
    QWidget *page = navigator.currentPage();
    return page ? page->findChild<QAbstractButton *>(name) : nullptr;
}

// The camera is open and its button may be pressed.
void cameraReady(platform::Navigator &navigator)
{
    QTRY_VERIFY_WITH_TIMEOUT(
        pageButton(navigator, u"faceCaptureButton"_s) && pageButton(navigator, u"faceCaptureButton"_s)->isEnabled(),
        10'000);
}

// The photo taken and handed to the submission, which ends with the button named.
std::function<void(platform::Navigator &)> capturedUntil(const QString &button)
{
    return [button](platform::Navigator &navigator) {
        cameraReady(navigator);
        // A failed QTRY check returns from cameraReady alone; without this test the click would go
        // on and could reach a null button.
        if (QTest::currentTestFailed())
            return;
        pageButton(navigator, u"faceCaptureButton"_s)->click();
        QTRY_VERIFY_WITH_TIMEOUT(pageButton(navigator, button), 10'000);
    };
}

enum class SubmitAnswer { taken, refused };

std::function<void(platform::Navigator &, const DemoRecords &)> attendanceCapture(
    const QString &type, SubmitAnswer outcome)
{
    return [type, outcome](platform::Navigator &, const DemoRecords &) {
        AttendanceFaceCaptureRequest request;
        request.employeeName = u"أحمد عبد الله الجبوري"_s;
        request.employeeId = u"demo-employee"_s;
        request.attendanceType = type;
        request.latitude = 33.3;
        request.longitude = 44.4;
        // An exception thrown inside a coroutine is kept in its task, so the refusal comes out
        // where the submission is awaited, not where submit is called.
        request.submit = [outcome](QString) -> QCoro::Task<> {
            if (outcome == SubmitAnswer::refused)
                throw std::runtime_error(kNoFace);
            co_return;
        };
        run(AttendanceViewPrompts::instance().openAttendanceFaceCapture(std::move(request)));
    };
}

std::function<void(platform::Navigator &, const DemoRecords &)> visitCapture(SubmitAnswer outcome)
{
    return [outcome](platform::Navigator &, const DemoRecords &) {
        VisitFaceCaptureRequest request;
        request.taskId = u"demo-visit-task"_s;
        request.locationId = u"demo-stop"_s;
        request.employeeName = u"أحمد عبد الله الجبوري"_s;
        request.latitude = 33.3;
        request.longitude = 44.4;
        request.submit = [outcome](QString, std::optional<double>, std::optional<double>) -> QCoro::Task<QString> {
            if (outcome == SubmitAnswer::refused)
                throw std::runtime_error(kNoFace);
            co_return u"تم تسجيل الوصول إلى محطة «صيدلية الكرادة»"_s;
        };
        run(TasksViewPrompts::instance().openVisitFaceCapture(std::move(request)));
    };
}

// The face tile of a profile, tapped: it tells that faces are enrolled in the mobile application.
void tapFaceCard(platform::Navigator &navigator)
{
    QWidget *page = navigator.currentPage();
    // The tile may be a TapTile or a plain button under the same name; the TapTile is preferred
    // and its signal emitted directly, with no mouse event.
    auto *card = page ? page->findChild<TapTile *>(u"faceCard"_s) : nullptr;
    auto *button = page ? page->findChild<QAbstractButton *>(u"faceCard"_s) : nullptr;
    QVERIFY2(card || button, "no face tile on the profile");
    if (card)
        Q_EMIT card->tapped();
    else
        button->click();
    QTRY_VERIFY(navigator.topOverlayContent());
}

void openEmployeeProfile(platform::Navigator &navigator, const DemoRecords &records)
{
    run(navigator.pushPage(employeeProfilePage({records.employeeId, records.branchId, records.employeeName, {}})));
}

// Keeps the route and role of managerVisit and replaces only the argument, which is built once the
// demo records are known.
RouteVisit branchAdminProfile()
{
    RouteVisit start = managerVisit(routes::branchBranchAdminsProfile, false);
    start.argument = [](const DemoRecords &records) { return QVariantMap {{u"admin"_s, records.branchAdmin}}; };
    return start;
}

// Makes a name fit for a file: "check-in camera" becomes check_in_camera, each character that is
// neither letter nor digit giving one underscore.
QString slug(const QString &name)
{
    QString slugged;
    for (const QChar c : name)
        slugged += c.isLetterOrNumber() ? c : u'_';
    return slugged;
}

// What the flow shows on top: the dialog or sheet, else the page.
QWidget *shownLayer(const platform::Navigator &navigator)
{
    QWidget *overlay = navigator.topOverlayContent();
    return overlay ? overlay : navigator.currentPage();
}

} // namespace

// A visit that ends with cameraReady does not press the button, so its act never uses the
// SubmitAnswer; the others pair taken with faceOkButton and refused with faceRetryButton, the
// button capturedUntil waits for. The administrator's visit has no open step because its act works
// on the starting page itself.
QList<FlowVisit> faceCaptureVisits()
{
    const RouteVisit employee = employeeStart();
    return {
        {u"check-in camera"_s, employee, attendanceCapture(u"check_in"_s, SubmitAnswer::taken), cameraReady},
        {u"check-in camera, face taken"_s, employee, attendanceCapture(u"check_in"_s, SubmitAnswer::taken),
            capturedUntil(u"faceOkButton"_s)},
        {u"check-out camera, face refused"_s, employee, attendanceCapture(u"check_out"_s, SubmitAnswer::refused),
            capturedUntil(u"faceRetryButton"_s)},
        {u"branch administrator face enrolment"_s, branchAdminProfile(), {}, tapFaceCard},
        {u"employee face enrolment"_s, managerVisit(routes::branchHome, true), openEmployeeProfile, tapFaceCard},
    };
}

QList<FlowVisit> visitStopVisits()
{
    const RouteVisit employee = employeeStart();
    return {
        {u"visit stop camera"_s, employee, visitCapture(SubmitAnswer::taken), cameraReady},
        {u"visit stop camera, checked in"_s, employee, visitCapture(SubmitAnswer::taken),
            capturedUntil(u"faceOkButton"_s)},
        {u"visit stop camera, face refused"_s, employee, visitCapture(SubmitAnswer::refused),
            capturedUntil(u"faceRetryButton"_s)},
    };
}

void addFlowRows(const QList<FlowVisit> &visits)
{
    addLanguageRows("flow", visits);
}

void auditFlowRow(const DevServerFixture &server, AuditTally &tally)
{
    QFETCH(FlowVisit, flow);
    QFETCH(bool, kurdish);
    WayInFixture app(server.baseUrl(), kurdish ? QLocale(QLocale::CentralKurdish) : QLocale(QLocale::Arabic));
    app.api.signInAs(server, flow.start.role);
    // The sign-in comes first, then the records for the same role, and openVisit is given them to
    // open the start.
    const DemoRecords records = readDemoRecords(flow.start.role);
    openVisit(app, flow.start, records);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(settled());
    platform::Navigator &navigator = *app.navigator;
    if (flow.open) {
        flow.open(navigator, records);
        QVERIFY(settled());
    }
    // Unlike open, act is called without a test, so a visit must have one: an empty std::function
    // would throw.
    flow.act(navigator);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(settled());
    QWidget *window = navigator.view();
    const QString language = kurdish ? u"ckb"_s : u"ar"_s;
    const qreal scale = window->devicePixelRatioF();
    const QString route = u"flow:"_s + flow.name;
    QStringList failures;
    QHash<QString, QStringList> sizesOf;
    for (const QSize &size : auditWindowSizes()) {
        window->resize(size);
        drainEvents();
        QVERIFY(settled());
        QWidget *layer = shownLayer(navigator);
        QVERIFY(layer);
        // At a scale of 2 a 900x700 window gives 900x700_x2, at 1 just 900x700, so pictures of
        // different scales do not overwrite each other.
        const QString sized
            = u"%1x%2%3"_s.arg(size.width()).arg(size.height()).arg(scale > 1 ? u"_x%1"_s.arg(scale) : QString());
        saveScreenshot(window, u"audit_flow_%1_%2_%3.png"_s.arg(slug(flow.name), language, sized));
        for (const AuditFinding &finding : auditWidgets(window, layer) + auditFocusMarks(window, layer)) {
            const bool isAllowed = allowedBy(finding, route) != nullptr;
            tally.add(finding, isAllowed);
            if (isAllowed)
                continue;
            // Rule and widget identify a finding, so one seen at three sizes gives one failure
            // line with three sizes; its detail is that of the first.
            const QString key = ruleName(finding.rule) + finding.widget;
            if (!sizesOf.contains(key))
                failures << key + u'\t'
                        + u"[%1] %2: %3: %4"_s.arg(ruleName(finding.rule), language, finding.widget, finding.detail);
            sizesOf[key] << sized;
        }
    }
    QTextStream errors(stderr);
    for (const QString &failure : std::as_const(failures)) {
        // The key before the first tab finds the sizes; the rest is the message.
        errors << failure.section(u'\t', 1) << u" (at "_s << sizesOf.value(failure.section(u'\t', 0, 0)).join(u", "_s)
               << u")\n"_s;
    }
    errors.flush();
    QVERIFY2(
        failures.isEmpty(), qPrintable(u"%1 finding(s) outside the allow-list, listed above"_s.arg(failures.size())));
}

} // namespace testsupport
