#pragma once

#include "platform/view.h"

#include <QPointer>
#include <QString>
#include <QVariant>

class QVBoxLayout;

namespace corvantile {

class BranchAttendanceSettingsController;
class TerminalSetupCardController;
class TerminalStatusCardController;

// "/branch/attendance-settings": the attendance modes of a branch, the terminal's punch limits and, while a group
// uses the terminal, the terminal's setup and status cards. Closes with true after a save.
class BranchAttendanceSettingsPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAttendanceSettingsPage)

public:
    explicit BranchAttendanceSettingsPage(const QVariant &argument, QWidget *parent = nullptr);
    ~BranchAttendanceSettingsPage() override;

    [[nodiscard]] BranchAttendanceSettingsController &controller() const { return *_controller; }
    // The card controllers while their cards are shown.
    [[nodiscard]] TerminalSetupCardController *setupCard() const;
    [[nodiscard]] TerminalStatusCardController *statusCard() const;

protected:
    void build(QWidget *content) override;

private:
    void _buildBody(QVBoxLayout *list, QWidget *content);
    void _buildTerminalBlock(QVBoxLayout *list, QWidget *content);
    // Makes or drops the card controllers to match what the page shows.
    void _syncCards(bool terminalBlock, bool statusCard, int generation);

    BranchAttendanceSettingsController *_controller = nullptr;
    QPointer<TerminalSetupCardController> _setup;
    QPointer<TerminalStatusCardController> _status;
    int _statusGeneration = -1;
    int _scrollValue = 0;
};

} // namespace corvantile
