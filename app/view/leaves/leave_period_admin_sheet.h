#pragma once

#include "model/leaves/employee_leave_period_row.h"

#include "platform/view.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QPlainTextEdit;

namespace platform {
class Navigator;
}

namespace corvantile {

class LeavePeriodEditController;

// The actions on one granted leave period: its details, the edit form, its cancellation.
class LeavePeriodActionSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeavePeriodActionSheet)

public:
    enum class Action { details, edit, cancel };

    explicit LeavePeriodActionSheet(const EmployeeLeavePeriodRow &row, QWidget *parent = nullptr);
    ~LeavePeriodActionSheet() override;

Q_SIGNALS:
    void chosen(corvantile::LeavePeriodActionSheet::Action action);
    void dismissed();
};

// The edit form of the period; closes its sheet with true once saved.
class LeavePeriodEditSheet final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeavePeriodEditSheet)

public:
    explicit LeavePeriodEditSheet(EmployeeLeavePeriodRow row, QWidget *parent = nullptr);
    ~LeavePeriodEditSheet() override;

    [[nodiscard]] LeavePeriodEditController &controller() const { return *_controller; }

Q_SIGNALS:
    void closeRequested(bool saved);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_tapRow(
        const QString &name, const QString &label, const QString &value, QWidget *parent, std::function<void()> tap);

    LeavePeriodEditController *_controller = nullptr;
};

// Opens the action sheet of the period; completes when it has closed and its follow-up (the detail sheet, the
// edit form or the cancel question) has ended. onChanged runs after a save or a cancellation.
[[nodiscard]] QCoro::Task<> showLeavePeriodAdminSheet(
    platform::Navigator &navigator, EmployeeLeavePeriodRow row, std::function<QCoro::Task<>()> onChanged);

} // namespace corvantile
