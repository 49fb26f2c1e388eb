/*
 * Lets a person tick several employees, or the whole branch with one check box, and hands out the
 * combined result on confirmation. The selection object holds the choice apart from the list rows,
 * so ticks do not depend on which rows the search shows. The card delegate reads it through
 * callbacks, and each change is followed by a repaint of the list. The loader's observables and
 * the search both lead to _show, which chooses between the status box and the list. Loading is
 * queued once everything is connected.
 */
#include "view/leaves/leave_employees_multi_picker_sheet.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_directory_delegate.h"
#include "view/leaves/leave_directory_filter_model.h"
#include "view/leaves/leave_directory_model.h"
#include "view/leaves/leave_picker_parts.h"
#include "widget/keyboard_rows.h"
#include "widget/my_text.h"
#include "widget/opening_focus.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QMetaObject>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

// The model gets no "all" row, since everybody is chosen with the check box above the list. The
// filter's match count is therefore simply its row count, and zero means an empty list.
LeaveEmployeesMultiPickerSheet::LeaveEmployeesMultiPickerSheet(LeaveDirectoryLoader::Options options,
    QList<LeavePickedEmployee> initialEmployees, bool initialAllBranchEmployees, QWidget *parent)
    : QWidget(parent)
    , _selection(std::move(initialEmployees), initialAllBranchEmployees)
    , _model(new LeaveDirectoryModel({}, this))
    , _filter(new LeaveDirectoryFilterModel(_model, this))
{
    // Must be set before the options are moved into the loader, which is why the loader is made in
    // the body and not in the initialiser list.
    options.emptyIsError = true;
    _loader = new LeaveDirectoryLoader(std::move(options), this);
    leave_picker::stylePanel(this, u"leaveEmployeesMultiPickerSheet"_s, kHeightShare);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(16), px(10), px(16), px(12));
    column->setSpacing(px(10));
    column->addWidget(leave_picker::dragHandle(this), 0, Qt::AlignHCenter);

    auto *header = new QHBoxLayout;
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    //: A text of the leave employees multi picker sheet.
    auto *title = new MyText(tr("الموظفون"), 18, titleStyle, this);
    title->setObjectName(u"leavePickerTitle"_s);
    header->addWidget(title, 1);
    //: A button of the leave employees multi picker sheet.
    const QString confirmText = tr("تأكيد");
    _confirm = new QPushButton(confirmText, this);
    _confirm->setObjectName(u"leavePickerConfirm"_s);
    _confirm->setCursor(Qt::PointingHandCursor);
    _confirm->setFont(appFontFor(confirmText, platform::pxFont(15), QFont::Bold));
    kit::makeTextButton(_confirm, AppColors::primary(), QSize(px(10), px(6)));
    header->addWidget(_confirm);
    column->addLayout(header);

    const QString allText = tr("جميع موظفي الفرع");
    _all = new QCheckBox(allText, this);
    _all->setObjectName(u"leavePickerAll"_s);
    _all->setLayoutDirection(Qt::RightToLeft);
    _all->setCursor(Qt::PointingHandCursor);
    _all->setFont(appFontFor(allText, platform::pxFont(15), QFont::DemiBold));
    // A check box's room between its mark and its label is set only through a sheet.
    _all->setStyleSheet(
        u"QCheckBox { color: %1; spacing: %2px; padding: %3px 0; }"_s.arg(AppColors::appBarTitle().name())
            .arg(px(10))
            .arg(px(4)));
    // Done before the toggled signal is connected, so restoring the earlier choice does not run
    // toggleAll on the selection.
    _all->setChecked(_selection.selectAll());
    column->addWidget(_all);

    _search = leave_picker::searchField(this);
    // Opens on its search field, where a name is typed first.
    focusOnOpen(_search);
    leave_picker::setSearchHint(_search, tr("بحث عن موظف"));
    column->addWidget(_search);

    auto *bodyHost = new QWidget(this);
    _body = new QStackedLayout(bodyHost);
    _status = new leave_picker::StatusBox(bodyHost);
    _body->addWidget(_status);
    LeaveDirectoryDelegate::MultiState state;
    // Callbacks into the live selection spare the delegate a copy that could go stale. They
    // capture the sheet, so they must not be called after it is gone.
    state.selected = [this](const QString &id) { return _selection.isSelected(id); };
    state.enabled = [this] { return !_selection.selectAll(); };
    _list = leave_picker::cardList(u"leavePickerList"_s,
        new LeaveDirectoryDelegate(LeaveDirectoryDelegate::Kind::Multi, std::move(state)), bodyHost);
    _list->setModel(_filter);
    // Space ticks the current person, Enter confirms the ticked ones.
    KeyboardRows *keys = KeyboardRows::attach(_list, [this](const QModelIndex &) { Q_EMIT confirmed(result()); });
    keys->setToggle([this](const QModelIndex &row) { _toggle(row); });
    keys->setMarkShape(QMargins(0, 0, 0, px(LeaveDirectoryDelegate::kGap)), px(14));
    _body->addWidget(_list);
    column->addWidget(bodyHost, 1);

    connect(_confirm, &QPushButton::clicked, this, [this] { Q_EMIT confirmed(result()); });
    connect(_all, &QCheckBox::toggled, this, [this](bool on) {
        _selection.toggleAll(on);
        // The selection lies outside the model, so no dataChanged reaches the view; without this
        // repaint the cards would keep their old look.
        _list->viewport()->update();
    });
    // The whole page choice is made again on each edit, because a search without hits replaces the
    // list with a message and the next edit may bring the list back.
    connect(_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        _filter->setQuery(text);
        _show();
    });
    connect(_list, &QListView::clicked, this, &LeaveEmployeesMultiPickerSheet::_toggle);
    connect(
        _status, &leave_picker::StatusBox::retryRequested, this, [this] { platform::detach(this, _loader->load()); });
    connect(&_loader->loading, &platform::ObservableBase::changed, this, &LeaveEmployeesMultiPickerSheet::_show);
    connect(&_loader->error, &platform::ObservableBase::changed, this, &LeaveEmployeesMultiPickerSheet::_show);
    // The entries go in before _show, which decides by the number of rows that match.
    connect(&_loader->directory, &platform::ObservableBase::changed, this, [this] {
        _model->setEntries(_loader->directory.peek());
        _show();
    });
    _show();
    // Waits for the event loop, which gives the opener time to connect to confirmed before the
    // load begins.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, _loader->load()); }, Qt::QueuedConnection);
}

