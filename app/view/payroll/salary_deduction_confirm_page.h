#pragma once

#include "platform/view.h"

namespace corvantile {

// The check of a deduction before it is sent, pushed without a route over the deduction form.
class SalaryDeductionConfirmPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalaryDeductionConfirmPage)

public:
    explicit SalaryDeductionConfirmPage(QWidget *parent = nullptr);
    ~SalaryDeductionConfirmPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
