#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace corvantile {

// The bottom sheet of preset reasons: a handle, the title and one row per preset.
class FinanceReasonSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinanceReasonSheet)

public:
    FinanceReasonSheet(const QString &title, const QStringList &choices, QWidget *parent = nullptr);
    ~FinanceReasonSheet() override;

Q_SIGNALS:
    void chosen(const QString &choice);
};

} // namespace corvantile
