/*
 * Builds the form for adding or editing a task on top of an AddTaskController taken from the
 * registry. build() lays out the app bar, the scrolling form, the create button beneath it and a
 * veil while a task loads; _form() picks the sections by whether the task is a pool task and
 * whether it is being edited. Parts that depend on changing choices sit in a LiveSection with a
 * builder of their own, apart from the fixed fields. Input goes straight into the controller's
 * observables, so the page keeps no copy of the form's data.
 */
#include "view/tasks/add_task_page.h"

#include "controller/tasks/add_task_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/report_content_width.h"
#include "view/tasks/pool_reward_card.h"
#include "view/tasks/pool_task_mode_card.h"
#include "view/tasks/recurring_task_card.h"
#include "view/tasks/task_assignee_list_model.h"
#include "view/tasks/task_assignee_tile_delegate.h"
#include "view/tasks/task_create_button.h"
#include "view/tasks/task_due_row.h"
#include "view/tasks/task_form_controls.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/toggle_switch.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace corvantile {

using platform::px;
using platform::pxFont;
using namespace Qt::StringLiterals;

namespace {

// The assignee list grows with its rows up to this number and scrolls beyond it.
constexpr int kVisibleAssigneeRows = 5;

// Uses the border colour of the input fields, so cards and fields look alike on the form.
QFrame *card(const QString &name, QWidget *parent, const QColor &background = AppColors::surface())
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    kit::paintCard(frame, {background, AuthInputField::fieldBorder(), platform::pxRadius(14)});
    return frame;
}

// The size is used as given, so callers pass it through px() first; a raw number would give an
// unscaled icon.
QLabel *iconLabel(const QString &name, const QColor &colour, int size, QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setPixmap(assetIcon(name, colour, size, parent->devicePixelRatioF()));
    picture->setFixedSize(size, size);
    return picture;
}

MyText *text(const QString &value, double size, const QColor &colour, std::optional<QFont::Weight> weight,
    QWidget *parent, int maxLines = 0)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    style.maxLines = maxLines;
    // Ellipsis is requested only together with a line limit; with maxLines at 0 the style keeps
    // its own overflow setting.
    if (maxLines > 0)
        style.overflow = MyText::Overflow::Ellipsis;
    return new MyText(value, size, style, parent);
}

// The bold right-aligned label above a field.
MyText *label(const QString &value, QWidget *parent)
{
    return text(value, 15, AppColors::titleText(), QFont::Bold, parent);
}

