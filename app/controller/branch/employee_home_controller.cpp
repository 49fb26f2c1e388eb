/*
 * Wires the employee home's timers and listeners in the constructor, starts the first loads from
 * onInit and stops the timers and watchers in onClose. A change made on another screen arrives
 * through followThrough, which picks the refreshes it calls for. The check-out countdown follows
 * nextIsCheckIn, which the attendance refresh sets, and the instant-fingerprint poll runs only
 * while a pending request is held. Coroutines that go on after a wait test a QPointer first,
 * because the controller may be gone by then.
 */
#include "controller/branch/employee_home_controller.h"

#include "controller/attendance/own_employee_state.h"
#include "controller/branch/employee_home_parts.h"
#include "controller/notifications/unread_count_notice.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "l10n/app_l10n.h"
#include "routes.h"
#include "rules/employee_shift_times.h"
#include "rules/overnight_checkout_window.h"
#include "service_layer/instant_fingerprint_api_service.h"

#include "platform/clock.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/timer.h"
#include "platform/worker.h"

#include <QVariantMap>

#include <algorithm>

namespace corvantile {

using namespace Qt::StringLiterals;
using employee_home::kDash;

namespace {

std::optional<int> tabOf(const QVariant &argument)
{
    // The type must be exactly QVariantMap; an absent argument or another container selects no
    // tab, and navIndex keeps its default 0.
    if (argument.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariant tab = argument.toMap().value(u"tab"_s);
    // Integer types alone are accepted, so the text "1" or the double 1.0 is refused instead of
    // converted. A missing key gives an invalid variant and ends in the default case.
    switch (tab.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        const qlonglong value = tab.toLongLong();
        // The range is tested on the 64-bit value, before the narrowing to int: 2 passes, 3 and -1
        // do not.
        if (value >= 0 && value <= 2)
            return int(value);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// What another screen of the employee changed, read again.
QCoro::Task<> followThrough(QPointer<EmployeeHomeController> home, OwnEmployeeChange change)
{
    if (!home)
        co_return;
    switch (change) {
    case OwnEmployeeChange::attendance:
        co_await home->refreshAttendanceOnly();
        co_return;
    case OwnEmployeeChange::taskCompleted:
        co_await home->refreshOpenTasksCount();
        co_return;
    case OwnEmployeeChange::instantFingerprint:
        co_await home->refreshPendingInstantFingerprint();
        co_return;
    // Order matters here: the visit stops are recomputed first, then the policy and the records
    // are read, and the presence check comes last so that it measures against the new stops.
    // Passing false keeps the first call from running a presence check of its own.
    case OwnEmployeeChange::visitCheckIn:
        co_await home->refreshDelegateVisitRequirement(false);
        if (!home)
            co_return;
        co_await home->refreshAttendancePolicyFromServer();
        if (!home)
            co_return;
        co_await home->refreshAttendanceOnly();
        // Detached, so whoever awaits this change does not also wait for a GPS fix.
        if (home)
            platform::detach(home, home->updateWorkSitePresence());
        co_return;
    }
}

} // namespace

EmployeeHomeController::EmployeeHomeController(QVariant routeArgument, QObject *parent)
    : platform::Controller(parent)
    , _routeArgument(std::move(routeArgument))
    , _presenceTimer(new platform::Timer(this))
    , _checkoutTicker(new platform::Timer(this))
    , _terminalRefreshTimer(new platform::Timer(this))
    , _instantFingerprintPollTimer(new platform::Timer(this))
{
    // The handler hands followThrough a QPointer made from this, so a change still being worked
    // off notices when the controller is destroyed.
    OwnEmployeeState::hold(this, [this](OwnEmployeeChange change) { return followThrough(this, change); });
    connect(&UnreadCountNotice::instance(), &UnreadCountNotice::counted, this,
        &EmployeeHomeController::applyUnreadNotificationsCount);
    connect(_presenceTimer, &platform::Timer::timeout, this, [this] { _startPresenceCheck(); });
    connect(_checkoutTicker, &platform::Timer::timeout, this, [this] { _refreshCheckoutUi(); });
    connect(_terminalRefreshTimer, &platform::Timer::timeout, this,
        [this] { platform::detach(this, _refreshTerminalDay()); });
    connect(_instantFingerprintPollTimer, &platform::Timer::timeout, this,
        [this] { platform::detach(this, refreshPendingInstantFingerprint()); });
}

EmployeeHomeController::~EmployeeHomeController()
{
    // onClose releases as well; this call covers a controller destroyed without having been
    // closed, so release has to stand being called twice.
    OwnEmployeeState::release(this);
}

void EmployeeHomeController::onInit()
{
    // Set before the watcher on navIndex exists, so the preselected tab does not set off a
    // fingerprint fetch of its own; the queued first load below does that fetch.
    if (const std::optional<int> tab = tabOf(_routeArgument))
        navIndex.set(*tab);
    // The countdown makes sense only while a check-out is next. For delegates _applyAttendanceRows
    // keeps nextIsCheckIn true, so they get no ticker from it.
    _nextIsCheckInWorker = platform::ever(this, nextIsCheckIn, [this](bool checkInNext) {
        if (checkInNext)
            _checkoutTicker->stop();
        else
            _restartCheckoutTicker();
    });
    _navIndexWorker = platform::ever(this, navIndex, [this](int index) {
        if (index == 0)
            platform::detach(this, refreshPendingInstantFingerprint());
    });
    _localeWorker = platform::ever(this, appLocale(), [this](const QLocale &) { _updateGreeting(); });
    _updateGreeting();
    // Once the route's page stands.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The queued call is dropped if the controller is destroyed first, but it still
            // arrives when the controller is merely closed, hence this test.
            if (isClosed())
                return;
            platform::detach(this, refreshDashboard());
            platform::detach(this, refreshPendingInstantFingerprint());
        },
        Qt::QueuedConnection);
}

void EmployeeHomeController::onClose()
{
    OwnEmployeeState::release(this);
    _terminalRefreshTimer->stop();
    // Cleared together with the stop, because refreshDashboard starts this timer only while the
    // flag is false.
    _terminalRefreshTimerStarted = false;
    _instantFingerprintPollTimer->stop();
    _presenceTimer->stop();
    _checkoutTicker->stop();
    // The watchers are created in onInit and held by QPointer, so each may be null here.
    if (_nextIsCheckInWorker)
        _nextIsCheckInWorker->dispose();
    if (_navIndexWorker)
        _navIndexWorker->dispose();
    if (_localeWorker)
        _localeWorker->dispose();
}

bool EmployeeHomeController::isPresenceTimerActive() const
{
    return _presenceTimer->isActive();
}

bool EmployeeHomeController::isCheckoutTickerActive() const
{
    return _checkoutTicker->isActive();
}

bool EmployeeHomeController::isTerminalRefreshTimerActive() const
{
    return _terminalRefreshTimer->isActive();
}

bool EmployeeHomeController::isInstantFingerprintPollActive() const
{
    return _instantFingerprintPollTimer->isActive();
}

void EmployeeHomeController::_updateGreeting()
{
    // The device's own hour, not the organisation's.
    const int hour = platform::Clock::nowUtc().toLocalTime().time().hour();
    //: The greeting at the top of the employee home, from noon on.
    const QString evening = tr("مساء الخير");
    //: The greeting at the top of the employee home, before noon.
    const QString morning = tr("صباح الخير");
    greeting.set(hour > 11 ? evening : morning);
}

CivilDate EmployeeHomeController::homeWorkDate() const
{
    const CivilDateTime now = OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc());
    // The fetch, the filter on its rows and the countdown all take their day from here, so they
    // agree on it even after midnight in an overnight shift.
    return checkoutWorkDate(now, workStartTime.peek(), workEndTime.peek());
}

QString EmployeeHomeController::formatWorkedDuration(const QDateTime &from, const QDateTime &to)
{
    // Negative when the end lies before the start, which shows as a dash. Otherwise 27000 seconds
    // give 7 hours and 1800 left over, so 7 and 30.
    const qint64 seconds = from.secsTo(to);
    if (seconds < 0)
        return kDash;
    //: A text of the employee home screen.
    //: Stays Arabic in the Kurdish interface too.
    return tr("%1:%2 س").arg(seconds / 3600).arg((seconds % 3600) / 60);
}

QString EmployeeHomeController::formatRemain(std::chrono::seconds remaining)
{
    const qint64 seconds = remaining.count();
    if (seconds < 0)
        return u"0"_s;
    // Parts that are zero are left out: 5400 seconds show 1 hour and 30 minutes, 7230 show 2 hours
    // only, 300 show 5 minutes only, and 45 fall to the "less than a minute" text.
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    if (hours > 0 && minutes > 0)
        //: A text of the employee home screen.
        //: Stays Arabic in the Kurdish interface too.
        return tr("%1س %2د").arg(hours).arg(minutes);
    if (hours > 0)
        //: A text of the employee home screen.
        //: Stays Arabic in the Kurdish interface too.
        return tr("%1س").arg(hours);
    if (minutes < 1)
        return tr("أقل من دقيقة");
    //: A text of the employee home screen.
    //: Stays Arabic in the Kurdish interface too.
    return tr("%1د").arg(minutes);
}

void EmployeeHomeController::_refreshCheckoutUi()
{
    // A tick that arrives while a check-in is next leaves both countdown values as they are.
    if (nextIsCheckIn.peek())
        return;
    // The end of the shift the home's day belongs to, on the organisation's clock.
    const CivilDateTime end = shiftEndDt(homeWorkDate(), workStartTime.peek(), workEndTime.peek());
    // The shift's end is a wall time of the organisation; turning it into UTC first makes the
    // subtraction independent of the device's time zone.
    const QDateTime endUtc = OrganizationTimezone::wallToUtc(end.date(), end.time());
    const qint64 remainingMs = OrganizationTimezone::orgNowUtc().msecsTo(endUtc);
    // Compared in milliseconds, so the last part of a second still counts as remaining: 500 ms
    // become 0 whole seconds, which formatRemain shows as less than a minute. At exactly 0 the
    // check-out is due.
    if (remainingMs > 0) {
        checkoutDue.set(false);
        checkoutRemainingLabel.set(formatRemain(std::chrono::seconds(remainingMs / 1000)));
    } else {
        checkoutDue.set(true);
        checkoutRemainingLabel.set(QString());
    }
}

void EmployeeHomeController::_restartCheckoutTicker()
{
    if (isClosed())
        return;
    _checkoutTicker->start(kCheckoutTickInterval);
    // Fills the label at once; otherwise it would stay empty or stale until the first tick.
    _refreshCheckoutUi();
}

QCoro::Task<> EmployeeHomeController::refreshPendingInstantFingerprint()
{
    QPointer self(this);
    try {
        const QList<InstantFingerprintAssignmentRow> pending = co_await InstantFingerprintApiService().fetchMyPending();
        if (!self || isClosed())
            co_return;
        // Only the first pending request is kept. An empty answer clears the value, which lets the
        // poll stop below.
        pendingInstantFingerprint.set(
            pending.isEmpty() ? std::nullopt : std::optional<InstantFingerprintAssignmentRow>(pending.first()));
    } catch (const std::exception &e) {
        // A failed fetch keeps the request held so far, and the poll goes on if there is one.
        qCDebug(lcEmployeeHome) << "pending instant fingerprint not loaded:" << e.what();
        if (!self || isClosed())
            co_return;
    }
    _ensureInstantFingerprintPollTimer();
}

void EmployeeHomeController::_ensureInstantFingerprintPollTimer()
{
    // Stopped first, so the interval counts from the latest answer. With nothing pending the timer
    // stays off, and a new request is found by the first load, a return to tab 0 or a change told
    // by another screen.
    _instantFingerprintPollTimer->stop();
    if (!isClosed() && pendingInstantFingerprint.peek())
        _instantFingerprintPollTimer->start(kInstantFingerprintPollInterval);
}

QCoro::Task<> EmployeeHomeController::refreshUnreadNotificationsOnly()
{
    // A missing token and an empty one are treated alike: signed out, so no request is sent.
    if (TokenStorage::accessToken().value_or(QString()).isEmpty())
        co_return;
    co_await _refreshNotificationsPart();
}

void EmployeeHomeController::applyUnreadNotificationsCount(qint64 count)
{
    // Clamped while still 64 bits wide, so a negative count becomes 0 and one beyond the int range
    // becomes its maximum instead of wrapping.
    unreadNotificationsCount.set(int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max())));
    notificationsLoaded.set(true);
}

