#pragma once

#include "controller/payroll/salary_summary_log_controller.h"
#include "model/payroll/salary_summary_log_request.h"

#include "platform/view.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

class QScrollArea;

namespace platform {
class Navigator;
}

namespace corvantile {

// The salary log of one employee: the payouts under the month summary on one tab, the bonuses and deductions page
// by page on the other, narrowed by a period chip or a calendar pick; a manager edits or cancels a payout.
// Pushed as a plain page (no route); Arabic in both interface languages.
class SalarySummaryLogPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalarySummaryLogPage)

public:
    explicit SalarySummaryLogPage(SalarySummaryLogRequest request, QWidget *parent = nullptr);
    ~SalarySummaryLogPage() override;

    // Pushes the page; completes when it has closed.
    static QCoro::Task<QVariant> open(platform::Navigator &navigator, SalarySummaryLogRequest request);

    [[nodiscard]] SalarySummaryLogController &controller() const { return *_controller; }

    // What the calendar button, a payout menu's "تعديل الصرف" and "إلغاء التسجيل" do.
    void openPeriodPicker();
    void editPayout(const FinancePayoutRecord &payout);
    void cancelPayout(const FinancePayoutRecord &payout);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_appBar(QWidget *parent);
    [[nodiscard]] QWidget *_tabBar(QWidget *parent);
    [[nodiscard]] QWidget *_chipStrip(QWidget *parent);
    void _addSalaries(QWidget *parent, class QVBoxLayout *column);
    void _addDeductions(QWidget *parent, class QVBoxLayout *column);
    // The failure view in place of a tab that has nothing to show (true), or the not-current bar over kept data.
    [[nodiscard]] bool _addLoadMarks(
        const LoadState &state, const QString &failureName, QWidget *parent, class QVBoxLayout *column);
    [[nodiscard]] QWidget *_summaryCard(const SalaryLogSummary &summary, bool mayManage, QWidget *parent);
    [[nodiscard]] QWidget *_payoutRow(const FinancePayoutRecord &payout, bool mayManage, QWidget *parent);
    [[nodiscard]] QWidget *_payoutMenu(const FinancePayoutRecord &payout, QWidget *parent);
    void _onScrolled(int value);

    SalarySummaryLogController *_controller = nullptr;
    QPointer<QScrollArea> _scroll;
    int _scrollValue = 0;
};

} // namespace corvantile
