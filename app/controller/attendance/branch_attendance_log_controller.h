#pragma once

#include "core/load_state.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One person of the branch attendance log: an active employee, or an active branch administrator under the
// employee record that carries the administrator's attendance.
struct BranchAttendanceLogRow
{
    QString id;
    QString displayName;
    QString roleLabel;
    qint64 absentWorkdays = 0;
    std::optional<QDateTime> createdAtUtc;
    QString workStart = u"09:00"_s;
    std::optional<QString> profileImageUrl;

    friend bool operator==(const BranchAttendanceLogRow &, const BranchAttendanceLogRow &) = default;
};

// The current branch's people with this month's absent workdays, and the search over them. Owned by its page.
class BranchAttendanceLogController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAttendanceLogController)

public:
    explicit BranchAttendanceLogController(QObject *parent = nullptr);
    ~BranchAttendanceLogController() override;

    platform::Observable<bool> loading {true};
    // A failed reload keeps the rows of the same branch, marked as not current.
    platform::Observable<LoadState> listLoad;
    platform::Observable<QList<BranchAttendanceLogRow>> rows;
    platform::Observable<QString> query;

    // The rows whose name or role label holds the trimmed query, letters in any case; all for a blank query.
    [[nodiscard]] static QList<BranchAttendanceLogRow> filtered(
        const QList<BranchAttendanceLogRow> &rows, const QString &query);
    // The branch of the open workspace, or none.
    [[nodiscard]] static std::optional<QString> currentBranchId();

    // Loads again, its three asks at once; an older load still running is dropped when it ends.
    [[nodiscard]] QCoro::Task<> load();

private:
    [[nodiscard]] static QCoro::Task<QList<BranchAttendanceLogRow>> _loadBranchManagerRows(QString branchId);

    quint64 _generation = 0;
    // The branch whose rows are shown.
    QString _shownFor;
};

} // namespace corvantile
