#pragma once

#include "model/leaves/leave_picked_employee.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace platform {
class Navigator;
}

namespace corvantile {

// What the deductions log's filter dialog shows.
struct DeductionsFilterDialogState
{
    std::optional<QString> personName;
    // Empty while no calendar filter is set.
    QString calendarLabel;
    int periodIndex = 0;
    QStringList periodLabels;
};

// What the filter dialog closed with.
struct DeductionsFilterChoice
{
    enum class Action { person, date, clearDate, period };
    Action action = Action::period;
    int period = 0;

    friend bool operator==(const DeductionsFilterChoice &, const DeductionsFilterChoice &) = default;
};

namespace deductions_log {

inline constexpr int kFilterDialogMaxWidth = 480;
inline constexpr int kPickerMaxWidth = 520;
inline constexpr int kPickerMaxHeight = 560;

// The filter dialog ("تصفية السجل"); none when it was closed without a choice.
[[nodiscard]] QCoro::Task<std::optional<DeductionsFilterChoice>> showFilterDialog(
    platform::Navigator &navigator, DeductionsFilterDialogState state);

// The person picker over the directory with its live search; none for "الكل", the close button or a dismissal.
[[nodiscard]] QCoro::Task<std::optional<LeavePickedEmployee>> pickPerson(
    platform::Navigator &navigator, QList<LeavePickedEmployee> directory);

} // namespace deductions_log

} // namespace corvantile

Q_DECLARE_METATYPE(corvantile::DeductionsFilterChoice)