// An icon at the start or end of a field, centred in the field's square affix.
QLabel *affixIcon(const QString &name, QWidget *parent)
{
    // Unlike iconLabel() this sets no fixed size, so the label can fill the affix while the
    // alignment keeps the picture in the middle.
    auto *picture = new QLabel(parent);
    picture->setPixmap(assetIcon(name, AppColors::mutedText(), px(20), parent->devicePixelRatioF()));
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

// The returned layout has no owner yet: the caller must add it to another layout, which takes it
// over. The labels inside already belong to `parent`.
QHBoxLayout *cardHeader(const QString &iconName, const QColor &iconColour, const QString &title, QWidget *parent)
{
    auto *header = new QHBoxLayout;
    header->setSpacing(px(8));
    header->addWidget(iconLabel(iconName, iconColour, px(22), parent));
    header->addWidget(text(title, 15, AppColors::titleText(), QFont::Bold, parent), 1);
    return header;
}

// Prefers the written address; a missing one and one made only of spaces both fall back to the
// coordinates. These have five decimals, such as "33.31250, 44.36610", and the last digit is worth
// about a metre of latitude.
QString stopAddressLine(const VisitLocation &stop)
{
    QString address = stop.address.value_or(QString()).trimmed();
    if (!address.isEmpty())
        return address;
    // The left-to-right mark keeps "lat, lng" in that order inside the right-to-left line.
    return QChar(0x200E) + QString::number(stop.lat, 'f', 5) + u", "_s + QString::number(stop.lng, 'f', 5);
}

// Draws one stop of a visit. The position counts from 0, as in the controller's list, while the
// badge shows it from 1, so position 0 reads "1". What removal means is left to the caller's
// onRemove.
QWidget *visitStopRow(qsizetype position, const VisitLocation &stop, std::function<void()> onRemove, QWidget *parent)
{
    QFrame *row = card(u"visitStopRow"_s, parent, AppColors::pageBackground().name());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(px(10), px(8), px(10), px(8));
    layout->setSpacing(px(10));
    auto *badge = new QLabel(QString::number(position + 1), row);
    badge->setObjectName(u"visitStopBadge"_s);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(px(28), px(28));
    badge->setFont(appFontFor(badge->text(), pxFont(13), QFont::Bold));
    // The radius is half of the 28 side, which turns the square badge into a circle.
    kit::paintCard(badge, {AppColors::warning(), QColor(), px(14), 0});
    kit::setTextColour(badge, AppColors::surface());
    layout->addWidget(badge, 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(px(2));
    MyText *title = text(stop.displayLabel(position), 14, AppColors::titleText(), QFont::Bold, row, 1);
    title->setObjectName(u"visitStopTitle"_s);
    lines->addWidget(title);
    MyText *address = text(stopAddressLine(stop), 12, AppColors::bodyText(), std::nullopt, row, 2);
    address->setObjectName(u"visitStopAddress"_s);

    lines->addWidget(address);
    // The radius is rounded to whole metres: 149.6 is shown as 150.
    MyText *radius = text(
        //: Stays Arabic in the Kurdish interface too.
        AddTaskPage::tr("نطاق: %1 م").arg(QString::number(std::lround(stop.radiusMeters))), 12, AppColors::mutedText(),
        std::nullopt, row);
    radius->setObjectName(u"visitStopRadius"_s);
    lines->addWidget(radius);
    layout->addLayout(lines, 1);
    auto *remove = new QToolButton(row);
    remove->setObjectName(u"visitStopRemove"_s);
    remove->setToolTip(
        //: A tooltip of the add task page.
        //: Stays Arabic in the Kurdish interface too.
        AddTaskPage::tr("حذف الموقع"));
    remove->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(18), row->devicePixelRatioF())));
    remove->setAutoRaise(true);
    remove->setCursor(Qt::PointingHandCursor);
    // The row is the context, so the handler is dropped together with the row it belongs to.
    QObject::connect(remove, &QToolButton::clicked, row, std::move(onRemove));
    layout->addWidget(remove, 0, Qt::AlignTop);
    return row;
}

} // namespace

AddTaskPage::AddTaskPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"addTaskPage"_s);
}

AddTaskPage::~AddTaskPage() = default;

// The one source for the column's width: the form and the create button both get it through
// centeredContent(), so their edges follow the same rule.
double AddTaskPage::contentMaxWidth(double windowWidth)
{
    return reportContentWidth(windowWidth, 0.48, 720);
}

// Wraps the child in a full-width holder and centres it with equal side margins. With a window of
// 1600 and a column of 720, each side gets (1600 - 720) / 2 = 440; if the column is wider than the
// window the margins stop at 0.
QWidget *AddTaskPage::centeredContent(QWidget *child, double windowWidth, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    holder->setObjectName(u"addTaskColumnHolder"_s);
    fillBackground(holder, AppColors::surface());
    auto *row = new QHBoxLayout(holder);
    const int column = int(std::floor(contentMaxWidth(windowWidth)));
    const int side = std::max(0, int(windowWidth - column) / 2);
    row->setContentsMargins(side, 0, side, 0);
    // The holder takes ownership, whichever parent the child was created with; build() relies on
    // this for the form, which it first creates under the scroll area.
    child->setParent(holder);
    child->setMaximumWidth(column);
    row->addWidget(child);
    return holder;
}