LeaveEmployeesMultiPickerSheet::~LeaveEmployeesMultiPickerSheet() = default;

LeaveEmployeesPickResult LeaveEmployeesMultiPickerSheet::result() const
{
    // Works from the loader's full directory and not from the filtered rows, so a search text left
    // in the field does not change the result. The loaded flag goes along because confirming is
    // possible before the list has arrived.
    return _selection.confirm(_loader->directory.peek(), _loader->loaded.peek());
}

// Loading comes first, then an error, then the empty message, then the list. The search stays
// usable during loading, and an edit made then ends in the loading page again.
void LeaveEmployeesMultiPickerSheet::_show()
{
    if (_loader->loading.peek()) {
        _status->showLoading(tr("جاري تحميل القائمة..."));
        _body->setCurrentWidget(_status);
        return;
    }
    const bool none = _filter->matchCount() == 0;
    // An error takes the page just when no row matches. If a reload fails while 12 people are
    // still held, the list stays for a query that matches 3 of them, and the error appears for one
    // that matches none.
    if (const std::optional<QString> &error = _loader->error.peek(); error && none) {
        //: A text of the leave employees multi picker sheet.
        _status->showError(*error, tr("إعادة المحاولة"));
        _body->setCurrentWidget(_status);
        return;
    }
    if (none) {
        _status->showMessage(tr("لا توجد نتائج"));
        _body->setCurrentWidget(_status);
        return;
    }
    _body->setCurrentWidget(_list);
}

void LeaveEmployeesMultiPickerSheet::_toggle(const QModelIndex &index)
{
    // While the whole branch is chosen, single cards do not react; the check box has to be cleared
    // first. Clicks and the toggle key both pass through here.
    if (!index.isValid() || _selection.selectAll())
        return;
    // The index comes from the filter, so it is mapped back before the model is asked; a row that
    // holds no entry gives nullptr and is ignored.
    const LeavePickedEmployee *entry = _model->entryAt(_filter->mapToSource(index).row());
    if (!entry)
        return;
    // The second argument is the state wanted, so passing the opposite of the current one makes
    // each activation flip the tick.
    _selection.toggleOne(entry->id, !_selection.isSelected(entry->id));
    if (_all->isChecked()) {
        // With signals blocked, clearing the box does not run the toggled handler, which would
        // call toggleAll(false) on top of the single change just made.
        const QSignalBlocker quiet(_all);
        _all->setChecked(false);
    }
    // Nothing in the model has changed, so the view has to be told to redraw the tick and the
    // frame.
    _list->viewport()->update();
}

} // namespace corvantile

#include "moc_leave_employees_multi_picker_sheet.cpp"
