/*
 * Handles the card gestures and bulk actions of the branch tasks list. A long press starts
 * selection mode and further presses or taps toggle cards, while outside that mode a tap opens the
 * task's details. The mode flag and the id list change together and reach the model through
 * _syncSelection, so code that edits them must end there. The coroutines keep a QPointer to the
 * tab and test it after each co_await, because the tab can be destroyed while a dialog, a sheet or
 * a request is pending.
 */
#include "view/branch/branch_tasks_tab.h"

#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "utils/app_colors.h"
#include "view/branch/branch_list_tab_parts.h"
#include "view/branch/branch_tasks_model.h"
#include "view/branch/employee_delete_confirm_dialog.h"
#include "view/branch/task_employee_picker_source.h"
#include "view/tasks/task_details_page_factory.h"
#include "widget/employee_picker_sheet.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"

#include "platform/detach.h"
#include "platform/navigator.h"

namespace corvantile {

using namespace Qt::StringLiterals;

void BranchTasksTab::_toggle(const QString &taskId)
{
    // Taking out the last id also ends the mode: with a and b chosen, toggling a leaves b and the
    // mode on, and toggling b then empties the list and turns it off.
    if (_selectedIds.contains(taskId)) {
        _selectedIds.removeAll(taskId);
        if (_selectedIds.isEmpty())
            _selectionMode = false;
    } else {
        _selectedIds.append(taskId);
    }
    _syncSelection();
}

void BranchTasksTab::onCardLongPress(const QString &taskId)
{
    // Trimmed here as in onCardTap, so both gestures give the same key for one task. A blank id
    // cannot be selected.
    const QString id = taskId.trimmed();
    if (id.isEmpty())
        return;
    // The first press replaces whatever the list held with this one id. Later presses act as
    // toggles.
    if (!_selectionMode) {
        _selectionMode = true;
        _selectedIds = {id};
        _syncSelection();
        return;
    }
    _toggle(id);
}

void BranchTasksTab::onCardTap(int row)
{
    if (!_model->isTaskRow(row))
        return;
    const BranchTaskItem &item = _model->tasks().at(row);
    // In selection mode the tap ends here even for a blank id, so it cannot open the details page.
    if (_selectionMode) {
        const QString id = item.id.trimmed();
        if (!id.isEmpty())
            _toggle(id);
        return;
    }
    if (platform::Navigator *navigator = platform::Navigator::current())
        platform::detach(
            navigator, navigator->pushPage(taskDetailsPage(), taskDetailsArguments(item.id, item.assigneeName)));
}

void BranchTasksTab::onCardDelete(int row)
{
    // Deleting a single card is off while cards are being selected. The row test also guards the
    // at() below, which needs a valid index.
    if (_selectionMode || !_board || !_model->isTaskRow(row))
        return;
    platform::detach(_board, _board->confirmAndDeleteTask(_model->tasks().at(row)));
}

void BranchTasksTab::exitSelectionMode()
{
    _selectionMode = false;
    _selectedIds.clear();
    _syncSelection();
}

void BranchTasksTab::_syncSelection()
{
    _model->setSelection(_selectionMode, _selectedIds);
    _rebuildTop();
}

QCoro::Task<> BranchTasksTab::deleteSelectedTasks()
{
    // A copy, because the loop below removes ids from _selectedIds as it goes. The count in the
    // prompt and the deletions both follow this snapshot.
    const QStringList ids = _selectedIds;
    platform::Navigator *navigator = platform::Navigator::current();
    if (ids.isEmpty() || _deleting || !_board || !navigator)
        co_return;
    QPointer self(this);
    const QString count = QString::number(ids.size());
    //: The title of the prompt that deletes the chosen tasks of the tasks board.
    auto *dialog
        = new EmployeeDeleteConfirmDialog(tr("حذف المهام"), tr("هل أنت متأكد من حذف %1 مهمة؟").arg(count), nullptr);
    QPointer<platform::Navigator> nav(navigator);
    connect(dialog, &EmployeeDeleteConfirmDialog::answered, dialog, [nav, dialog](bool remove) {
        if (nav)
            nav->closeOverlay(dialog, remove);
    });
    const QVariant answer = co_await navigator->showDialog(dialog);
    // A prompt closed without a bool as its result counts as a refusal.
    if (!self || answer.metaType() != QMetaType::fromType<bool>() || !answer.toBool())
        co_return;
    _deleting = true;
    _rebuildTop();
    // A local weak pointer lets the loop notice that the controller is gone without reading a
    // member of the tab.
    QPointer<BranchTaskBoardController> c = _board;
    try {
        for (const QString &id : ids) {
            co_await c->deleteTaskDirect(id);
            if (!self || !c)
                co_return;
            // Each id leaves the selection once its own deletion succeeded, so a retry goes on from the failure.
            _selectedIds.removeAll(id);
        }
        _deleting = false;
        _selectedIds.clear();
        _syncSelection();
        // The selection is already emptied when the reload starts, and a reload that throws also
        // lands in the catch below, which shows its message instead of the success notice.
        co_await c->refreshTasksPaging(true);
        if (!self)
            co_return;
        //: A notice's title of the branch tasks tab.
        showAlert(tr("تم"), tr("تم حذف %1 مهمة").arg(count));
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        // Clearing the flag allows another attempt. If b fails among a, b and c, then a has left
        // the selection while b and c are still in it.
        _deleting = false;
        _syncSelection();
        showAlert(displayMessage(e));
    }
}

QCoro::Task<> BranchTasksTab::pickEmployeeForTasks()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || !_board)
        co_return;
    QPointer self(this);
    EmployeePickerSheet::Options options;
    //: A text of the branch tasks tab.
    options.texts = {tr("اختيار الموظف"),
        //: The button that closes the sheet picking the employee whose tasks the tasks board shows.
        tr("إغلاق"), tr("بحث عن موظف"), tr("جارٍ تحميل الموظفين..."), tr("لا يوجد موظفون في هذا الفرع."),
        tr("لا يوجد نتائج"), tr("الكل"), tr("عرض كل المهام")};
    const std::optional<EmployeePickerOption> picked
        = co_await EmployeePickerSheet::pick(*navigator, _pickerSource, std::move(options));
    // The tab or the board may have gone while the sheet was open. A result without an employee
    // removes the filter.
    if (!self || !_board)
        co_return;
    if (picked)
        _board->setTaskEmployeeFilter(picked->id, picked->name);
    else
        _board->clearTaskEmployeeFilter();
}

void BranchTasksTab::_openAddTask()
{
    if (_home)
        _home->onQuickAction(BranchQuickActionKey::addTask);
}

} // namespace corvantile
