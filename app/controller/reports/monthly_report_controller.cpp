/*
 * Holds the load bookkeeping and the file export that monthly report screens share. A load takes a
 * ticket from beginLoad() and, if it is still the latest when it finishes, ends in loadAnswered()
 * or loadFailed(). An export takes a file kind from chooseFile() and a writer that runExport()
 * drives to the save dialog and the notice.
 */
#include "controller/reports/monthly_report_controller.h"

#include "controller/common_prompts.h"
#include "controller/reports/report_notice.h"
#include "core/display_message.h"
#include "service_layer/financial_report_export.h"
#include "service_layer/report_progress.h"

using namespace Qt::StringLiterals;

namespace corvantile {

MonthlyReportController::MonthlyReportController(int year_, int month_, QObject *parent)
    : ReportMonthController(year_, month_, parent)
{ }

MonthlyReportController::~MonthlyReportController() = default;

quint64 MonthlyReportController::beginLoad()
{
    // March 2025 becomes 202503. If that month's answer is already shown, the state only turns to
    // retrying; otherwise it starts afresh, as on the first load, when _shownMonth is still 0.
    _loadingMonth = year.peek() * 100 + month.peek();
    reportLoad.set(_loadingMonth == _shownMonth ? reportLoad.peek().retrying() : LoadState());
    loading.set(true);
    error.set(std::nullopt);
    return ++_ticket;
}

void MonthlyReportController::loadAnswered()
{
    // Holds only for the latest load, because each beginLoad() overwrites _loadingMonth;
    // loadInto() compares tickets before calling this.
    _shownMonth = _loadingMonth;
    reportLoad.set(LoadState::answered());
    loading.set(false);
}

void MonthlyReportController::loadFailed(const std::exception_ptr &failure)
{
    const QString message = displayMessage(failure);
    error.set(message);
    reportLoad.set(reportLoad.peek().failedWith(message));
    loading.set(false);
}

QCoro::Task<std::optional<MonthlyReportController::FileKind>> MonthlyReportController::chooseFile(
    FileSet files, bool asSheet)
{
    QPointer self(this);
    QStringList labels = files == FileSet::summary ? QStringList {tr("PDF — ملخص عام"), tr("Excel — ملخص عام")}
                                                   : QStringList {tr("PDF — تفصيلي"), tr("Excel — تفصيلي")};
    //: A title of the monthly report screen.
    const QString title = tr("تصدير");
    //: A text of the monthly report screen.
    const QString cancel = tr("إلغاء");
    const std::optional<int> chosen
        = co_await CommonPrompts::current().chooseRow(title, std::move(labels), cancel, asSheet);
    if (!self || !chosen)
        co_return std::nullopt;
    // The row index follows the order of the labels above: PDF first, Excel second in both sets.
    co_return *chosen == 0 ? FileKind::pdf : FileKind::excel;
}

QCoro::Task<> MonthlyReportController::runExport(FileWriter write)
{
    QPointer self(this);
    // Set before exporting turns on, so that runningExport() has the progress as soon as it reads
    // true.
    _exportProgress = std::make_shared<ReportProgress>();
    exporting.set(true);
    bool handedOver = false;
    try {
        QCoro::Task<QString> writing = write(_exportProgress);
        const QString path = co_await std::move(writing);
        co_await FinancialReportExport::shareFile(path);
        handedOver = true;
    } catch (...) {
        handedOver = false;
    }
    if (!self)
        co_return;
    showReportExportNotice(handedOver);
    _exportProgress.reset();
    exporting.set(false);
}

} // namespace corvantile

#include "moc_monthly_report_controller.cpp"
