/*
 * Shows a dialog that copies one field's current value from the edited employee either to the
 * whole branch or to ticked employees. The choices live in a state object: widgets write to its
 * observables, and changed signals drive the tiles, the filter and the buttons. Employees pass
 * from the state through a list model and a filter model to a view that a live section creates
 * when needed. Applying hands over to the state's submit(), and while it runs the dialog blocks
 * its buttons and the ways to close it. The state can ask for closing through closeRequested.
 */
#include "view/employees/employee_bulk_apply_dialog.h"

#include "controller/employees/add_employee_controller.h"
#include "controller/employees/employee_bulk_apply_dialog_state.h"
#include "utils/app_colors.h"
#include "view/employees/employee_bulk_apply_filter_model.h"
#include "view/employees/employee_bulk_apply_list_model.h"
#include "view/employees/employee_bulk_apply_option_tile.h"
#include "view/employees/employee_bulk_apply_row_delegate.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/live_section.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

// Without a weight the field stays empty and the text widget decides.
MyText::Style textStyle(const QColor &color, std::optional<QFont::Weight> weight = std::nullopt)
{
    MyText::Style result;
    result.color = color;
    result.fontWeight = weight;
    return result;
}

// Changes a copy of the button's current font, so family and size are kept.
void makeBold(QPushButton *button)
{
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
}

} // namespace

// The state is created in the initialiser list because the models, the header and the preview
// built in the body read from it.
EmployeeBulkApplyDialog::EmployeeBulkApplyDialog(
    AddEmployeeController *form, EmployeeBulkApplyField field, QWidget *parent)
    : QWidget(parent)
    , _state(new EmployeeBulkApplyDialogState(form, field, this))
{
    setObjectName(u"employeeBulkApplyDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), px(20), 0});
    // Both models belong to the dialog rather than to the live section, so ticks and filter
    // outlast the list view, which is created anew with the section's content.
    _model = new EmployeeBulkApplyListModel(_state, this);
    _filter = new EmployeeBulkApplyFilterModel(this);
    _filter->setSourceModel(_model);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(18), px(18), px(18), px(14));
    column->setSpacing(px(12));
    column->addWidget(_header());
    column->addWidget(_previewBox());
    // A tap just writes applyToAll. The selected look of both tiles and the content of the section
    // below follow from that change, which keeps them in step.
    _allTile = new EmployeeBulkApplyOptionTile(
        u"group"_s, tr("تطبيق على جميع موظفي الفرع"), tr("نسخ القيمة الحالية لكل الموظفين النشطين في الفرع"),
        [this] { _state->applyToAll.set(true); }, this);
    _allTile->setObjectName(u"bulkApplyAllTile"_s);
    _chosenTile = new EmployeeBulkApplyOptionTile(
        u"checklist"_s, tr("تطبيق على موظفين محددين"), tr("اختر الموظفين الذين تريد تطبيق القيمة عليهم"),
        [this] { _state->applyToAll.set(false); }, this);
    _chosenTile->setObjectName(u"bulkApplyChosenTile"_s);
    // The changed handler below runs on later changes, so the first look has to be set by hand.
    _allTile->setSelected(true);
    column->addWidget(_allTile);
    column->addWidget(_chosenTile);
    column->addWidget(new LiveSection([this](QWidget *content) { _buildTargets(content); }, this));
    column->addWidget(_buttons());

    connect(&_state->applyToAll, &platform::ObservableBase::changed, this, [this] {
        _allTile->setSelected(_state->applyToAll.peek());
        _chosenTile->setSelected(!_state->applyToAll.peek());
    });
    connect(&_state->submitting, &platform::ObservableBase::changed, this, &EmployeeBulkApplyDialog::_syncSubmitting);
    // The filter must take the query before _syncNoResult() counts its rows, or the note would
    // reflect the previous query.
    connect(&_state->query, &platform::ObservableBase::changed, this, [this] {
        _filter->setQuery(_state->query.peek());
        _syncNoResult();
    });
    connect(_state, &EmployeeBulkApplyDialogState::closeRequested, this, &EmployeeBulkApplyDialog::_dismiss);
    // Started last, when widgets and connections are in place to react to what it reports. It runs
    // whichever target is chosen, so the employees may be ready by the time the second tile is
    // tapped.
    platform::detach(this, _state->load());
}

