#pragma once

#include "platform/view.h"

namespace corvantile {

// The e-mail code page of the sign-up: the code field, the resend countdown and the check.
class OtpVerificationPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OtpVerificationPage)

public:
    explicit OtpVerificationPage(QWidget *parent = nullptr);
    ~OtpVerificationPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
