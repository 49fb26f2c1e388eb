#pragma once

#include "platform/view.h"

namespace corvantile {

// Step 2 of 3 of the sign-up: the company's name and business activity.
class SignupCompanyInfoPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignupCompanyInfoPage)

public:
    explicit SignupCompanyInfoPage(QWidget *parent = nullptr);
    ~SignupCompanyInfoPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
