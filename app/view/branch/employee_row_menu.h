#pragma once

#include "model/branch/branch_employee_item.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace corvantile {

// The nine actions on one employee of the roster; chosen() carries the entry's value ("edit", "permissions",
// "finance", "copy", "transfer", "activate", "suspend", "delete", "vacation"). Activate is enabled only for a
// suspended employee, suspend only for an active one.
class EmployeeRowMenu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeRowMenu)

public:
    struct Entry
    {
        QString value;
        QString label;
        QColor colour;
        bool enabled = true;
        QString icon; // the asset icon that tells the entry from the others
    };

    explicit EmployeeRowMenu(const BranchEmployeeItem &employee, QWidget *parent = nullptr);
    ~EmployeeRowMenu() override;

    [[nodiscard]] static QList<Entry> entriesFor(const BranchEmployeeItem &employee);
    // The row of the entry, or nullptr.
    [[nodiscard]] QWidget *entryWidget(const QString &value) const;

Q_SIGNALS:
    void chosen(const QString &value);
};

} // namespace corvantile
