#pragma once

#include "controller/reports/report_month_controller.h"
#include "core/load_state.h"

#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

namespace corvantile {

class BranchHomeController;

// The statistics tab of the branch home: the hub's month and its preview (employees in the month's financial
// report, their remaining total, the branch's mean attendance rate), and which report the tab shows. The preview
// loads at start, on each statistics tick while the hub shows, after a month change and on a pull; when loads
// overlap the latest one wins.
class BranchStatisticsController final : public ReportMonthController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchStatisticsController)

public:
    enum class Subview { hub, attendance, financial };

    explicit BranchStatisticsController(BranchHomeController *home, QObject *parent = nullptr);
    ~BranchStatisticsController() override;

    platform::Observable<Subview> subview {Subview::hub};
    // The financial part of the preview is loading.
    platform::Observable<bool> previewLoading {false};
    platform::Observable<std::optional<int>> previewEmployeeCount;
    platform::Observable<std::optional<double>> previewNetRemaining;
    platform::Observable<std::optional<double>> previewAttendanceAverage;
    // The attendance average is being counted: its month's pages read so far and their number ({0, 0} before the
    // first answer).
    platform::Observable<bool> previewAttendanceLoading {false};
    platform::Observable<std::pair<qint64, qint64>> previewAttendancePages;
    // The financial part against the server: a failed reload keeps the figures shown, marked as not current; with
    // none shown it is the failure view. Another month starts from nothing shown.
    platform::Observable<LoadState> previewLoad;

    // The first preview load, and a new one on each statistics tick while the hub shows.
    void start();
    // Completes once the financial figures are in; the attendance average follows on its own.
    [[nodiscard]] QCoro::Task<> loadPreview();
    // Completes with the attendance average (or its failure); for a caller that needs both.
    [[nodiscard]] QCoro::Task<> loadPreviewFully();
    // The failure view's and the not-current bar's retry.
    void retryPreview();
    void openFinancial() { subview.set(Subview::financial); }
    void openAttendance() { subview.set(Subview::attendance); }
    void backToHub() { subview.set(Subview::hub); }
    // The statistics tick of the workspace: the key that renews an embedded report. Read while a view builds,
    // it rebuilds that view on the next tick.
    [[nodiscard]] int reloadTick() const;

    // The width of the hub column for a window this wide.
    [[nodiscard]] static double hubContentMaxWidth(double windowWidth);
    // The three chip values: the count, the rounded average with "%", the remaining total; "—" for none.
    [[nodiscard]] static QString countText(const std::optional<int> &count);
    [[nodiscard]] static QString averageText(const std::optional<double> &average);
    [[nodiscard]] static QString remainingText(const std::optional<double> &remaining);

Q_SIGNALS:
    // The attendance part of a load ended (counted, left unset, or dropped for a newer load).
    void attendancePreviewFinished();

protected:
    [[nodiscard]] QCoro::Task<> reloadMonth() override;

private:
    [[nodiscard]] QCoro::Task<> _loadAttendancePreview(quint64 ticket);
    [[nodiscard]] QCoro::Task<> _loadPreview(bool waitForAttendance);
    [[nodiscard]] std::optional<QString> _branchId() const;
    [[nodiscard]] bool _isCurrent(quint64 ticket) const { return ticket == _ticket; }

    QPointer<BranchHomeController> _home;
    quint64 _ticket = 0;
};

} // namespace corvantile
