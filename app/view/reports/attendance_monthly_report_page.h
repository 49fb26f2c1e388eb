#pragma once

#include "platform/view.h"

#include <functional>

namespace corvantile {

class AttendanceMonthlyReportController;
struct AttendanceMonthlyReportRow;

// The branch's monthly attendance report: month bar, branch totals, and one row (table) or card per active
// employee, each opening the employee's detail; the app bar exports the summary. Built with the month to show
// first and the back action (the statistics tab returns to its hub); it holds its own controller.
class AttendanceMonthlyReportPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AttendanceMonthlyReportPage)

public:
    AttendanceMonthlyReportPage(
        bool embedded, int year, int month, std::function<void()> onBack, QWidget *parent = nullptr);
    ~AttendanceMonthlyReportPage() override;

    // The content column for the width that context has (report_view::availableWidth): that width below 720, else
    // min(0.92 * width, 1140).
    [[nodiscard]] static double contentMaxWidth(const QWidget *context);
    [[nodiscard]] static double contentMaxWidthFor(double windowWidth);

    [[nodiscard]] AttendanceMonthlyReportController &controller() const { return *_controller; }
    [[nodiscard]] bool isEmbedded() const { return _embedded; }

protected:
    void build(QWidget *content) override;

private:
    QWidget *_appBar(QWidget *parent);
    QWidget *_body(QWidget *parent);
    QWidget *_totals(bool wide, QWidget *parent);
    QWidget *_table(QWidget *parent);
    QWidget *_card(const AttendanceMonthlyReportRow &row, QWidget *parent);
    void _openEmployeeDetail(const AttendanceMonthlyReportRow &row);

    AttendanceMonthlyReportController *_controller = nullptr;
    std::function<void()> _onBack;
    bool _embedded = false;
};

} // namespace corvantile
