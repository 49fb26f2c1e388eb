/*
 * Gathers the choices of an instant fingerprint request and sends them as one batch. onInit()
 * takes an optional branch and employee from the route's argument and queues loadEmployees(),
 * which fills the picker and preselects that employee. submit() checks the picker, creates the
 * batch for the same branch rule and hands over to the success page, which ends this controller.
 */
#include "controller/fingerprint/instant_fingerprint_controller.h"

#include "controller/branch/workspace.h"
#include "controller/fingerprint/fingerprint_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/typed_number.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QPointer>
#include <QVariantMap>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// A missing key and a null value both give no text; a blank string is passed on, and
// _resolveBranchId() sorts it out.
std::optional<QString> textArgument(const QVariantMap &map, const QString &key)
{
    const auto found = map.constFind(key);
    if (found == map.cend() || found->isNull())
        return std::nullopt;
    return found->toString();
}

} // namespace

InstantFingerprintController::InstantFingerprintController(QObject *parent)
    : platform::Controller(parent)
{ }

InstantFingerprintController::~InstantFingerprintController() = default;

void InstantFingerprintController::onInit()
{
    if (platform::Navigator *navigator = platform::Navigator::current()) {
        const QVariant argument = navigator->currentArgument();
        // Any other kind of argument leaves both ids unset: the workspace's branch is used and an
        // empty id goes to the preselection.
        if (argument.typeId() == QMetaType::QVariantMap) {
            const QVariantMap map = argument.toMap();
            _branchId = textArgument(map, u"branch_id"_s);
            _employeeId = textArgument(map, u"employee_id"_s);
        }
    }
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, loadEmployees()); }, Qt::QueuedConnection);
}

std::optional<double> InstantFingerprintController::parseDeduction(const QString &text)
{
    QString cleaned = asciiNumberText(text.trimmed());
    // Commas count as thousands separators: "1,500" gives 1500.
    cleaned.remove(u',');
    bool ok = false;
    const double amount = cleaned.toDouble(&ok);
    // Written as a negated comparison so that NaN is refused too, along with zero and negative
    // amounts.
    if (!ok || !(amount > 0))
        return std::nullopt;
    return amount;
}

QString InstantFingerprintController::_resolveBranchId() const
{
    if (_branchId && !_branchId->trimmed().isEmpty())
        return _branchId->trimmed();
    return Workspace::branchId().value_or(QString());
}

QCoro::Task<> InstantFingerprintController::loadEmployees()
{
    // After a successful load further calls do nothing; a failed request clears the flag, so a
    // retry can run.
    if (_loadStarted)
        co_return;
    _loadStarted = true;
    if (!Workspace::current())
        co_return;
    QPointer self(this);
    employeesError.set(std::nullopt);
    try {
        const EmployeesListResult all = co_await _employees.fetchAllEmployees(_resolveBranchId());
        if (!self)
            co_return;
        picker.setEmployees(all.items);
        picker.preselect(_employeeId.value_or(QString()));
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        // An empty list would read as a branch without employees: the page shows the failure and its retry.
        _loadStarted = false;
        employeesError.set(displayMessage(failure));
    }
    picker.pruneSelection();
}

QCoro::Task<> InstantFingerprintController::submit()
{
    // Keeps a second tap from sending another batch while the first is under way.
    if (submitting.peek())
        co_return;
    if (!picker.selectAll.peek() && picker.selectedIds.peek().isEmpty()) {
        //: Stays Arabic in the Kurdish interface too.
        showAlert(tr("اختر موظفاً واحداً على الأقل أو «كل الموظفين»"));
        co_return;
    }
    if (picker.employees.peek().isEmpty()) {
        //: Stays Arabic in the Kurdish interface too.
        showAlert(tr("لا يوجد موظفون في هذا الفرع"));
        co_return;
    }
    const QString branch = _resolveBranchId();
    // Held in a local so that the success page gets the duration that was sent, even if the field
    // changes during the request.
    const int minutes = durationMinutes.peek();
    // Read before the wait, so the success page can replace this page's route even when others
    // were opened over it.
    const quint64 requestRoute = platform::ControllerRegistry::instance().routeOf<InstantFingerprintController>();
    QPointer self(this);
    submitting.set(true);
    try {
        const QStringList ids = picker.selectedIds.peek();
        const std::optional<double> deduction = parseDeduction(deductionController.peek());
        const bool targetAll = picker.selectAll.peek();
        const InstantFingerprintCreateResult created
            = co_await _service.createBatch(branch, minutes, ids, deduction, targetAll);
        if (!self)
            co_return;
        // Must come before the success page is shown: that step takes the controller away, and no
        // member may be touched after it.
        submitting.set(false);
        // Takes this page's route, and this controller with it.
        FingerprintPrompts::current().showInstantFingerprintSuccess(requestRoute, created, minutes);
        co_return;
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        showAlert(displayMessage(failure));
    }
    // Reached only after a failure, so the request can be sent again.
    submitting.set(false);
}

} // namespace corvantile

#include "moc_instant_fingerprint_controller.cpp"
