/*
 * Builds the page around the branch administrator form out of the controller's state: an app bar,
 * and below it a progress ring, a load failure with a retry, or the form with its tab strip,
 * stacked tabs and save bar. build() checks those states in that order and returns at the first
 * that holds. The chosen tab lives in _tab, outside the built widgets, so it outlasts a rebuild;
 * setCurrentTab() stores it and asks for one. The controller is found on demand and held weakly.
 */
#include "view/branches/add_edit_branch_admin_page.h"

#include "controller/branches/add_branch_admin_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/report_content_width.h"
#include "view/branches/segment_chip.h"
#include "widget/auth_input_field.h"
#include "widget/branch_ticks.h"
#include "widget/cached_net_image.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/view_environment.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

const QColor kPageFill = AppColors::workspaceBackground();

} // namespace

AddEditBranchAdminPage::AddEditBranchAdminPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"addEditBranchAdminPage"_s);
    setLayoutDirection(Qt::RightToLeft);
}

AddEditBranchAdminPage::~AddEditBranchAdminPage() = default;

// By the rule given in the header, a window 1000 wide yields 520, and one 1600 wide yields 760,
// because 0.52 × 1600 = 832 is over the cap.
double AddEditBranchAdminPage::contentMaxWidth(double windowWidth)
{
    return reportContentWidth(windowWidth, 0.52, 760);
}

double AddEditBranchAdminPage::contentMaxWidth()
{
    return contentMaxWidth(platform::ViewEnvironment::instance().windowSize().width());
}

// Returns a holder that owns the child, so callers may pass a child without a parent, as _tabBar()
// and _saveBar() do.
QWidget *AddEditBranchAdminPage::centeredContent(QWidget *child, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    child->setParent(holder);
    // The limit is taken from the window width at this moment; a later width counts when the
    // content is built again.
    child->setMaximumWidth(static_cast<int>(contentMaxWidth()));
    // Lets a child that would otherwise keep its hinted width grow up to the limit; its vertical
    // policy is kept.
    child->setSizePolicy(QSizePolicy::Expanding, child->sizePolicy().verticalPolicy());
    row->addStretch(1);
    // The stretch of 1000 against 1 on either side gives the child nearly the whole row until it
    // meets its maximum; the rest is then split evenly. With 1000 available and a maximum of 520,
    // 240 stays free on each side.
    row->addWidget(child, 1000, Qt::AlignTop);
    row->addStretch(1);
    return holder;
}

// The index must be 0, 1 or 2, matching both the labels in _tabBar() and the pages added in
// build().
void AddEditBranchAdminPage::setCurrentTab(int tab)
{
    _tab = tab;
    scheduleRebuild();
}

AddBranchAdminController *AddEditBranchAdminPage::_controller()
{
    // The lookup is repeated as long as it finds nothing, and again after the controller is
    // destroyed, since the QPointer then reads as null.
    if (!_ctl)
        _ctl = platform::ControllerRegistry::instance().find<AddBranchAdminController>();
    return _ctl;
}

void AddEditBranchAdminPage::build(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    // Without a controller the page is a titled bar over empty space. Returning here is what
    // allows the rest of build() and the helpers it calls to use _ctl without a check.
    if (!_controller()) {
        layout->addWidget(new CorvantileAppBar(
            //: Stays Arabic in the Kurdish interface too.
            tr("إضافة مدير فرع"), bar, content));
        layout->addStretch(1);
        return;
    }
    (void)_ctl->editedAdmin.get();
    // The title comes from a plain call, so the discarded read of editedAdmin before it is what
    // ties this build to the edited administrator.
    layout->addWidget(new CorvantileAppBar(_ctl->pageTitle(), bar, content));
    auto *body = new QWidget(content);
    body->setObjectName(u"branchAdminFormBody"_s);
    body->setAttribute(Qt::WA_StyledBackground);
    fillBackground(body, kPageFill);
    // The grid has a single cell, which the form and the saving layer share so that one lies over
    // the other.
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body, 1);
    // Tested before the failure, so the ring wins if a load is running while the state still
    // reports a failed one.
    if (_ctl->isLoading.get()) {
        auto *ring = new platform::ProgressRing(body);
        ring->setObjectName(u"branchAdminFormLoading"_s);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(3);
        ring->setFixedSize(px(36), px(36));
        grid->addWidget(ring, 0, 0, Qt::AlignCenter);
        return;
    }
    if (const LoadState &state = _ctl->formLoad.get(); state.isFailed()) {
        // The retry handler keeps its own weak pointer and capture of this is not needed; a tap
        // after the controller is gone does nothing.
        const QPointer<AddBranchAdminController> ctl = _ctl;
        QWidget *failure = loadFailure(
            state.failure,
            [ctl] {
                if (ctl)
                    ctl->retryLoad();
            },
            body);
        failure->setObjectName(u"branchAdminFormLoadFailure"_s);
        grid->addWidget(failure, 0, 0);
        return;
    }
    auto *form = new QWidget(body);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_tabBar(form));
    auto *line = new QWidget(form);
    line->setFixedHeight(1);
    kit::paintCard(line, {AppColors::slateLine(), QColor(), 0, 0});
    column->addWidget(line);
    // The three tabs are built on each pass through here, not just the visible one, and the stack
    // takes ownership of them.
    auto *tabs = new QStackedWidget(form);
    tabs->setObjectName(u"branchAdminTabs"_s);
    tabs->addWidget(_personalTab());
    tabs->addWidget(_financeTab());
    tabs->addWidget(_accountTab());
    // Has to follow the addWidget() calls: a QStackedWidget ignores an index it has no page for,
    // and the page would fall back to the first tab after a rebuild.
    tabs->setCurrentIndex(_tab);
    column->addWidget(tabs, 1);
    column->addWidget(_saveBar(form));
    grid->addWidget(form, 0, 0);
    // The layer is created after the form, and Qt stacks a later sibling on top, so the order
    // matters here.
    if (_ctl->isSaving.get()) {
        // Takes every tap while the save runs.
        grid->addWidget(kit::busyLayer(u"branchAdminSavingLayer"_s, body), 0, 0);
    }
}

