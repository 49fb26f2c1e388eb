#pragma once

#include "platform/observable.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvantile {

struct MeProfile;

// Works out what is still due to the signed-in employee for the organisation's current month, by the month
// salary rule, from the employee's bonuses, deductions, payouts and (for a daily wage) attendance.
// A fetch that fails leaves no figure: the due line shows "—" and the message.
class AccountSalaryCardController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountSalaryCardController)

public:
    explicit AccountSalaryCardController(QObject *parent = nullptr);
    ~AccountSalaryCardController() override;

    // Where the employee id comes from when the profile has none (the employee home's own id, when it is open).
    void setFallbackEmployeeId(std::function<QString()> source) { _fallbackEmployeeId = std::move(source); }

    // Runs once; later calls change nothing.
    [[nodiscard]] QCoro::Task<> loadDue(MeProfile profile);

    platform::Observable<bool> isLoading {true};
    platform::Observable<std::optional<QString>> error;
    platform::Observable<std::optional<double>> dueAmount;

Q_SIGNALS:
    void finished();

private:
    [[nodiscard]] QString _resolveEmployeeId(const MeProfile &profile) const;

    std::function<QString()> _fallbackEmployeeId;
    bool _started = false;
};

} // namespace corvantile
