/*
 * Shows the employees' payroll cards in one or two columns, with a search field, filter chips and
 * an entry to the financial report. The constructor starts the load, and build draws either a
 * waiting or failure page or the list section, depending on listLoad. Changes in rows, due facts,
 * filter or search go through _refreshCards, which refills a model that outlives the rebuilt
 * widgets. A clicked card yields an employee id, which is looked up in the controller's rows
 * before the profile page is pushed.
 */
#include "view/payroll/financial_management_page.h"
#include "utils/app_colors.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"

#include "controller/payroll/financial_management_controller.h"
#include "core/resolved_upload_url.h"
#include "platform/progress_ring.h"
#include "utils/app_fonts.h"
#include "utils/payment_due_chip.h"
#include "utils/report_content_width.h"
#include "view/payroll/employee_financial_profile_page.h"
#include "view/payroll/payroll_card_delegate.h"
#include "view/payroll/payroll_list_model.h"
#include "view/reports/financial_report_page.h"
#include "view/reports/report_view_parts.h"
#include "widget/corvantile_app_bar.h"
#include "widget/flow_layout.h"
#include "widget/forward_chevron.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

FinancialManagementPage::FinancialManagementPage(int initialFilter, QWidget *parent)
    : platform::View(parent)
    , _controller(new FinancialManagementController(initialFilter, this))
    , _model(new PayrollListModel(this))
{
    setObjectName(u"financialManagementPage"_s);
    // The observables hold different types, so the list is spelled out with their common base to
    // let one loop connect them. listLoad is not among them: build reads it, as it decides which
    // widgets exist and not just what the cards say.
    for (platform::ObservableBase *source :
        std::initializer_list<platform::ObservableBase *> {&_controller->rows, &_controller->dailyDueById,
            &_controller->dailyDueLoading, &_controller->filterIndex, &_controller->searchText})
        connect(source, &platform::ObservableBase::changed, this, &FinancialManagementPage::_refreshCards);
    platform::detach(this, _controller->load());
}

FinancialManagementPage::~FinancialManagementPage() = default;

// Measures the window that holds the context widget and not the widget itself, so context must not
// be null.
double FinancialManagementPage::contentMaxWidth(const QWidget *context)
{
    return contentMaxWidthFor(context->window()->width());
}

double FinancialManagementPage::contentMaxWidthFor(double windowWidth)
{
    return reportContentWidth(windowWidth, 0.92, 1080);
}

// The threshold is compared with the content width and not with the window width, so a change to
// the limits in contentMaxWidthFor also moves the point where the second column appears.
int FinancialManagementPage::columnsFor(double windowWidth)
{
    return contentMaxWidthFor(windowWidth) >= kTwoColumnsFrom ? 2 : 1;
}

void FinancialManagementPage::build(QWidget *content)
{
    fillBackground(content, AppColors::pageBackground());
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    //: A text of the financial management page.
    page->addWidget(new CorvantileAppBar(tr("الادارة المالية"), bar, content));
    // Cleared before the branch because the waiting and failure page creates none of them, while
    // _refreshCards tests the area and the text to learn whether there is a list to show or hide.
    _list = nullptr;
    _listArea = nullptr;
    _noMatch = nullptr;
    if (!_controller->listLoad.get().isShown()) {
        // The ring or the failure is put in a scroll area so that pulling to refresh works before
        // there is a list, and starts the same load as the list does.
        auto *scroll = new QScrollArea;
        scroll->setObjectName(u"financialManagementScroll"_s);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(_body(scroll));
        page->addWidget(new platform::PullToRefresh(
                            scroll, [this]() -> QCoro::Task<> { co_await _controller->load(); }, content),
            1);
        return;
    }
    page->addWidget(_listSection(content), 1);
    // Must come after _listSection: the new list area and the text for no matches both start out
    // visible, and this call hides one of them.
    _refreshCards();
}

