#pragma once

#include "model/leaves/leave_request_row.h"

#include "platform/view.h"

#include <QPointer>

class QScrollArea;

namespace platform {
class RefreshRunner;
}

namespace corvantile {

class LeaveRequestsInboxController;

// The branch's pending leave requests: a header with their count, then the cards with details, reject and approve;
// pull-to-refresh reloads. Holds its controller; awaits the pending-requests marker when it closes.
class LeaveRequestsInboxPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveRequestsInboxPage)

public:
    static constexpr int kMaxContentWidth = 760;

    explicit LeaveRequestsInboxPage(QWidget *parent = nullptr);
    ~LeaveRequestsInboxPage() override;

    [[nodiscard]] LeaveRequestsInboxController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_header(QWidget *parent) const;
    [[nodiscard]] QWidget *_errorBox(const QString &message, QWidget *parent);
    [[nodiscard]] QWidget *_emptyState(QWidget *parent) const;
    [[nodiscard]] QWidget *_card(const LeaveRequestRow &request, bool busy, QWidget *parent);

    LeaveRequestsInboxController *_controller = nullptr;
    platform::RefreshRunner *_refresh = nullptr;
    QPointer<QScrollArea> _scroll;
    int _scrollValue = 0;
};

} // namespace corvantile
