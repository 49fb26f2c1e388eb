/*
 * Builds the card that lets an account handle the leave requests of chosen colleagues: a switch,
 * and below it a searchable list to tick them in. Two live sections read controller state with
 * get(); the second one shows nothing, a progress ring, an empty note or the list. Inside the
 * list, state is read with peek() and followed through changed signals, so a new query or tick
 * updates the model in place while the search field stays. Clicks go to the controller, and the
 * tick comes back from there through the model to the delegate.
 */
#include "view/employees/employee_account_permissions_page.h"

#include "controller/employees/employee_account_permissions_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branches/segment_chip.h"
#include "view/employees/employee_account_permissions_parts.h"
#include "view/employees/leave_manage_candidates_model.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/branch_ticks.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/toggle_switch.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
using account_permissions::heading;
using account_permissions::kNote;
using account_permissions::note;
using account_permissions::prefixIcon;
using account_permissions::sectionCard;
using account_permissions::toggleRow;

namespace {

using Ctl = EmployeeAccountPermissionsController;

// In design units, so it goes through px() at use. The delegate's size hint and the list height
// set in _colleagueList() both rely on it; if they disagreed, the last visible row would be cut
// off or followed by a gap.
constexpr int kColleagueRowHeight = 52;

// Upper limit for the list's height. Further rows are reached by scrolling inside the list.
constexpr int kColleagueRowsShown = 6;

// One colleague: the check box at the start, the name above the job title or employee number.
class ColleagueDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the whole row itself without calling the base class, so hover, focus and selection
    // effects of the style do not appear.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The view hands the same painter to one row after another, so pen, brush, font and render
        // hint must be put back by the restore() at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect area = option.rect.adjusted(px(4), 0, -px(4), 0);
        const int box = px(20);
        // Placed at the physical right edge whatever the layout direction, and centred vertically.
        // The text below is kept clear of it by the same box size.
        const QRect tick(area.right() - box, area.center().y() - box / 2, box, box);
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        painter->setPen(QPen(checked ? AppColors::primary() : AuthInputField::hintGrey(), 2));
        painter->setBrush(checked ? AppColors::primary() : QColor(Qt::white));
        painter->drawRoundedRect(tick, px(4), px(4));
        if (checked) {
            painter->setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The three points of the check mark are fractions of the box. With a 20 pixel box
            // they lie at (5, 10.4), (8.8, 14) and (15.2, 6.4) from its top left corner, so the
            // mark scales with the box.
            const QPointF a(tick.left() + tick.width() * 0.25, tick.top() + tick.height() * 0.52);
            const QPointF b(tick.left() + tick.width() * 0.44, tick.top() + tick.height() * 0.7);
            const QPointF c(tick.left() + tick.width() * 0.76, tick.top() + tick.height() * 0.32);
            painter->drawPolyline(QList<QPointF> {a, b, c});
        }
        // Leaves the box plus a gap free on the right. In a row 52 pixels high, the insets of 6
        // leave 40, and the title and subtitle then take 20 each.
        const QRect texts = area.adjusted(0, px(6), -(box + px(12)), -px(6));
        const QString title = index.data(Qt::DisplayRole).toString();
        const QString subtitle = index.data(LeaveManageCandidatesModel::subtitleRole).toString();
        painter->setPen(AppColors::appBarTitle());
        painter->setFont(appFontFor(title, platform::pxFont(14), QFont::DemiBold));
        const int half = texts.height() / 2;
        // AlignAbsolute keeps AlignRight at the physical right; without it a right-to-left painter
        // would mirror the text to the left, away from the box.
        painter->drawText(texts.adjusted(0, 0, 0, -half), Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, title);
        painter->setPen(kNote);
        painter->setFont(appFontFor(subtitle, platform::pxFont(12)));
        painter->drawText(
            texts.adjusted(0, half, 0, 0), Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, subtitle);
        painter->restore();
    }

    // The height is the same whatever the index, which is what lets the list turn on uniform item
    // sizes.
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), px(kColleagueRowHeight)};
    }
};

} // namespace