QWidget *FinancialManagementPage::_body(QWidget *parent)
{
    auto *body = new QWidget(parent);
    auto *column = new QVBoxLayout(body);
    // Reached only while there is no list to show. A failed load gets its message with a retry,
    // and every other state gets the turning ring.
    if (const LoadState &state = _controller->listLoad.peek(); state.isFailed()) {
        QWidget *failure = loadFailure(
            state.failure, [this] { platform::detach(this, _controller->load()); }, body);
        failure->setObjectName(u"financialManagementLoadFailure"_s);
        column->addWidget(failure);
    } else {
        column->addSpacing(int(px(120)));
        auto *ring = platform::ProgressRing::turning(AppColors::primary(), 36, body);
        ring->setObjectName(u"loadingRing"_s);
        column->addWidget(ring, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    return body;
}

// Stacks the header, the report entry, an optional bar for stale data and the card list in a
// centred column of fixed width. The width and the number of card columns are both taken from the
// window at the time of the build, so they agree with each other.
QWidget *FinancialManagementPage::_listSection(QWidget *parent)
{
    const double width = contentMaxWidth(this);
    auto *holder = new QWidget(parent);
    auto *outer = new QVBoxLayout(holder);
    outer->setContentsMargins(0, int(px(12)), 0, 0);
    auto *column = new QWidget(holder);
    column->setObjectName(u"financialManagementColumn"_s);
    column->setFixedWidth(int(width));
    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(int(px(12)), 0, int(px(12)), 0);
    stack->setSpacing(int(px(10)));
    stack->addWidget(_header(column));
    stack->addWidget(_reportEntry(column));
    // A stale state keeps the earlier list on screen and adds a bar with the failure and a retry
    // above it, in place of the full failure page.
    if (const LoadState &state = _controller->listLoad.peek(); state.isStale()) {
        stack->addWidget(notCurrentBar(
            state.failure, [this] { platform::detach(this, _controller->load()); }, column));
    }

    _list = new QListView(column);
    _list->setObjectName(u"payrollList"_s);
    // Icon mode with a left-to-right flow and wrapping makes the grid. Static movement is set
    // because icon mode would otherwise let the user drag cards around.
    _list->setViewMode(QListView::IconMode);
    _list->setFlow(QListView::LeftToRight);
    _list->setWrapping(true);
    _list->setResizeMode(QListView::Adjust);
    _list->setMovement(QListView::Static);
    _list->setUniformItemSizes(true);
    _list->setSelectionMode(QAbstractItemView::NoSelection);
    _list->setFrameShape(QFrame::NoFrame);
    _list->setMouseTracking(true);
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is shown even when the cards fit, so the width subtracted for it below is right for
    // any number of cards.
    _list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    kit::seeThrough(_list);
    // A view does not own its delegate. With the list as parent it goes away with the list on a
    // rebuild, whereas the model belongs to the page and is set again on the new list.
    _delegate = new PayrollCardDelegate(_list);
    // The cell width is what remains after the side margins, the scroll bar and 4 spare pixels,
    // split by the column count. With a width of 1000, px(12) equal to 12 and a 16 pixel bar this
    // is 1000 - 24 - 16 - 4 = 956, so two columns get 478 each. Cells that were too wide would
    // wrap into fewer columns.
    const int inner = int(width) - 2 * int(px(12)) - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
    _delegate->setCellWidth(inner / columnsFor(window()->width()));
    _list->setItemDelegate(_delegate);
    _list->setModel(_model);
    // The model's cards hold display data only, so the id leads back to the full row that the
    // profile page needs. If the row is no longer among the controller's rows, the click does
    // nothing.
    connect(_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        const QString id = index.data(PayrollListModel::employeeIdRole).toString();
        for (const EmployeeListRow &row : _controller->rows.peek())
            if (row.id == id)
                return openEmployeeProfile(row);
    });
    _noMatch = new QLabel(tr("لا يوجد موظفون مطابقون للبحث."), column);
    _noMatch->setObjectName(u"noMatchText"_s);
    _noMatch->setAlignment(Qt::AlignCenter);
    kit::setTextFont(_noMatch, platform::pxFont(15));
    kit::setTextColour(_noMatch, AppColors::bodyText());
    _noMatch->setContentsMargins(int(px(40)), int(px(40)), int(px(40)), int(px(40)));
    _listArea = new platform::PullToRefresh(
        _list, [this]() -> QCoro::Task<> { co_await _controller->load(); }, column);
    stack->addWidget(_listArea, 1);
    stack->addWidget(_noMatch);
    stack->addStretch(0);
    outer->addWidget(column, 1, Qt::AlignHCenter);
    return holder;
}

// Builds the search field and the filter chips, both starting from the controller's present
// values, so a rebuild keeps what the user has typed and picked.
QWidget *FinancialManagementPage::_header(QWidget *parent)
{
    auto *header = new QWidget(parent);
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(px(10)));
    auto *search = new QLineEdit(header);
    search->setObjectName(u"payrollSearch"_s);
    // AlignAbsolute keeps the text on the right in either layout direction. Without it Qt would
    // mirror AlignRight to the left in a right-to-left layout.
    search->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    search->setPlaceholderText(tr("بحث عن اسم موظف"));
    search->setClearButtonEnabled(true);
    // Set before textChanged is connected, so restoring the text on a rebuild does not count as a
    // new search.
    search->setText(_controller->searchText.peek());
    kit::makeField(search, {AppColors::surface(), AppColors::border(), int(px(12)), 1},
        QMargins(int(px(12)), int(px(10)), int(px(12)), int(px(10))));
    kit::setTextFont(search, platform::pxFont(15));
    connect(search, &QLineEdit::textChanged, this, [this](const QString &text) { _controller->setSearch(text); });
    column->addWidget(search);

    auto *chips = new QWidget(header);
    chips->setObjectName(u"payrollFilters"_s);
    auto *flow = new FlowLayout(int(px(8)), int(px(8)), chips);
    const QStringList labels = finMgmtFilterLabels();
    const int selected = _controller->filterIndex.get();
    // A chip's position is the filter number passed to setFilter, so the order of
    // finMgmtFilterLabels has to match what the controller means by each index.
    for (int index = 0; index < labels.size(); ++index) {
        auto *chip = new QPushButton(labels.at(index), chips);
        chip->setObjectName(u"payrollFilter%1"_s.arg(index));
        chip->setCheckable(true);
        chip->setChecked(index == selected);
        chip->setCursor(Qt::PointingHandCursor);
        const bool on = index == selected;
        kit::makeOutlined(chip,
            {on ? AppColors::selectedBackground() : AppColors::surface(),
                on ? AppColors::primary() : AppColors::border(), int(px(16)), 1},
            on ? AppColors::primary() : AppColors::secondaryText());
        kit::setPadding(chip, QSize(int(px(14)), int(px(6))));
        kit::setTextFont(chip, 0, QFont::Bold);
        connect(chip, &QPushButton::clicked, this, [this, index] { _controller->setFilter(index); });
        flow->addWidget(chip);
    }
    column->addWidget(chips);
    return header;
}

