#pragma once

#include "platform/view.h"

#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

class QGridLayout;

namespace platform {
class Navigator;
}

namespace corvantile {

using namespace Qt::StringLiterals;

class EmployeeFinancialProfileController;

// What the financial profile of one person opens with.
struct EmployeeFinancialProfileRequest
{
    QString employeeId;
    QString name = u"—"_s;
    QString role = u"—"_s;
    std::optional<QString> profileImageUrl;
};

// A manager's view of one person's pay for the organisation's current month: the figures of the month salary rule,
// the newest bonuses and deductions, and the ways to the logs, the monthly report and a new salary payout.
class EmployeeFinancialProfilePage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeFinancialProfilePage)

public:
    static constexpr double kWideFrom = 820;

    explicit EmployeeFinancialProfilePage(EmployeeFinancialProfileRequest request, QWidget *parent = nullptr);
    ~EmployeeFinancialProfilePage() override;

    static QCoro::Task<QVariant> open(platform::Navigator &navigator, EmployeeFinancialProfileRequest request);
    // The width of the content column for a window this wide.
    [[nodiscard]] static double contentMaxWidth(double windowWidth);

    [[nodiscard]] const EmployeeFinancialProfileRequest &request() const { return _request; }
    [[nodiscard]] EmployeeFinancialProfileController &controller() const { return *_controller; }
    [[nodiscard]] bool isWide() const { return _wide; }

    // What the buttons do; those that need an employee do nothing for a blank id.
    void openSalaryLog();
    void openMovementsLog();
    void openNewPayout();
    void openMonthlyReport();

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_appBar(QWidget *parent);
    [[nodiscard]] QWidget *_sectionHeader(QWidget *parent);
    [[nodiscard]] QWidget *_metrics(QWidget *parent);
    [[nodiscard]] QWidget *_summaryPanel(QWidget *parent);
    [[nodiscard]] QWidget *_actionButtons(QWidget *parent);
    [[nodiscard]] QWidget *_movementsPanel(QWidget *parent);
    [[nodiscard]] QString _baseLabel() const;

    EmployeeFinancialProfileRequest _request;
    EmployeeFinancialProfileController *_controller = nullptr;
    bool _summaryExpanded = true;
    bool _wide = false;
};

} // namespace corvantile
