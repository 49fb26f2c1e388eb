#pragma once

#include "platform/view.h"

namespace corvantile {

// The deduction form of the registered SalaryDeductionController.
class SalaryDeductionPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalaryDeductionPage)

public:
    explicit SalaryDeductionPage(QWidget *parent = nullptr);
    ~SalaryDeductionPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
