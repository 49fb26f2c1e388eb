#pragma once

#include "controller/employees/employee_form_refusal.h"
#include "controller/employees/employee_id_doc_slot.h"
#include "core/json_reader.h"
#include "model/employees/employee_detail.h"
#include "rules/attendance_workdays_helper.h"
#include "rules/employee_schedule_terms.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/organization_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"
#include "platform/timer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

using namespace Qt::StringLiterals;

// The route arguments of the employee form, each trimmed and kept only when not blank.
struct AddEmployeeRoute
{
    std::optional<QString> employeeId;
    std::optional<QString> copyFromEmployeeId;
    std::optional<QString> branchId;
};

// The employee form: adds an employee, edits one ("employee_id") or adds one pre-filled from another
// ("copy_from_employee_id"). It starts from the organisation's work times, then loads the employee or the template,
// checks the employee number 450 ms after it changes, and saves through the employees service; dialogs and pickers
// go through the prompts, files through the file picker service. The page binds its fields to the observables below.
class AddEmployeeController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddEmployeeController)

public:
    static constexpr std::chrono::milliseconds kEmployeeNumberCheckDelay {450};

    explicit AddEmployeeController(const AddEmployeeRoute &route = {}, QObject *parent = nullptr);
    ~AddEmployeeController() override;

    [[nodiscard]] const std::optional<QString> &employeeId() const { return _employeeId; }
    [[nodiscard]] const std::optional<QString> &copyFromEmployeeId() const { return _copyFromEmployeeId; }
    // Edit: the loaded employee's branch; copy: the template's when the route named none. Not used by a create.
    [[nodiscard]] const std::optional<QString> &branchId() const { return _branchId; }
    [[nodiscard]] bool isEditing() const;
    [[nodiscard]] bool isCopyFromEmployee() const;
    // A text typed or a picture picked since the form was filled (empty, or with the loaded employee), which
    // leaving the page would lose.
    [[nodiscard]] bool hasTypedValues() const;

    // Text fields: the page writes them on every keystroke.
    platform::Observable<QString> fullNameField;
    platform::Observable<QString> phoneField;
    platform::Observable<QString> jobTitleField;
    platform::Observable<QString> salaryField;
    platform::Observable<QString> firstPaymentField; // "yyyy/MM/dd", monthly salary only
    platform::Observable<QString> firstWorkDayField; // "yyyy/MM/dd"
    platform::Observable<QString> dailyLeaveQuotaField;
    platform::Observable<QString> timedLeaveQuotaField;
    platform::Observable<QString> checkInDeductionField;
    platform::Observable<QString> checkOutDeductionField;
    platform::Observable<QString> allowedLateMinutesField;
    platform::Observable<QString> allowedEarlyCheckoutMinutesField;
    platform::Observable<QString> employeeNumberField;
    platform::Observable<QString> passwordField; // edit: a new password, empty keeps the old one
    platform::Observable<QString> flexibleHoursField;

    platform::Observable<bool> isMonthlySalary {true};
    platform::Observable<bool> isDelegate {false};
    platform::Observable<bool> fullDayAbsenceDeduction {true};
    platform::Observable<bool> flexibleWorkHours {false};
    // Set by the loaders only: the loaded employee has both an own start and an own end.
    platform::Observable<bool> hasOwnWorkTimes {false};
    platform::Observable<bool> obscurePassword {true};
    platform::Observable<bool> isSaving {false};
    // Whether the save running (or the last one) was the one that adds another, so its own button turns the ring.
    platform::Observable<bool> savingAddsAnother {false};
    // The employee or template is being loaded: the page covers the form.
    platform::Observable<bool> isLoading {false};

    platform::Observable<bool> isCheckingEmployeeNumber {false};
    platform::Observable<std::optional<bool>> employeeNumberAvailable;
    platform::Observable<QString> employeeNumberMessage;

    platform::Observable<std::optional<QString>> pickedProfileImagePath;
    platform::Observable<std::optional<QString>> profileImageUrl;
    platform::Observable<QList<EmployeeIdDocSlot>> idDocuments;
    // Stored document URLs removed on the form, in removal order; the edit save deletes them.
    platform::Observable<QStringList> removedIdDocumentUrls;

    platform::Observable<QTime> workStart {QTime(10, 0)};
    platform::Observable<QTime> workEnd {QTime(16, 0)};
    WeekdayToggleRow weekdayToggles {QList<bool>(7, true)};

    platform::Observable<bool> autoIfpEnabled {false};
    platform::Observable<QTime> autoIfpTime {QTime(9, 0)};
    WeekdayToggleRow autoIfpWeekdayToggles {QList<bool>(7, true)};
    platform::Observable<QString> autoIfpDurationField {u"5"_s};
    platform::Observable<QString> autoIfpDeductionField;

    [[nodiscard]] const std::optional<QString> &orgDefaultWorkStart() const { return _orgDefaultWorkStart; }
    [[nodiscard]] const std::optional<QString> &orgDefaultWorkEnd() const { return _orgDefaultWorkEnd; }
    [[nodiscard]] bool orgWorkTimesLoaded() const { return _orgWorkTimesLoaded; }
    [[nodiscard]] const std::optional<QList<int>> &orgWorkingWeekdays() const { return _orgWorkingWeekdays; }

    // Labels and visibility.
    [[nodiscard]] QString pageTitle() const;
    [[nodiscard]] bool showWorkScheduleFields() const;
    [[nodiscard]] bool showFixedWorkTimeFields() const;
    [[nodiscard]] QString arrivalTimeLabel() const;
    [[nodiscard]] QString departureTimeLabel() const;
    [[nodiscard]] QString autoIfpTimeLabel() const;
    // Sunday first; "—" outside 0 to 6.
    [[nodiscard]] static QString weekdayShortLabel(int row);

    // Never fail: refusals are warning dialogs (then fieldRefused when one names an input), failed requests danger
    // dialogs. Does nothing while saving, and in
    // edit mode with addAnother. A create closes the page without a result (or clears it with addAnother); an edit
    // closes it with the saved EmployeeDetail.
    QCoro::Task<> save(bool addAnother);
    void clearForm();

    QCoro::Task<> pickFirstWorkDay();
    QCoro::Task<> pickFirstPayment();
    QCoro::Task<> pickArrival();
    QCoro::Task<> pickDeparture();
    QCoro::Task<> pickAutoIfpTime();
    // Rows outside 0 to 6 are ignored.
    void toggleWeekday(int row, bool on);
    void toggleAutoIfpWeekday(int row, bool on);

    QCoro::Task<> onPickProfileImage();
    QCoro::Task<> pickIdDocuments();
    // Out of range is ignored; a stored slot's URL is remembered for deletion.
    void removeIdDocAt(int index);
    // One stored slot per non-blank URL, trimmed, in order.
    void replaceIdDocumentsFromServer(const QStringList &urls);

    // The schedule as the omission rules read it.
    [[nodiscard]] EmployeeScheduleTerms scheduleTerms() const;
    [[nodiscard]] bool validateAutoInstantFingerprint() const;
    // The five automatic instant-fingerprint keys, always present, as a bulk update sends them.
    [[nodiscard]] json::Json autoInstantFingerprintPayload() const;

    // The checks of the two dates, which copying a date to others of the branch applies too; none when valid.
    [[nodiscard]] std::optional<EmployeeFormRefusal> firstWorkDayRefusal() const;
    [[nodiscard]] std::optional<EmployeeFormRefusal> firstSalaryPayoutRefusal() const;

