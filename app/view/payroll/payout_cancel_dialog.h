#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QPlainTextEdit;

namespace platform {
class Navigator;
}

namespace corvantile {

// "إلغاء تسجيل الصرف؟" with an optional reason.
class PayoutCancelDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PayoutCancelDialog)

public:
    explicit PayoutCancelDialog(QWidget *parent = nullptr);
    ~PayoutCancelDialog() override;

    using QWidget::show;
    // The reason as typed after "إلغاء الصرف"; none after "رجوع" or a press outside.
    [[nodiscard]] static QCoro::Task<std::optional<QString>> show(platform::Navigator &navigator);

private:
    QPlainTextEdit *_reason = nullptr;
};

} // namespace corvantile