EmployeeBulkApplyDialog::~EmployeeBulkApplyDialog() = default;

// Set when _buildTargets() gets as far as the list, so expect null before the second tile has been
// chosen and loading has succeeded.
QListView *EmployeeBulkApplyDialog::listView() const
{
    return _list;
}

// Does nothing without a current navigator or a form, or when the form is not editing an existing
// employee. Otherwise the coroutine resumes when showDialog() completes.
QCoro::Task<> EmployeeBulkApplyDialog::open(AddEmployeeController *form, EmployeeBulkApplyField field)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || !form || !form->isEditing())
        co_return;
    auto *dialog = new EmployeeBulkApplyDialog(form, field);
    platform::OverlayOptions options;
    options.barrierOpacity = 0.45;
    options.dialogMaxWidth = 420;
    // Set before the dialog is shown so that it applies from the start. It answers false while a
    // submission runs, and true otherwise, also when the state is already gone; the guarded
    // pointer makes that last test possible.
    navigator->setPopGuard(dialog, [state = QPointer(dialog->state())] { return !state || !state->submitting.peek(); });
    co_await navigator->showDialog(dialog, options);
}

QWidget *EmployeeBulkApplyDialog::_header()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(10));
    auto *tile = new QLabel(header);
    tile->setFixedSize(px(40), px(40));
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(assetIcon(u"content_copy"_s, AppColors::primary(), px(20), devicePixelRatioF()));
    kit::paintCard(tile, {AppColors::selectedBackground(), QColor(), px(12), 0});
    row->addWidget(tile, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    //: A text of the employee bulk apply dialog.
    texts->addWidget(new MyText(tr("تطبيق التعديل"), 17, textStyle(AppColors::titleText(), QFont::ExtraBold), header));
    // Read once while the dialog is being built. The label and the preview below do not follow
    // later changes in the form.
    const QString label = _state->bulkApply().fieldLabel(_state->field());
    auto *fieldLabel = new MyText(label, 13, textStyle(AppColors::bodyText()), header);
    fieldLabel->setObjectName(u"bulkApplyFieldLabel"_s);
    texts->addWidget(fieldLabel);
    row->addLayout(texts, 1);
    _close = new QToolButton(header);
    _close->setObjectName(u"bulkApplyCloseButton"_s);
    _close->setAutoRaise(true);
    _close->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(20), devicePixelRatioF())));
    _close->setIconSize(QSize(px(20), px(20)));
    _close->setCursor(Qt::PointingHandCursor);
    connect(_close, &QToolButton::clicked, this, &EmployeeBulkApplyDialog::_dismiss);
    row->addWidget(_close, 0, Qt::AlignTop);
    return header;
}

// Shows the value about to be copied, in the text form that the state's bulk apply object gives
// for the field.
QWidget *EmployeeBulkApplyDialog::_previewBox()
{
    auto *box = new QWidget(this);
    box->setObjectName(u"bulkApplyPreviewBox"_s);
    kit::paintCard(box, {AppColors::pageBackground(), AppColors::border(), px(12), 1});
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(12), px(10), px(12), px(10));
    column->setSpacing(px(4));
    //: A text of the employee bulk apply dialog.
    column->addWidget(new MyText(tr("القيمة الحالية"), 12, textStyle(AppColors::bodyText()), box));
    const QString preview = _state->bulkApply().fieldPreview(_state->field());
    auto *value = new MyText(preview, 15, textStyle(AppColors::titleText(), QFont::Bold), box);
    value->setObjectName(u"bulkApplyPreview"_s);
    column->addWidget(value);
    return box;
}

