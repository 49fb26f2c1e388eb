#pragma once

#include "platform/view.h"

#include <optional>

namespace corvantile {

class LoginController;

// The sign-in page: account kind, identifier and password, the sign-in button, support for a forgotten password,
// the language switch and the way to the organisation sign-up. All state lives in LoginController.
class LoginPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginPage)

public:
    static constexpr int kChipAnimationMs = 200;

    explicit LoginPage(QWidget *parent = nullptr);
    ~LoginPage() override;

protected:
    void build(QWidget *content) override;

private:
    QWidget *_languageBar(QWidget *parent);
    QWidget *_accountTypeToggle(LoginController &login, QWidget *parent);
    QWidget *_passwordField(LoginController &login, QWidget *parent);
    QWidget *_bottomNote(LoginController &login, QWidget *parent);

    // The account kind the chips showed before this build: a change is animated from it.
    std::optional<bool> _shownOrganization;
};

} // namespace corvantile
