#pragma once

class QWidget;

namespace corvantile {

// The employee financial report detail screen. Its content-width rule is shared with the attendance detail.
class EmployeeFinancialReportDetailPage final
{
public:
    EmployeeFinancialReportDetailPage() = delete;

    // The window's width below 720, else min(0.94 * width, 1180).
    [[nodiscard]] static double contentMaxWidth(const QWidget *context);
    [[nodiscard]] static double contentMaxWidthFor(double windowWidth);
};

} // namespace corvantile
