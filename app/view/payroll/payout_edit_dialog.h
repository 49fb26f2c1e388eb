#pragma once

#include "controller/payroll/salary_summary_log_controller.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace platform {
class Navigator;
}

namespace corvantile {

// "تعديل عملية الصرف": the amount, the dues month (stepped without bounds; only this dialog redraws) and the note.
class PayoutEditDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PayoutEditDialog)

public:
    explicit PayoutEditDialog(const PayoutEditInput &input, QWidget *parent = nullptr);
    ~PayoutEditDialog() override;

    using QWidget::show;
    // The entries after "حفظ"; none after "إلغاء" or a press outside.
    [[nodiscard]] static QCoro::Task<std::optional<PayoutEditInput>> show(
        platform::Navigator &navigator, PayoutEditInput input);

    [[nodiscard]] PayoutEditInput entries() const;
    void shiftMonth(int step);

private:
    void _close(bool saved);

    int _year = 0;
    int _month = 1;
    QLineEdit *_amount = nullptr;
    QLabel *_monthLabel = nullptr;
    QPlainTextEdit *_note = nullptr;
};

} // namespace corvantile

Q_DECLARE_METATYPE(corvantile::PayoutEditInput)
