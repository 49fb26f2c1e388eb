#pragma once

#include "core/load_state.h"
#include "model/leaves/leave_detail_view_data.h"
#include "model/leaves/leave_request_row.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The pending leave requests of the branch and their decisions. Owned by its page. Loads are numbered: only the
// latest one writes the list and ends the loading state.
class LeaveRequestsInboxController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveRequestsInboxController)

public:
    explicit LeaveRequestsInboxController(QObject *parent = nullptr);
    ~LeaveRequestsInboxController() override;

    platform::Observable<bool> loading {true};
    // The pending requests against the server: a failed reload keeps those shown, marked as not current.
    platform::Observable<LoadState> listLoad;
    platform::Observable<std::optional<QString>> error;
    platform::Observable<QList<LeaveRequestRow>> requests;
    // Requests whose approval or rejection is in flight.
    platform::Observable<QSet<QString>> busy;

    // "إجازة يومية", "إجازة زمنية", or the kind as sent.
    [[nodiscard]] static QString kindLabel(const QString &kind);
    [[nodiscard]] static QString statusLabel();
    [[nodiscard]] static LeaveDetailViewData detailOf(const LeaveRequestRow &request);

    [[nodiscard]] QCoro::Task<> load();
    [[nodiscard]] QCoro::Task<> approve(LeaveRequestRow request);
    [[nodiscard]] QCoro::Task<> reject(LeaveRequestRow request);
    [[nodiscard]] QCoro::Task<> showDetail(LeaveRequestRow request);

private:
    void _setBusy(const QString &id, bool on);

    quint64 _generation = 0;
};

} // namespace corvantile
