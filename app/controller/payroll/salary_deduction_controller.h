#pragma once

#include "platform/controller.h"

namespace corvantile {

// Giving a deduction.
class SalaryDeductionController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalaryDeductionController)

public:
    explicit SalaryDeductionController(QObject *parent = nullptr);
    ~SalaryDeductionController() override;
};

} // namespace corvantile
