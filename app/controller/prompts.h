#pragma once

#include "model/branches/branch_item.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// What controllers ask of the screen (dialogs, sheets, pickers, pushed pages) without building a widget. The
// view layer answers by default (ViewPrompts); a test installs its own answers and restores the default.
class Prompts
{
public:
    enum class Feedback { notice, failure };

    Prompts() = default;
    virtual ~Prompts();
    Prompts(const Prompts &) = delete;
    Prompts &operator=(const Prompts &) = delete;

    // The installed answers; throws std::logic_error when none are installed.
    [[nodiscard]] static Prompts &current();
    // Installs the answers (nullptr: none); returns the ones installed before.
    static Prompts *install(Prompts *prompts);
    // Installs the given answers only when none are installed.
    static void installDefault(Prompts *prompts);

    // The sign-in feedback card; completes when it has closed.
    virtual QCoro::Task<> showFeedback(Feedback kind, QString title, QString message) = 0;
    // The sign-out question; true only when the user chose to sign out.
    virtual QCoro::Task<bool> confirmSignOut(QString question, QString cancelLabel, QString confirmLabel) = 0;
    // The branch picker; chosen runs once for the row the user picks, after which the picker closes.
    virtual void pickBranch(
        QList<BranchItem> branches, QString currentBranchId, std::function<void(const BranchItem &)> chosen)
        = 0;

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
};

} // namespace corvantile
