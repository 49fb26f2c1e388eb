/*
 * Builds the block above the task list: header, divider, status filters and period chips. The
 * widgets are snapshots: each builder reads the selection flags or the board's current values
 * once, so a later change shows only after _rebuildTop makes a new block and swaps it into the
 * tab's layout. Taps don't restyle anything here; they go to the board or to the tab's own
 * methods. The board is held through a QPointer, so the builders and the click handlers that use
 * it test it first.
 */
#include "view/branch/branch_tasks_tab.h"

#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "utils/app_colors.h"
#include "view/branch/branch_list_tab_parts.h"
#include "view/branch/branch_task_card_delegate.h"
#include "view/branch/branch_tasks_model.h"
#include "view/branch/employee_delete_confirm_dialog.h"
#include "view/branch/task_period_chip.h"
#include "widget/asset_picture.h"
#include "widget/employee_picker_sheet.h"
#include "widget/list_load_marks.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

// The order matters: a label's position is the number compared with the board's taskFilter and
// passed to setTaskFilter. Tapping the third label, for example, sends 2, so moving or inserting a
// label changes what the existing numbers select.
QStringList taskFilterLabels()
{
    //: A text of the branch tasks tab.
    return {BranchTasksTab::tr("الكل"),
        //: The chip of the tasks board that shows only overdue tasks.
        BranchTasksTab::tr("المتأخرة"),
        //: The chip of the tasks board that shows only the tasks in progress.
        BranchTasksTab::tr("قيد التنفيذ"),
        //: A text of the branch tasks tab.
        BranchTasksTab::tr("مكتملة")};
}

// Position is meaning here too: it is matched with the board's taskPeriod and passed to
// setTaskPeriod, so the last label sends 3.
QStringList taskPeriodLabels()
{
    //: A text of the branch tasks tab.
    return {BranchTasksTab::tr("اليوم"), BranchTasksTab::tr("آخر 3 أيام"),
        //: The period chip of the tasks board that shows this week's tasks.
        BranchTasksTab::tr("هذا الأسبوع"),
        //: A text of the branch tasks tab.
        BranchTasksTab::tr("هذا الشهر")};
}

// The parent must not be null, because the icon is drawn for its device pixel ratio.
QPushButton *iconButton(const QString &name, const QString &icon, const QColor &colour, QWidget *parent)
{
    return branchlisttab::squareIconButton(
        name, QIcon(assetIcon(icon, colour, px(22), parent->devicePixelRatioF())), parent);
}

MyText *text(const QString &value, double size, QColor colour, QFont::Weight weight, QWidget *parent)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    return new MyText(value, size, style, parent);
}

} // namespace

// _top must be set before the builders run, since they use it as the parent of the header and the
// scroll areas. The new block is not put into the tab's layout here; that is left to the caller.
void BranchTasksTab::_buildTop()
{
    _top = new QWidget(this);
    _top->setObjectName(u"tasksTabTop"_s);
    auto *column = new QVBoxLayout(_top);
    column->setContentsMargins(px(16), 0, px(16), 0);
    column->setSpacing(px(10));
    column->addWidget(_buildHeader());
    auto *divider = new QWidget(_top);
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AppColors::cardBorder(), QColor(), 0, 0});
    column->addWidget(divider);
    column->addWidget(_buildFilterBar());
    column->addWidget(_buildPeriodChips());
}

// Selection mode swaps the controls around the title: close and delete buttons replace the
// employee chip, while the calendar button stays in both modes.
QWidget *BranchTasksTab::_buildHeader()
{
    auto *header = new QWidget(_top);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(8));
    if (_selectionMode) {
        QPushButton *close = iconButton(u"exitSelectionButton"_s, u"close"_s, AppColors::bodyText(), header);
        //: A tooltip of the branch tasks tab.
        close->setToolTip(tr("إلغاء التحديد"));
        // The flag is read only while building, so the header has to be rebuilt for this button to
        // follow a change of _deleting.
        close->setEnabled(!_deleting);
        connect(close, &QPushButton::clicked, this, &BranchTasksTab::exitSelectionMode);
        row->addWidget(close);
    }
    // Each rebuild points _title at a new label; a copy of the old pointer dangles once the old
    // block is deleted. The stretch of 1 gives the title the spare width and pushes the buttons to
    // the far end.
    _title = text(titleText(), 20, AppColors::appBarTitle(), QFont::ExtraBold, header);
    _title->setObjectName(u"tasksTabTitle"_s);
    row->addWidget(_title, 1);
    if (_selectionMode) {
        QPushButton *remove
            = iconButton(u"deleteSelectedButton"_s, u"delete_sweep"_s, AppColors::failureText(), header);
        //: A tooltip of the branch tasks tab.
        remove->setToolTip(tr("حذف المحدد"));
        remove->setEnabled(!_deleting);
        connect(remove, &QPushButton::clicked, this, [this] { platform::detach(this, deleteSelectedTasks()); });
        row->addWidget(remove);
    } else {
        // No board, no filter and an id of only spaces all count as inactive: "  " trims to an
        // empty string, so the icon stays muted and no clear button is added.
        const bool active = _board && !_board->taskEmployeeFilterId.peek().value_or(QString()).trimmed().isEmpty();
        auto *chip = new TapTile(header);
        chip->setObjectName(u"taskEmployeeFilterChip"_s);
        chip->setProperty("active", active);
        chip->setCursor(Qt::PointingHandCursor);
        kit::paintCard(chip, {AppColors::surface(), AppColors::border(), px(12), 1});
        auto *line = new QHBoxLayout(chip);
        line->setContentsMargins(px(10), px(8), px(10), px(8));
        line->setSpacing(px(6));
        auto *person = new QLabel(chip);
        person->setPixmap(assetIcon(
            u"person"_s, active ? AppColors::primary() : AppColors::mutedText(), px(18), devicePixelRatioF()));
        line->addWidget(person);
        //: A label of the branch tasks tab.
        line->addWidget(text(tr("الموظف"), 13, AppColors::secondaryText(), QFont::Bold, chip));
        auto *arrow = new QLabel(chip);
        arrow->setPixmap(assetIcon(u"chevron_down"_s, AppColors::bodyText(), px(16), devicePixelRatioF()));
        line->addWidget(arrow);
        if (active) {
            // This button sits inside the chip. A QPushButton accepts the mouse press, so Qt does
            // not pass it on to the chip, whose own tap opens the picker.
            auto *clear = new QPushButton(chip);
            clear->setObjectName(u"clearTaskEmployeeFilter"_s);
            clear->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(14), devicePixelRatioF())));
            clear->setFixedSize(px(22), px(22));
            kit::makeOutlined(clear, {AppColors::subtleBorder(), QColor(), px(11), 0});
            connect(clear, &QPushButton::clicked, this, [this] {
                if (_board)
                    _board->clearTaskEmployeeFilter();
            });
            line->addWidget(clear);
        }
        connect(chip, &TapTile::tapped, this, [this] { platform::detach(this, pickEmployeeForTasks()); });
        row->addWidget(chip);
    }
    QPushButton *calendar = iconButton(u"taskAnchorDateButton"_s, u"calendar"_s, AppColors::primary(), header);
    //: A name a screen reader reads of the branch tasks tab.
    calendar->setAccessibleName(tr("اختيار يوم"));
    calendar->setToolTip(calendar->accessibleName());
    connect(calendar, &QPushButton::clicked, this, [this] {
        if (_board)
            platform::detach(_board, _board->pickTaskPeriodAnchorDate());
    });
    row->addWidget(calendar);
    return header;
}

