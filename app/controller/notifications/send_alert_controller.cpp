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

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

const QString kAlertTitle = u"تنبيه"_s;

void alertAtBottom(const QString &message, std::chrono::milliseconds duration = std::chrono::milliseconds(3000))
{
    showAlert(kAlertTitle, message, duration);
}

// The user account when it has one, else the employee; empty when neither is known.
QString recipientOf(const SelectableEmployee &employee)
{
    QString user = employee.userId.trimmed();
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

const QStringList &SendAlertController::quickTemplates()
{
    static const QStringList templates {u"اكمل المهام المطلوبة"_s, u"يرجى اكمال المهام"_s, u"تم تحديث المهام"_s,
        u"اجتماع طارئ في غرفة الاجتماعات خلال 15 دقيقة"_s, u"يرجى خفض الصوت"_s, u"اجتماع طارئ الآن"_s,
        u"تذكير: موعد الاجتماع اليوم الساعة 10:00 صباحا"_s};
    return templates;
}

void SendAlertController::onInit()
{
    connect(&messageController, &platform::ObservableBase::changed, this,
        [this] { messageText.set(messageController.peek()); });
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, loadEmployees()); }, Qt::QueuedConnection);
}

QCoro::Task<> SendAlertController::loadEmployees()
{
    if (_loadStarted)
        co_return;
    _loadStarted = true;
    const std::optional<QString> token = TokenStorage::accessToken();
    const Workspace *workspace = Workspace::current();
    if (!token || token->isEmpty() || !workspace)
        co_return;
    const QString branchId = workspace->branch.peek().id;
    QPointer self(this);
    try {
        const EmployeesListResult all = co_await _employees.fetchAllEmployees(branchId);
        if (!self)
            co_return;
        picker.setEmployees(all.items);
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        alertAtBottom(displayMessage(failure));
    }
    picker.pruneSelection();
}

bool SendAlertController::offersTemplates(const QString &message)
{
    const QString text = message.trimmed();
    return text.isEmpty() || quickTemplates().contains(text);
}

QString SendAlertController::failureText(const QStringList &lines, int reached, int recipients)
{
    QString text = u"تم الإرسال مع استثناءات:\n"_s + u"عدد من وصلهم التنبيه: %1 من %2\n"_s.arg(reached).arg(recipients)
        + lines.mid(0, kShownFailureLines).join(u'\n');
    if (lines.size() > kShownFailureLines)
        text += u"\n..."_s;
    return text;
}

QCoro::Task<> SendAlertController::sendAlert()
{
    if (sending.peek())
        co_return;
    if (!picker.selectAll.peek() && picker.selectedIds.peek().isEmpty()) {
        alertAtBottom(u"يرجى تحديد الموظفين أولاً"_s);
        co_return;
    }
    const QString message = messageController.peek().trimmed();
    if (message.isEmpty()) {
        alertAtBottom(u"يرجى كتابة رسالة التنبيه"_s);
        co_return;
    }
    if (picker.employees.peek().isEmpty()) {
        if (platform::Navigator *navigator = platform::Navigator::current()) {
            platform::Snackbar snackbar;
            snackbar.title = kAlertTitle;
            snackbar.message = u"لا يوجد موظفون في هذا الفرع"_s;
            snackbar.position = platform::Snackbar::Position::Top;
            navigator->showSnackbar(snackbar);
        }
        co_return;
    }
    QList<SelectableEmployee> recipients;
    const bool everyone = picker.selectAll.peek();
    for (const SelectableEmployee &employee : picker.employees.peek()) {
        if (everyone || picker.isSelected(employee.id))
            recipients.append(employee);
    }
    QPointer self(this);
    sending.set(true);
    try {
        QStringList failures;
        int sent = 0;
        for (const SelectableEmployee &employee : std::as_const(recipients)) {
            const QString target = recipientOf(employee);
            if (target.isEmpty()) {
                failures.append(employee.fullName + u" (missing id)"_s);
                continue;
            }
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
    sending.set(false);
}

} // namespace corvantile
