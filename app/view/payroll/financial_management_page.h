#pragma once

#include "platform/view.h"

class QListView;
class QLabel;

namespace corvantile {

class FinancialManagementController;
class PayrollCardDelegate;
class PayrollListModel;
struct EmployeeListRow;

// The manager's payroll list of the current branch: search, the three due filters, the way to the monthly
// financial report, and one card per person with its payment-due chip; a card opens the person's financial
// profile.
class FinancialManagementPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinancialManagementPage)

public:
    static constexpr double kTwoColumnsFrom = 760;

    explicit FinancialManagementPage(int initialFilter = 0, QWidget *parent = nullptr);
    ~FinancialManagementPage() override;

    // The window's width below 720, else min(0.92 * width, 1080).
    [[nodiscard]] static double contentMaxWidth(const QWidget *context);
    [[nodiscard]] static double contentMaxWidthFor(double windowWidth);
    [[nodiscard]] static int columnsFor(double windowWidth);

    [[nodiscard]] FinancialManagementController &controller() const { return *_controller; }
    [[nodiscard]] PayrollListModel &model() const { return *_model; }
    [[nodiscard]] QListView *listView() const { return _list; }

    void openEmployeeProfile(const EmployeeListRow &row);
    void openFinancialReport();

protected:
    void build(QWidget *content) override;

private:
    QWidget *_body(QWidget *parent);
    QWidget *_listSection(QWidget *parent);
    QWidget *_header(QWidget *parent);
    QWidget *_reportEntry(QWidget *parent);
    void _refreshCards();

    FinancialManagementController *_controller = nullptr;
    PayrollListModel *_model = nullptr;
    QListView *_list = nullptr;
    PayrollCardDelegate *_delegate = nullptr;
    QWidget *_listArea = nullptr;
    QLabel *_noMatch = nullptr;
};

} // namespace corvantile