QWidget *AddEditBranchAdminPage::_tabBar(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(u"branchAdminTabStrip"_s);
    strip->setAttribute(Qt::WA_StyledBackground);
    fillBackground(strip, AppColors::surface());
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    //: A text of the add edit branch admin page.
    //: Stays Arabic in the Kurdish interface too.
    const QStringList labels {tr("البيانات الشخصية"),
        //: A text of the add edit branch admin page.
        //: Stays Arabic in the Kurdish interface too.
        tr("المالية والحضور"),
        //: A text of the add edit branch admin page.
        //: Stays Arabic in the Kurdish interface too.
        tr("الحساب والفروع")};
    // The index serves as object name suffix, selection test and argument of setCurrentTab(), so
    // the labels must keep the order of the pages in build().
    for (int index = 0; index < labels.size(); ++index) {
        const bool selected = index == _tab;
        auto *tab = new TapTile(row);
        tab->setObjectName(u"branchAdminTab%1"_s.arg(index));
        tab->setCursor(Qt::PointingHandCursor);
        auto *column = new QVBoxLayout(tab);
        column->setContentsMargins(px(6), px(12), px(6), 0);
        column->setSpacing(px(10));
        MyText::Style style;
        style.color = selected ? AppColors::primary() : AppColors::grayHint();
        style.fontWeight = QFont::Bold;
        style.textAlign = Qt::AlignHCenter;
        column->addWidget(new MyText(labels.at(index), 15, style, tab));
        auto *indicator = new QWidget(tab);
        indicator->setFixedHeight(px(3));
        // An unselected tab gets a transparent indicator instead of none, which keeps the labels
        // at one height.
        kit::paintCard(indicator, {selected ? AppColors::primary() : QColor(Qt::transparent), QColor(), 0, 0});
        column->addWidget(indicator);
        connect(tab, &TapTile::tapped, this, [this, index] { setCurrentTab(index); });
        line->addWidget(tab, 1);
    }
    auto *outer = new QVBoxLayout(strip);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(centeredContent(row, strip));
    return strip;
}

QWidget *AddEditBranchAdminPage::_saveBar(QWidget *parent)
{
    auto *bar = new QFrame(parent);
    bar->setObjectName(u"branchAdminSaveBar"_s);
    bar->setProperty(kit::kKindProperty, u"footer"_s);
    auto *row = new QVBoxLayout(bar);
    row->setContentsMargins(px(16), px(12), px(16), px(12));
    auto *save = new QPushButton(_ctl->saveLabel());
    save->setObjectName(u"branchAdminSave"_s);
    save->setCursor(Qt::PointingHandCursor);
    save->setFixedHeight(px(50));
    save->setFont(appFontFor(save->text(), platform::pxFont(16), QFont::Bold));
    // peek() is enough, because build() reads the same flag with get() and makes a new bar when it
    // is built again.
    save->setEnabled(!_ctl->isSaving.peek());
    kit::makePrimary(save, 14);
    const QPointer<AddBranchAdminController> ctl = _ctl;
    connect(save, &QPushButton::clicked, this, [ctl] {
        if (ctl)
            platform::detach(ctl, ctl->onSavePressed());
    });
    // The parent here is the whole form, not the bar, so the input fields of the tabs lie inside
    // the widget that is handed over.
    kit::submitOnEnter(parent, save);
    row->addWidget(centeredContent(save, bar));
    return bar;
}

} // namespace corvantile

#include "moc_add_edit_branch_admin_page.cpp"
