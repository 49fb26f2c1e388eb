/*
 * Decides whether the employee stands at the work site and takes the own check-in or check-out.
 * updateWorkSitePresence compares a GPS position with the open visit stops of a delegate or else
 * with the branch's fence, and leaves the result in workSitePresence. submitAttendance later reads
 * that stored result, not a new measurement, before it opens the face capture with the position
 * and the call that posts the record. The fence and the visit stops must therefore be loaded
 * before a presence check, as refreshDashboard does.
 */
#include "controller/branch/employee_home_controller.h"

#include "controller/attendance/attendance_prompts.h"
#include "controller/attendance/own_employee_state.h"
#include "controller/branch/employee_home_parts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "routes.h"
#include "rules/attendance_geofence.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/branches_api_service.h"

#include "platform/detach.h"
#include "platform/navigator.h"

#include <QVariantMap>

namespace corvantile {

using namespace Qt::StringLiterals;
using employee_home::kCheckIn;
using employee_home::nonEmpty;

namespace {

// Its arguments are its own, so the photo flow may hold it past the controller's call.
QCoro::Task<> postAttendance(QString type, QString employeeId, QString photo, GpsPair position)
{
    co_await AttendanceApiService().createAttendance(
        std::move(type), std::move(employeeId), std::move(photo), position.lat, position.lng);
}

const QString kCheckOut = u"check_out"_s;

// The page's action after a record was taken; it must not reach a controller that is gone.
QCoro::Task<> refreshAttendanceOf(QPointer<EmployeeHomeController> home)
{
    // The capture flow calls this after the record is taken, by which time the home route may have
    // been left.
    if (home && !home->isClosed())
        co_await home->refreshAttendanceOnly();
}

} // namespace

// Work-site presence and the own check-in and check-out.

bool EmployeeHomeController::_isVisitMode() const
{
    // Both conditions are needed: a delegate without an open visit is measured against the branch
    // like any other employee.
    return isDelegate.peek() && delegateRequiresVisitSite.peek();
}

QCoro::Task<> EmployeeHomeController::_refreshBranchGeofenceCache()
{
    // Cleared before the fetch, so the fence of an earlier branch cannot outlive a change of
    // branch or a failed load.
    branchLat.reset();
    branchLng.reset();
    branchRadiusMeters.reset();
    if (!nonEmpty(branchId))
        co_return;
    QPointer self(this);
    try {
        const BranchItem branch = co_await BranchesApiService().fetchBranch(*branchId);
        if (!self || isClosed())
            co_return;
        branchLat = branch.lat;
        branchLng = branch.lng;
        branchRadiusMeters = branch.radiusMeters;
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "branch geofence not loaded:" << e.what();
    }
}

void EmployeeHomeController::noteLastKnownGps(double latitude, double longitude)
{
    // Kept in the shared employee state as well as in the GPS cache;
    // _coordsForAttendanceSubmission starts from these shared values.
    OwnEmployeeState &own = OwnEmployeeState::instance();
    own.lastLat = latitude;
    own.lastLng = longitude;
    _writeAttendanceGpsCache(latitude, longitude);
}

void EmployeeHomeController::_startPresenceCheck()
{
    if (!isClosed())
        platform::detach(this, updateWorkSitePresence(false));
}

QCoro::Task<> EmployeeHomeController::updateWorkSitePresence(bool forceFreshGps)
{
    // Settled before any wait: the mode decides which kind of fence has to exist for a position to
    // be worth asking for.
    const bool visitMode = _isVisitMode();
    if (visitMode && visitStops.isEmpty()) {
        workSitePresence.set(EmployeeWorkSitePresence::noGeofence);
        co_return;
    }
    // Written as not greater than 0, so a radius that is not a number is refused together with
    // zero and negative ones.
    if (!visitMode && (!branchLat || !branchLng || !branchRadiusMeters || !(*branchRadiusMeters > 0))) {
        workSitePresence.set(EmployeeWorkSitePresence::noGeofence);
        co_return;
    }
    QPointer self(this);
    // Set only after the early returns, so a home without a fence does not flicker through the
    // checking state.
    workSitePresence.set(EmployeeWorkSitePresence::checking);
    try {
        GpsPair position;
        if (forceFreshGps)
            position = co_await tryGetGpsForAttendance();
        else
            position = co_await tryGetGpsForAttendanceFast();
        if (!self || isClosed())
            co_return;
        // No position is a state of its own, since the notice for it asks for location access and
        // not for a move to the site.
        if (!position.isComplete()) {
            workSitePresence.set(EmployeeWorkSitePresence::noGps);
            co_return;
        }
        noteLastKnownGps(*position.lat, *position.lng);
        std::optional<EmployeeWorkSitePresence> presence = _presenceAt(position);
        // The quick fix may be a stored one, taken before the employee walked in: it may let him in, but it never
        // keeps him out. Outside is decided on a fresh reading, the check going on meanwhile.
        if (presence == EmployeeWorkSitePresence::outside && !forceFreshGps) {
            // Reached only when the quick fix says outside. If the quick fix lies 300 m off a
            // fence of 100 m but the fresh one 40 m, the result becomes inside; if the fresh
            // reading is incomplete, outside stands.
            const GpsPair fresh = co_await tryGetGpsForAttendance();
            if (!self || isClosed())
                co_return;
            if (fresh.isComplete()) {
                noteLastKnownGps(*fresh.lat, *fresh.lng);
                presence = _presenceAt(fresh);
            }
        }
        // No value means the branch's fence was cleared while the position was awaited, for
        // instance by a dashboard refresh running at the same time.
        workSitePresence.set(presence.value_or(EmployeeWorkSitePresence::noGeofence));
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "presence check failed:" << e.what();
        // Without this the state would stay at checking after an exception.
        if (self && !isClosed())
            workSitePresence.set(EmployeeWorkSitePresence::error);
    }
}

std::optional<EmployeeWorkSitePresence> EmployeeHomeController::_presenceAt(const GpsPair &position)
{
    if (_isVisitMode()) {
        for (const auto &[stop, taskId] : std::as_const(visitStops)) {
            const double distance = haversineDistanceMeters(stop.lat, stop.lng, *position.lat, *position.lng);
            // A stop without a positive radius matches at any distance. For a radius of 100 m, 80
            // m is inside, while 120 m moves on to the next stop.
            if (stop.radiusMeters <= 0 || distance <= stop.radiusMeters) {
                // The first matching stop in list order wins, and its task becomes the one
                // openDelegateVisitAttendance opens. When no stop matches, the id set earlier
                // stays.
                delegateVisitTaskId.set(taskId);
                return EmployeeWorkSitePresence::inside;
            }
        }
        return EmployeeWorkSitePresence::outside;
    }
    // Tested again although the caller did so, because the fence may have been reset during the
    // caller's wait.
    if (!branchLat || !branchLng || !branchRadiusMeters)
        return std::nullopt;
    return isGpsWithinBranchRadius(*branchLat, *branchLng, *branchRadiusMeters, *position.lat, *position.lng)
        ? EmployeeWorkSitePresence::inside
        : EmployeeWorkSitePresence::outside;
}

QCoro::Task<> EmployeeHomeController::confirmAtWorkSite()
{
    // A forced reading skips the quick fix, so its first answer is final and no second reading
    // follows.
    co_await updateWorkSitePresence(true);
}

bool EmployeeHomeController::_locationAllowsAttendance() const
{
    const EmployeeWorkSitePresence presence = workSitePresence.peek();
    // A place without a fence has nothing to measure against and lets the record through. Idle,
    // checking, outside, no GPS and error all refuse.
    return presence == EmployeeWorkSitePresence::inside || presence == EmployeeWorkSitePresence::noGeofence;
}

QCoro::Task<GpsPair> EmployeeHomeController::_coordsForAttendanceSubmission()
{
    const OwnEmployeeState &own = OwnEmployeeState::instance();
    // A complete remembered position is used at once, which spares the employee a wait for GPS
    // before the camera opens.
    const GpsPair known = peekAttendanceGpsForQuickStart(own.lastLat, own.lastLng);
    if (known.isComplete())
        co_return known;
    QPointer self(this);
    const GpsPair fresh = co_await tryGetGpsForAttendanceFast();
    // The position is remembered only for a living controller but returned in either case; the
    // caller makes its own test before using it.
    if (self && !isClosed() && fresh.isComplete())
        noteLastKnownGps(*fresh.lat, *fresh.lng);
    co_return fresh;
}

QCoro::Task<> EmployeeHomeController::submitAttendance()
{
    // The delegate's cases come first, in this order: already on duty, then an open visit, whose
    // attendance belongs to its task's screen. A delegate with neither goes on to the ordinary
    // check-in below.
    if (isDelegate.peek()) {
        if (todayAttendanceUi.peek() == EmployeeTodayAttendanceUi::delegateOnDuty) {
            //: Stays Arabic in the Kurdish interface too.
            showAlert(tr("تم تسجيل حضورك لهذا اليوم"));
            co_return;
        }
        if (delegateRequiresVisitSite.peek()) {
            co_await openDelegateVisitAttendance();
            co_return;
        }
        if (!nextIsCheckIn.peek()) {
            //: Stays Arabic in the Kurdish interface too.
            showAlert(tr("المندوب لا يسجّل انصرافاً يومياً"));
            co_return;
        }
    }
    if (!nonEmpty(employeeId)) {
        showAlert(tr("تعذر تحديد حساب الموظف. أعد تسجيل الدخول."));
        co_return;
    }
    // This test is needed because nextIsCheckIn is true again after a check-out; without it a
    // finished day would go on to a second check-in.
    if (todayAttendanceUi.peek() == EmployeeTodayAttendanceUi::completedToday) {
        showAlert(tr("أكملت تسجيل الحضور والانصراف لهذا اليوم."));
        co_return;
    }
    // No wait lies between this test and setting the flag, so a second tap cannot start another
    // submission.
    if (submittingAttendance.peek())
        co_return;
    QPointer self(this);
    submittingAttendance.set(true);
    // The direction is fixed here and passed on by value, so a refresh during the photo flow
    // cannot turn a check-in into a check-out.
    const QString type = nextIsCheckIn.peek() ? kCheckIn : kCheckOut;
    co_await _submitChecked(type);
    if (!self)
        co_return;
    // Reached after refusals and errors too, since _submitChecked returns normally from them;
    // otherwise the button would stay blocked.
    submittingAttendance.set(false);
    _startPresenceCheck();
}

QCoro::Task<> EmployeeHomeController::_submitChecked(QString attendanceType)
{
    QPointer self(this);
    try {
        // Asked before the location, because without a registered face the capture could not lead
        // to a record.
        if (!faceRegistered.peek()) {
            showAlert(tr("يجب تسجيل بصمة الوجه قبل تسجيل الحضور أو الانصراف."));
            co_return;
        }
        if (_locationAllowsAttendance()) {
            const GpsPair position = co_await _coordsForAttendanceSubmission();
            if (!self || isClosed())
                co_return;
            if (!position.isComplete()) {
                showAlert(tr("فعّل الموقع واسمح بالوصول إليه قبل إتمام التسجيل."));
                co_return;
            }
            AttendanceFaceCaptureRequest request;
            request.employeeName = employeeName.peek();
            request.employeeId = *employeeId;
            request.attendanceType = attendanceType;
            request.latitude = position.lat;
            request.longitude = position.lng;
            // Captures copies of the type, id and position and not the controller, so the posting
            // still works if the home route closes while the photo is taken.
            request.submit = [type = attendanceType, id = *employeeId, position](
                                 QString photo) { return postAttendance(type, id, std::move(photo), position); };
            request.onDone = [home = QPointer(this)] { return refreshAttendanceOf(home); };
            co_await AttendancePrompts::current().openAttendanceFaceCapture(std::move(request));
            co_return;
        }
        // Kept apart from the notices below: here the employee has to enable location, there he
        // has to move.
        if (workSitePresence.peek() == EmployeeWorkSitePresence::noGps) {
            showAlert(tr("فعّل الموقع واسمح بالوصول إليه للتحقق من أنك داخل نطاق العمل."));
            co_return;
        }
        if (attendanceType == kCheckIn)
            showAlert(tr("يرجى الدخول ضمن نطاق العمل لتسجيل الحضور."));
        else
            showAlert(tr("يجب أن تكون داخل نطاق العمل لتسجيل الانصراف."));
    } catch (const std::exception &e) {
        if (self)
            //: A notice's title of the employee home screen.
            showAlert(tr("خطأ"), displayMessage(e));
    }
}

QCoro::Task<> EmployeeHomeController::openDelegateVisitAttendance()
{
    // Set by the recomputation from the tasks or by a presence check that matched a stop. Blank
    // means no particular task is known, so the employee is sent to the tasks tab to choose one.
    const QString taskId = delegateVisitTaskId.peek().trimmed();
    if (taskId.isEmpty()) {
        setNavIndex(1);
        //: Stays Arabic in the Kurdish interface too.
        showAlert(tr("افتح مهمة الزيارة وسجّل الحضور عند الموقع"));
        co_return;
    }
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    QPointer self(this);
    const QVariantMap argument {{u"task_id"_s, taskId}, {u"assigneeName"_s, employeeName.peek()}};
    co_await navigator->push(routes::employeeTaskDetails, argument);
    if (!self || isClosed())
        co_return;
    // A stop may have been checked in on the task's screen, so the open stops are computed again,
    // with a presence check, before today's records are read.
    co_await refreshDelegateVisitRequirement();
    if (!self || isClosed())
        co_return;
    co_await refreshAttendanceOnly();
}

} // namespace corvantile
