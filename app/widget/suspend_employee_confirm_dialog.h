#pragma once

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QPushButton;

namespace platform {
class Navigator;
} // namespace platform

namespace corvantile {

// The card asking whether to suspend an employee's account (Arabic in both languages).
class SuspendEmployeeConfirmDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SuspendEmployeeConfirmDialog)

public:
    static constexpr int kMaxDesignWidth = 400;

    explicit SuspendEmployeeConfirmDialog(const QString &employeeName, QWidget *parent = nullptr);
    ~SuspendEmployeeConfirmDialog() override;

    [[nodiscard]] static QString question(const QString &employeeName);
    [[nodiscard]] QPushButton *cancelButton() const { return _cancel; }
    [[nodiscard]] QPushButton *suspendButton() const { return _suspend; }

Q_SIGNALS:
    void answered(bool suspend);

private:
    QPushButton *_cancel = nullptr;
    QPushButton *_suspend = nullptr;
};

// True only when "تعليق" was pressed; the cancel button, a press outside the card and Escape give false.
[[nodiscard]] QCoro::Task<bool> showSuspendEmployeeConfirmDialog(platform::Navigator &navigator, QString employeeName);

} // namespace corvantile