Q_SIGNALS:
    // The organisation's times and, in edit or copy mode, the employee have been applied (or failed).
    void bootstrapFinished();
    // A save was refused over this input, and its warning has been closed.
    void fieldRefused(corvantile::EmployeeFormField field);

protected:
    void onInit() override;
    void onClose() override;

private:
    // The text trimmed, or none when it is blank.
    [[nodiscard]] static std::optional<QString> _nonBlank(const std::optional<QString> &text);
    QCoro::Task<> _bootstrap();
    QCoro::Task<> _loadOrgWorkTimes();
    QCoro::Task<> _loadEmployeeForEdit();
    QCoro::Task<> _loadEmployeeCopyTemplate();
    void _applyLoadedTerms(const EmployeeDetail &employee);
    void _applyLoadedWorkTimes(const EmployeeDetail &employee);
    void _applyLoadedWorkingWeekdays(const EmployeeDetail &employee);
    void _applyLoadedAutoInstantFingerprint(const EmployeeDetail &employee);
    void _setWeekdayTogglesFromWeekdays(const QList<int> &weekdays);
    void _setAutoIfpWeekdayToggles(const QList<int> &weekdays);
    void _resetAutoInstantFingerprintDefaults();
    void _onEmployeeNumberChanged();
    QCoro::Task<> _checkEmployeeNumber();

    // The first failed check, or none.
    [[nodiscard]] std::optional<EmployeeFormRefusal> _createRefusal(const std::optional<QString> &branch) const;
    [[nodiscard]] std::optional<EmployeeFormRefusal> _editRefusal() const;
    [[nodiscard]] std::optional<EmployeeFormRefusal> _autoInstantFingerprintRefusal() const;
    [[nodiscard]] std::optional<EmployeeFormRefusal> _flexibleHoursRefusal() const;
    QCoro::Task<> _refuse(EmployeeFormRefusal refusal);
    using TextField = platform::Observable<QString> AddEmployeeController::*;
    [[nodiscard]] static const QList<TextField> &_textFields();
    [[nodiscard]] QStringList _typedTexts() const;
    [[nodiscard]] EmployeeCreateRequest _createRequest(const QString &branch) const;
    [[nodiscard]] EmployeeUpdateRequest _updateRequest() const;
    // A step of a save after the record itself was written: on failure the warning is the prefix and the
    // failure's message, and the save goes on.
    struct SaveStep
    {
        QString failurePrefix;
        std::function<QCoro::Task<>()> run;
    };
    QCoro::Task<> _saveCreate(bool addAnother);
    QCoro::Task<> _confirmCreated(bool addAnother);
    QCoro::Task<> _saveEdit();
    [[nodiscard]] QList<SaveStep> _createSteps(const QString &id);
    [[nodiscard]] QList<SaveStep> _editSteps(const QString &id, EmployeeDetail *result);
    [[nodiscard]] QList<SaveStep> _documentUploadSteps(const QString &id, const QString &failurePrefix);
    // Runs the steps in order; false when the controller went away meanwhile, which ends the save.
    QCoro::Task<bool> _runSteps(QList<SaveStep> steps);
    QCoro::Task<> _uploadProfileImage(QString id, QString path, EmployeeDetail *result);
    QCoro::Task<> _uploadIdDocument(QString id, QString path);
    QCoro::Task<> _deleteIdDocument(QString id, QString url);
    QCoro::Task<> _rereadSaved(QString id, EmployeeDetail &result);
    QCoro::Task<> _refreshWorkspace();
    QCoro::Task<> _pickDateInto(platform::Observable<QString> &field);

    QCoro::Task<> _warn(QString message);
    QCoro::Task<> _error(QString message);
    // Closes the form's own page with the result, with whatever was opened over it.
    void _closePage(const QVariant &result = {});

    // The route this form is tied to: the page that closes when it is done.
    quint64 _pageRoute = 0;

    std::optional<QString> _employeeId;
    std::optional<QString> _copyFromEmployeeId;
    std::optional<QString> _branchId;
    bool _branchFromRoute = false;

    std::optional<QString> _orgDefaultWorkStart;
    std::optional<QString> _orgDefaultWorkEnd;
    bool _orgWorkTimesLoaded = false;
    std::optional<QList<int>> _orgWorkingWeekdays;

    platform::Timer _numberCheckTimer {this};
    QString _lastCheckedEmployeeNumber;
    // The texts as the form was filled, before anything was typed.
    QStringList _filledTexts;

    EmployeesApiService _employees;
    OrganizationApiService _organization;
};

} // namespace corvantile
