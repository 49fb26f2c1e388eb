#pragma once

#include <QWidget>

namespace corvantile {

// A fixed sample in the layout of the movement card, for a salary log opened without an employee: it shows
// "مكافأة الأداء" and "+ 25,000 د.ع" in the colours of its kind and reacts to nothing.
class DeductionCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeductionCard)

public:
    explicit DeductionCard(bool isBonus, QWidget *parent = nullptr);
    ~DeductionCard() override;
};

} // namespace corvantile
