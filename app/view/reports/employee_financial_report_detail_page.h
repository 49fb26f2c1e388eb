#pragma once

#include "platform/view.h"

#include <QString>

class QWidget;

namespace corvantile {

class EmployeeFinancialReportDetailController;

// Whose month the financial detail shows first.
struct EmployeeFinancialReportSubject
{
    QString employeeId;
    QString name;
    QString role;
    int year = 0;
    int month = 0;
};

// One person's financial month day by day: month bar, summary panel, five figures and the days' table; the app
// bar exports the month. Pushed without a route name. Its content-width rule is shared with the attendance detail.
class EmployeeFinancialReportDetailPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeFinancialReportDetailPage)

public:
    static constexpr double kWideFrom = 860;
    // The summary's lines stand in two columns from this panel width.
    static constexpr int kTwoColumnSummaryFrom = 560;

    explicit EmployeeFinancialReportDetailPage(EmployeeFinancialReportSubject subject, QWidget *parent = nullptr);
    // Pushes the report of the organisation's current month for one person (nothing without an id).
    static void openForCurrentMonth(const QString &employeeId, const QString &name, const QString &role);
    ~EmployeeFinancialReportDetailPage() override;

    // For the width that context has (report_view::availableWidth): that width below 720, else min(0.94 * width,
    // 1180).
    [[nodiscard]] static double contentMaxWidth(const QWidget *context);
    [[nodiscard]] static double contentMaxWidthFor(double windowWidth);
    [[nodiscard]] static bool isWideFor(double windowWidth) { return contentMaxWidthFor(windowWidth) >= kWideFrom; }

    [[nodiscard]] EmployeeFinancialReportDetailController &controller() const { return *_controller; }
    [[nodiscard]] const EmployeeFinancialReportSubject &subject() const { return _subject; }

protected:
    void build(QWidget *content) override;

private:
    QWidget *_appBar(QWidget *parent);
    QWidget *_body(QWidget *parent);
    QWidget *_summary(double width, QWidget *parent);
    QWidget *_metrics(bool wide, QWidget *parent);
    QWidget *_days(QWidget *parent);

    EmployeeFinancialReportSubject _subject;
    EmployeeFinancialReportDetailController *_controller = nullptr;
};

} // namespace corvantile
