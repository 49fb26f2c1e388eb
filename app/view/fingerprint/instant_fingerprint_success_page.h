#pragma once

#include "widget/success_page.h"

namespace corvantile {

// The confirmation of a sent instant-fingerprint batch, shown in place of the request page; its only way on is
// the continue button.
class InstantFingerprintSuccessPage final : public SuccessPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintSuccessPage)

public:
    InstantFingerprintSuccessPage(int created, int notified, int durationMinutes, QWidget *parent = nullptr);
    ~InstantFingerprintSuccessPage() override;

    [[nodiscard]] static QString bodyText(int created, int notified, int durationMinutes);
};

} // namespace corvantile
