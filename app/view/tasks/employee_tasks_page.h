#pragma once

#include "core/civil_date.h"
#include "model/tasks/task_list_row.h"

#include "platform/view.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <optional>

class QListView;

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
    [[nodiscard]] QWidget *_buildTabBody(int tab, const QList<TaskListRow> &kept, QWidget *parent);
    // The picker over a copy of the directory; a chosen employee becomes the filter. Nothing while it is empty.
    QCoro::Task<> _pickEmployee();

    QPointer<EmployeeTasksController> _controller;
    int _tab = 0;
    // The status filter the chips showed at the last build, where the underline slides from.
    std::optional<int> _shownStatusFilter;
    QList<QPointer<QListView>> _lists;
};

} // namespace corvantile
