#include "controller/reports/financial_report_controller.h"

#include "controller/branch/branch_home_controller.h"
#include "controller/prompts.h"
#include "controller/reports/report_month.h"
#include "controller/reports/report_notice.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "service_layer/finance_api_service.h"
#include "service_layer/financial_report_export.h"

#include "platform/controller_registry.h"

#include <QPointer>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> workspaceBranchId()
{
    auto &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<BranchHomeController>())
        return std::nullopt;
    const QString id = registry.find<BranchHomeController>()->currentBranch.peek().id.trimmed();
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

CivilDateTime organisationNow()
{
    return OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc());
}

} // namespace

FinancialReportController::FinancialReportController(
    std::optional<int> year_, std::optional<int> month_, QObject *parent)
    : platform::Controller(parent)
    , year(year_.value_or(organisationNow().year))
    , month(month_.value_or(organisationNow().month))
{ }

FinancialReportController::~FinancialReportController() = default;

double FinancialReportController::netDue(const EmployeeMonthlyReportRow &row)
{
    return row.baseSalary - row.deductions + row.bonuses;
}

FinancialReportController::Totals FinancialReportController::totals(const QList<EmployeeMonthlyReportRow> &rows)
{
    Totals sum;
    for (const EmployeeMonthlyReportRow &row : rows) {
        sum.salary += row.baseSalary;
        sum.bonuses += row.bonuses;
        sum.deductions += row.deductions;
        sum.netDue += netDue(row);
        sum.remaining += row.netRemaining;
    }
    return sum;
}

QCoro::Task<> FinancialReportController::load()
{
    QPointer self(this);
    const quint64 ticket = ++_ticket;
    loading.set(true);
    error.set(std::nullopt);
    const std::optional<QString> branchId = workspaceBranchId();
    try {
        MonthlyFinancialReport loaded
            = co_await FinanceApiService().fetchMonthlyFinancialReport(branchId, month.peek(), year.peek());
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

QCoro::Task<> FinancialReportController::shiftMonth(int step)
{
    int y = year.peek();
    int m = month.peek();
    ReportMonth::shift(y, m, step);
    year.set(y);
    month.set(m);
    co_await load();
}

QCoro::Task<> FinancialReportController::pickMonth()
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

QCoro::Task<> FinancialReportController::showExportChooser(bool asSheet)
{
    if (!hasRows() || exporting.peek())
        co_return;
    QPointer self(this);
    const AppLocalizations &l10n = appL10n();
    QStringList labels {l10n.pick(u"PDF — ملخص عام"_s, u"PDF — پوختەی گشتی"_s),
        l10n.pick(u"Excel — ملخص عام"_s, u"Excel — پوختەی گشتی"_s)};
    const QString title = l10n.pick(u"تصدير"_s, u"هەناردەکردن"_s);
    const QString cancel = l10n.pick(u"إلغاء"_s, u"هەڵوەشاندنەوە"_s);
    const std::optional<int> chosen = co_await Prompts::current().chooseRow(title, std::move(labels), cancel, asSheet);
    if (!self || !chosen)
        co_return;
    co_await exportSummary(*chosen == 0 ? FileKind::pdf : FileKind::excel);
}

QCoro::Task<> FinancialReportController::exportSummary(FileKind kind)
{
    if (!hasRows() || exporting.peek())
        co_return;
    QPointer self(this);
    exporting.set(true);
    const AppLocalizations &l10n = appL10n();
    MonthlyFinancialReport held = *report.peek();
    bool handedOver = false;
    try {
        QString path;
        if (kind == FileKind::pdf)
            path = co_await FinancialReportExport::exportSummaryPdf(l10n, std::move(held));
        else
            path = co_await FinancialReportExport::exportSummaryExcel(l10n, std::move(held));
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