void AddTaskPage::build(QWidget *content)
{
    AddTaskController *found = platform::ControllerRegistry::instance().find<AddTaskController>();
    // The page does not create its controller. One must be registered before the build, or the
    // page stays empty.
    if (!found)
        return;
    AddTaskController &c = *found;
    content->setLayoutDirection(Qt::RightToLeft);
    content->setObjectName(u"addTaskContent"_s);
    fillBackground(content, AppColors::surface());
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(c.pageTitle(), bar, content));

    // A window that has no size yet reports 0, so the page's own width stands in. The value is
    // measured once and used for both the form and the button.
    const double windowWidth = window()->width() > 0 ? window()->width() : width();
    auto *body = new QWidget(content);
    // Column and veil share the single cell (0, 0) of this grid, so they overlap instead of
    // dividing the space; the one added later lies on top.
    auto *stack = new QGridLayout(body);
    stack->setContentsMargins(0, 0, 0, 0);
    auto *column = new QWidget(body);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);

    auto *scroll = new QScrollArea(column);
    scroll->setObjectName(u"addTaskScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    kit::paintCard(scroll, {AppColors::surface(), QColor(), 0, 0});
    QWidget *form = _form(c, scroll);
    // Capped at the column's width, so the minimum cannot exceed the maximum that
    // centeredContent() sets: a column of 250 lowers the minimum to 250.
    form->setMinimumWidth(std::min(int(contentMaxWidth(windowWidth)), px(320)));
    kit::setSeeThroughWidget(scroll, centeredContent(form, windowWidth, scroll));
    columnLayout->addWidget(scroll, 1);

    // Placed under the scroll area and not inside it, so the button stays in view however far the
    // form is scrolled.
    auto *button = new TaskCreateButton(c, column);
    auto *foot = new QWidget(column);
    auto *footLayout = new QVBoxLayout(foot);
    footLayout->setContentsMargins(px(16), px(8), px(16), px(12));
    footLayout->addWidget(centeredContent(button, windowWidth, foot));
    columnLayout->addWidget(foot);
    stack->addWidget(column, 0, 0);

    // The form is built as usual and covered. Lying on top, the veil takes the mouse input meant
    // for the form and the button; its alpha of 180 of 255 lets about 30% of the form show
    // through.
    if (c.loadingTask()) {
        auto *veil = new QWidget(body);
        veil->setObjectName(u"addTaskLoadingVeil"_s);
        QColor whitened = AppColors::surface();
        whitened.setAlpha(180);
        kit::paintCard(veil, {whitened, QColor(), 0, 0});
        auto *ring = new platform::ProgressRing(veil);
        ring->setColor(AppColors::primary());
        ring->setFixedSize(px(36), px(36));
        auto *centre = new QVBoxLayout(veil);
        centre->addWidget(ring, 0, Qt::AlignCenter);
        stack->addWidget(veil, 0, 0);
    }
    page->addWidget(body, 1);
}

