#pragma once

#include "core/civil_date.h"
#include "model/tasks/task_list_row.h"
#include "rules/employee_task_sections.h"

#include "platform/view.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <array>
#include <optional>

class QListView;

namespace platform {
class RefreshRunner;
}

namespace corvantile {

class EmployeeTasksController;
class EmployeeTasksListModel;

// The tasks tab of the employee home: the anchor-date button, the period tabs (today, this week, this month),
// the status chips and one sectioned list per tab over the one registered EmployeeTasksController.
class EmployeeTasksPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTasksPage)

public:
    static constexpr int kChipUnderlineMs = 180;

    explicit EmployeeTasksPage(QWidget *parent = nullptr);
    ~EmployeeTasksPage() override;

    [[nodiscard]] int currentTab() const { return _tab; }
    void setCurrentTab(int tab);
    [[nodiscard]] EmployeeTasksListModel *tabModel(int tab) const;
    [[nodiscard]] QListView *tabList(int tab) const;
    // "yyyy/MM/dd" of the civil anchor day.
    [[nodiscard]] static QString anchorDayText(const CivilDate &day);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_buildHeader(QWidget *parent);
    [[nodiscard]] QWidget *_buildPeriodTabs(QWidget *parent);
    [[nodiscard]] QWidget *_buildChips(QWidget *parent);
    [[nodiscard]] QWidget *_buildEmployeeChip(QWidget *parent);
    // Every state of a tab (loading, failed, empty, listed) sits in a list that can be pulled to reload.
    [[nodiscard]] QWidget *_buildTabBody(int tab, const EmployeeTaskTab &shown, QWidget *parent);
    [[nodiscard]] QListView *_buildTabList(int tab, const EmployeeTaskTab &shown, QWidget *parent);
    // What a tab shows in place of its list: the loading ring, the failure with its retry, or the empty text.
    [[nodiscard]] QWidget *_buildTabState(QWidget *parent);
    // The picker over a copy of the directory; a chosen employee becomes the filter. Nothing while it is empty.
    QCoro::Task<> _pickEmployee();
    struct ShownState
    {
        bool loading = false;
        std::optional<QString> error;
        std::optional<QString> notCurrent;
        std::array<bool, 3> listed {};
        friend bool operator==(const ShownState &, const ShownState &) = default;
    };
    static void _fillOne(QWidget *section, QWidget *part);
    [[nodiscard]] std::array<EmployeeTaskTab, 3> _shownTabs() const;
    [[nodiscard]] ShownState _stateOf(const std::array<EmployeeTaskTab, 3> &shown) const;
    void _follow();

    QPointer<EmployeeTasksController> _controller;
    int _tab = 0;
    // The status filter the chips showed at the last build, where the underline slides from.
    std::optional<int> _shownStatusFilter;
    std::array<QPointer<QListView>, 3> _lists;
    // What the tabs showed at the last build.
    ShownState _shownState;
    // One runner for the three tabs, kept across rebuilds, so that a pull while a reload runs does nothing.
    platform::RefreshRunner *_refresh = nullptr;
};

} // namespace corvantile
