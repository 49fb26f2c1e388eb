/*
 * Shows the branch's employees with a search field, a count and a list that can be pulled to
 * refresh. The constructor schedules the first load; build then makes the widgets from the
 * controller's present state, and the list area becomes a failure, a progress ring, an empty
 * message or the cards. Typing does not rebuild anything: it stores the text in the controller and
 * refills the model. Controller and model are children of the page, so they outlast the widgets
 * made by one build.
 */
#include "view/tasks/task_history_page.h"

#include "controller/tasks/task_history_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/tasks/employee_task_log_page.h"
#include "view/tasks/task_history_card_delegate.h"
#include "view/tasks/task_history_list_model.h"
#include "view/tasks/task_reading_parts.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using platform::pxFont;

/* TRANSLATOR corvantile::TaskHistoryPage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

TaskHistoryPage::TaskHistoryPage(const QVariant &argument, QWidget *parent)
    : platform::View(parent)
    , _controller(new TaskHistoryController(argument, this))
    , _model(new TaskHistoryListModel(this))
{
    setObjectName(u"taskHistoryPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::pageBackground());
    QPointer controller(_controller);
    // The load starts from the event loop, once the constructor has returned. The controller is
    // also the timer's context, so the call is dropped if it is destroyed first.
    QTimer::singleShot(0, _controller, [controller] {
        if (controller)
            platform::detach(controller, controller->load());
    });
}

TaskHistoryPage::~TaskHistoryPage() = default;

void TaskHistoryPage::build(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    //: A text of the task history page.
    column->addWidget(new CorvantileAppBar(tr("سجل المهام"), std::move(bar), content));
    auto *body = new QWidget(content);
    auto *inner = new QVBoxLayout(body);
    inner->setContentsMargins(px(20), px(16), px(20), 0);
    inner->setSpacing(px(12));
    inner->addWidget(_buildSearch(body));
    // Created empty; _applyFilter sets its text and visibility.
    _countLine = wrappedLabel(QString(), 14, QFont::Bold, AppColors::secondaryText(), body);
    _countLine->setObjectName(u"employeesCount"_s);
    inner->addWidget(_countLine);
    inner->addWidget(_buildListBody(body), 1);
    column->addWidget(body, 1);
    // Must come last: _buildListBody only attaches the model, and this call fills it and writes
    // the count into the label made above.
    _applyFilter();
}

QWidget *TaskHistoryPage::_buildSearch(QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"searchBox"_s);
    kit::paintCard(box, {AppColors::surface(), AuthInputField::fieldBorder(), px(12)});
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(12), px(4), px(12), px(4));
    auto *icon = new QLabel(box);
    icon->setPixmap(assetIcon(u"search"_s, AppColors::mutedText(), px(20), 2.0));
    row->addWidget(icon);
    // Starts with the text the controller holds, so a rebuilt field keeps what was typed before.
    auto *field = new QLineEdit(_controller->searchText.peek(), box);
    field->setObjectName(u"searchField"_s);
    field->setPlaceholderText(tr("بحث عن اسم موظف"));
    field->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    field->setLayoutDirection(Qt::RightToLeft);
    field->setFrame(false);
    field->setFont(appFontFor(u"بحث"_s, pxFont(14)));
    field->setMinimumHeight(px(40));
    connect(field, &QLineEdit::textChanged, this, [this](const QString &typed) {
        // Stored before filtering, since _applyFilter takes no text and asks the controller for
        // the matching rows.
        _controller->searchText.set(typed);
        _applyFilter();
    });
    row->addWidget(field, 1);
    return box;
}

QWidget *TaskHistoryPage::_buildListBody(QWidget *parent)
{
    const QList<TaskHistoryEmployeeData> &employees = _controller->employees.get();
    const bool loading = _controller->loading.get();
    const LoadState &state = _controller->listLoad.get();
    // The failure view or the bar may keep this callback, so it holds a guarded pointer and does
    // nothing once the controller is gone.
    const auto retry = [controller = QPointer(_controller)] {
        if (controller)
            platform::detach(controller, controller->load());
    };
    // During a retry a failed state skips this view and falls through to the checks below, so the
    // old failure does not stay up while loading.
    if (state.isFailed() && !loading) {
        QWidget *failure = loadFailure(state.failure, retry, parent);
        failure->setObjectName(u"historyLoadFailure"_s);
        return failure;
    }
    // Checked before the empty case: the list is also empty before the first answer, and that must
    // not read as a branch without employees.
    if (!state.isShown()) {
        auto *ring = new platform::ProgressRing(parent);
        ring->setObjectName(u"historyLoading"_s);
        return ring;
    }
    // Tests all employees, not the filtered ones. A search without a match therefore keeps the
    // list, with no cards, and a count of 0.
    if (employees.isEmpty()) {
        auto *box = new QWidget(parent);
        auto *column = new QVBoxLayout(box);
        column->addStretch(1);
        QLabel *message
            = wrappedLabel(tr("لا يوجد موظفون في هذا الفرع."), 15, QFont::Normal, AppColors::bodyText(), box);
        message->setObjectName(u"historyEmpty"_s);
        message->setAlignment(Qt::AlignCenter);
        column->addWidget(message);
        // The stretches of 1 and 2 put the message above the middle: of 300 free pixels, 100 lie
        // above it and 200 below.
        column->addStretch(2);
        return box;
    }
    QListView *list = taskreading::cardList(u"historyList"_s, _model);
    // The delegate belongs to the list and goes with it, while the model stays with the page for
    // the next build.
    list->setItemDelegate(new TaskHistoryCardDelegate(*_model, list));
    connect(list, &QListView::clicked, this, [this](const QModelIndex &index) {
        platform::Navigator *navigator = platform::Navigator::current();
        if (!navigator || index.row() >= _model->rows().size())
            return;
        // The clicked row counts within the filtered rows, so the record is taken from the model
        // and not from the controller's full list. It is copied into the variant, so a later
        // setRows cannot change what the opened page receives.
        const QVariant record = QVariant::fromValue(_model->rows().at(index.row()));
        platform::detach(navigator, navigator->pushPage(EmployeeTaskLogPage::builder(), record));
    });
    // Here the load's result is handed to the pull widget, while retry detaches it.
    auto *pull = new platform::PullToRefresh(
        list, [controller = _controller]() { return controller->load(); }, parent);
    // Stale rows stay usable: they are shown under a bar that carries the failure and the same
    // retry.
    if (!state.isStale())
        return pull;
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(8));
    column->addWidget(notCurrentBar(state.failure, retry, box));
    pull->setParent(box);
    column->addWidget(pull, 1);
    return box;
}

void TaskHistoryPage::_applyFilter()
{
    const QList<TaskHistoryEmployeeData> shown = _controller->filtered();
    _model->setRows(shown);
    // Null until build has made the label, and again once that label is destroyed; the model is
    // filled either way.
    if (!_countLine)
        return;
    // No count before the first answer: "(0)" would read as an empty branch.
    _countLine->setVisible(_controller->listLoad.peek().isShown());
    // Counts the matches: with 12 employees of whom 3 match, it reads 3.
    _countLine->setText(tr("قائمة الموظفين (%1)").arg(shown.size()));
}

} // namespace corvantile

#include "moc_task_history_page.cpp"
