#pragma once

#include "platform/view.h"

namespace corvantile {

// The bonus form of the registered SalaryBonusController.
class SalaryBonusPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalaryBonusPage)

public:
    explicit SalaryBonusPage(QWidget *parent = nullptr);
    ~SalaryBonusPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
