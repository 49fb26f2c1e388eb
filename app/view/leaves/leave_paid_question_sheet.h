#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QPushButton;

namespace platform {
class Navigator;
}

namespace corvantile {

class TapTile;

// Asked when approving a leave request whose monthly quota does not settle the pay: paid (selected at first) or
// unpaid, then "موافقة" or "إلغاء".
class LeavePaidQuestionSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeavePaidQuestionSheet)

public:
    explicit LeavePaidQuestionSheet(const QString &employeeName, QWidget *parent = nullptr);
    ~LeavePaidQuestionSheet() override;

    // True for paid, false for unpaid; none when cancelled or dismissed.
    [[nodiscard]] static QCoro::Task<std::optional<bool>> ask(platform::Navigator &navigator, QString employeeName);

    [[nodiscard]] bool paid() const { return _paid; }
    void setPaid(bool paid);
    [[nodiscard]] TapTile *paidChoice() const { return _paidRow; }
    [[nodiscard]] TapTile *unpaidChoice() const { return _unpaidRow; }
    [[nodiscard]] QPushButton *cancelButton() const { return _cancel; }
    [[nodiscard]] QPushButton *approveButton() const { return _approve; }

Q_SIGNALS:
    void answered(bool paid);
    void cancelled();

private:
    void _paintChoices();

    bool _paid = true;
    TapTile *_paidRow = nullptr;
    TapTile *_unpaidRow = nullptr;
    QPushButton *_cancel = nullptr;
    QPushButton *_approve = nullptr;
};

} // namespace corvantile
