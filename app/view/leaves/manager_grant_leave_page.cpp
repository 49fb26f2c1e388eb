/*
 * Draws the form for granting daily leave: the employees, the first and last day, and whether the
 * leave is paid. The controller holds these values; build draws the rows from them, and taps start
 * its coroutines or, for the paid choice, set the value directly. The footer button starts submit,
 * and the controller's finished signal closes the page.
 */
#include "view/leaves/manager_grant_leave_page.h"

#include "controller/leaves/manager_grant_leave_controller.h"
#include "utils/app_colors.h"
#include "view/leaves/leave_page_frame.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

QWidget *card(const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), AppColors::cardBorder(), px(14), 1});
    return box;
}

} // namespace

// The controller is a child of the page, so the picked values outlast any single build.
ManagerGrantLeavePage::ManagerGrantLeavePage(QWidget *parent)
    : platform::View(parent)
    , _controller(new ManagerGrantLeaveController(this))
{
    setObjectName(u"managerGrantLeavePage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Finishing pops this page and so uncovers the one beneath it; no result is passed back. The
    // navigator is looked up when the signal fires, and without one the page stays open.
    connect(_controller, &ManagerGrantLeaveController::finished, this, [] {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop();
    });
}

ManagerGrantLeavePage::~ManagerGrantLeavePage() = default;

// Lays out the label above the value with a chevron at the far end. Name also makes the value's
// object name: grantStartRow gives grantStartRowValue.
QWidget *ManagerGrantLeavePage::_pickerRow(
    const QString &name, const QString &label, const QString &value, QWidget *parent, std::function<void()> tap)
{
    auto *row = new TapTile(parent);
    row->setObjectName(name);
    row->setCursor(Qt::PointingHandCursor);
    kit::paintCard(row, {AppColors::surface(), AppColors::cardBorder(), px(14), 1});
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(14), px(10), px(14), px(10));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(passiveLabel(label, 12, QFont::Normal, AppColors::bodyText(), row));
    QLabel *shown = passiveLabel(value, 15, QFont::Bold, AppColors::appBarTitle(), row);
    shown->setObjectName(name + u"Value"_s);
    texts->addWidget(shown);
    line->addLayout(texts, 1);
    auto *chevron = new QLabel(row);
    chevron->setPixmap(assetIcon(u"chevron_left"_s, AppColors::bodyText(), px(18), devicePixelRatioF()));
    // Lets a click on the icon fall through to the row, which is what reports the tap.
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(chevron);
    connect(row, &TapTile::tapped, this, std::move(tap));
    return row;
}

// Shows one boolean as two rows that exclude each other, so exactly one of them is drawn as
// selected.
QWidget *ManagerGrantLeavePage::_paidCard(QWidget *parent)
{
    ManagerGrantLeaveController &c = *_controller;
    QWidget *box = card(u"grantPaidCard"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(8));
    column->addWidget(passiveLabel(tr("نوع الإجازة (قرار المشرف)"), 15, QFont::Bold, AppColors::appBarTitle(), box));
    const bool paid = c.paid.get();
    // Selected is how the row looks now, value is what a tap on it stores. With paid true, the
    // first row is drawn selected and stores true; the second gets !paid, so it is drawn
    // unselected, and stores false.
    const auto option = [&](const QString &name, const QString &label, bool selected, bool value) {
        auto *row = new TapTile(box);
        row->setObjectName(name);
        row->setProperty("selected", selected);
        row->setCursor(Qt::PointingHandCursor);
        kit::paintCard(row,
            {selected ? AppColors::selectedBackground() : AppColors::pageBackground(),
                selected ? AppColors::primary() : AppColors::border(), px(12), 1});
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(px(12), px(10), px(12), px(10));
        line->setSpacing(px(10));
        auto *radio = new QLabel(row);
        radio->setPixmap(assetIcon(selected ? u"check_circle_filled"_s : u"circle"_s,
            selected ? AppColors::primary() : AppColors::mutedText(), px(22), devicePixelRatioF()));
        radio->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(radio);
        line->addWidget(passiveLabel(label, 14, QFont::DemiBold, AppColors::appBarTitle(), row), 1);
        // The handler outlives this function, so it copies the pointer and the value instead of
        // using the outer lambda's references. The controller is the context too, so the
        // connection ends before the pointer could dangle. Tapping the selected row stores the
        // same value again.
        connect(row, &TapTile::tapped, _controller, [controller = _controller, value] { controller->paid.set(value); });
        column->addWidget(row);
    };
    //: A text of the manager grant leave page.
    option(u"grantPaidRow"_s, tr("براتب"), paid, true);
    //: A text of the manager grant leave page.
    option(u"grantUnpaidRow"_s, tr("بدون راتب"), !paid, false);
    return box;
}

