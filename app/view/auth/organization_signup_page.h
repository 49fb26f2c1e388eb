#pragma once

#include "platform/view.h"

namespace corvantile {

// The first step of the organisation sign-up: the official e-mail with its live availability line, and the password
// twice.
class OrganizationSignupPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrganizationSignupPage)

public:
    explicit OrganizationSignupPage(QWidget *parent = nullptr);
    ~OrganizationSignupPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
