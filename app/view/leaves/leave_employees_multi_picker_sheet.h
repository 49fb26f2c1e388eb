/*
 * Ties together the parts of a multi-choice employee picker: a directory loader, a directory model
 * and a filter model, the widgets that show them, and the selection they work on. What was picked
 * leaves the sheet as one LeaveEmployeesPickResult, read with result() or received through the
 * confirmed signal. The selection is held by value and so lives exactly as long as the sheet.
 */
#pragma once

#include "controller/leaves/leave_directory_loader.h"
#include "model/leaves/leave_picked_employee.h"
#include "rules/leave_multi_pick_selection.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedLayout;

namespace corvantile {

class LeaveDirectoryFilterModel;
class LeaveDirectoryModel;

namespace leave_picker {
class StatusBox;
}

// The multi-choice sheet over the leave directory: 78 % of the window high, the title with "تأكيد", the row for
// every employee of the branch, the search (enabled while loading) and the ticking cards.
class LeaveEmployeesMultiPickerSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveEmployeesMultiPickerSheet)

public:
    static constexpr double kHeightShare = 0.78;

    // Both initial values are the choice the sheet opens with, so an earlier pick can be handed
    // back in for editing.
    LeaveEmployeesMultiPickerSheet(LeaveDirectoryLoader::Options options, QList<LeavePickedEmployee> initialEmployees,
        bool initialAllBranchEmployees, QWidget *parent = nullptr);
    ~LeaveEmployeesMultiPickerSheet() override;

    // Dereferences _loader, which starts out null, so the constructor has to set it before anyone
    // calls this.
    [[nodiscard]] LeaveDirectoryLoader &loader() const { return *_loader; }
    [[nodiscard]] const LeaveMultiPickSelection &selection() const { return _selection; }
    [[nodiscard]] QPushButton *confirmButton() const { return _confirm; }
    [[nodiscard]] QCheckBox *allRow() const { return _all; }
    [[nodiscard]] QLineEdit *searchField() const { return _search; }
    [[nodiscard]] QListView *list() const { return _list; }
    [[nodiscard]] LeaveDirectoryFilterModel *filter() const { return _filter; }
    [[nodiscard]] leave_picker::StatusBox *status() const { return _status; }

    // What "تأكيد" closes with.
    [[nodiscard]] LeaveEmployeesPickResult result() const;

Q_SIGNALS:
    // The argument type is written with its namespace because moc records signal types as they are
    // spelled.
    void confirmed(const corvantile::LeaveEmployeesPickResult &result);

private:
    void _show();
    void _toggle(const QModelIndex &index);

    LeaveDirectoryLoader *_loader = nullptr;
    LeaveMultiPickSelection _selection;
    LeaveDirectoryModel *_model = nullptr;
    LeaveDirectoryFilterModel *_filter = nullptr;
    QPushButton *_confirm = nullptr;
    QCheckBox *_all = nullptr;
    QLineEdit *_search = nullptr;
    QStackedLayout *_body = nullptr;
    leave_picker::StatusBox *_status = nullptr;
    QListView *_list = nullptr;
};

} // namespace corvantile
