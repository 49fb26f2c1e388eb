#pragma once

#include "model/leaves/leave_log_entry.h"
#include "model/leaves/leave_picked_employee.h"

#include "platform/view.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QAbstractScrollArea;

namespace platform {
class RefreshRunner;
}

namespace corvantile {

class LeaveLogController;
class LeaveLogModel;

// The leave log: the header counts, the person and day filters, the status chips and the cards of the loaded
// entries, newest first. A granted leave opens the period's actions for a manager and the detail sheet for
// anybody else. Holds its controller; loads once after opening and on pull-to-refresh.
class LeaveLogPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveLogPage)

public:
    explicit LeaveLogPage(std::optional<LeavePickedEmployee> employee = {}, QWidget *parent = nullptr);
    ~LeaveLogPage() override;

    [[nodiscard]] LeaveLogController &controller() const { return *_controller; }
    [[nodiscard]] LeaveLogModel &model() const { return *_model; }
    // The admin sheet or the detail sheet of the entry; completes when it (and what it started) has closed.
    [[nodiscard]] QCoro::Task<> openEntry(LeaveLogEntry entry);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_heroHeader(QWidget *parent) const;
    [[nodiscard]] QWidget *_filterBar(QWidget *parent);
    [[nodiscard]] QWidget *_statusRow(QWidget *parent);
    [[nodiscard]] QWidget *_header(QWidget *parent);
    [[nodiscard]] QWidget *_listState(QWidget *parent);
    [[nodiscard]] QWidget *_emptyState(QWidget *parent);
    [[nodiscard]] QAbstractScrollArea *_list(QWidget *header, QWidget *parent);
    [[nodiscard]] QList<LeaveLogEntry> _rowsNow() const;
    void _follow();

    LeaveLogController *_controller = nullptr;
    LeaveLogModel *_model = nullptr;
    platform::RefreshRunner *_refresh = nullptr;
};

} // namespace corvantile
