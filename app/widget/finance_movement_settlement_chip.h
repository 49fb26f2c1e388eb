#pragma once

#include "model/payroll/finance_movement.h"

#include <QWidget>

namespace corvantile {

// Whether a salary payout has taken the movement: "مُطبَّق في صرف الراتب" in blue, or "لم يُطبَّق في صرف بعد" in grey.
class FinanceMovementSettlementChip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinanceMovementSettlementChip)

public:
    explicit FinanceMovementSettlementChip(const FinanceMovement &movement, QWidget *parent = nullptr);
    ~FinanceMovementSettlementChip() override;

    [[nodiscard]] bool isSettled() const { return _settled; }
    [[nodiscard]] QString text() const { return _text; }

private:
    bool _settled = false;
    QString _text;
};

} // namespace corvantile
