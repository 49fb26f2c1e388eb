#pragma once

#include "platform/view.h"

namespace corvantile {

// The confirmation of a sent instant-fingerprint batch, shown in place of the request page; its only way on is
// the continue button.
class InstantFingerprintSuccessPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintSuccessPage)

public:
    InstantFingerprintSuccessPage(int created, int notified, int durationMinutes, QWidget *parent = nullptr);
    ~InstantFingerprintSuccessPage() override;

    [[nodiscard]] static QString bodyText(int created, int notified, int durationMinutes);

protected:
    void build(QWidget *content) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int _created = 0;
    int _notified = 0;
    int _durationMinutes = 0;
};

} // namespace corvantile
