#pragma once

#include "controller/employees/employee_bulk_apply_field.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QListView;
class QPushButton;
class QToolButton;

namespace platform {
class ProgressRing;
}

namespace corvantile {

class AddEmployeeController;
class EmployeeBulkApplyDialogState;
class EmployeeBulkApplyFilterModel;
class EmployeeBulkApplyListModel;
class EmployeeBulkApplyOptionTile;
class MyText;

// Copies one field of the edited employee to all active employees of the branch or to hand-picked ones. While
// the request runs nothing closes it: no button, no tap outside, no Escape.
class EmployeeBulkApplyDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeBulkApplyDialog)

public:
    static constexpr int kListMaxHeight = 220;

    EmployeeBulkApplyDialog(AddEmployeeController *form, EmployeeBulkApplyField field, QWidget *parent = nullptr);
    ~EmployeeBulkApplyDialog() override;

    // Opens it over a 45 % black barrier; completes when it closes.
    // Named so as not to hide QWidget::show().
    static QCoro::Task<> open(AddEmployeeController *form, EmployeeBulkApplyField field);

    [[nodiscard]] EmployeeBulkApplyDialogState *state() const { return _state; }
    [[nodiscard]] EmployeeBulkApplyOptionTile *allTile() const { return _allTile; }
    [[nodiscard]] EmployeeBulkApplyOptionTile *chosenTile() const { return _chosenTile; }
    [[nodiscard]] QPushButton *applyButton() const { return _apply; }
    [[nodiscard]] QPushButton *cancelButton() const { return _cancel; }
    [[nodiscard]] QToolButton *closeButton() const { return _close; }
    // Null while the second tile is not selected or the list is not shown.
    [[nodiscard]] QListView *listView() const;
    [[nodiscard]] EmployeeBulkApplyListModel *listModel() const { return _model; }
    [[nodiscard]] EmployeeBulkApplyFilterModel *filterModel() const { return _filter; }

protected:
    bool event(QEvent *event) override;

private:
    [[nodiscard]] QWidget *_header();
    [[nodiscard]] QWidget *_previewBox();
    void _buildTargets(QWidget *content);
    [[nodiscard]] QWidget *_buttons();
    void _syncSubmitting();
    void _syncNoResult();
    void _dismiss();
    // Grows or shrinks in place, centred over the barrier, when the target list comes or goes.
    void _refit();

    EmployeeBulkApplyDialogState *_state = nullptr;
    EmployeeBulkApplyListModel *_model = nullptr;
    EmployeeBulkApplyFilterModel *_filter = nullptr;
    EmployeeBulkApplyOptionTile *_allTile = nullptr;
    EmployeeBulkApplyOptionTile *_chosenTile = nullptr;
    QPushButton *_apply = nullptr;
    QPushButton *_cancel = nullptr;
    QToolButton *_close = nullptr;
    platform::ProgressRing *_applyRing = nullptr;
    QPointer<QListView> _list;
    QPointer<MyText> _noResult;
};

} // namespace corvantile
