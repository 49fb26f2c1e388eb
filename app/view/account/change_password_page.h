#pragma once

#include "platform/view.h"

namespace corvantile {

// Three password fields, the recovery link to the support chat and the submit button of the registered
// ChangePasswordController.
class ChangePasswordPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChangePasswordPage)

public:
    explicit ChangePasswordPage(QWidget *parent = nullptr);
    ~ChangePasswordPage() override;

protected:
    void build(QWidget *content) override;
};

} // namespace corvantile