// A push button with its own layout of icon, two lines of text and chevron, so the whole card is
// one click target and can be reached by keyboard.
QWidget *FinancialManagementPage::_reportEntry(QWidget *parent)
{
    auto *entry = new QPushButton(parent);
    entry->setObjectName(u"financialReportEntry"_s);
    entry->setCursor(Qt::PointingHandCursor);
    kit::makeOutlined(entry, {AppColors::surface(), AppColors::cardBorder(), int(px(14)), 1});
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(int(px(14)), int(px(12)), int(px(14)), int(px(12)));
    auto *icon = new QLabel(entry);
    icon->setPixmap(QIcon(u":/assets/icons/fact_check.svg"_s).pixmap(int(px(26)), int(px(26))));
    icon->setFixedSize(int(px(40)), int(px(40)));
    icon->setAlignment(Qt::AlignCenter);
    kit::paintCard(icon, {AppColors::selectedBackground(), QColor(), 10, 0});
    auto *texts = new QVBoxLayout;
    //: A label of the financial management page.
    auto *title = new QLabel(tr("التقرير المالي"), entry);
    kit::setTextFont(title, platform::pxFont(16), QFont::ExtraBold);
    kit::setTextColour(title, AppColors::titleText());
    auto *line = new QLabel(tr("ملخص شهري للرواتب والخصومات والمكافآت"), entry);
    kit::setTextFont(line, platform::pxFont(13));
    kit::setTextColour(line, AppColors::bodyText());
    texts->addWidget(title);
    texts->addWidget(line);
    auto *chevron = new ForwardChevron(AppColors::primary(), int(px(22)), entry);
    row->addWidget(icon);
    row->addLayout(texts, 1);
    row->addWidget(chevron);
    // Lets presses and hovering over the icon and the texts go straight to the button beneath
    // them.
    for (QLabel *label : entry->findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A push button works out its size from its own text and icon, which are empty here, and not
    // from a layout inside it. Without this minimum the rows would be squeezed.
    entry->setMinimumHeight(row->sizeHint().height());
    connect(entry, &QPushButton::clicked, this, &FinancialManagementPage::openFinancialReport);
    return entry;
}

// Rebuilds the whole set of cards from the controller's visible rows, in their order, and then
// shows either the list or the text for no matches. Everything the delegate paints, fonts and chip
// colours included, is worked out here once per refresh and not during painting.
void FinancialManagementPage::_refreshCards()
{
    QList<PayrollCard> cards;
    const QList<EmployeeListRow> shown = _controller->visibleRows();
    cards.reserve(shown.size());
    for (const EmployeeListRow &row : shown) {
        const PaymentDueFacts facts = _controller->dueFacts(row);
        PayrollCard card;
        card.employeeId = row.id;
        card.name = row.fullName;
        // The dash is put in before the fonts are chosen, so jobTitleFont is picked for the text
        // that is really drawn.
        card.jobTitle = row.jobTitle.isEmpty() ? u"—"_s : row.jobTitle;
        card.photoUrl = resolvedUploadUrl(row.profileImageUrl);
        card.chipText = finMgmtDueChipText(facts);
        card.chip = paymentDueChipColours(facts);
        card.nameFont = appFontFor(card.name, 15, QFont::ExtraBold);
        card.jobTitleFont = appFontFor(card.jobTitle, 13);
        card.chipFont = appFontFor(card.chipText, 12, QFont::Bold);
        cards.append(std::move(card));
    }
    _model->setCards(std::move(cards));
    // The cards can change while the waiting or failure page is up. The model is filled all the
    // same, and only the switch of visibility is skipped.
    if (_listArea && _noMatch) {
        _listArea->setVisible(_model->rowCount() > 0);
        _noMatch->setVisible(_model->rowCount() == 0);
    }
}

// Without a current navigator nothing is opened. The image address is passed on as the row has it,
// not resolved as it is for the cards.
void FinancialManagementPage::openEmployeeProfile(const EmployeeListRow &row)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    EmployeeFinancialProfileRequest request;
    request.employeeId = row.id;
    request.name = row.fullName;
    request.role = row.jobTitle.isEmpty() ? u"—"_s : row.jobTitle;
    request.profileImageUrl = row.profileImageUrl;
    // The request is captured by value, so the page can be built later even if a reload has
    // replaced the row it came from.
    platform::PageBuilder builder
        = [request](const QVariant &) -> QWidget * { return new EmployeeFinancialProfilePage(request); };
    (void)navigator->pushPage(std::move(builder));
}

// The report takes nothing from this page: the filter and the search text are not handed on, so
// its content does not depend on which cards are shown.
void FinancialManagementPage::openFinancialReport()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::PageBuilder builder
        = [](const QVariant &) -> QWidget * { return new FinancialReportPage(false, std::nullopt, std::nullopt, {}); };
    (void)navigator->pushPage(std::move(builder));
}

} // namespace corvantile

#include "moc_financial_management_page.cpp"
