#pragma once

#include "controller/branches/branches_prompts.h"
#include "model/branches/branch_admin_user.h"

#include <QList>
#include <QWidget>

#include <optional>

class QLineEdit;
class QVBoxLayout;

namespace platform {
class Navigator;
}

namespace corvantile {

// "اختيار مدير فرع": a search over the administrators, "الكل" first; a failed list shows its message alone.
class BranchAdminPickerDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminPickerDialog)

public:
    BranchAdminPickerDialog(QList<BranchAdminUser> admins, std::optional<QString> error, QWidget *parent = nullptr);
    ~BranchAdminPickerDialog() override;

    static QCoro::Task<std::optional<BranchAdminFilterChoice>> show(
        platform::Navigator &navigator, QList<BranchAdminUser> admins, std::optional<QString> error);

    // The administrators that a query keeps: the name or the e-mail, in lower case, contains it.
    [[nodiscard]] static QList<BranchAdminUser> matching(const QList<BranchAdminUser> &admins, const QString &query);
    // The trimmed full name, else the e-mail.
    [[nodiscard]] static QString rowTitle(const BranchAdminUser &admin);
    // The first branch name, else "مدير فرع".
    [[nodiscard]] static QString rowSubtitle(const BranchAdminUser &admin);

private:
    void _fillRows();
    void _choose(const BranchAdminFilterChoice &choice);

    QList<BranchAdminUser> _admins;
    std::optional<QString> _error;
    QLineEdit *_search = nullptr;
    QWidget *_rows = nullptr;
    QVBoxLayout *_rowsLayout = nullptr;
};

} // namespace corvantile
