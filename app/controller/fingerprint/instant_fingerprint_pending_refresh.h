#pragma once

#include "platform/controller.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace corvantile {

class EmployeeHomeController;

// How the instant-fingerprint verify page makes the employee home poll again. Registered once, for the rest of
// the run; it reaches the newest open home controller, or nothing.
class InstantFingerprintPendingRefresh final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintPendingRefresh)

public:
    explicit InstantFingerprintPendingRefresh(QObject *parent = nullptr);
    ~InstantFingerprintPendingRefresh() override;

    void follow(EmployeeHomeController *home);
    QCoro::Task<> refreshPending();

private:
    QPointer<EmployeeHomeController> _home;
};

} // namespace corvantile
