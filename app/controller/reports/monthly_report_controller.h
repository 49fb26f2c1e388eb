#pragma once

#include "controller/reports/report_month_controller.h"
#include "core/load_state.h"

#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace corvantile {

class ReportProgress;

// A report screen's month with its load (the latest load wins) and its PDF and Excel files.
class MonthlyReportController : public ReportMonthController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MonthlyReportController)

public:
    enum class FileKind { pdf, excel };

    ~MonthlyReportController() override;

    platform::Observable<bool> loading {true};
    platform::Observable<std::optional<QString>> error;
    // What the screen shows: the month asked again keeps its report (through a failure, as not current); another
    // month waits for its own answer.
    platform::Observable<LoadState> reportLoad;
    platform::Observable<bool> exporting {false};
    // How far the running export has come; null while none runs. Read as `exporting` is.
    [[nodiscard]] std::shared_ptr<const ReportProgress> runningExport() const
    {
        return exporting.get() ? _exportProgress : nullptr;
    }

    virtual QCoro::Task<> load() = 0;

protected:
    // The files a report offers: those of a whole month ("ملخص عام") or of one person's days ("تفصيلي").
    enum class FileSet { summary, detail };

    MonthlyReportController(int year, int month, QObject *parent);

    QCoro::Task<> reloadMonth() override { return load(); }

    // Marks a load running and returns its ticket.
    quint64 beginLoad();
    // No newer load has begun since the one of this ticket.
    [[nodiscard]] bool isLatestLoad(quint64 ticket) const { return ticket == _ticket; }
    // The latest load's answer is shown.
    void loadAnswered();
    // Shows the failure of the latest load.
    void loadFailed(const std::exception_ptr &failure);

    // Loads one value into its observable, which keeps the last value through a running or failed load; an answer
    // overtaken by a newer load (another month, or the same one asked again) changes nothing.
    template <typename T> QCoro::Task<> loadInto(platform::Observable<std::optional<T>> &held, QCoro::Task<T> fetching)
    {
        QPointer self(this);
        const quint64 ticket = beginLoad();
        try {
            T loaded = co_await std::move(fetching);
            if (!self || !isLatestLoad(ticket))
                co_return;
            held.set(std::move(loaded));
            loadAnswered();
        } catch (...) {
            if (!self || !isLatestLoad(ticket))
                co_return;
            loadFailed(std::current_exception());
        }
    }

    // The export chooser of the set's two files, a bottom sheet when asSheet; none when dismissed.
    [[nodiscard]] QCoro::Task<std::optional<FileKind>> chooseFile(FileSet files, bool asSheet);
    // Marks an export running, writes the file, hands it to the save dialog and tells how that went.
    using FileWriter = std::function<QCoro::Task<QString>(std::shared_ptr<ReportProgress>)>;
    QCoro::Task<> runExport(FileWriter write);

private:
    quint64 _ticket = 0;
    // The month (year × 100 + month) loading, and the one whose answer is shown; 0: none.
    int _loadingMonth = 0;
    int _shownMonth = 0;
    std::shared_ptr<ReportProgress> _exportProgress;
};

} // namespace corvantile
