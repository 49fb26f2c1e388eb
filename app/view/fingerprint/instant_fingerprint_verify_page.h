#pragma once

#include <QColor>
#include <QWidget>

namespace corvantile {

class FaceCameraCaptureFlow;

// The employee's answer to an open instant-fingerprint request: the face photo flow with the remaining time, as
// handed over when the page opened, above its status line.
class InstantFingerprintVerifyPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintVerifyPage)

public:
    struct RemainStyle
    {
        QColor background;
        QColor border;
        QColor icon;
        friend bool operator==(const RemainStyle &, const RemainStyle &) = default;
    };

    explicit InstantFingerprintVerifyPage(QWidget *parent = nullptr);
    ~InstantFingerprintVerifyPage() override;

    [[nodiscard]] FaceCameraCaptureFlow *flow() const { return _flow; }

    // Below 1 "0:00"; else minutes, ":", two-digit seconds.
    [[nodiscard]] static QString formatRemain(int seconds);
    // Red at 60 seconds or less, blue above.
    [[nodiscard]] static RemainStyle remainStyle(int seconds);
    static constexpr char kSuccessText[] = QT_TR_NOOP("تم التحقق من البصمة الفورية بنجاح");

private:
    [[nodiscard]] static QWidget *_remainBox(int seconds);

    FaceCameraCaptureFlow *_flow = nullptr;
};

} // namespace corvantile
