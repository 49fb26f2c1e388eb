#pragma once

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace platform {
class Navigator;
}

namespace corvantile {

// The rejection of a leave request with an optional reason; sized to its content.
class LeaveRejectionSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveRejectionSheet)

public:
    explicit LeaveRejectionSheet(const QString &employeeName, QWidget *parent = nullptr);
    ~LeaveRejectionSheet() override;

    // The reason as typed when "رفض" was pressed; none for "إلغاء" or a dismissal.
    [[nodiscard]] static QCoro::Task<std::optional<QString>> ask(platform::Navigator &navigator, QString employeeName);

    [[nodiscard]] QPlainTextEdit *reasonField() const { return _reason; }
    [[nodiscard]] QPushButton *cancelButton() const { return _cancel; }
    [[nodiscard]] QPushButton *rejectButton() const { return _reject; }

Q_SIGNALS:
    void confirmed(const QString &reason);
    void cancelled();

private:
    QPlainTextEdit *_reason = nullptr;
    QPushButton *_cancel = nullptr;
    QPushButton *_reject = nullptr;
};

} // namespace corvantile
