#pragma once

#include "controller/prompts.h"

namespace corvantile {

// The screen's answers to what controllers ask: the app's dialogs and sheets over the current navigator.
class ViewPrompts final : public Prompts
{
public:
    ViewPrompts() = default;
    ~ViewPrompts() override;
    ViewPrompts(const ViewPrompts &) = delete;
    ViewPrompts &operator=(const ViewPrompts &) = delete;

    // The one instance the route table installs.
    [[nodiscard]] static ViewPrompts &instance();

    QCoro::Task<> showFeedback(Feedback kind, QString title, QString message) override;
    QCoro::Task<bool> confirmSignOut(QString question, QString cancelLabel, QString confirmLabel) override;
    void pickBranch(
        QList<BranchItem> branches, QString currentBranchId, std::function<void(const BranchItem &)> chosen) override;
    QCoro::Task<std::optional<MonthChoice>> pickMonth(int year, int month, int organisationYear) override;
    QCoro::Task<std::optional<MonthChoice>> pickEmployeeOfMonthMonth(
        int year, int month, CivilDate organisationMonthStart) override;
    QCoro::Task<std::optional<int>> chooseRow(
        QString title, QStringList rows, QString cancelLabel, bool asSheet) override;
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override;
    QCoro::Task<std::optional<QString>> pickFromSheet(QString title, QStringList choices) override;
    QCoro::Task<bool> confirmDeletion(
        QString title, QString question, QString cancelLabel, QString confirmLabel) override;
    void openMovementConfirmation(FinanceMovementKind kind) override;
    void openSalarySummaryLog(const SalarySummaryLogRequest &request) override;
    QCoro::Task<> openAttendanceFaceCapture(AttendanceFaceCaptureRequest request) override;
    QCoro::Task<std::optional<TaskListRow>> completeTask(TaskCompletionFormRequest request) override;
    QCoro::Task<> openVisitFaceCapture(VisitFaceCaptureRequest request) override;
    QCoro::Task<> showDialog(DialogKind kind, QString message, QString title) override;
    QCoro::Task<std::optional<bool>> askRuleDeletion(QString title, QString message) override;
    QCoro::Task<bool> confirmInDialog(
        QString question, QString cancelLabel, QString confirmLabel, DialogKind confirmKind) override;
    QCoro::Task<std::optional<RecurringTaskScope>> pickRecurringTaskScope(bool isDelete, int seriesCount) override;
    QCoro::Task<std::optional<BranchAdminFilterChoice>> pickBranchAdminFilter(
        QList<BranchAdminUser> admins, std::optional<QString> error) override;
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override;
    QCoro::Task<std::optional<LeavePickedEmployee>> pickEmployeeForLeave() override;
    QCoro::Task<std::optional<LeaveEmployeesPickResult>> pickEmployeesForLeave(std::optional<QString> branchIdOverride,
        bool initialAllBranchEmployees, QList<LeavePickedEmployee> initialEmployees) override;
    QCoro::Task<std::optional<bool>> askLeavePaidOnApprove(QString employeeName) override;
    QCoro::Task<std::optional<QString>> askLeaveRejectionReason(QString employeeName) override;
    QCoro::Task<> showLeaveDetail(LeaveDetailViewData data) override;
    QCoro::Task<bool> confirmEmployeeDeletion(QString employeeName) override;
    QCoro::Task<bool> confirmEmployeeSuspension(QString employeeName) override;
    QCoro::Task<bool> transferEmployee(QString employeeName, QList<BranchItem> branches, EmployeeMove move) override;
    void confirmBranchDelete(const BranchItem &branch, const std::function<void()> &confirmed) override;
    QCoro::Task<QVariant> openBranchMapPicker(BranchMapPickerRequest request) override;
    QCoro::Task<bool> confirmOrganizationDeletion(
        QString title, QString message, QString cancelLabel, QString proceedLabel) override;
    QCoro::Task<std::optional<QString>> askCurrentPassword(
        QString title, QString fieldLabel, QString cancelLabel, QString confirmLabel) override;
    std::function<void()> showBlockingProgress() override;
    void showNotice(const QString &title, const QString &message, const QString &closeLabel) override;
    QCoro::Task<QVariant> pickVisitStop() override;
    void showInstantFingerprintSuccess(
        quint64 requestRoute, InstantFingerprintCreateResult result, int durationMinutes) override;
    void showSendAlertSuccess() override;
};

} // namespace corvantile
