#pragma once

#include "controller/prompt_seam.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// What every area asks of the screen without building a widget (notices, dialogs, confirmations, the shared pickers):
// the view layer answers by default (CommonViewPrompts), a test installs its own answers and restores the default.
class CommonPrompts : public PromptSeam<CommonPrompts>
{
public:
    CommonPrompts() = default;
    virtual ~CommonPrompts();

    enum class DialogKind { info, warning, success, danger };
    struct MonthChoice
    {
        int year = 0;
        int month = 0;
    };

    // The month dialog: the years organisationYear - 2 to + 2 and the months 1 to 12, preselected at year and
    // month (a year outside the list stays unless another is picked); nothing when cancelled. Not answered by
    // default: nothing.
    virtual QCoro::Task<std::optional<MonthChoice>> pickMonth(int year, int month, int organisationYear);
    // A titled list of rows to choose one from, as a dialog or as a bottom sheet; the chosen row's index, nothing
    // when closed without a choice. Not answered by default: nothing.
    virtual QCoro::Task<std::optional<int>> chooseRow(
        QString title, QStringList rows, QString cancelLabel, bool asSheet);
    // The one time-of-day picker (12-hour clock), opened at the time; the picked time, or none when closed without
    // one. Answers none unless overridden, so answers that never pick a time need not say so.
    virtual QCoro::Task<std::optional<QTime>> pickTime(QTime initial);
    // A bottom sheet of choices under a title; the chosen one, none when it was closed without a choice.
    virtual QCoro::Task<std::optional<QString>> pickFromSheet(QString title, QStringList choices);
    // A question before a deletion; true only when the user confirmed.
    virtual QCoro::Task<bool> confirmDeletion(
        QString title, QString question, QString cancelLabel, QString confirmLabel);
    // The standard dialog with its one "حسناً" button (a blank title shows the message alone); completes when it
    // has closed.
    virtual QCoro::Task<> showDialog(DialogKind kind, QString message, QString title);
    // The standard warning dialog without title asking the question, with cancelLabel and the primary confirmLabel
    // in the colours of confirmKind; true only for the primary button (a press outside is a no).
    virtual QCoro::Task<bool> confirmInDialog(
        QString question, QString cancelLabel, QString confirmLabel, DialogKind confirmKind);
    // The calendar: the day confirmed between first and last, or none.
    virtual QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last);
    // A notice with one button that closes it (a tap outside closes it too); returns at once. Not shown by default.
    virtual void showNotice(const QString &title, const QString &message, const QString &closeLabel);
};

} // namespace corvantile
