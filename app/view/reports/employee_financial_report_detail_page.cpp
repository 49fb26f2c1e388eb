#include "view/reports/employee_financial_report_detail_page.h"

#include "utils/report_content_width.h"

#include <QWidget>

namespace corvantile {

double EmployeeFinancialReportDetailPage::contentMaxWidth(const QWidget *context)
{
    return contentMaxWidthFor(context->window()->width());
}

double EmployeeFinancialReportDetailPage::contentMaxWidthFor(double windowWidth)
{
    return reportContentWidth(windowWidth, 0.94, 1180);
}

} // namespace corvantile