// Fills the section for the current state, testing in turn: whole branch, loading, load error,
// list. The values are read with get() so that a change brings the matching content, while the
// query is not read here, so typing does not replace the search field.
void EmployeeBulkApplyDialog::_buildTargets(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(8));
    // With the whole branch as target there is nobody to pick, so the section stays empty, even if
    // loading is still under way or has failed.
    if (_state->applyToAll.get())
        return;
    if (_state->loading.get()) {
        auto *ring = new platform::ProgressRing(content);
        ring->setObjectName(u"bulkApplyLoading"_s);
        ring->setFixedSize(px(28), px(28));
        ring->setColor(AppColors::primary());
        column->addWidget(ring, 0, Qt::AlignHCenter);
        return;
    }
    // An error replaces both search field and list, so a failed load is not mistaken for a branch
    // without employees.
    if (const std::optional<QString> error = _state->loadError.get()) {
        auto *box = new QWidget(content);
        box->setObjectName(u"bulkApplyLoadError"_s);
        kit::paintCard(box, {AppColors::redBackground(), QColor(), px(10), 0});
        auto *line = new QVBoxLayout(box);
        line->setContentsMargins(px(12), px(10), px(12), px(10));
        auto *text = new MyText(*error, 13, textStyle(AppColors::error()), box);
        text->setObjectName(u"bulkApplyLoadErrorText"_s);
        line->addWidget(text);
        column->addWidget(box);
        return;
    }
    AuthInputField::Options searchOptions;
    auto *search = new AuthInputField(_state->query,
        //: Stays Arabic in the Kurdish interface too.
        tr("حدد الموظفين المعنيين"), searchOptions, content);
    search->setProperty("formField", u"bulkApplySearch"_s);
    column->addWidget(search);
    _list = new QListView(content);
    _list->setObjectName(u"bulkApplyList"_s);
    // The view does not own its model, so destroying this list with the section leaves the filter
    // intact for the next one.
    _list->setModel(_filter);
    _list->setItemDelegate(new EmployeeBulkApplyRowDelegate(_list));
    // Rows may differ in height, so the view has to ask the delegate for each one. Scrolling by
    // pixel below avoids jumps of a whole row.
    _list->setUniformItemSizes(false);
    _list->setFrameShape(QFrame::NoFrame);
    _list->setSelectionMode(QAbstractItemView::NoSelection);
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Maximum and minimum are equal, which fixes the height: the dialog does not shrink or grow as
    // the filter lets fewer or more rows through.
    _list->setMaximumHeight(px(kListMaxHeight));
    _list->setMinimumHeight(px(kListMaxHeight));
    // The index belongs to the filter, the view's model, so the new state has to be written
    // through the filter as well; it differs from the row number in the source model once rows are
    // filtered out.
    connect(_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        _filter->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    });
    column->addWidget(_list);
    _noResult = new MyText(tr("لا يوجد نتائج"), 13, textStyle(AppColors::bodyText()), content);
    _noResult->setObjectName(u"bulkApplyNoResult"_s);
    column->addWidget(_noResult, 0, Qt::AlignHCenter);
    // Needed at once, after both widgets exist: the filter keeps its query between rebuilds and
    // may already match nobody.
    _syncNoResult();
}

