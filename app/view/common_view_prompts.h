#pragma once

#include "controller/common_prompts.h"

namespace corvantile {

// The screen's answers to what every area asks: the app's dialogs and sheets over the current navigator.
class CommonViewPrompts final : public CommonPrompts
{
public:
    CommonViewPrompts() = default;
    ~CommonViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static CommonViewPrompts &instance();

    QCoro::Task<std::optional<MonthChoice>> pickMonth(int year, int month, int organisationYear) override;
    QCoro::Task<std::optional<int>> chooseRow(
        QString title, QStringList rows, QString cancelLabel, bool asSheet) override;
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override;
    QCoro::Task<std::optional<QString>> pickFromSheet(QString title, QStringList choices) override;
    QCoro::Task<bool> confirmDeletion(
        QString title, QString question, QString cancelLabel, QString confirmLabel) override;
    QCoro::Task<> showDialog(DialogKind kind, QString message, QString title) override;
    QCoro::Task<bool> confirmInDialog(
        QString question, QString cancelLabel, QString confirmLabel, DialogKind confirmKind) override;
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override;
    void showNotice(const QString &title, const QString &message, const QString &closeLabel) override;
};

} // namespace corvantile
