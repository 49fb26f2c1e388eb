/*
 * Shows the procedure rules for arrival or departure and passes what the user does to the
 * controller. build draws the bar, the body and, outside selection mode, the add button from the
 * controller's state; the body is a spinner, a failure, an empty note or the cards, depending on
 * the load. Cards, tabs and buttons only call controller methods, and those that return a task run
 * through platform::detach. The page itself remembers which tab it last drew, so that the next
 * build can animate from it.
 */
#include "view/settings/procedure_rules_page.h"

#include "controller/settings/procedure_rules_controller.h"
#include "utils/app_colors.h"
#include "view/settings/attendance_settings_widgets.h"
#include "view/settings/procedure_rule_card.h"
#include "view/settings/procedure_rule_tab.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/refresh_runner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::ProcedureRulesPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;
using W = AttendanceSettingsWidgets;

namespace {

// An icon button for the app bar: a 24 unit icon in a 44 unit square, which leaves about 10 on
// each side that can also be pressed. The tip is its only wording.
QPushButton *barButton(
    const QString &name, const QString &icon, const QColor &colour, const QString &tip, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(assetIcon(icon, colour, px(24), parent->devicePixelRatioF())));
    button->setIconSize(QSize(px(24), px(24)));
    button->setFixedSize(px(44), px(44));
    return button;
}

} // namespace

