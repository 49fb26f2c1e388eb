#pragma once

#include "platform/view.h"

namespace corvantile {

// The check of a bonus before it is sent, pushed without a route over the bonus form.
class SalaryBonusConfirmPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalaryBonusConfirmPage)

public:
    explicit SalaryBonusConfirmPage(QWidget *parent = nullptr);
    ~SalaryBonusConfirmPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
