#pragma once

#include "platform/view.h"

namespace corvantile {

// The confirmation of alerts sent, over the send page; its continue button leads back to the branch workspace.
class SendAlertSuccessPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SendAlertSuccessPage)

public:
    explicit SendAlertSuccessPage(QWidget *parent = nullptr);
    ~SendAlertSuccessPage() override;

protected:
    void build(QWidget *content) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace corvantile
