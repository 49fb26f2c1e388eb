/*
 * Lets a person search the leave directory and pick one entry, reporting the outcome through
 * signals and leaving the closing to whoever opened the sheet. The loader's observables drive the
 * display: a new directory fills the model, the filter narrows it, and _show picks the page to put
 * in front. The "no results" line is a separate label laid over the list, because the "all" row
 * keeps the list from ever being empty after a search. Loading is queued at the end of
 * construction, when all the connections exist.
 */
#include "view/leaves/leave_employee_picker_sheet.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_directory_delegate.h"
#include "view/leaves/leave_directory_filter_model.h"
#include "view/leaves/leave_directory_model.h"
#include "view/leaves/leave_picker_parts.h"
#include "widget/dialog_close_button.h"
#include "widget/keyboard_rows.h"
#include "widget/my_text.h"
#include "widget/opening_focus.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMetaObject>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

LeaveEmployeePickerSheet::LeaveEmployeePickerSheet(LeaveDirectoryLoader::Options options, QWidget *parent)
    : QWidget(parent)
    , _loader(new LeaveDirectoryLoader(std::move(options), this))
{
    // Asked of the loader because the constructor's own options have already been moved into it.
    const bool admins = _loader->options().includeBranchAdmins;
    //: The line under the first row of the leave's employee picker, the row that shows everyone.
    const QString showAll = tr("عرض الكل");
    //: A text of the leave employee picker sheet.
    _model = new LeaveDirectoryModel(LeaveDirectoryModel::AllRow {tr("الكل"), showAll}, this);
    _filter = new LeaveDirectoryFilterModel(_model, this);
    leave_picker::stylePanel(this, u"leaveEmployeePickerSheet"_s, kHeightShare);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(16), px(10), px(16), px(12));
    column->setSpacing(px(10));
    column->addWidget(leave_picker::dragHandle(this), 0, Qt::AlignHCenter);

    auto *header = new QHBoxLayout;
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    //: The title of the leave's employee picker when it lists employees only.
    const QString employeesTitle = tr("اختيار الموظف");
    const QString title = admins ? tr("اختيار الموظف/مدير الفرع") : employeesTitle;
    auto *titleText = new MyText(title, 18, titleStyle, this);
    titleText->setObjectName(u"leavePickerTitle"_s);
    header->addWidget(titleText, 1);
    _close = dialogCloseButton(AppColors::bodyText(), 22, this);
    _close->setObjectName(u"leavePickerClose"_s);
    header->addWidget(_close);
    column->addLayout(header);

    _search = leave_picker::searchField(this);
    column->addWidget(_search);

    auto *bodyHost = new QWidget(this);
    // Stacks the status box and the list in the same place, so one of the two shows at a time and
    // _show does the switching.
    _body = new QStackedLayout(bodyHost);
    _status = new leave_picker::StatusBox(bodyHost);
    _body->addWidget(_status);
    _list = leave_picker::cardList(
        u"leavePickerList"_s, new LeaveDirectoryDelegate(LeaveDirectoryDelegate::Kind::Single), bodyHost);
    _list->setModel(_filter);
    KeyboardRows::attach(_list, [this](const QModelIndex &row) {
        _activate(row);
    })->setMarkShape(QMargins(0, 0, 0, px(LeaveDirectoryDelegate::kGap)), px(14));
    _body->addWidget(_list);
    // A child of the viewport and in no layout, so its coordinates are those of the list's visible
    // area and _placeNoResult has to set its geometry by hand.
    _noResult = new QLabel(tr("لا توجد نتائج"), _list->viewport());
    _noResult->setObjectName(u"leavePickerNoResult"_s);
    _noResult->setAlignment(Qt::AlignCenter);
    _noResult->setFont(appFontFor(_noResult->text(), platform::pxFont(14)));
    kit::setTextColour(_noResult, AppColors::bodyText());
    _noResult->hide();
    column->addWidget(bodyHost, 1);

    connect(_close, &QPushButton::clicked, this, &LeaveEmployeePickerSheet::closedWithoutChoice);
    // The filter goes first, since _placeNoResult counts the rows that are left after it.
    connect(_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        _filter->setQuery(text);
        _placeNoResult();
    });
    connect(_list, &QListView::clicked, this, &LeaveEmployeePickerSheet::_activate);
    connect(
        _status, &leave_picker::StatusBox::retryRequested, this, [this] { platform::detach(this, _loader->load()); });
    connect(&_loader->loading, &platform::ObservableBase::changed, this, &LeaveEmployeePickerSheet::_show);
    connect(&_loader->error, &platform::ObservableBase::changed, this, &LeaveEmployeePickerSheet::_show);
    // Filling the source model resets the filter on top of it, so the count read next already
    // belongs to the new entries.
    connect(&_loader->directory, &platform::ObservableBase::changed, this, [this] {
        _model->setEntries(_loader->directory.peek());
        _placeNoResult();
    });
    _show();
    // Queued, so the load starts from the event loop after the constructor has returned; the
    // caller can connect to the sheet's signals before any of its results arrive. Passing the
    // sheet as context drops the call if the sheet is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, _loader->load()); }, Qt::QueuedConnection);
}