ProcedureRulesPage::ProcedureRulesPage(const QVariant &argument, QWidget *parent)
    : platform::View(parent)
    , _controller(new ProcedureRulesController(argument, this))
{
    setObjectName(u"procedureRulesPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Refreshing runs the same load as the retry actions in the body. The lambda copies the
    // controller pointer, so it has to be created after the controller.
    _refresh = new platform::RefreshRunner([c = _controller] { return c->load(); }, this);
    // The controller decides whether the page may be left. The guard holds a QPointer because the
    // navigator may still ask after the controller is gone, and then leaving is allowed. Without a
    // navigator the page simply has no guard.
    if (platform::Navigator *navigator = platform::Navigator::current())
        navigator->setPopGuard(this, [c = QPointer(_controller)] { return !c || c->mayPop(); });
    // Comes last, so that the refresh runner and the guard are in place before the controller
    // begins.
    _controller->start();
}

ProcedureRulesPage::~ProcedureRulesPage() = default;

void ProcedureRulesPage::build(QWidget *content)
{
    PageFrame::Options options;
    options.bar = _bar(content);
    options.margins = QMargins(px(16), px(14), px(16), px(24));
    options.spacing = px(10);
    options.refreshRunner = _refresh;
    const PageFrame frame(content, options);
    frame.scroll()->setObjectName(u"rulesScroll"_s);
    _buildBody(frame.column(), frame.body());

    // No rule can be added while rules are being chosen, so the button is missing in selection
    // mode.
    if (!_controller->selectionMode.get()) {
        auto *add = new QPushButton(u"+"_s, content);
        add->setObjectName(u"addRuleButton"_s);
        add->setCursor(Qt::PointingHandCursor);
        add->setFixedSize(px(56), px(56));
        kit::makeFilled(add, AppColors::primary(), px(16));
        kit::setTextFont(add, px(28), QFont::Bold);
        connect(add, &QPushButton::clicked, this, [this] { platform::detach(this, _controller->openAdd()); });
        auto *row = new QHBoxLayout();
        row->setContentsMargins(px(16), px(8), px(16), px(16));
        row->addWidget(add);
        // The stretch after the button holds it at the start of the row, which is the right edge
        // in this right-to-left page.
        row->addStretch(1);
        frame.footer()->addLayout(row);
    }
}

// Selection mode changes the whole bar: the title becomes the number of chosen rules, the back
// button gives way to one that ends the selection, and a delete action appears. With three ids
// chosen the title starts with 3.
QWidget *ProcedureRulesPage::_bar(QWidget *content)
{
    ProcedureRulesController &c = *_controller;
    CorvantileAppBar::Options bar;
    //: A title of the procedure rules page.
    QString title = tr("قواعد الاجراءات");
    if (c.selectionMode.get()) {
        //: A title of the procedure rules page.
        title = tr("%1 محدد").arg(c.selectedIds.get().size());
        //: The app bar button of the procedure rules page that leaves choosing rules.
        QPushButton *close
            = barButton(u"exitSelectionButton"_s, u"close"_s, AppColors::bodyText(), tr("إلغاء التحديد"), content);
        connect(close, &QPushButton::clicked, this, [this] { _controller->exitSelectionMode(); });
        bar.leading = close;
        QPushButton *remove = barButton(
            //: A button of the procedure rules page.
            u"deleteSelectedButton"_s, u"delete_sweep"_s, AppColors::failureText(), tr("حذف المحدد"), content);
        // Deleting goes through a confirmation in the controller, so it is a task and needs
        // detach, unlike the plain call that leaves selection mode.
        connect(remove, &QPushButton::clicked, this,
            [this] { platform::detach(this, _controller->confirmDeleteSelected()); });
        bar.actions.append(remove);
    } else {
        bar.leading = CorvantileAppBar::leadingBack();
    }
    auto *appBar = new CorvantileAppBar(title, bar, content);
    appBar->setObjectName(u"rulesAppBar"_s);
    return appBar;
}

// The states are tested in order, and loading and failure return early, so neither tabs nor cards
// appear with them. Stale data does not return: the old rules are still drawn, under a bar that
// says so.
void ProcedureRulesPage::_buildBody(QVBoxLayout *list, QWidget *parent)
{
    ProcedureRulesController &c = *_controller;
    const LoadState &state = c.rulesLoad.get();
    if (state.isLoading()) {
        // One stretch above and one below centre the spinner vertically; the failure and the empty
        // note do the same.
        list->addStretch(1);
        list->addWidget(W::spinner(36, parent), 0, Qt::AlignCenter);
        list->addStretch(1);
        return;
    }
    // Shared by the failure view and the stale bar, so both retry by loading again.
    const auto retry = [this] { platform::detach(this, _controller->load()); };
    if (state.isFailed()) {
        list->addStretch(1);
        QWidget *failure = loadFailure(state.failure, retry, parent);
        failure->setObjectName(u"rulesLoadFailure"_s);
        list->addWidget(failure);
        list->addStretch(1);
        return;
    }
    if (state.isStale())
        list->addWidget(notCurrentBar(state.failure, retry, parent));
    // Drawn before the check for an empty list, so the user can still switch to the other kind
    // when this one has no rules.
    _buildTabs(list, parent);
    const QList<ProcedureRuleRow> &rules = c.shownRules();
    if (rules.isEmpty()) {
        list->addStretch(1);
        QLabel *empty
            = W::text(tr("لا توجد قواعد بعد.\nاضغط + لإضافة قاعدة."), 14, 600, AppColors::bodyText().name(), parent);
        empty->setObjectName(u"emptyText"_s);
        empty->setAlignment(Qt::AlignCenter);
        list->addWidget(empty);
        list->addStretch(1);
        return;
    }
    const bool selecting = c.selectionMode.get();
    const QStringList &selected = c.selectedIds.get();
    for (const ProcedureRuleRow &row : rules) {
        auto *card = new ProcedureRuleCard(row, selecting, selected.contains(row.id), parent);
        // The handlers run long after this loop, so they hold copies: the id where that is enough,
        // the whole row for edit and delete. Those two therefore work on the rule as this card
        // shows it.
        const QString id = row.id;
        connect(card, &ProcedureRuleCard::longPressed, this, [this, id] { _controller->onCardLongPress(id); });
        // Forwarded whether or not rules are being chosen; the page does not look at the mode here
        // and leaves the meaning of a tap to the controller.
        connect(card, &ProcedureRuleCard::tapped, this, [this, id] { _controller->onCardTapSelect(id); });
        connect(card, &ProcedureRuleCard::enabledChanged, this,
            [this, id](bool on) { platform::detach(this, _controller->setEnabled(id, on)); });
        connect(card, &ProcedureRuleCard::editRequested, this,
            [this, row] { platform::detach(this, _controller->editRule(row)); });
        connect(card, &ProcedureRuleCard::deleteRequested, this,
            [this, row] { platform::detach(this, _controller->confirmDelete(row)); });
        list->addWidget(card);
    }
    // Keeps a short list at the top instead of spreading the cards over the height.
    list->addStretch(1);
}

void ProcedureRulesPage::_buildTabs(QVBoxLayout *list, QWidget *parent)
{
    const bool arrival = _controller->arrivalTab.get();
    // The old tab has to be read before it is overwritten below. Going from departure to arrival,
    // wasArrival is false: the arrival tab starts at 0.0 and fills, while the departure tab starts
    // at 1.0 and clears. If the next build shows the same tab, both start at their targets and
    // nothing moves. Builds that stop at the spinner or a failure don't touch the remembered
    // value.
    const bool wasArrival = _tabsShownArrival;
    _tabsShownArrival = arrival;
    auto *bar = new QWidget(parent);
    bar->setObjectName(u"rulesTabs"_s);
    kit::paintCard(bar, {AppColors::surface(), QColor(), 12, 0});
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(4), px(4), px(4), px(4));
    row->setSpacing(px(4));
    //: A tab of the procedure rules page.
    auto *departure = new ProcedureRuleTab(tr("المغادرة"), !arrival, wasArrival ? 0.0 : 1.0, bar);
    departure->setObjectName(u"departureTab"_s);
    connect(departure, &ProcedureRuleTab::tapped, this, [this] { _controller->showTab(false); });
    //: A tab of the procedure rules page.
    auto *arrivalTab = new ProcedureRuleTab(tr("الوصول"), arrival, wasArrival ? 1.0 : 0.0, bar);
    arrivalTab->setObjectName(u"arrivalTab"_s);
    connect(arrivalTab, &ProcedureRuleTab::tapped, this, [this] { _controller->showTab(true); });
    // Equal stretches give each tab half the width. Departure is added first and so stands on the
    // right in this right-to-left page.
    row->addWidget(departure, 1);
    row->addWidget(arrivalTab, 1);
    list->addWidget(bar);
}

} // namespace corvantile

#include "moc_procedure_rules_page.cpp"
