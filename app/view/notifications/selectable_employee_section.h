#pragma once

#include <QObject>
#include <QString>

class QListView;
class QToolButton;
class QWidget;

namespace corvantile {

class SelectableEmployeeListModel;
class SelectableEmployeePicker;

// The parts of a manager page's employee choice over a SelectableEmployeePicker: the "select all" caption and box,
// the closed box's hint, the button that closes the open list, and the open list itself, whose rows follow the
// picker's search and ticks. The page frames them in its own look and rebuilds them on the picker's changes.
class SelectableEmployeeSection final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableEmployeeSection)

public:
    struct Options
    {
        // The green or grey dot of the employee's active flag on each avatar.
        bool showActiveDot = false;
        double selectAllDesignFontSize = 14;
        int listMaxDesignHeight = 280;
    };

    SelectableEmployeeSection(SelectableEmployeePicker &picker, Options options, QObject *parent);
    ~SelectableEmployeeSection() override;

    // The closed box's hint: all, none or the count of the ticked ids.
    [[nodiscard]] static QString closedBoxText(bool selectAll, int selectedCount);

    // Lays the caption and the check box into content; reads selectAll, so a rebuilding section follows it.
    void buildSelectAllRow(QWidget *content) const;
    [[nodiscard]] QToolButton *closeListButton(QWidget *parent) const;
    // The open list, as tall as its rows up to the maximum; a tap on a row toggles that employee.
    [[nodiscard]] QListView *openList(QWidget *parent) const;

    [[nodiscard]] SelectableEmployeeListModel *model() const { return _model; }

private:
    void _syncList();

    SelectableEmployeePicker &_picker;
    Options _options;
    SelectableEmployeeListModel *_model = nullptr;
};

} // namespace corvantile
