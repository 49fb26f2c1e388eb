#pragma once

#include "platform/view.h"

namespace corvantile {

// The end of the sign-up: the account is ready; its button leads to the branch list.
class SignupSuccessPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignupSuccessPage)

public:
    explicit SignupSuccessPage(QWidget *parent = nullptr);
    ~SignupSuccessPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
