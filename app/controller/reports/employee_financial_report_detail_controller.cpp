#include "controller/reports/employee_financial_report_detail_controller.h"

#include "controller/prompts.h"
#include "controller/reports/report_month.h"
#include "controller/reports/report_notice.h"
#include "core/display_message.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "service_layer/finance_api_service.h"
#include "service_layer/financial_report_export.h"

#include <QPointer>

namespace corvantile {

using namespace Qt::StringLiterals;

EmployeeFinancialReportDetailController::EmployeeFinancialReportDetailController(
    QString employeeId, int year_, int month_, QObject *parent)
    : platform::Controller(parent)
    , year(year_)
    , month(month_)
    , _employeeId(std::move(employeeId))
{ }

EmployeeFinancialReportDetailController::~EmployeeFinancialReportDetailController() = default;

QCoro::Task<> EmployeeFinancialReportDetailController::load()
{
    QPointer self(this);
    const quint64 ticket = ++_ticket;
    loading.set(true);
    error.set(std::nullopt);
    try {
        EmployeeDailyFinancialReport loaded
            = co_await FinanceApiService().fetchEmployeeDailyFinancialReport(_employeeId, month.peek(), year.peek());
        // An answer overtaken by a newer load (another month, or the same one asked again) changes nothing.
        if (!self || ticket != _ticket)
            co_return;
        report.set(std::move(loaded));
        loading.set(false);
    } catch (...) {
        if (!self || ticket != _ticket)
            co_return;
        error.set(displayMessage(std::current_exception()));
        loading.set(false);
    }
}

QCoro::Task<> EmployeeFinancialReportDetailController::shiftMonth(int step)
{
    if (loading.peek())
        co_return;
    int y = year.peek();
    int m = month.peek();
    ReportMonth::shift(y, m, step);
    year.set(y);
    month.set(m);
    co_await load();
}

QCoro::Task<> EmployeeFinancialReportDetailController::pickMonth()
{
    QPointer self(this);
    const std::optional<Prompts::MonthChoice> choice
        = co_await Prompts::current().pickMonth(year.peek(), month.peek(), ReportMonth::organisationYear());
    if (!self || !choice)
        co_return;
    year.set(choice->year);
    month.set(choice->month);
    co_await load();
}

QCoro::Task<> EmployeeFinancialReportDetailController::showExportChooser(bool asSheet)
{
    if (!report.peek() || exporting.peek())
        co_return;
    QPointer self(this);
    const AppLocalizations &l10n = appL10n();
    QStringList labels {
        l10n.pick(u"PDF — تفصيلي"_s, u"PDF — وردەکاری"_s), l10n.pick(u"Excel — تفصيلي"_s, u"Excel — وردەکاری"_s)};
    const QString title = l10n.pick(u"تصدير"_s, u"هەناردەکردن"_s);
    const QString cancel = l10n.pick(u"إلغاء"_s, u"هەڵوەشاندنەوە"_s);
    const std::optional<int> chosen = co_await Prompts::current().chooseRow(title, std::move(labels), cancel, asSheet);
    if (!self || !chosen)
        co_return;
    co_await exportDetail(*chosen == 0 ? FileKind::pdf : FileKind::excel);
}

QCoro::Task<> EmployeeFinancialReportDetailController::exportDetail(FileKind kind)
{
    if (!report.peek() || exporting.peek())
        co_return;
    QPointer self(this);
    exporting.set(true);
    const AppLocalizations &l10n = appL10n();
    EmployeeDailyFinancialReport held = *report.peek();
    bool handedOver = false;
    try {
        QString path;
        if (kind == FileKind::pdf)
            path = co_await FinancialReportExport::exportDetailPdf(l10n, std::move(held));
        else
            path = co_await FinancialReportExport::exportDetailExcel(l10n, std::move(held));
        co_await FinancialReportExport::shareFile(path);
        handedOver = true;
    } catch (...) {
        handedOver = false;
    }
    if (!self)
        co_return;
    showReportExportNotice(l10n, handedOver);
    exporting.set(false);
}

} // namespace corvantile
