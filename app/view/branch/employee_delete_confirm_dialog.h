#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

namespace corvantile {

// "تأكيد الحذف" with the employee's name, or any title and question; answered(true) only for "حذف".
class EmployeeDeleteConfirmDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeDeleteConfirmDialog)

public:
    explicit EmployeeDeleteConfirmDialog(const QString &employeeName, QWidget *parent = nullptr);
    EmployeeDeleteConfirmDialog(const QString &title, const QString &question, QWidget *parent);
    ~EmployeeDeleteConfirmDialog() override;

    [[nodiscard]] QPushButton *cancelButton() const { return _cancel; }
    [[nodiscard]] QPushButton *deleteButton() const { return _delete; }

Q_SIGNALS:
    void answered(bool remove);

private:
    QPushButton *_cancel = nullptr;
    QPushButton *_delete = nullptr;
};

} // namespace corvantile