QWidget *BranchTasksTab::_buildFilterBar()
{
    // Created without a parent because it is handed to the scroll area at the end of the method.
    auto *bar = new QWidget;
    bar->setObjectName(u"taskFilterBar"_s);
    auto *line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(px(22));
    // Without a board the first filter is drawn as selected.
    const int selected = _board ? _board->taskFilter.peek() : 0;
    const QStringList labels = taskFilterLabels();
    for (int i = 0; i < labels.size(); ++i) {
        auto *item = new TapTile(bar);
        item->setObjectName(u"taskFilter"_s);
        // All filter items share one object name, so this property is what tells them apart.
        item->setProperty("filterIndex", i);
        item->setProperty("selected", i == selected);
        item->setCursor(Qt::PointingHandCursor);
        auto *stack = new QVBoxLayout(item);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(px(4));
        MyText *label = text(labels.at(i), 14, i == selected ? AppColors::primary() : AppColors::slateMuted(),
            i == selected ? QFont::Bold : QFont::Medium, item);
        // Lets presses on the words reach the tile beneath, which handles the tap.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        stack->addWidget(label);
        auto *underline = new QWidget(item);
        underline->setFixedHeight(px(2));
        // Unselected items get a transparent line instead of none, so every item has the same
        // height and the labels stay aligned.
        kit::paintCard(underline, {i == selected ? AppColors::primary() : QColor(Qt::transparent), QColor(), 0, 0});
        stack->addWidget(underline);
        connect(item, &TapTile::tapped, this, [this, i] {
            if (_board)
                _board->setTaskFilter(i);
        });
        line->addWidget(item);
    }
    line->addStretch(1);
    auto *scroll = new QScrollArea(_top);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::setSeeThroughWidget(scroll, bar);
    // Measured only after all items are in the layout; earlier, the hint would miss them and the
    // fixed height would cut them off.
    scroll->setFixedHeight(bar->sizeHint().height());
    return scroll;
}

QWidget *BranchTasksTab::_buildPeriodChips()
{
    auto *row = new QWidget;
    row->setObjectName(u"taskPeriodRow"_s);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(px(8));
    // A rebuild runs this again, and the old entries belong to the block about to be deleted.
    // Without clearing, periodChips() would return them along with the new ones.
    _periodChips.clear();
    const int selected = _board ? _board->taskPeriod.peek() : 0;
    const QStringList labels = taskPeriodLabels();
    for (int i = 0; i < labels.size(); ++i) {
        auto *chip = new TaskPeriodChip(labels.at(i), i == selected, row);
        connect(chip, &TaskPeriodChip::tapped, this, [this, i] {
            if (_board)
                _board->setTaskPeriod(i);
        });
        line->addWidget(chip);
        _periodChips.append(chip);
    }
    line->addStretch(1);
    auto *scroll = new QScrollArea(_top);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::setSeeThroughWidget(scroll, row);
    scroll->setFixedHeight(row->sizeHint().height());
    return scroll;
}

// Needs an existing layout that already holds _top.
void BranchTasksTab::_rebuildTop()
{
    // Kept because _buildTop overwrites _top.
    QWidget *old = _top;
    _buildTop();
    // replaceWidget hands back the old layout item, which the caller must delete; the old widget
    // itself is left alive.
    delete layout()->replaceWidget(old, _top);
    // Deferred because a rebuild can start from a click on a button inside the old block, and
    // deleting that sender during its own signal would crash.
    old->deleteLater();
}

} // namespace corvantile
