#pragma once

#include "core/load_state.h"
#include "model/branches/branch_admin_user.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace platform {
class Timer;
}

namespace corvantile {

class BranchAdminsController;

// The branch administrator form, creating one (no admin) or editing one. Fills itself from the organisation's work
// times and, when editing, from the account and its attendance profile; checks 450 ms after the last change of the
// e-mail whether it is free; validates and saves in a fixed order, then reloads the registered
// BranchAdminsController and closes its route with the saved account. Once a create succeeds the form edits that
// new account for the rest of the visit, so that a retry after a later failure patches it.
class AddBranchAdminController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddBranchAdminController)

public:
    static constexpr int kEmailCheckDelayMs = 450;
    static constexpr int kMinPasswordLength = 6;

    // The administrator record to edit as the route passed it; an invalid value creates a new one.
    explicit AddBranchAdminController(QVariant admin, QObject *parent = nullptr);
    ~AddBranchAdminController() override;

    // The account being edited as a BranchAdminUser; invalid in create mode.
    [[nodiscard]] const QVariant &admin() const { return _admin; }
    [[nodiscard]] bool isEditing() const { return editedAdmin.peek().has_value(); }
    // The registered administrators controller, looked up at every call (nullptr when none is registered).
    [[nodiscard]] BranchAdminsController *branchAdmins() const;

    // The account being edited, none in create mode; a successful create sets it.
    platform::Observable<std::optional<BranchAdminUser>> editedAdmin;

    platform::Observable<QString> name;
    platform::Observable<QString> email;
    platform::Observable<QString> phone;
    platform::Observable<QString> password;
    platform::Observable<QString> salary;
    // "yyyy/MM/dd" of the first payout date, "" without one.
    platform::Observable<QString> firstPaymentText;
    // Insertion order.
    platform::Observable<QStringList> selectedBranchIds;
    platform::Observable<bool> isMonthly {true};
    platform::Observable<bool> attendanceEnabled {false};
    platform::Observable<bool> isSaving {false};
    platform::Observable<bool> isLoading {false};
    // An edited account's attendance profile against the server: loading until it answers, shown, or failed (the
    // failure view, whose retry asks again; no form and no save meanwhile). A new account has nothing to load.
    platform::Observable<LoadState> formLoad;
    platform::Observable<QTime> arrival {QTime(9, 0)};
    platform::Observable<QTime> departure {QTime(17, 0)};
    platform::Observable<std::optional<QString>> pickedImagePath;
    // None: no answer (none asked, the text changed since, or the check failed).
    platform::Observable<std::optional<bool>> emailAvailable;
    platform::Observable<bool> checkingEmail {false};

    [[nodiscard]] const std::optional<QDate> &firstPaymentDate() const { return _firstPaymentDate; }
    // What the save sends as "first_salary_payout_at" while monthly: the text the server sent, or a picked day.
    [[nodiscard]] const std::optional<QString> &firstPaymentWireText() const { return _firstPaymentWire; }
    [[nodiscard]] const QString &lastQueriedEmail() const { return _lastQueriedEmail; }
    [[nodiscard]] const std::optional<QString> &orgDefaultStart() const { return _orgDefaultStart; }
    [[nodiscard]] const std::optional<QString> &orgDefaultEnd() const { return _orgDefaultEnd; }

    [[nodiscard]] QString pageTitle() const;
    [[nodiscard]] QString passwordLabel() const;
    [[nodiscard]] QString saveLabel() const;

    // Each gives its message, or none when the text is acceptable.
    [[nodiscard]] std::optional<QString> validateName(const QString &text) const;
    [[nodiscard]] std::optional<QString> validateEmail(const QString &text) const;
    [[nodiscard]] std::optional<QString> validatePassword(const QString &text) const;
    [[nodiscard]] std::optional<QString> validateSalary(const QString &text) const;
    [[nodiscard]] std::optional<QString> validateFirstPayment(const QString &text) const;
    // The first message of the five validators over the current texts, in the form's order.
    [[nodiscard]] std::optional<QString> firstValidationMessage() const;

    // The arrival and the departure: each the first of own, effective and organisation default that parses
    // as "H:M"; each keeps its value when none does.
    void applyWorkTimesFromStrings(const std::optional<QString> &start, const std::optional<QString> &end,
        const std::optional<QString> &effectiveStart, const std::optional<QString> &effectiveEnd);
    // (start, end) as "HH:mm" while attendance is on; both none otherwise.
    [[nodiscard]] std::pair<std::optional<QString>, std::optional<QString>> workTimesForApi() const;
    // "2025/03/07" from the date's own fields; "" for none.
    [[nodiscard]] static QString formatYmd(const std::optional<QDate> &date);

    [[nodiscard]] QCoro::Task<> pickImage();
    [[nodiscard]] QCoro::Task<> pickArrival();
    [[nodiscard]] QCoro::Task<> pickDeparture();
    [[nodiscard]] QCoro::Task<> pickFirstPayment();
    void toggleBranch(const QString &branchId, bool selected);
    void setMonthly(bool monthly);
    void setAttendanceEnabled(bool enabled);

    // The save button: the first validation message as a warning titled "تنبيه", else submit().
    [[nodiscard]] QCoro::Task<> onSavePressed();
    // Saves; never fails (failures are danger dialogs). Does nothing while saving, while the e-mail is checked, or
    // while an edited account's profile has not answered.
    [[nodiscard]] QCoro::Task<> submit();
    // The failure view's retry: the edited account's attendance profile asked again.
    void retryLoad();

Q_SIGNALS:
    void bootstrapFinished();
    void emailCheckFinished();
    void saveFinished();

protected:
    void onInit() override;
    void onClose() override;

private:
    [[nodiscard]] QCoro::Task<> _bootstrap();
    [[nodiscard]] QCoro::Task<> _loadOrgWorkTimes();
    [[nodiscard]] QCoro::Task<> _loadEditedProfile();
    [[nodiscard]] QCoro::Task<> _reloadEditedProfile();
    // Fails with the request's error.
    [[nodiscard]] QCoro::Task<> _fillFromAttendanceProfile(QString userId);
    void _fillFromAdmin(const BranchAdminUser &admin);
    void _onEmailChanged();
    void _onEmailTimer();
    [[nodiscard]] QCoro::Task<> _checkEmail(QString value, std::optional<QString> excludeUserId);
    [[nodiscard]] QCoro::Task<std::optional<BranchAdminUser>> _save();
    void _holdAdmin(const BranchAdminUser &admin);

    // The route this form is tied to: the page that closes when it is done.
    quint64 _pageRoute = 0;
    QVariant _admin;
    // The attendance flag of the account as the form holds it, to tell whether the switch changed.
    bool _openedWithAttendance = false;
    std::optional<QDate> _firstPaymentDate;
    std::optional<QString> _firstPaymentWire;
    QString _lastQueriedEmail;
    std::optional<QString> _orgDefaultStart;
    std::optional<QString> _orgDefaultEnd;
    platform::Timer *_emailDebounce = nullptr;
};

} // namespace corvantile