void ManagerGrantLeavePage::build(QWidget *content)
{
    ManagerGrantLeaveController &c = *_controller;
    const PageFrame frame
        = leavePageFrame(content, tr("منح إجازة يومية"), u"grantBody"_s, px(kMaxContentWidth), px(10));
    QVBoxLayout *column = frame.column();
    QWidget *holder = frame.body();

    QWidget *info = card(u"grantInfoCard"_s, holder);
    auto *infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(px(14), px(12), px(14), px(12));
    // The text states the rule for unpaid leave: one working day is the salary divided by 30, so a
    // salary of 900 gives 30 for a day. It is only shown; this page makes no deduction.
    infoColumn->addWidget(
        passiveLabel(tr("اختر الموظفين والفترة، ثم حدّد براتب أو بدون راتب. بدون راتب (يومي/شهري): يُخصم يوم "
                        "عمل = الراتب ÷ 30 من الراتب المعروض."),
            13, QFont::Normal, AppColors::secondaryText(), info));
    column->addWidget(info);
    QPointer<ManagerGrantLeaveController> controller(_controller);
    // Turns a controller coroutine into a tap handler:
    // run(&ManagerGrantLeaveController::pickStart) gives a function that starts pickStart detached
    // and tied to the controller. The guarded pointer makes a tap do nothing once the controller
    // is gone.
    const auto run = [controller](QCoro::Task<> (ManagerGrantLeaveController::*step)()) {
        return [controller, step] {
            if (controller)
                platform::detach(controller, (controller->*step)());
        };
    };
    //: A text of the manager grant leave page.
    column->addWidget(_pickerRow(u"grantEmployeesRow"_s, tr("الموظفون"), c.employeesSummary(), holder,
        run(&ManagerGrantLeaveController::pickEmployees)));
    // The two days are set independently. With only the start picked, its row shows the date while
    // the end row still shows its hint.
    const std::optional<QDate> start = c.startDay.get();
    const std::optional<QDate> end = c.endDay.get();
    //: A text of the manager grant leave page.
    column->addWidget(_pickerRow(u"grantStartRow"_s, tr("من تاريخ"),
        start ? ManagerGrantLeaveController::dayLabel(*start) : tr("اختر بداية الإجازة"), holder,
        run(&ManagerGrantLeaveController::pickStart)));
    //: A text of the manager grant leave page.
    column->addWidget(_pickerRow(u"grantEndRow"_s, tr("إلى تاريخ"),
        end ? ManagerGrantLeaveController::dayLabel(*end) : tr("اختر نهاية الإجازة"), holder,
        run(&ManagerGrantLeaveController::pickEnd)));
    column->addWidget(_paidCard(holder));
    // Takes up the spare height, so the rows stay together at the top.
    column->addStretch(1);

    //: A text of the manager grant leave page.
    leaveSubmitFooter(frame, u"grant"_s, tr("اجازة"), true, c.submitting.get(), px(kMaxContentWidth),
        run(&ManagerGrantLeaveController::submit));
}

} // namespace corvantile

#include "moc_manager_grant_leave_page.cpp"