LeaveEmployeePickerSheet::~LeaveEmployeePickerSheet() = default;

// Loading outranks an error, and an error outranks the list. Because of the early returns, an
// error left from an earlier attempt stays out of sight while a retry is running.
void LeaveEmployeePickerSheet::_show()
{
    const bool loading = _loader->loading.peek();
    _search->setEnabled(!loading);
    if (loading) {
        //: A text of the leave employee picker sheet.
        leave_picker::setSearchHint(_search, tr("جاري التحميل..."));
        _status->showLoading(tr("جاري تحميل القائمة..."));
        _body->setCurrentWidget(_status);
        return;
    }
    leave_picker::setSearchHint(
        _search, _loader->options().includeBranchAdmins ? tr("بحث عن موظف أو مدير فرع") : tr("بحث عن موظف"));
    // The sheet opens on its search field once the list has loaded (it is disabled until then), unless the person
    // has put the focus in the sheet meanwhile.
    focusOnOpen(_search);
    if (const std::optional<QString> &error = _loader->error.peek()) {
        //: A text of the leave employee picker sheet.
        _status->showError(*error, tr("إعادة المحاولة"));
        _body->setCurrentWidget(_status);
        return;
    }
    // An error hides the list here even when entries are held, so this point is reached just when
    // there is neither loading nor an error.
    _body->setCurrentWidget(_list);
    _placeNoResult();
}

void LeaveEmployeePickerSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _placeNoResult();
}

void LeaveEmployeePickerSheet::_placeNoResult()
{
    // matchCount leaves out the "all" row, so a search without hits gives 0 although one card is
    // still visible. During loading an empty list says nothing about the search, so the line stays
    // hidden.
    const bool none = _filter->matchCount() == 0 && !_loader->loading.peek();
    _noResult->setVisible(none);
    if (!none)
        return;
    // Row 0 is the "all" card under any query, so its height gives the place right below it. If
    // its hint is 78 and px(16) is 16, the label starts at 94.
    const int top = _list->sizeHintForRow(0) + px(16);
    _noResult->setGeometry(0, top, _list->viewport()->width(), px(40));
}

void LeaveEmployeePickerSheet::_activate(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Views hand out filter rows, while the model counts source rows. If a search leaves source
    // row 5 as the second card, its filter row is 1, and asking the model for row 1 would return
    // another person.
    const int sourceRow = _filter->mapToSource(index).row();
    if (_model->isAllRow(sourceRow)) {
        // Choosing everybody is reported like the close button, so a caller cannot tell the two
        // apart.
        Q_EMIT closedWithoutChoice();
        return;
    }
    // The reference points into the model's list and holds until the next setEntries, so a
    // receiver that keeps the employee must copy it.
    if (const LeavePickedEmployee *entry = _model->entryAt(sourceRow))
        Q_EMIT employeeChosen(*entry);
}

} // namespace corvantile

#include "moc_leave_employee_picker_sheet.cpp"
