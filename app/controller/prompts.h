#pragma once

#include "model/branches/branch_item.h"
#include "model/payroll/finance_movement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The employee's own check-in or check-out with a face photo; onDone runs after the record was taken.
struct AttendanceFaceCaptureRequest
{
    QString employeeName;
    QString employeeId;
    QString attendanceType; // check_in or check_out
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::function<QCoro::Task<>()> onDone;
};

// What controllers ask of the screen (dialogs, sheets, pickers, pushed pages) without building a widget. The
// view layer answers by default (ViewPrompts); a test installs its own answers and restores the default.
class Prompts
{
public:
    enum class Feedback { notice, failure };

    Prompts() = default;
    virtual ~Prompts();
    Prompts(const Prompts &) = delete;
    Prompts &operator=(const Prompts &) = delete;

    // The installed answers; throws std::logic_error when none are installed.
    [[nodiscard]] static Prompts &current();
    // Installs the answers (nullptr: none); returns the ones installed before.
    static Prompts *install(Prompts *prompts);
    // Installs the given answers only when none are installed.
    static void installDefault(Prompts *prompts);

    // The sign-in feedback card; completes when it has closed.
    virtual QCoro::Task<> showFeedback(Feedback kind, QString title, QString message) = 0;
    // The sign-out question; true only when the user chose to sign out.
    virtual QCoro::Task<bool> confirmSignOut(QString question, QString cancelLabel, QString confirmLabel) = 0;
    // The branch picker; chosen runs once for the row the user picks, after which the picker closes.
    virtual void pickBranch(
        QList<BranchItem> branches, QString currentBranchId, std::function<void(const BranchItem &)> chosen)
        = 0;
    // The one time-of-day picker (12-hour clock), opened at the time; the picked time, or none when closed without
    // one. Answers none unless overridden, so answers that never pick a time need not say so.
    virtual QCoro::Task<std::optional<QTime>> pickTime(QTime initial);

    // The answers below have a default for answers that do not give them: closed without a choice.
    // A bottom sheet of choices under a title; the chosen one, none when it was closed without a choice.
    virtual QCoro::Task<std::optional<QString>> pickFromSheet(QString title, QStringList choices);
    // A question before a deletion; true only when the user confirmed.
    virtual QCoro::Task<bool> confirmDeletion(
        QString title, QString question, QString cancelLabel, QString confirmLabel);
    // Pushes the confirmation page of the bonus or deduction flow over the current page.
    virtual void openMovementConfirmation(FinanceMovementKind kind);

    // The face capture page of the own attendance, pushed over the current page; completes when it has closed.
    // Answers that do not open it throw std::logic_error.
    virtual QCoro::Task<> openAttendanceFaceCapture(AttendanceFaceCaptureRequest request);
};

} // namespace corvantile
