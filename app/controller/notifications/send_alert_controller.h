#pragma once

#include "controller/selectable_employee_picker.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/notifications_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace corvantile {

// A manager's alert to chosen employees of the current branch (or all of them, active or not): the message
// written or taken from the ready-made ones, one notification per recipient, the failures listed together.
class SendAlertController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SendAlertController)

public:
    // Failure lines the snackbar lists before "...".
    static constexpr int kShownFailureLines = 6;

    explicit SendAlertController(QObject *parent = nullptr);
    ~SendAlertController() override;

    [[nodiscard]] static QStringList quickTemplates();

    SelectableEmployeePicker picker {SelectableEmployeePicker::Options {.activeOnly = false}};
    // The message box's text; messageText follows it on every change.
    platform::Observable<QString> messageController;
    platform::Observable<QString> messageText;
    platform::Observable<bool> sending {false};
    // The user's words for a failed list with nobody to pick; empty otherwise.
    platform::Observable<QString> employeesFailure;

    void applyQuickTemplate(const QString &text) { messageController.set(text); }
    // Never throws; returns when the run has ended or was refused.
    [[nodiscard]] QCoro::Task<> sendAlert();
    // Finished when the employee load has ended (tests); a load that failed may be asked again.
    [[nodiscard]] QCoro::Task<> loadEmployees();

    // The text of the snackbar of a run that missed someone: how many of the recipients it reached, then the
    // misses.
    [[nodiscard]] static QString failureText(const QStringList &lines, int reached, int recipients);
    // The chips stay while the message is empty or one of them, so another can be taken in its place.
    [[nodiscard]] static bool offersTemplates(const QString &message);

protected:
    void onInit() override;

private:
    EmployeesApiService _employees;
    NotificationsApiService _notifications;
    bool _loadStarted = false;
};

} // namespace corvantile
