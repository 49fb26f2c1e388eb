#pragma once

#include "controller/leaves/leave_directory_loader.h"
#include "model/leaves/leave_picked_employee.h"

#include <QWidget>

class QLabel;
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

// The single-choice sheet over the leave directory: 72 % of the window high, title with a close button, the
// search (disabled while loading), then the loading line, the error with its retry, or the list led by "الكل".
class LeaveEmployeePickerSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveEmployeePickerSheet)

public:
    static constexpr double kHeightShare = 0.72;

    explicit LeaveEmployeePickerSheet(LeaveDirectoryLoader::Options options, QWidget *parent = nullptr);
    ~LeaveEmployeePickerSheet() override;

    [[nodiscard]] LeaveDirectoryLoader &loader() const { return *_loader; }
    [[nodiscard]] QLineEdit *searchField() const { return _search; }
    [[nodiscard]] QPushButton *closeButton() const { return _close; }
    [[nodiscard]] QListView *list() const { return _list; }
    [[nodiscard]] LeaveDirectoryFilterModel *filter() const { return _filter; }
    [[nodiscard]] leave_picker::StatusBox *status() const { return _status; }
    // The "لا توجد نتائج" line under the "all" card; hidden while something matches.
    [[nodiscard]] QLabel *noResult() const { return _noResult; }

Q_SIGNALS:
    void employeeChosen(const corvantile::LeavePickedEmployee &employee);
    void closedWithoutChoice();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _show();
    void _activate(const QModelIndex &index);
    void _placeNoResult();

    LeaveDirectoryLoader *_loader = nullptr;
    LeaveDirectoryModel *_model = nullptr;
    LeaveDirectoryFilterModel *_filter = nullptr;
    QLineEdit *_search = nullptr;
    QPushButton *_close = nullptr;
    QStackedLayout *_body = nullptr;
    leave_picker::StatusBox *_status = nullptr;
    QListView *_list = nullptr;
    QLabel *_noResult = nullptr;
};

} // namespace corvantile