// Decides which sections a task gets. The mode card is for new tasks only. Assignee, kind and
// visit stops are for tasks outside the pool, the reward card is for pool tasks, and the recurring
// card needs a new task outside the pool. Title, description, due date and deduction are there in
// every case.
QWidget *AddTaskPage::_form(AddTaskController &c, QWidget *parent)
{
    auto *form = new QWidget(parent);
    form->setObjectName(u"addTaskForm"_s);
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(px(16), px(16), px(16), px(16));
    layout->setSpacing(0);
    const bool pool = c.isPoolTask();
    const bool editing = c.isEditing();
    if (!editing) {
        layout->addWidget(new PoolTaskModeCard(c, form));
        layout->addSpacing(px(14));
    }
    if (!pool) {
        layout->addWidget(_assigneePicker(c, form));
        layout->addSpacing(px(14));
        // This section and the next bring their own spacing below them. The visit section is empty
        // for other kinds of task, and a gap added here would then be left standing with nothing
        // above it.
        layout->addWidget(new LiveSection([this, &c](QWidget *section) { _buildTaskKind(c, section); }, form));
        layout->addWidget(new LiveSection([this, &c](QWidget *section) { _buildVisitLocations(c, section); }, form));
    }
    //: A label of the add task page.
    layout->addWidget(label(tr("عنوان المهمة"), form));
    layout->addSpacing(px(8));
    AuthInputField::Options titleOptions;
    titleOptions.suffix = affixIcon(u"note"_s, form);
    auto *title = new AuthInputField(c.titleController, tr("مثال: اكمال جرد المخزون"), titleOptions, form);
    title->setObjectName(u"taskTitleField"_s);
    layout->addWidget(title);
    layout->addSpacing(px(16));
    //: A label of the add task page.
    layout->addWidget(label(tr("وصف المهمة"), form));
    layout->addSpacing(px(8));
    layout->addWidget(_descriptionField(c, form));
    layout->addSpacing(px(16));
    //: A label of the add task page.
    layout->addWidget(label(tr("موعد التسليم"), form));
    layout->addSpacing(px(8));
    layout->addWidget(new TaskDueRow(c, form));
    layout->addSpacing(px(16));
    layout->addWidget(new LiveSection([this, &c](QWidget *section) { _buildDeduction(c, section); }, form));
    if (pool) {
        layout->addSpacing(px(14));
        layout->addWidget(new PoolRewardCard(c, form));
    }
    if (!editing && !pool) {
        layout->addSpacing(px(14));
        layout->addWidget(new RecurringTaskCard(c, form));
    }
    layout->addSpacing(px(120));
    // Takes up the spare height when the form is shorter than the view, so the fields stay
    // together at the top.
    layout->addStretch(1);
    return form;
}

// The frame stays outside the LiveSection, so the card itself remains while its contents are drawn
// anew.
QWidget *AddTaskPage::_assigneePicker(AddTaskController &c, QWidget *parent)
{
    QFrame *frame = card(u"assigneePickerCard"_s, parent);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(px(12), px(12), px(12), px(12));
    layout->addWidget(new LiveSection([this, &c](QWidget *section) { _buildAssigneePicker(c, section); }, frame));
    return frame;
}

