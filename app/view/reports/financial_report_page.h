#pragma once

#include "platform/view.h"

#include <functional>
#include <optional>

namespace corvantile {

class FinancialReportController;
struct EmployeeMonthlyReportRow;

// The branch's monthly financial report: month bar, branch totals, and one table line (wide) or card per person,
// each opening the person's day-by-day detail; the app bar exports the summary. Embedded by the statistics tab
// (with its month and back action) or pushed by the payroll list on the organisation's current month.
class FinancialReportPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinancialReportPage)

public:
    static constexpr double kWideFrom = 900;

    FinancialReportPage(bool embedded, std::optional<int> year, std::optional<int> month, std::function<void()> onBack,
        QWidget *parent = nullptr);
    ~FinancialReportPage() override;

    [[nodiscard]] FinancialReportController &controller() const { return *_controller; }
    [[nodiscard]] bool isEmbedded() const { return _embedded; }
    // The content column is wide enough for the table.
    [[nodiscard]] static bool showsTableFor(double windowWidth);
    // The export chooser is a bottom sheet below a window of 720.
    [[nodiscard]] static bool chooserIsSheetFor(double windowWidth);

    void openEmployeeDetail(const EmployeeMonthlyReportRow &row);

protected:
    void build(QWidget *content) override;

private:
    QWidget *_appBar(QWidget *parent);
    QWidget *_body(QWidget *parent);
    QWidget *_totals(bool wide, QWidget *parent);
    QWidget *_table(QWidget *parent);
    QWidget *_card(const EmployeeMonthlyReportRow &row, QWidget *parent);

    FinancialReportController *_controller = nullptr;
    std::function<void()> _onBack;
    bool _embedded = false;
};

} // namespace corvantile
