#pragma once

#include "platform/view.h"

namespace corvantile {

class NotificationSettingsController;

// The two switches of the page's NotificationSettingsController; until a load succeeds they stay disabled and the
// page offers a retry.
class NotificationSettingsPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationSettingsPage)

public:
    explicit NotificationSettingsPage(QWidget *parent = nullptr);
    ~NotificationSettingsPage() override;

    [[nodiscard]] NotificationSettingsController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    NotificationSettingsController *_controller;
};

} // namespace corvantile