// Goes through four states in order: loading, failed, collapsed and expanded. The first three
// return early, so the code after them may assume the picker is open.
void AddTaskPage::_buildAssigneePicker(AddTaskController &c, QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(8));
    const QList<TaskAssignee> rows = c.assignees();
    // The ring shows only while there is nothing to list. A reload with rows present leaves them
    // usable, and the same condition keeps a failed reload from replacing them with the error.
    if (c.loadingAssignees() && rows.isEmpty()) {
        auto *ring = new platform::ProgressRing(content);
        ring->setObjectName(u"assigneesLoading"_s);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(2);
        ring->setFixedSize(px(22), px(22));
        layout->addWidget(ring, 0, Qt::AlignCenter);
        return;
    }
    if (const QString failure = c.assigneesFailure(); !failure.isEmpty() && rows.isEmpty()) {
        QWidget *failed = loadFailure(
            failure, [&c] { c.retryAssignees(); }, content);
        failed->setObjectName(u"assigneesLoadFailure"_s);
        layout->addWidget(failed);
        return;
    }
    const QString hint = tr("حدد الموظف المعني");
    AuthInputField::Options options;
    // The surrounding card already has a border, so the field is asked for without its own frame.
    options.bare = true;
    options.prefix = affixIcon(u"search"_s, content);
    // Collapsed, the field is a read-only display of the chosen name, and a tap opens the list.
    // While editing an existing task no tap handler is set, so the assignee cannot be changed from
    // here.
    if (!c.assigneesExpanded()) {
        options.readOnly = true;
        options.suffix = affixIcon(u"chevron_down"_s, content);
        if (!c.isEditing())
            options.onTap = [&c] { c.openAssigneesExpanded(); };
        auto *field = new AuthInputField(c.assigneeNameController, hint, options, content);
        field->setObjectName(u"assigneeNameField"_s);
        layout->addWidget(field);
        return;
    }
    auto *close = new QToolButton(content);
    close->setObjectName(u"assigneeCollapse"_s);
    close->setIcon(QIcon(assetIcon(u"chevron_up"_s, AppColors::bodyText(), px(20), content->devicePixelRatioF())));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QToolButton::clicked, &c, [&c] { c.toggleAssigneesExpanded(); });
    options.suffix = close;
    // Bound to the search text and not to assigneeNameController, so typing a query does not
    // overwrite the chosen name.
    auto *search = new AuthInputField(c.assigneeSearchController, hint, options, content);
    search->setObjectName(u"assigneeSearchField"_s);
    layout->addWidget(search);
    // Opening the list puts the cursor in the search field, so the user can type without a second
    // tap.
    search->lineEdit()->setFocus();

    auto *list = new QListView(content);
    list->setObjectName(u"assigneeList"_s);
    list->setFrameShape(QFrame::NoFrame);
    // Lets the view measure one row and use that size for the rest, so the delegate must keep all
    // rows equally high.
    list->setUniformItemSizes(true);
    // The view's own selection is off because the chosen row is marked through the model's
    // selected id.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::seeThrough(list);
    // One model serves the list for as long as it is shown: the two connections below push a new
    // query or a new choice into it instead of building another list.
    auto *model = new TaskAssigneeListModel(list);
    model->setRows(c.filteredAssignees());
    model->setSelectedId(c.selectedAssigneeId.peek());
    list->setModel(model);
    list->setItemDelegate(new TaskAssigneeTileDelegate(*model, list));
    // The gap is part of each row's height, so the total below needs no separate spacing.
    const int rowHeight = px(TaskAssigneeTileDelegate::kRowHeight + TaskAssigneeTileDelegate::kRowGap);
    // Three matches give a list three rows high, twelve give five rows and a scroll bar, and none
    // gives a height of 0. It has to run after each setRows(), as it reads the model's current
    // rows.
    const auto fitHeight = [list, model, rowHeight] {
        list->setFixedHeight(rowHeight * int(std::min<qsizetype>(model->rows().size(), kVisibleAssigneeRows)));
    };
    fitHeight();
    // The model is the context and a child of the list, so this ends before the captured pointers
    // can go stale.
    connect(&c.assigneeQuery, &platform::ObservableBase::changed, model, [&c, model, fitHeight] {
        model->setRows(c.filteredAssignees());
        fitHeight();
    });
    connect(&c.selectedAssigneeId, &platform::ObservableBase::changed, model,
        [&c, model] { model->setSelectedId(c.selectedAssigneeId.peek()); });
    // Picks by the id stored in the row and not by the row number, because filtering changes which
    // assignee stands at a given row.
    connect(list, &QListView::clicked, &c,
        [&c](const QModelIndex &index) { c.selectAssignee(index.data(TaskAssigneeListModel::IdRole).toString()); });
    layout->addWidget(list);
}

void AddTaskPage::_buildTaskKind(AddTaskController &c, QWidget *content)
{
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    QFrame *frame = card(u"taskKindCard"_s, content);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(px(14), px(12), px(14), px(12));
    layout->setSpacing(px(10));
    layout->addLayout(cardHeader(u"briefcase"_s, AppColors::primary(),
        //: A column heading of the add task page.
        //: Stays Arabic in the Kurdish interface too.
        tr("نوع المهمة"), frame));
    // The kind is a plain string, and "general" and "visit" must be spelt the same here, in the
    // handlers below and in _buildVisitLocations(). With another value neither chip is lit.
    const QString kind = c.taskKind();
    auto *chips = new QHBoxLayout;
    chips->setSpacing(px(8));
    QPushButton *general = taskFormChip(
        //: A chip of the add task page.
        //: Stays Arabic in the Kurdish interface too.
        tr("مهمة عامة"), kind == u"general"_s, 14, 12, frame);
    general->setObjectName(u"taskKindGeneral"_s);
    connect(general, &QPushButton::clicked, &c, [&c] { c.setTaskKind(u"general"_s); });
    QPushButton *visit = taskFormChip(
        //: A chip of the add task page.
        //: Stays Arabic in the Kurdish interface too.
        tr("زيارة مندوب"), kind == u"visit"_s, 14, 12, frame);
    visit->setObjectName(u"taskKindVisit"_s);
    connect(visit, &QPushButton::clicked, &c, [&c] { c.setTaskKind(u"visit"_s); });
    chips->addWidget(general);
    chips->addWidget(visit);
    chips->addStretch(1);
    layout->addLayout(chips);
    outer->addWidget(frame);
    outer->addSpacing(px(14));
}