// The card comes back without a parent, so the caller has to put it into a layout or give it one.
QWidget *EmployeeAccountPermissionsPage::_leaveManageCard()
{
    QVBoxLayout *column = nullptr;
    QWidget *card = sectionCard(u"leaveManageCard"_s, &column);
    // The callbacks hold this guarded pointer rather than _ctl, because they can run after the
    // controller is gone; it then reads as null and they do nothing.
    const QPointer<Ctl> ctl = _ctl;
    column->addWidget(heading(
        //: A heading of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("إدارة الإجازات"), card));
    column->addWidget(note(
        //: Stays Arabic in the Kurdish interface too.
        tr("بدون تحويله لمدير فرع — اختر موظفين يمكنه الموافقة/الرفض على طلبات إجازاتهم فقط."), card));
    column->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *inner = new QVBoxLayout(content);
            inner->setContentsMargins(0, 0, 0, 0);
            if (!ctl)
                return;
            // The number of chosen colleagues becomes the switch's subtitle: with 3 ids it reads
            // "3", with none the descriptive text. Reading it with get() ties this section to the
            // selection.
            const qsizetype chosen = ctl->leaveManageEmployeeIds.get().size();
            //: Stays Arabic in the Kurdish interface too.
            const QString nobodyChosen = tr("الموظفون المشمولون بالتفويض");
            inner->addWidget(toggleRow(
                u"leaveManageSwitch"_s,
                //: Stays Arabic in the Kurdish interface too.
                tr("تفويض إدارة الإجازات"), chosen == 0 ? nobodyChosen : QString::number(chosen),
                ctl->leaveManageEnabled.get(),
                [ctl](bool on) {
                    if (ctl)
                        ctl->setLeaveManageEnabled(on);
                },
                content));
        },
        card));
    column->addWidget(new LiveSection(
        [this, ctl](QWidget *content) {
            auto *inner = new QVBoxLayout(content);
            inner->setContentsMargins(0, 0, 0, 0);
            inner->setSpacing(px(8));
            if (!ctl || !ctl->leaveManageEnabled.get())
                return;
            // Tested before the empty case, or the note about missing colleagues would show while
            // the candidates are still being fetched.
            if (ctl->isLoadingLeaveManageCandidates.get()) {
                auto *ring = new platform::ProgressRing(content);
                ring->setObjectName(u"colleaguesLoading"_s);
                ring->setColor(AppColors::primary());
                ring->setStrokeWidth(3);
                ring->setFixedSize(px(28), px(28));
                inner->addWidget(ring, 0, Qt::AlignHCenter);
                return;
            }
            // This concerns the full candidate list. A query that matches nobody is handled inside
            // _colleagueList() by a separate note.
            if (ctl->leaveManageCandidates.get().isEmpty()) {
                MyText *none = note(
                    //: Stays Arabic in the Kurdish interface too.
                    tr("لا يوجد موظفون في هذا الفرع للاختيار."), content);
                none->setObjectName(u"colleaguesEmpty"_s);
                inner->addWidget(none);
                return;
            }
            inner->addWidget(_colleagueList(content));
        },
        card));
    return card;
}

// Expects a live controller, since _ctl is dereferenced unchecked; the live section that calls
// this has tested it just before.
QWidget *EmployeeAccountPermissionsPage::_colleagueList(QWidget *parent)
{
    const QPointer<Ctl> ctl = _ctl;
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(8));
    auto *clear = new QToolButton(box);
    clear->setObjectName(u"colleagueSearchClear"_s);
    clear->setCursor(Qt::PointingHandCursor);
    //: A tooltip of the employee account permissions page.
    clear->setToolTip(tr("إلغاء"));
    clear->setAutoRaise(true);
    clear->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(18), box->devicePixelRatioF())));
    // A query of blanks alone trims to nothing, so the button stays hidden for it. The query
    // handler below applies the same test.
    clear->setVisible(!_ctl->leaveManageQuery.peek().trimmed().isEmpty());
    connect(clear, &QToolButton::clicked, box, [ctl] {
        if (ctl)
            ctl->clearLeaveManageSearch();
    });
    AuthInputField::Options search;
    search.prefix = prefixIcon(u"search"_s, box);
    search.suffix = clear;
    auto *field = new AuthInputField(_ctl->leaveManageSearchField, tr("بحث عن موظف"), search, box);
    field->setObjectName(u"colleagueSearch"_s);
    column->addWidget(field);

    // A child of the box, like the list, so a rebuilt section drops both together. It also serves
    // as context for the connections below, which end with it.
    auto *model = new LeaveManageCandidatesModel(box);
    model->setRows(_ctl->leaveManageCandidates.peek());
    model->setChecked(_ctl->leaveManageEmployeeIds.peek());
    model->setQuery(_ctl->leaveManageQuery.peek());
    auto *list = new QListView(box);
    list->setObjectName(u"colleagueList"_s);
    list->setModel(model);
    list->setItemDelegate(new ColleagueDelegate(list));
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    kit::seeThrough(list);
    list->setCursor(Qt::PointingHandCursor);
    auto *empty = note(
        //: Stays Arabic in the Kurdish interface too.
        tr("لا يوجد موظفون في هذا الفرع للاختيار."), box);
    empty->setObjectName(u"colleaguesNoMatch"_s);
    column->addWidget(list);
    column->addWidget(empty);
    // Fits the list to its filtered rows. With px() at scale 1, 2 rows give 2 * 52 + 4 = 108 and
    // 10 rows give 6 * 52 + 4 = 316; at 0 rows the note replaces the list.
    const auto fit = [model, list, empty] {
        const int rows = model->rowCount();
        list->setFixedHeight(px(kColleagueRowHeight) * std::min(rows, kColleagueRowsShown) + px(4));
        list->setVisible(rows > 0);
        empty->setVisible(rows == 0);
    };
    fit();
    // The model has to take the new query first, because fit() counts the rows that remain after
    // filtering.
    connect(&_ctl->leaveManageQuery, &platform::ObservableBase::changed, model, [ctl, model, clear, fit] {
        model->setQuery(ctl->leaveManageQuery.peek());
        clear->setVisible(!ctl->leaveManageQuery.peek().trimmed().isEmpty());
        fit();
    });
    connect(&_ctl->leaveManageEmployeeIds, &platform::ObservableBase::changed, model,
        [ctl, model] { model->setChecked(ctl->leaveManageEmployeeIds.peek()); });
    // A click anywhere on the row flips the tick. The new value is derived from the controller's
    // ids, and the model is left alone here: it changes when the ids report their change to the
    // connection above.
    connect(list, &QListView::clicked, model, [ctl, model](const QModelIndex &index) {
        if (!ctl)
            return;
        const QString id = model->idAt(index.row());
        ctl->toggleLeaveManageEmployee(id, !ctl->leaveManageEmployeeIds.peek().contains(id));
    });
    return box;
}

} // namespace corvantile
