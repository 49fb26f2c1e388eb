#pragma once

#include "widget/success_page.h"

namespace corvantile {

// The confirmation of alerts sent, over the send page; its continue button leads back to the branch workspace.
class SendAlertSuccessPage final : public SuccessPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SendAlertSuccessPage)

public:
    explicit SendAlertSuccessPage(QWidget *parent = nullptr);
    ~SendAlertSuccessPage() override;
};

} // namespace corvantile
