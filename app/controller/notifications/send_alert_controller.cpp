/*
 * Loads the employees of the current branch into the picker, holds the text being written, and
 * sends one notification for each chosen employee. onInit() queues the load; sendAlert() then
 * works from the picker's employees and selection. Recipients are handled one after another, and a
 * failure for one is noted while the rest are still tried. The run ends in the confirmation prompt
 * or in an alert that lists the misses. After a wait, a QPointer is tested before the controller
 * is used again.
 */
#include "controller/notifications/send_alert_controller.h"

#include "controller/branch/workspace.h"
#include "controller/notifications/notifications_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/token_storage.h"

#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/snackbar.h"

#include <QPointer>

/* TRANSLATOR corvantile::SendAlertController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString alertTitle()
{
    //: A text of the send alert screen.
    return SendAlertController::tr("تنبيه");
}

void alertAtBottom(const QString &message, std::chrono::milliseconds duration = std::chrono::milliseconds(3000))
{
    showAlert(alertTitle(), message, duration);
}

// The user account when it has one, else the employee; empty when neither is known.
QString recipientOf(const SelectableEmployee &employee)
{
    QString user = employee.userId.trimmed();
    // The text "null" counts as missing. A userId of "null" with an id of "42" gives "42"; when
    // both are "null" the result is empty, and sendAlert() records a miss.
    if (!user.isEmpty() && user != u"null"_s)
        return user;
    const QString id = employee.id.trimmed();
    return id == u"null"_s ? QString() : id;
}

} // namespace

SendAlertController::SendAlertController(QObject *parent)
    : platform::Controller(parent)
{ }

SendAlertController::~SendAlertController() = default;

QStringList SendAlertController::quickTemplates()
{
    return {tr("اكمل المهام المطلوبة"), tr("يرجى اكمال المهام"), tr("تم تحديث المهام"),
        tr("اجتماع طارئ في غرفة الاجتماعات خلال 15 دقيقة"), tr("يرجى خفض الصوت"), tr("اجتماع طارئ الآن"),
        tr("تذكير: موعد الاجتماع اليوم الساعة 10:00 صباحا")};
}

void SendAlertController::onInit()
{
    // Mirrors the text field into messageText on each change.
    connect(&messageController, &platform::ObservableBase::changed, this,
        [this] { messageText.set(messageController.peek()); });
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, loadEmployees()); }, Qt::QueuedConnection);
}

QCoro::Task<> SendAlertController::loadEmployees()
{
    if (_loadStarted)
        co_return;
    // Stays set after a successful load, so later calls return at once; the failure path clears it
    // to let a retry through.
    _loadStarted = true;
    const std::optional<QString> token = TokenStorage::accessToken();
    const Workspace *workspace = Workspace::current();
    if (!token || token->isEmpty() || !workspace)
        co_return;
    // The id is copied out before the wait, so the workspace pointer is not needed after it.
    const QString branchId = workspace->branch.peek().id;
    QPointer self(this);
    employeesFailure.set({});
    try {
        const EmployeesListResult all = co_await _employees.fetchAllEmployees(branchId);
        if (!self)
            co_return;
        picker.setEmployees(all.items);
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        alertAtBottom(displayMessage(failure));
        // The open list says so with its retry, never an empty list.
        _loadStarted = false;
        if (picker.employees.peek().isEmpty())
            employeesFailure.set(displayMessage(failure));
    }
    picker.pruneSelection();
}

bool SendAlertController::offersTemplates(const QString &message)
{
    const QString text = message.trimmed();
    // The whole trimmed text must equal a template: spaces around it do not matter, but one added
    // word ends the match.
    return text.isEmpty() || quickTemplates().contains(text);
}

QString SendAlertController::failureText(const QStringList &lines, int reached, int recipients)
{
    // The failure lines are joined on after the numbers are filled in, so a percent sign in a name
    // or an error is not taken for a placeholder.
    QString text = tr("تم الإرسال مع استثناءات:\nعدد من وصلهم التنبيه: %1 من %2\n").arg(reached).arg(recipients)
        + lines.mid(0, kShownFailureLines).join(u'\n');
    if (lines.size() > kShownFailureLines)
        text += u"\n..."_s;
    return text;
}

QCoro::Task<> SendAlertController::sendAlert()
{
    // Stops a second run while one is under way; the flag is set below before the first wait.
    if (sending.peek())
        co_return;
    if (!picker.selectAll.peek() && picker.selectedIds.peek().isEmpty()) {
        alertAtBottom(tr("يرجى تحديد الموظفين أولاً"));
        co_return;
    }
    const QString message = messageController.peek().trimmed();
    if (message.isEmpty()) {
        alertAtBottom(tr("يرجى كتابة رسالة التنبيه"));
        co_return;
    }
    // Selecting everyone passes the selection test above even when the branch has no employees, so
    // the empty list needs its own answer.
    if (picker.employees.peek().isEmpty()) {
        if (platform::Navigator *navigator = platform::Navigator::current()) {
            platform::Snackbar snackbar;
            snackbar.title = alertTitle();
            snackbar.message = tr("لا يوجد موظفون في هذا الفرع");
            snackbar.position = platform::Snackbar::Position::Top;
            navigator->showSnackbar(snackbar);
        }
        co_return;
    }
    // The chosen employees are copied first, because the list or the selection can change while
    // the notifications are being sent.
    QList<SelectableEmployee> recipients;
    const bool everyone = picker.selectAll.peek();
    for (const SelectableEmployee &employee : picker.employees.peek()) {
        if (everyone || picker.isSelected(employee.id))
            recipients.append(employee);
    }
    QPointer self(this);
    sending.set(true);
    try {
        // With 5 recipients, one without an id and one refused by the server, sent ends at 3 and
        // failures at 2 lines, and the alert says 3 of 5. If the selected ids match no employee,
        // both stay empty and the alert says 0 of 0 instead of confirming.
        QStringList failures;
        int sent = 0;
        for (const SelectableEmployee &employee : std::as_const(recipients)) {
            const QString target = recipientOf(employee);
            if (target.isEmpty()) {
                failures.append(employee.fullName + u" (missing id)"_s);
                continue;
            }
            // The inner try keeps one refused notification from ending the run for those after it.
            try {
                co_await _notifications.createNotification(message, target);
                if (!self)
                    co_return;
                ++sent;
            } catch (const std::exception &failure) {
                if (!self)
                    co_return;
                failures.append(employee.fullName + u" ("_s + displayMessage(failure) + u")"_s);
            }
        }
        // The confirmation says every chosen employee got it: a partial run stays here with the list of misses.
        if (failures.isEmpty() && sent > 0)
            NotificationsPrompts::current().showSendAlertSuccess();
        else
            alertAtBottom(failureText(failures, sent, int(recipients.size())), std::chrono::seconds(6));
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        alertAtBottom(displayMessage(failure));
    }
    // Reached after success, misses and errors alike while the controller exists, so sending is
    // possible again.
    sending.set(false);
}

} // namespace corvantile

#include "moc_send_alert_controller.cpp"
