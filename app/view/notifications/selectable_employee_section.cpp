/*
 * Keeps an employee list model in step with the picker and builds the widgets that show and change
 * the choice. A change of the picker's employees, search query or ticked ids runs _syncList, which
 * refills the model that an open list displays. Taps go the other way, as calls on the picker, and
 * their effect comes back along the same path. The widgets belong to the parents passed in while
 * the model belongs to the section, so a list can be thrown away and built again over the same
 * model.
 */
#include "view/notifications/selectable_employee_section.h"

#include "controller/selectable_employee_picker.h"
#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/selectable_employee_list_model.h"
#include "widget/selectable_employee_tile.h"

#include "platform/design_size.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListView>
#include <QToolButton>

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;

SelectableEmployeeSection::SelectableEmployeeSection(SelectableEmployeePicker &picker, Options options, QObject *parent)
    : QObject(parent)
    , _picker(picker)
    , _options(options)
    , _model(new SelectableEmployeeListModel(this))
{
    // The three sources share one slot because the shown rows depend on each of them; the direct
    // call after the loop fills the model for the state the picker already has.
    for (platform::ObservableBase *source : std::initializer_list<platform::ObservableBase *> {
             &_picker.employees, &_picker.searchQuery, &_picker.selectedIds})
        connect(source, &platform::ObservableBase::changed, this, &SelectableEmployeeSection::_syncList);
    _syncList();
}

SelectableEmployeeSection::~SelectableEmployeeSection() = default;

QString SelectableEmployeeSection::closedBoxText(bool selectAll, int selectedCount)
{
    // The select-all flag is tested first, so it wins over the count: (true, 0) gives the "all"
    // text, (false, 0) the hint to choose, and (false, 3) the last text with 3 in it.
    if (selectAll)
        //: Stays Arabic in the Kurdish interface too.
        return tr("تم تحديد جميع الموظفين");
    if (selectedCount == 0)
        //: Stays Arabic in the Kurdish interface too.
        return tr("حدد الموظفين المعنيين");
    //: Stays Arabic in the Kurdish interface too.
    return tr("تم تحديد %1 موظفين").arg(selectedCount);
}

void SelectableEmployeeSection::_syncList()
{
    _model->setEmployees(_picker.filteredEmployees());
    _model->setSelectedIds(_picker.selectedIds.peek());
}

void SelectableEmployeeSection::buildSelectAllRow(QWidget *content) const
{
    const bool all = _picker.selectAll.get();
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(6));
    MyText::Style style;
    style.color = all ? AppColors::primary() : AppColors::bodyText();
    style.fontWeight = all ? QFont::Bold : QFont::Medium;
    //: A text of the selectable employee section.
    //: Stays Arabic in the Kurdish interface too.
    const QString selected = tr("تم التحديد");
    //: A text of the selectable employee section.
    //: Stays Arabic in the Kurdish interface too.
    const QString selectAll = tr("تحديد الكل");
    auto *caption = new MyText(all ? selected : selectAll, _options.selectAllDesignFontSize, style, content);
    caption->setObjectName(u"selectAllLabel"_s);
    row->addWidget(caption);
    auto *box = new QCheckBox(content);
    box->setObjectName(u"selectAllBox"_s);
    //: A name a screen reader reads of the selectable employee section.
    box->setAccessibleName(tr("تحديد الكل", "the check box"));
    box->setToolTip(box->accessibleName());
    // The state is set before toggled is connected, so building the row does not itself call
    // toggleSelectAll.
    box->setChecked(all);
    SelectableEmployeePicker *picker = &_picker;
    // The picker is the context object, so the connection ends with it, and the lambda holds the
    // picker rather than this section.
    connect(box, &QCheckBox::toggled, picker, [picker](bool on) { picker->toggleSelectAll(on); });
    row->addWidget(box);
}

QToolButton *SelectableEmployeeSection::closeListButton(QWidget *parent) const
{
    auto *close = new QToolButton(parent);
    close->setObjectName(u"closeListButton"_s);
    close->setAutoRaise(true);
    close->setIcon(QIcon(assetIcon(u"chevron_up"_s, AppColors::bodyText(), px(20), parent->devicePixelRatioF())));
    SelectableEmployeePicker *picker = &_picker;
    connect(close, &QToolButton::clicked, picker, [picker] { picker->toggleAssigneesExpanded(); });
    return close;
}

QListView *SelectableEmployeeSection::openList(QWidget *parent) const
{
    auto *list = new QListView(parent);
    list->setObjectName(u"employeeList"_s);
    list->setFrameShape(QFrame::NoFrame);
    kit::seeThrough(list);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows must share one height: the view may then measure a single row for the whole list, and
    // the height sum below multiplies by one row height.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setModel(_model);
    auto *tile
        = new SelectableEmployeeTile(SelectableEmployeeTile::Options {.showActiveDot = _options.showActiveDot}, list);
    list->setItemDelegate(tile);
    SelectableEmployeePicker *picker = &_picker;
    connect(tile, &SelectableEmployeeTile::tapped, picker, [picker](const QString &id) { picker->toggleEmployee(id); });
    // A row takes its tile plus the gap, added in design units before scaling so that rounding
    // happens once.
    const int rowHeight = px(SelectableEmployeeTile::kTileDesignHeight + SelectableEmployeeTile::kGapDesignHeight);
    // The height is the rows' total, capped at the maximum. With rows of 70 and a maximum of 280,
    // three rows give 210 and five give 280, the rest being scrolled; an empty model gives 0.
    const auto fit = [list, rowHeight, model = _model, maxHeight = px(_options.listMaxDesignHeight)] {
        list->setFixedHeight(qMin(maxHeight, rowHeight * model->rowCount()));
    };
    fit();
    // The height is worked out again on modelReset alone, so a model that changed its rows through
    // other signals would leave the old height. The list as context ends the connection when the
    // list is deleted, while the model lives on.
    connect(_model, &QAbstractItemModel::modelReset, list, fit);
    return list;
}

} // namespace corvantile

#include "moc_selectable_employee_section.cpp"
