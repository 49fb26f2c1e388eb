/*
 * Answers each shared prompt without a screen, as if the user had closed it: pickers give no
 * value, confirmations give false, and the dialog and the notice do nothing. A caller awaiting
 * showDialog therefore simply goes on, and one that acts only on true leaves its data alone.
 */
#include "controller/common_prompts.h"

namespace corvantile {

CommonPrompts::~CommonPrompts() = default;

QCoro::Task<std::optional<CommonPrompts::MonthChoice>> CommonPrompts::pickMonth(int, int, int)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<int>> CommonPrompts::chooseRow(QString, QStringList, QString, bool)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QTime>> CommonPrompts::pickTime(QTime)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> CommonPrompts::pickFromSheet(QString, QStringList)
{
    co_return std::nullopt;
}

QCoro::Task<bool> CommonPrompts::confirmDeletion(QString, QString, QString, QString)
{
    co_return false;
}

QCoro::Task<> CommonPrompts::showDialog(DialogKind, QString, QString)
{
    co_return;
}

QCoro::Task<bool> CommonPrompts::confirmInDialog(QString, QString, QString, DialogKind)
{
    co_return false;
}

QCoro::Task<std::optional<QDate>> CommonPrompts::pickDate(QDate, QDate, QDate)
{
    co_return std::nullopt;
}

void CommonPrompts::showNotice(const QString &, const QString &, const QString &)
{ }

} // namespace corvantile
