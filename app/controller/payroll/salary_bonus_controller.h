#pragma once

#include "platform/controller.h"

namespace corvantile {

// Giving a bonus.
class SalaryBonusController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalaryBonusController)

public:
    explicit SalaryBonusController(QObject *parent = nullptr);
    ~SalaryBonusController() override;
};

} // namespace corvantile