void AddTaskPage::_buildVisitLocations(AddTaskController &c, QWidget *content)
{
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    // Other kinds of task leave the section empty, without height or spacing. The stops themselves
    // are not touched here.
    if (c.taskKind() != u"visit"_s)
        return;
    QFrame *frame = card(u"visitLocationCard"_s, content);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(px(14), px(12), px(14), px(12));
    layout->setSpacing(px(10));
    layout->addLayout(cardHeader(u"place"_s, AppColors::warning(),
        //: A column heading of the add task page.
        //: Stays Arabic in the Kurdish interface too.
        tr("مواقع الزيارة"), frame));
    layout->addWidget(text(
        //: Stays Arabic in the Kurdish interface too.
        tr("أضف موقعاً واحداً أو أكثر على الخريطة — يجب على المندوب زيارة كل موقع لإكمال المهمة."), 12,
        AppColors::bodyText(), std::nullopt, frame));
    const QList<VisitLocation> stops = c.visitLocations();
    // Each handler keeps the index its stop has in this build's list. Removing stop 0 of three
    // moves the old stop 1 to index 0, so the rows must be drawn anew after every change to the
    // list.
    for (qsizetype i = 0; i < stops.size(); ++i)
        layout->addWidget(visitStopRow(
            i, stops.at(i), [&c, i] { c.removeVisitLocationAt(i); }, frame));
    QString addText;
    if (stops.isEmpty())
        //: Stays Arabic in the Kurdish interface too.
        addText = tr("إضافة موقع على الخريطة");
    else
        //: Stays Arabic in the Kurdish interface too.
        addText = tr("إضافة موقع آخر");
    auto *add = new QPushButton(addText, frame);
    add->setObjectName(u"addVisitLocationButton"_s);
    add->setIcon(QIcon(assetIcon(u"add_location"_s, AppColors::primary(), px(20), frame->devicePixelRatioF())));
    add->setFont(appFontFor(addText, pxFont(14), QFont::Bold));
    add->setMinimumHeight(px(44));
    add->setCursor(Qt::PointingHandCursor);
    kit::makeOutlined(add, {AppColors::surface(), AppColors::primary(), px(12), 1}, AppColors::primary());
    // The click returns without waiting for the map. A chosen stop is not handed back here; it
    // appears through visitLocations() when the section is next built.
    connect(add, &QPushButton::clicked, &c, [&c] { platform::detach(&c, c.pickVisitLocation()); });
    layout->addWidget(add);
    outer->addWidget(frame);
    outer->addSpacing(px(14));
}

// Builds the multi-line field on a QPlainTextEdit and ties it to descriptionController in both
// directions with the two connections at the end.
QWidget *AddTaskPage::_descriptionField(AddTaskController &c, QWidget *parent)
{
    QFrame *frame = card(u"taskDescriptionBox"_s, parent);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(px(10), px(6), px(10), px(6));
    auto *edit = new QPlainTextEdit(frame);
    edit->setObjectName(u"taskDescriptionField"_s);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setLayoutDirection(Qt::RightToLeft);
    const QString hint = tr("صف متطلبات المهمة والمخرجات المتوقعة من الموظف");
    edit->setPlaceholderText(hint);
    // The face is picked from the hint, since the description itself may still be empty.
    edit->setFont(appFontFor(hint, pxFont(14)));
    edit->setPlainText(c.descriptionController.peek());
    QTextOption option = edit->document()->defaultTextOption();
    // AlignAbsolute is needed because Qt mirrors AlignRight to the left in right-to-left text.
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    edit->document()->setDefaultTextOption(option);
    const int lines = 4;
    // Fits four lines exactly, and longer text scrolls inside. With a line spacing of 20, a
    // document margin of 4 and no contents margins, this is 20 × 4 + 4 × 2 = 88.
    edit->setFixedHeight(int(QFontMetricsF(edit->font()).lineSpacing() * lines)
        + int(edit->document()->documentMargin() * 2) + edit->contentsMargins().top()
        + edit->contentsMargins().bottom());
    connect(edit, &QPlainTextEdit::textChanged, &c, [&c, edit] { c.descriptionController.set(edit->toPlainText()); });
    connect(&c.descriptionController, &platform::ObservableBase::changed, edit, [&c, edit] {
        // Typing sets the controller, which signals back here with the text the field already has.
        // Without this comparison each keystroke would call setPlainText(), which moves the cursor
        // to the start and clears the undo history.
        if (edit->toPlainText() != c.descriptionController.peek())
            edit->setPlainText(c.descriptionController.peek());
    });
    layout->addWidget(edit);
    return frame;
}

