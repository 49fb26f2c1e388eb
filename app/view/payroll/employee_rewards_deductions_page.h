#pragma once

#include "rules/own_finance_range.h"

#include "platform/view.h"

#include <QElapsedTimer>
#include <QPointer>

class QScrollArea;

namespace corvantile {

class EmployeeRewardsDeductionsController;
struct FinanceMovement;

// The signed-in employee's own bonuses or deductions of this week, this month or one picked day, read only,
// with their count and the sum of those loaded; the next page is asked for near the end of the list.
class EmployeeRewardsDeductionsPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeRewardsDeductionsPage)

public:
    static constexpr int kNextPageDistance = 200;

    explicit EmployeeRewardsDeductionsPage(QWidget *parent = nullptr);
    ~EmployeeRewardsDeductionsPage() override;

    [[nodiscard]] EmployeeRewardsDeductionsController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_header(QWidget *parent);
    [[nodiscard]] QWidget *_controls(QWidget *parent);
    [[nodiscard]] QWidget *_rangeBar(QWidget *parent);
    [[nodiscard]] QWidget *_segmentControl(QWidget *parent);
    [[nodiscard]] QWidget *_summaryStrip(QWidget *parent);
    [[nodiscard]] QWidget *_body(QWidget *parent);
    [[nodiscard]] QWidget *_tile(const FinanceMovement &movement, QWidget *parent);
    [[nodiscard]] QString _emptyRangeHint() const;
    void _onScrolled(int value);

    EmployeeRewardsDeductionsController *_controller = nullptr;
    QPointer<QScrollArea> _scroll;
    int _scrollValue = 0;
    // What was chosen before the last change and when that change came, so that the choices animate from it
    // across rebuilds.
    int _shownSegment = 0;
    int _previousSegment = 0;
    QElapsedTimer _segmentChanged;
    OwnFinanceRangeMode _shownRange = OwnFinanceRangeMode::week;
    OwnFinanceRangeMode _previousRange = OwnFinanceRangeMode::week;
    QElapsedTimer _rangeChanged;
};

} // namespace corvantile
