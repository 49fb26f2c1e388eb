#pragma once

#include "platform/view.h"

namespace corvantile {

// Step 1 of 3 of the sign-up: the manager's name, phone and job title.
class SignupManagerInfoPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignupManagerInfoPage)

public:
    explicit SignupManagerInfoPage(QWidget *parent = nullptr);
    ~SignupManagerInfoPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