QWidget *EmployeeBulkApplyDialog::_buttons()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, px(4), 0, 0);
    row->setSpacing(px(10));
    //: A button of the employee bulk apply dialog.
    _apply = new QPushButton(tr("تطبيق"), bar);
    _apply->setObjectName(u"bulkApplyButton"_s);
    _apply->setCursor(Qt::PointingHandCursor);
    _apply->setMinimumHeight(px(46));
    kit::makeFilled(_apply, AppColors::primary(), px(12), AppColors::primaryDisabled());
    makeBold(_apply);
    // A layout on the button itself centres the ring over it. The ring starts hidden and
    // _syncSubmitting() swaps it with the caption.
    auto *ringRow = new QHBoxLayout(_apply);
    _applyRing = new platform::ProgressRing(_apply);
    _applyRing->setFixedSize(px(20), px(20));
    _applyRing->setColor(Qt::white);
    _applyRing->hide();
    ringRow->addWidget(_applyRing, 0, Qt::AlignCenter);
    // Tied to the state, which does the work, rather than to the dialog widget.
    connect(_apply, &QPushButton::clicked, this, [this] { platform::detach(_state, _state->submit()); });
    //: A button of the employee bulk apply dialog.
    _cancel = new QPushButton(tr("إلغاء"), bar);
    _cancel->setObjectName(u"bulkApplyCancelButton"_s);
    _cancel->setCursor(Qt::PointingHandCursor);
    _cancel->setMinimumHeight(px(46));
    kit::makeOutlined(_cancel, {AppColors::surface(), AppColors::border(), px(12), 1}, AppColors::secondaryText());
    makeBold(_cancel);
    connect(_cancel, &QPushButton::clicked, this, &EmployeeBulkApplyDialog::_dismiss);
    row->addWidget(_apply, 1);
    row->addWidget(_cancel, 1);
    return bar;
}

// Brings buttons, tiles and barrier in line with the submitting flag. It runs for the start as
// well as the end of a submission, so everything switched here must be switched back by the same
// line.
void EmployeeBulkApplyDialog::_syncSubmitting()
{
    const bool busy = _state->submitting.peek();
    for (QWidget *widget : std::initializer_list<QWidget *> {_allTile, _chosenTile, _apply, _cancel, _close})
        widget->setEnabled(!busy);
    //: A text of the employee bulk apply dialog.
    _apply->setText(busy ? QString() : tr("تطبيق"));
    _applyRing->setVisible(busy);
    // Tapping outside the dialog is blocked here, and the guard set in open() covers popping. Both
    // have to hold, or the dialog could vanish in the middle of a submission.
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->setBarrierDismissible(this, !busy);
}

// The query can change when no list has been built, hence the test. The list and the note are
// shown in turn, depending on whether any row passes the filter.
void EmployeeBulkApplyDialog::_syncNoResult()
{
    if (!_list || !_noResult)
        return;
    const bool empty = _filter->rowCount() == 0;
    _list->setVisible(!empty);
    _noResult->setVisible(empty);
}

// Qt sends LayoutRequest when the wanted size of the content changes, for example when the section
// switches from the ring to the list. The base class handles it first, so _refit() measures the
// updated layout.
bool EmployeeBulkApplyDialog::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest)
        _refit();
    return handled;
}

// Adapts the height to the content and centres the dialog vertically in its parent. In a parent
// 800 high, a wanted height of 500 gives y = 150; a wanted height of 900 is cut to 800 and gives y
// = 0.
void EmployeeBulkApplyDialog::_refit()
{
    QWidget *barrier = parentWidget();
    // Without a parent there is nothing to centre in, and without a width the height of wrapped
    // text cannot be worked out.
    if (!barrier || width() <= 0)
        return;
    const int wanted = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    // The minimum size hint is the lower bound, but the parent's height is applied last and wins
    // if the two conflict.
    const int height = std::min(barrier->height(), std::max(wanted, minimumSizeHint().height()));
    // Skips the call when the height already fits, so a layout request that changes nothing does
    // not set off another resize. Horizontal position and width are kept.
    if (height != this->height())
        setGeometry(x(), (barrier->height() - height) / 2, width(), height);
}

// Shared by the close button, the cancel button and the state's closeRequested. It does not look
// at the submitting flag itself; during a submission the two buttons are disabled instead.
void EmployeeBulkApplyDialog::_dismiss()
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->closeOverlay(this);
}

} // namespace corvantile

#include "moc_employee_bulk_apply_dialog.cpp"