void EmployeeHomeController::setNavIndex(int index)
{
    if (index < 0 || index > 2)
        return;
    navIndex.set(index);
    // Runs even if tab 0 was already selected. The pending fingerprint is not asked for here,
    // since the watcher set up in onInit does that.
    if (index == 0)
        platform::detach(this, refreshDelegateVisitRequirement());
}

QCoro::Task<> EmployeeHomeController::openInstantFingerprintVerify()
{
    const std::optional<InstantFingerprintAssignmentRow> pending = pendingInstantFingerprint.peek();
    platform::Navigator *navigator = platform::Navigator::current();
    // The request may have been cleared by a poll since the button was drawn, so its presence and
    // id are tested at the moment of opening.
    if (!pending || pending->id.isEmpty() || !navigator)
        co_return;
    QPointer self(this);
    const QVariantMap argument {
        {u"assignment_id"_s, pending->id},
        {u"remaining_seconds"_s, pending->remainingSeconds},
    };
    co_await navigator->push(routes::employeeInstantFingerprintVerify, argument);
    if (!self || isClosed())
        co_return;
    // The request may have been answered on the pushed screen; reading it again updates the card
    // and decides whether polling goes on.
    co_await refreshPendingInstantFingerprint();
}

} // namespace corvantile

#include "moc_employee_home_controller.cpp"
