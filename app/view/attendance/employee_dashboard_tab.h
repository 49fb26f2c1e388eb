#pragma once

#include "platform/shimmer_effect.h"
#include "platform/view.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

namespace platform {
class RefreshRunner;
} // namespace platform

namespace corvantile {

class EmployeeHomeController;

// The first tab of the employee home: greeting and bell, the pending instant-fingerprint request, the attendance
// card or the terminal notice with its hints, and four quick actions; pulled down, the dashboard reloads.
class EmployeeDashboardTab final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeDashboardTab)

public:
    explicit EmployeeDashboardTab(EmployeeHomeController *controller, QWidget *parent = nullptr);
    ~EmployeeDashboardTab() override;

    [[nodiscard]] platform::RefreshRunner *refreshRunner() const { return _runner; }
    [[nodiscard]] platform::ShimmerEffect *shimmer() const { return _shimmer; }

    // Pushes "/notifications", waits until it closes, then reloads the home's unread count if it is still open.
    static QCoro::Task<> openNotificationsThenRefreshEmployeeUnread(QPointer<EmployeeHomeController> controller);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_header(QWidget *parent);
    [[nodiscard]] QWidget *_quickActions(QWidget *parent);

    QPointer<EmployeeHomeController> _controller;
    platform::RefreshRunner *_runner = nullptr;
    QPointer<platform::ShimmerEffect> _shimmer;
};

} // namespace corvantile