void AddTaskPage::_buildDeduction(AddTaskController &c, QWidget *content)
{
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    QFrame *frame = card(u"deductionCard"_s, content);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(px(14), px(12), px(14), px(12));
    layout->setSpacing(px(10));
    const bool on = c.deductionEnabled();
    auto *header = new QHBoxLayout;
    header->addWidget(text(tr("تفعيل الخصم عند التأخر"), 15, AppColors::titleText(), QFont::Bold, frame), 1);
    ToggleSwitch *toggle = taskFormSwitch(on, AppColors::primary(), frame);
    toggle->setObjectName(u"deductionSwitch"_s);
    toggle->setLabel(tr("تفعيل الخصم عند التأخر"));
    connect(toggle, &ToggleSwitch::toggled, &c, [&c](bool value) { c.setDeductionEnabled(value); });
    header->addWidget(toggle);
    layout->addLayout(header);
    // With the deduction off, the presets and the amount field are not built at all. The typed
    // amount lives in the controller, and removing the field does not clear it.
    if (on) {
        auto *presets = new QHBoxLayout;
        presets->setSpacing(px(8));
        // Each chip pairs the text it shows with the number it sets, so "10,000" goes with 10000;
        // change the two together.
        for (const auto &[chipText, amount] : {std::pair {u"5,000"_s, qint64(5000)},
                 std::pair {u"10,000"_s, qint64(10000)}, std::pair {u"15,000"_s, qint64(15000)}}) {
            auto *chip = new QPushButton(chipText, frame);
            chip->setObjectName(u"deductionPreset"_s);
            chip->setFont(appFontFor(chipText, pxFont(13), QFont::Bold));
            chip->setMinimumHeight(px(34));
            chip->setCursor(Qt::PointingHandCursor);
            kit::makeOutlined(
                chip, {AppColors::surface(), AuthInputField::fieldBorder(), px(10)}, AppColors::titleText());
            kit::setPadding(chip, QSize(px(12), 0));
            // Copied into the handler, because `amount` refers to an element of a temporary list
            // that is gone once the loop ends.
            connect(chip, &QPushButton::clicked, &c, [&c, preset = amount] { c.setDeductionAmountPreset(preset); });
            presets->addWidget(chip);
        }
        presets->addStretch(1);
        layout->addLayout(presets);
        AuthInputField::Options options;
        options.keyboardType = Qt::ImhFormattedNumbersOnly;
        options.groupsThousands = true;
        options.prefix = affixIcon(u"credit_card"_s, frame);
        // Shares its text with the controller, so a preset has to reach this field by way of the
        // controller; the chips do not write to it.
        auto *amount = new AuthInputField(
            c.deductionAmountController, tr("مقدار الخصم (دينار) — مثال: 5000 أو 25,000"), options, frame);
        amount->setObjectName(u"deductionAmountField"_s);
        layout->addWidget(amount);
    }
    outer->addWidget(frame);
}

} // namespace corvantile

#include "moc_add_task_page.cpp"
