/*
 * Fetches one branch's requests for one day and turns them into what the log page shows. The
 * filter, the calendar and the pull gesture all end in load(), which reads the day and filter as
 * they stand when it starts, and fills items, summary and logLoad once the answer is in. The
 * loading and refreshing flags mark a running load, and visibleItems() reads them to choose
 * between placeholders and rows. The static helpers touch no member, so they depend on what they
 * are given, the clock and the translations.
 */
#include "controller/fingerprint/instant_fingerprint_log_controller.h"

#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "utils/app_colors.h"

#include "platform/detach.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString twoDigits(int value)
{
    // The width is a minimum: 7 becomes "07", while a longer number keeps all its digits.
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

} // namespace

InstantFingerprintLogController::InstantFingerprintLogController(QVariant routeArgument, QObject *parent)
    : platform::Controller(parent)
    , workDay(OrganizationTimezone::orgTodayDateOnly())
    , _argument(std::move(routeArgument))
{ }

InstantFingerprintLogController::~InstantFingerprintLogController() = default;

std::optional<QString> InstantFingerprintLogController::branchId() const
{
    // An argument of another type, or none, counts as no branch, which load() reports as a
    // failure.
    if (_argument.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = _argument.toMap();
    QVariant value = map.value(u"branch_id"_s);
    // The second key is tried when the first is missing or null; a blank "branch_id" ends as no
    // branch.
    if (value.isNull())
        value = map.value(u"branchId"_s);
    const QString id = value.isNull() ? QString() : value.toString().trimmed();
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

QString InstantFingerprintLogController::statusParam(int filter)
{
    switch (filter) {
    case 1:
        return u"completed"_s;
    case 2:
        return u"missed"_s;
    default:
        return u"all"_s;
    }
}

QString InstantFingerprintLogController::ymd(const CivilDate &date)
{
    // Month and day are padded, so 7 March 2025 gives "2025-03-07".
    return QString::number(date.year) + u'-' + twoDigits(date.month) + u'-' + twoDigits(date.day);
}

QString InstantFingerprintLogController::dateLabel(const CivilDate &day, const CivilDate &today)
{
    if (day == today)
        //: A text of the instant fingerprint log screen.
        return tr("اليوم");
    return twoDigits(day.day) + u'/' + twoDigits(day.month) + u'/' + QString::number(day.year);
}

QString InstantFingerprintLogController::timeHm(const QDateTime &instant)
{
    if (!instant.isValid())
        return u"--:--"_s;
    // The instant is brought to UTC first because the conversion to the organisation's wall clock
    // starts from UTC.
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(instant.toUTC());
    return twoDigits(wall.hour) + u':' + twoDigits(wall.minute);
}

InstantFingerprintLogController::StatusStyle InstantFingerprintLogController::statusStyle(const QString &status)
{
    if (status == u"completed"_s)
        //: A text of the instant fingerprint log screen.
        //: Stays Arabic in the Kurdish interface too.
        return {tr("مسجّل"), AppColors::emeraldText(), AppColors::emeraldBackground(), AppColors::emeraldBright()};
    if (status == u"missed"_s)
        //: A text of the instant fingerprint log screen.
        //: Stays Arabic in the Kurdish interface too.
        return {tr("لم يسجّل"), AppColors::failureText(), AppColors::redBackground(), AppColors::redVivid()};
    //: A text of the instant fingerprint log screen.
    //: Stays Arabic in the Kurdish interface too.
    return {tr("قيد الانتظار"), AppColors::amberText(), AppColors::amberBackground(), AppColors::amber()};
}

InstantFingerprintLogController::RingLook InstantFingerprintLogController::ringLook(
    const InstantFingerprintLogSummary &summary)
{
    RingLook look;
    look.percent = std::clamp(summary.completedPercent, 0, 100);
    // With no requests the ring stays empty whatever percentage came along. Otherwise 65 gives
    // 0.65 and teal, and 130 is first cut to 100, giving 1.0 and emerald.
    look.fraction = summary.total < 1 ? 0.0 : look.percent / 100.0;
    if (look.percent >= 80)
        look.colour = AppColors::emeraldBright();
    else if (look.percent >= 50)
        look.colour = AppColors::teal();
    else
        look.colour = AppColors::amber();
    return look;
}

InstantFingerprintLogItem InstantFingerprintLogController::skeletonItem(int index)
{
    InstantFingerprintLogItem item;
    item.id = u"sk-"_s + QString::number(index);
    //: A text of the instant fingerprint log screen.
    //: Stays Arabic in the Kurdish interface too.
    item.employeeName = tr("موظف —");
    item.jobTitle = u"—"_s;
    item.status = u"completed"_s;
    item.durationMinutes = 5;
    // A valid instant, so that timeHm() gives a time for the placeholder instead of "--:--".
    item.createdAt = OrganizationTimezone::nowInstant();
    return item;
}

QList<InstantFingerprintLogItem> InstantFingerprintLogController::visibleItems() const
{
    // Rows already held stay visible during a reload; a load for another day empties items first,
    // which brings the placeholders up.
    if ((loading.get() || refreshing.get()) && items.get().isEmpty())
        return {skeletonItem(0), skeletonItem(1), skeletonItem(2), skeletonItem(3)};
    return items.get();
}

QCoro::Task<> InstantFingerprintLogController::load(bool fromFilter)
{
    // Counted before the branch check, so that even a call without a branch makes the answers
    // still under way stale.
    const quint64 generation = ++_generation;
    const std::optional<QString> branch = branchId();
    if (!branch) {
        loading.set(false);
        refreshing.set(false);
        logLoad.set(LoadState().failedWith(u"branch_id missing"_s));
        co_return;
    }
    // Another day's requests never stand for this one's.
    if (_shownDay != workDay.peek()) {
        _shownDay.reset();
        items.set({});
        summary.set({});
        logLoad.set(LoadState());
    } else {
        // Same day, perhaps another filter: the old rows stay until the answer replaces them.
        logLoad.set(logLoad.peek().retrying());
    }
    if (fromFilter || !items.peek().isEmpty())
        refreshing.set(true);
    else
        loading.set(true);
    // Copied before the wait, because workDay may change meanwhile; _shownDay must name the day
    // that was asked for.
    const CivilDate day = workDay.peek();
    const QString status = statusParam(statusFilter.peek());
    const QString date = ymd(day);
    QPointer self(this);
    std::optional<InstantFingerprintLogPageData> page;
    std::optional<QString> failure;
    try {
        page = co_await _service.fetchBranchLog(*branch, status, date);
    } catch (const std::exception &e) {
        failure = displayMessage(e);
    }
    // The controller may be gone after the wait, so self is tested before any member. A superseded
    // load leaves the flags raised for the newer one to lower.
    if (!self || generation != _generation)
        co_return;
    if (page) {
        items.set(page->items);
        summary.set(page->summary);
        _shownDay = day;
        logLoad.set(LoadState::answered());
    } else {
        logLoad.set(logLoad.peek().failedWith(failure.value_or(QString())));
    }
    // Both are lowered, since a superseded load may have raised the other one.
    loading.set(false);
    refreshing.set(false);
}

void InstantFingerprintLogController::selectFilter(int filter)
{
    // load() raises refreshing before its first wait, so a second choice made during a filter
    // reload is dropped. The range check keeps the filter to the values statusParam() tells apart.
    if (refreshing.peek() || filter == statusFilter.peek() || filter < 0 || filter > 2)
        return;
    statusFilter.set(filter);
    platform::detach(this, load(true));
}

QCoro::Task<> InstantFingerprintLogController::pickDate()
{
    QPointer self(this);
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    const QDate initial = workDay.peek().toQDate();
    const std::optional<QDate> picked
        = co_await CommonPrompts::current().pickDate(initial, QDate(kFirstYear, 1, 1), today.toQDate());
    if (!self || !picked)
        co_return;
    workDay.set(CivilDate::fromQDate(*picked));
    // The argument is worked out before load() clears another day's rows, so leaving a filled day
    // raises refreshing rather than loading. Picking the same day again also reloads.
    co_await load(!items.peek().isEmpty());
}

QCoro::Task<> InstantFingerprintLogController::pullToRefresh()
{
    co_await load(!items.peek().isEmpty());
}

} // namespace corvantile

#include "moc_instant_fingerprint_log_controller.cpp"
