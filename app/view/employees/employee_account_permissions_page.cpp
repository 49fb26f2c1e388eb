/*
 * Builds the page on which an employee's account type, sign-in details, leave delegation and
 * finance settings are edited. build() finds the controller, shows a ring while it loads, and
 * otherwise stacks cards above a save bar. State lives in the controller and reaches the widgets
 * by three routes: get() inside build() rebuilds the page, get() inside a LiveSection rebuilds
 * that section, and peek() with a connection to changed() updates widgets in place. Which route a
 * value takes matters, because a rebuild replaces the fields and lists below it together with
 * their focus and scroll position.
 */
#include "view/employees/employee_account_permissions_page.h"

#include "controller/branches/branch_admins_controller.h"
#include "controller/employees/employee_account_permissions_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/app_time_format.h"
#include "view/branches/add_edit_branch_admin_page.h"
#include "view/branches/segment_chip.h"
#include "view/employees/leave_manage_candidates_model.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/branch_ticks.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/toggle_switch.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

using Ctl = EmployeeAccountPermissionsController;

// Evaluated once, at static initialisation, so these colours are fixed for the run of the program.
const QColor kPageFill = AppColors::workspaceBackground();
const QColor kSegmentTrack = AppColors::cardBorder();
const QColor kNote = AppColors::bodyText();
// Before px() scaling. The delegate's sizeHint() and the height of the list are both computed from
// it and have to agree, or rows would be cut off.
constexpr int kColleagueRowHeight = 52;
// Up to this many colleagues the list grows with its rows; beyond that it keeps its height and
// scrolls.
constexpr int kColleagueRowsShown = 6;

// The side is expected to be scaled by px() already. The parent must not be null, since its pixel
// ratio decides the resolution of the pixmap.
QLabel *icon(const QString &name, const QColor &colour, int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, colour, side, parent->devicePixelRatioF()));
    label->setFixedSize(side, side);
    return label;
}

// The icon at the start of a text field; the field gives it its size.
QLabel *prefixIcon(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // As in icon(), the parent is read for its pixel ratio and must not be null; here no fixed
    // size is set.
    label->setPixmap(assetIcon(name, AuthInputField::hintGrey(), px(20), parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The common factory of the page's texts; fieldLabel(), heading() and note() are this call with a
// fixed size, colour and weight. Without bold, the weight stays at the default of MyText::Style.
MyText *text(const QString &value, double size, const QColor &colour, bool bold, QWidget *parent)
{
    MyText::Style style;
    style.color = colour;
    if (bold)
        style.fontWeight = QFont::Bold;
    return new MyText(value, size, style, parent);
}

MyText *fieldLabel(const QString &value, QWidget *parent)
{
    return text(value, 13, AppColors::appBarTitle(), true, parent);
}

MyText *heading(const QString &value, QWidget *parent)
{
    return text(value, 15, AppColors::appBarTitle(), true, parent);
}

MyText *note(const QString &value, QWidget *parent)
{
    return text(value, 12, kNote, false, parent);
}

// The white card around a column, raised by its border: a shadow effect of its own would keep the fields' shadows
// from drawing.
QWidget *sectionCard(const QString &name, QVBoxLayout **column)
{
    // The card is returned without a parent, and the caller has to place it in a layout. Its
    // content layout goes out through the column argument, which must point to a valid variable.
    auto *box = new QWidget;
    // The name is also the selector of the style sheet below. Limiting the rule to this one widget
    // keeps the border and the background from being applied to the widgets inside the card.
    box->setObjectName(name);
    box->setAttribute(Qt::WA_StyledBackground);
    // The arguments are matched by number and not by position: the name is %1, the radius %2
    // although it stands last, and the final call fills the colours %3 and %4 together.
    box->setStyleSheet(u"#%1 { background: white; border: 1px solid %3; border-bottom: 2px solid %4; "
                       u"border-radius: %2px; }"_s.arg(name)
                           .arg(px(16))
                           .arg(AppColors::border().name(), AppColors::slateBorder().name()));
    *column = new QVBoxLayout(box);
    (*column)->setContentsMargins(px(16), px(16), px(16), px(16));
    (*column)->setSpacing(px(10));
    return box;
}

// The blue notice of the page.
QWidget *infoBanner(const QString &message, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"permissionsInfoBanner"_s);
    kit::paintCard(box, {AppColors::selectedBackground(), AppColors::blueBorder(), px(12), 1});
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(12), px(12), px(12), px(12));
    row->setSpacing(px(10));
    row->addWidget(icon(u"info"_s, AppColors::primary(), px(20), box), 0, Qt::AlignTop);
    row->addWidget(text(message, 13, AppColors::appBarTitle(), false, box), 1);
    return box;
}

// Title above subtitle, and a switch at the end that reports every change.
QWidget *toggleRow(const QString &name, const QString &title, const QString &subtitle, bool value,
    std::function<void(bool)> changed, QWidget *parent)
{
    // The name goes to the switch itself, with "Subtitle" added for the second line. An empty
    // subtitle leaves that line out, so the title is centred against the switch, as in the
    // full-day absence row.
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, px(4), 0, px(4));
    row->setSpacing(px(10));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(text(title, 14, AppColors::appBarTitle(), true, box));
    if (!subtitle.isEmpty()) {
        MyText *sub = note(subtitle, box);
        sub->setObjectName(name + u"Subtitle"_s);
        texts->addWidget(sub);
    }
    row->addLayout(texts, 1);
    auto *toggle = new ToggleSwitch(box);
    toggle->setObjectName(name);
    toggle->setLabel(title);
    // Set before the connection is made, so the initial value is not reported through the callback
    // as a change.
    toggle->setChecked(value);
    // The switch is also the context object, so the callback is kept exactly as long as the switch
    // exists.
    QObject::connect(toggle, &ToggleSwitch::toggled, toggle, std::move(changed));
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    return box;
}

QWidget *divider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    // Deliberately not passed through px(): the line stays one pixel high whatever the design
    // scale.
    line->setFixedHeight(1);
    kit::paintCard(line, {AuthInputField::fieldBorder(), QColor(), 0, 0});
    return line;
}

// A two-way switch of equal chips on a grey band.
QWidget *segment(const QString &name, const QString &first, const QString &second, bool firstSelected,
    const std::function<void(bool)> &chose, QWidget *parent)
{
    // Reports a choice as a bool, true for the first chip and false for the second. This function
    // does not move the selection afterwards; the caller either has the segment built again or
    // calls setSelected() on the chips.
    auto *track = new QWidget(parent);
    track->setObjectName(name);
    kit::paintCard(track, {kSegmentTrack, QColor(), px(12), 0});
    auto *row = new QHBoxLayout(track);
    row->setContentsMargins(px(4), px(4), px(4), px(4));
    row->setSpacing(px(4));
    auto *a = new SegmentChip(first, firstSelected, track);
    // The suffixes "First" and "Second" are part of the contract: the finance card looks its chips
    // up by these names.
    a->setObjectName(name + u"First"_s);
    auto *b = new SegmentChip(second, !firstSelected, track);
    b->setObjectName(name + u"Second"_s);
    row->addWidget(a, 1);
    row->addWidget(b, 1);
    // The callback is copied into both lambdas, because the reference parameter is no longer valid
    // when a tap arrives later.
    QObject::connect(a, &SegmentChip::tapped, track, [chose] { chose(true); });
    QObject::connect(b, &SegmentChip::tapped, track, [chose] { chose(false); });
    return track;
}

QWidget *timeTile(
    const QString &label, const QTime &time, const QString &name, std::function<void()> onTap, QWidget *parent)
{
    // The time is formatted once, when the tile is created. The caller builds the tiles inside a
    // LiveSection, which replaces them when the time changes.
    auto *tile = new TapTile(parent);
    tile->setObjectName(name);
    tile->setCursor(Qt::PointingHandCursor);
    kit::paintCard(tile, {AppColors::surface(), AuthInputField::fieldBorder(), px(12), 1});
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(px(12), px(10), px(12), px(10));
    column->setSpacing(px(4));
    column->addWidget(note(label, tile));
    MyText *value = text(AppTimeFormat::time12hFromTimeOfDay(time), 15, AppColors::appBarTitle(), true, tile);
    value->setObjectName(name + u"Text"_s);
    column->addWidget(value);
    QObject::connect(tile, &TapTile::tapped, tile, std::move(onTap));
    return tile;
}

// One colleague: the check box at the start, the name above the job title or employee number.
class ColleagueDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the whole row from the model's roles without calling the base class, so the standard
    // highlight, focus frame and check mark are not drawn.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect area = option.rect.adjusted(px(4), 0, -px(4), 0);
        const int box = px(20);
        // The box stands at the right edge, the start of a right-to-left row, centred in height.
        // For a row from x 0 with a width of 304 and unscaled sizes, area ends at 299 and the box
        // covers 279 to 298.
        const QRect tick(area.right() - box, area.center().y() - box / 2, box, box);
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        painter->setPen(QPen(checked ? AppColors::primary() : AuthInputField::hintGrey(), 2));
        painter->setBrush(checked ? AppColors::primary() : QColor(Qt::white));
        painter->drawRoundedRect(tick, px(4), px(4));
        if (checked) {
            painter->setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The check mark is given in fractions of the box so that it scales with it. In a box
            // of 20 at the origin the points are (5, 10.4), (8.8, 14) and (15.2, 6.4): a short
            // stroke down, then a long one up.
            const QPointF a(tick.left() + tick.width() * 0.25, tick.top() + tick.height() * 0.52);
            const QPointF b(tick.left() + tick.width() * 0.44, tick.top() + tick.height() * 0.7);
            const QPointF c(tick.left() + tick.width() * 0.76, tick.top() + tick.height() * 0.32);
            painter->drawPolyline(QList<QPointF> {a, b, c});
        }
        // Cuts off the width of the box plus a gap of px(12) on the right, so long names do not
        // run under the box.
        const QRect texts = area.adjusted(0, px(6), -(box + px(12)), -px(6));
        const QString title = index.data(Qt::DisplayRole).toString();
        const QString subtitle = index.data(LeaveManageCandidatesModel::subtitleRole).toString();
        painter->setPen(AppColors::appBarTitle());
        painter->setFont(appFontFor(title, platform::pxFont(14), QFont::DemiBold));
        // Splits the text area between the two lines. Unscaled, a row of 52 leaves 40 after the
        // margins, so the name gets the upper 20 and the subtitle the lower 20.
        const int half = texts.height() / 2;
        painter->drawText(texts.adjusted(0, 0, 0, -half), Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, title);
        painter->setPen(kNote);
        painter->setFont(appFontFor(subtitle, platform::pxFont(12)));
        painter->drawText(
            texts.adjusted(0, half, 0, 0), Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, subtitle);
        // The view uses one painter for its rows, so the pen, brush, font and render hint have to
        // be put back before the next one.
        painter->restore();
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), px(kColleagueRowHeight)};
    }
};

} // namespace

EmployeeAccountPermissionsPage::EmployeeAccountPermissionsPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"employeeAccountPermissionsPage"_s);
    // Child widgets inherit the direction, so the row layouts of the page start at the right
    // without being told one by one.
    setLayoutDirection(Qt::RightToLeft);
}

EmployeeAccountPermissionsPage::~EmployeeAccountPermissionsPage() = default;

// Looks the controller up on first use and caches it. While none is registered it returns null and
// caches nothing, so a later call tries again.
EmployeeAccountPermissionsController *EmployeeAccountPermissionsPage::_controller()
{
    if (!_ctl) {
        platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
        if (registry.isRegistered<Ctl>())
            _ctl = registry.find<Ctl>();
    }
    return _ctl;
}

// Without a controller the page is an app bar over an empty body; while loading, a ring takes the
// place of the form and the save bar. isLoading and isSaving are read with get(), so a change of
// either runs this again.
void EmployeeAccountPermissionsPage::build(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    layout->addWidget(new CorvantileAppBar(Ctl::pageTitle(), bar, content));
    auto *body = new QWidget(content);
    body->setObjectName(u"permissionsBody"_s);
    body->setAttribute(Qt::WA_StyledBackground);
    fillBackground(body, kPageFill);
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body, 1);
    // The card builders and _saveBar() use _ctl without a check, so they may be called only after
    // this test has passed.
    if (!_controller())
        return;
    if (_ctl->isLoading.get()) {
        auto *ring = new platform::ProgressRing(body);
        ring->setObjectName(u"permissionsLoading"_s);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(3);
        ring->setFixedSize(px(36), px(36));
        grid->addWidget(ring, 0, 0, Qt::AlignCenter);
        return;
    }
    grid->addWidget(_form(body), 0, 0);
    // Goes into the same grid cell as the form and is created after it, so it lies on top while
    // the save is running. The form stays visible underneath.
    if (_ctl->isSaving.get()) {
        grid->addWidget(kit::busyLayer(u"permissionsSavingLayer"_s, body), 0, 0);
    }
    layout->addWidget(_saveBar(content));
}

// Reads isBranchAdminAccount with get() as part of build(), so switching the account type rebuilds
// the page with the other set of sign-in cards.
QWidget *EmployeeAccountPermissionsPage::_form(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(u"permissionsScroll"_s);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(px(16), px(16), px(16), px(16));
    column->setSpacing(px(14));
    // The list is in display order: account type, then the sign-in cards of that type, then
    // finance. The cards have no parent until the loop below places them.
    QList<QWidget *> cards {_accountTypeCard()};
    if (_ctl->isBranchAdminAccount.get())
        cards << _adminSignInCards();
    else
        cards << _employeeSignInCard() << _leaveManageCard();
    cards << _financeRegion();
    // One centred column on a wide window.
    for (QWidget *card : cards)
        column->addWidget(AddEditBranchAdminPage::centeredContent(card, inner));
    // Takes up the spare height of a tall window, so the cards keep their natural height at the
    // top.
    column->addStretch(1);
    kit::setSeeThroughWidget(area, inner);
    return area;
}

QWidget *EmployeeAccountPermissionsPage::_accountTypeCard()
{
    QVBoxLayout *column = nullptr;
    QWidget *card = sectionCard(u"accountTypeCard"_s, &column);
    // The handlers hold a QPointer, which turns null when the controller is destroyed, and test it
    // before use; a raw pointer would be left dangling if a widget outlived the controller.
    const QPointer<Ctl> ctl = _ctl;
    column->addWidget(heading(
        //: A heading of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("نوع الحساب"), card));
    // The first chip is the employee, while setAccountType() is given the branch admin side, hence
    // the inversion: tapping the first chip calls chose(true) and so setAccountType(false). A
    // peek() is enough because _form() subscribes to the value in the same build.
    column->addWidget(segment(
        u"accountTypeSegment"_s,
        //: A text of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("موظف"),
        //: A text of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("مدير فرع"), !_ctl->isBranchAdminAccount.peek(),
        [ctl](bool employee) {
            if (ctl)
                ctl->setAccountType(!employee);
        },
        card));
    column->addWidget(note(
        //: Stays Arabic in the Kurdish interface too.
        tr("نفس الحساب — تتغير الصلاحيات وطريقة تسجيل الدخول فقط. سجل الحضور والخصومات يبقى محفوظاً."), card));
    return card;
}

// Returns the login, branches and switches cards in that order. The text fields are built
// directly, and the parts that change meanwhile sit in LiveSections, so they can be rebuilt
// without disturbing a field that is being typed in.
QList<QWidget *> EmployeeAccountPermissionsPage::_adminSignInCards()
{
    const QPointer<Ctl> ctl = _ctl;
    QVBoxLayout *first = nullptr;
    QWidget *login = sectionCard(u"adminLoginCard"_s, &first);
    //: A label of the employee account permissions page.
    first->addWidget(fieldLabel(tr("البريد الإلكتروني"), login));
    AuthInputField::Options mail;
    mail.keyboardType = Qt::ImhEmailCharactersOnly;
    mail.prefix = prefixIcon(u"mail"_s, login);
    auto *email = new AuthInputField(_ctl->emailField, u"manager@company.com"_s, mail, login);
    email->setObjectName(u"permissionsEmail"_s);
    first->addWidget(email);
    // Covers just the line below the mail field, which changes as addresses are checked.
    first->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *row = new QHBoxLayout(content);
            row->setContentsMargins(0, 0, 0, 0);
            if (!ctl)
                return;
            const std::optional<bool> available = ctl->emailAvailable.get();
            const bool checking = ctl->checkingEmail.get();
            // With neither a result nor a running check the section is hidden, so no empty line is
            // left. A stored result wins over a running check; the three dots appear for a check
            // that has no result yet.
            content->setVisible(available || checking);
            //: A text of the employee account permissions page.
            const QString shown = available ? (*available ? tr("متاح") : tr("غير متاح (مستخدم مسبقاً)")) : u"..."_s;
            const bool green = available && *available;
            MyText *line = text(shown, 12.5, green ? AppColors::success() : AppColors::errorText(), true, content);
            line->setObjectName(u"emailAvailability"_s);
            row->addWidget(line);
            row->addStretch(1);
        },
        login));
    first->addWidget(fieldLabel(tr("كلمة مرور جديدة (اختياري)"), login));
    AuthInputField::Options secret;
    // Fixed for this field, which has no eye button. The bullets given below are a hint and not a
    // stored password.
    secret.obscure = true;
    secret.prefix = prefixIcon(u"lock"_s, login);
    auto *password = new AuthInputField(_ctl->passwordField, u"••••••••"_s, secret, login);
    password->setObjectName(u"permissionsPassword"_s);
    first->addWidget(password);

    QVBoxLayout *second = nullptr;
    QWidget *branches = sectionCard(u"adminBranchesCard"_s, &second);
    second->addWidget(heading(tr("الفروع المسموح بها"), branches));
    second->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *inner = new QVBoxLayout(content);
            inner->setContentsMargins(0, 0, 0, 0);
            inner->setSpacing(px(2));
            // A controller that is gone and one without a branch list both lead to an empty list
            // and thus to the note. Past that return ctl is known to be set, which is why it is
            // used below without a test.
            BranchAdminsController *list = ctl ? ctl->branchAdmins() : nullptr;
            const QList<BranchItem> all = list ? list->branches.get() : QList<BranchItem>();
            if (all.isEmpty()) {
                MyText *none = note(tr("لا توجد فروع."), content);
                none->setObjectName(u"permissionsNoBranches"_s);
                inner->addWidget(none);
                return;
            }
            // Read with get(), so the ticks are redrawn from the controller's selection after a
            // toggle. With an empty branch list this read is not reached, and the section then
            // waits for the list itself.
            const QStringList &selected = ctl->selectedBranchIds.get();
            addBranchTicks(
                inner, all, selected, u"permissionsBranch_"_s,
                [ctl](const QString &id, bool on) {
                    if (ctl)
                        ctl->toggleBranch(id, on);
                },
                content);
        },
        branches));

    QVBoxLayout *third = nullptr;
    QWidget *switches = sectionCard(u"adminSwitchesCard"_s, &third);
    // The switch gets its first value through peek() and keeps its own state from then on. The
    // finance region subscribes to attendanceEnabled and tasksEnabled and reacts to what is set
    // here.
    third->addWidget(toggleRow(
        u"attendanceSwitch"_s,
        //: A text of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("حضور وانصراف"),
        //: Stays Arabic in the Kurdish interface too.
        tr("عند التفعيل يظهر سجل الحضور والخصومات. عند الإيقاف تبقى البيانات محفوظة."), _ctl->attendanceEnabled.peek(),
        [ctl](bool on) {
            if (ctl)
                ctl->attendanceEnabled.set(on);
        },
        switches));
    third->addWidget(divider(switches));
    third->addWidget(toggleRow(
        u"tasksSwitch"_s,
        //: A text of the employee account permissions page.
        //: Stays Arabic in the Kurdish interface too.
        tr("المهام"),
        //: Stays Arabic in the Kurdish interface too.
        tr("عند التفعيل يمكن إسناد مهام لمدير الفرع."), _ctl->tasksEnabled.peek(),
        [ctl](bool on) {
            if (ctl)
                ctl->tasksEnabled.set(on);
        },
        switches));
    return {login, branches, switches};
}

QWidget *EmployeeAccountPermissionsPage::_employeeSignInCard()
{
    QVBoxLayout *column = nullptr;
    QWidget *card = sectionCard(u"employeeLoginCard"_s, &column);
    // One text serves as the label above the field and as the hint inside it.
    const QString label = tr("ادخل معرف الموظف (مثل EMP123)");
    column->addWidget(fieldLabel(label, card));
    AuthInputField::Options badge;
    badge.prefix = prefixIcon(u"badge"_s, card);
    auto *number = new AuthInputField(_ctl->employeeNumberField, label, badge, card);
    number->setObjectName(u"permissionsEmployeeNumber"_s);
    column->addWidget(number);
    column->addWidget(note(
        //: Stays Arabic in the Kurdish interface too.
        tr("تسجيل الدخول بمعرف الموظف وكلمة المرور."), card));
    return card;
}

// Uses two LiveSections on purpose. Choosing a colleague changes leaveManageEmployeeIds, which the
// first section reads for its count; the second does not subscribe to it, so the list below keeps
// its scroll position and the search field its focus.
QWidget *EmployeeAccountPermissionsPage::_leaveManageCard()
{
    QVBoxLayout *column = nullptr;
    QWidget *card = sectionCard(u"leaveManageCard"_s, &column);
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
            // The subtitle of the switch shows the number of chosen colleagues, for example 3, and
            // falls back to a descriptive text when it is 0.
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
            // The tests run from the widest to the narrowest: delegation off shows nothing,
            // loading shows a ring, no candidates shows a note, and what remains is the list. A
            // value is read only if the tests before it let it matter.
            if (!ctl || !ctl->leaveManageEnabled.get())
                return;
            if (ctl->isLoadingLeaveManageCandidates.get()) {
                auto *ring = new platform::ProgressRing(content);
                ring->setObjectName(u"colleaguesLoading"_s);
                ring->setColor(AppColors::primary());
                ring->setStrokeWidth(3);
                ring->setFixedSize(px(28), px(28));
                inner->addWidget(ring, 0, Qt::AlignHCenter);
                return;
            }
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

// Called from a LiveSection, so it reads the query, the rows and the chosen ids with peek(). A
// get() would make typing or ticking rebuild the search field and the list; the connections below
// pass such changes to the model instead.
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
    // Trimmed, so a query of blanks counts as empty and does not bring up the button. The same
    // test is repeated whenever the query changes.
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

    // Owned by box, so it goes away when the section is rebuilt. The connections below use it as
    // context and end with it, which keeps them from reaching into replaced widgets.
    auto *model = new LeaveManageCandidatesModel(box);
    model->setRows(_ctl->leaveManageCandidates.peek());
    model->setChecked(_ctl->leaveManageEmployeeIds.peek());
    model->setQuery(_ctl->leaveManageQuery.peek());
    auto *list = new QListView(box);
    list->setObjectName(u"colleagueList"_s);
    list->setModel(model);
    // The view does not take ownership of a delegate, so the list is given as its parent.
    list->setItemDelegate(new ColleagueDelegate(list));
    // Holds because sizeHint() gives the same height for each row; it spares the view from
    // measuring them one by one.
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    // The tick is the selection here. Clicks still arrive through the clicked signal, but rows are
    // not highlighted.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    kit::seeThrough(list);
    list->setCursor(Qt::PointingHandCursor);
    // Stands in for the list when the query leaves no rows. It is separate from colleaguesEmpty,
    // which is shown when there are no candidates to begin with.
    auto *empty = note(
        //: Stays Arabic in the Kurdish interface too.
        tr("لا يوجد موظفون في هذا الفرع للاختيار."), box);
    empty->setObjectName(u"colleaguesNoMatch"_s);
    column->addWidget(list);
    column->addWidget(empty);
    // Sizes the list to its rows, up to six. Unscaled, 3 rows give 3 * 52 + 4 = 160 and 10 rows
    // give 6 * 52 + 4 = 316. With no rows the list gives way to the note.
    const auto fit = [model, list, empty] {
        const int rows = model->rowCount();
        list->setFixedHeight(px(kColleagueRowHeight) * std::min(rows, kColleagueRowsShown) + px(4));
        list->setVisible(rows > 0);
        empty->setVisible(rows == 0);
    };
    // Needed once by hand, since the connections below react to later changes and not to the state
    // at the start.
    fit();
    // The model gets the new query first, because fit() works from the row count that results from
    // it.
    connect(&_ctl->leaveManageQuery, &platform::ObservableBase::changed, model, [ctl, model, clear, fit] {
        model->setQuery(ctl->leaveManageQuery.peek());
        clear->setVisible(!ctl->leaveManageQuery.peek().trimmed().isEmpty());
        fit();
    });
    // The ticks are taken from the controller's ids and not set by the click handler, so the list
    // shows what the controller holds, including changes made elsewhere.
    connect(&_ctl->leaveManageEmployeeIds, &platform::ObservableBase::changed, model,
        [ctl, model] { model->setChecked(ctl->leaveManageEmployeeIds.peek()); });
    connect(list, &QListView::clicked, model, [ctl, model](const QModelIndex &index) {
        if (!ctl)
            return;
        // The clicked row is a row of the model, whose rows depend on the query, so the id is
        // asked from the model. Indexing the candidates with it could hit another colleague while
        // a search is active.
        const QString id = model->idAt(index.row());
        // Passes the opposite of the present state: an id that is already among the chosen ones is
        // sent with false.
        ctl->toggleLeaveManageEmployee(id, !ctl->leaveManageEmployeeIds.peek().contains(id));
    });
    return box;
}

// A LiveSection of its own, so the finance card can give way to the notice and come back without
// rebuilding the cards above it.
QWidget *EmployeeAccountPermissionsPage::_financeRegion()
{
    const QPointer<Ctl> ctl = _ctl;
    return new LiveSection([this, ctl](QWidget *content) {
        auto *inner = new QVBoxLayout(content);
        inner->setContentsMargins(0, 0, 0, 0);
        if (!ctl)
            return;
        (void)ctl->isBranchAdminAccount.get();
        (void)ctl->attendanceEnabled.get();
        (void)ctl->tasksEnabled.get();
        // showFinanceSection() is a plain call, so the reads above, whose values are dropped, are
        // what makes this section follow the account type and the two switches. They have to run
        // before the early return, or the card could not come back.
        if (!ctl->showFinanceSection()) {
            inner->addWidget(infoBanner(
                //: Stays Arabic in the Kurdish interface too.
                tr("بيانات الحضور والخصومات والمالية محفوظة حتى عند إيقاف الحضور أو المهام."), content));
            return;
        }
        inner->addWidget(_financeCard());
    });
}

// Built inside the LiveSection of _financeRegion(). It uses peek() throughout, as a get() at this
// level would subscribe that section and rebuild the card, with its fields, on a change of salary
// type or flexible hours. What has to follow is connected or sits in the nested section.
QWidget *EmployeeAccountPermissionsPage::_financeCard()
{
    QVBoxLayout *column = nullptr;
    QWidget *card = sectionCard(u"financeCard"_s, &column);
    const QPointer<Ctl> ctl = _ctl;
    //: A heading of the employee account permissions page.
    column->addWidget(heading(tr("المالية والحضور"), card));
    auto *salaryType = segment(
        //: A text of the employee account permissions page.
        u"salaryTypeSegment"_s, tr("شهري"),
        //: The side of the salary type switch of the employee's permissions page for a daily wage.
        tr("يومي"), _ctl->isMonthlySalary.peek(),
        [ctl](bool monthly) {
            if (ctl)
                ctl->isMonthlySalary.set(monthly);
        },
        card);
    // Moves the selection in place whenever the value changes, be it by a tap or by other code.
    // The names must match those given in segment(), because findChild() returns null for an
    // unknown name. With the segment as context, the connection ends with it.
    connect(&_ctl->isMonthlySalary, &platform::ObservableBase::changed, salaryType, [ctl, salaryType] {
        salaryType->findChild<SegmentChip *>(u"salaryTypeSegmentFirst"_s)->setSelected(ctl->isMonthlySalary.peek());
        salaryType->findChild<SegmentChip *>(u"salaryTypeSegmentSecond"_s)->setSelected(!ctl->isMonthlySalary.peek());
    });
    column->addWidget(salaryType);
    AuthInputField::Options amount;
    amount.keyboardType = Qt::ImhFormattedNumbersOnly;
    amount.groupsThousands = true;
    amount.prefix = prefixIcon(u"credit_card"_s, card);
    auto *salary = new AuthInputField(_ctl->salaryField, tr("مقدار الراتب الشهري"), amount, card);
    salary->setObjectName(u"permissionsSalary"_s);
    column->addWidget(salary);
    // Subscribes to flexibleWorkHours first. Flexible hours show a note and return before the
    // times are read; fixed hours read arrival and departure too, so a newly picked time replaces
    // the tiles.
    column->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *row = new QHBoxLayout(content);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(px(12));
            if (!ctl)
                return;
            if (ctl->flexibleWorkHours.get()) {
                MyText *flexNote = note(
                    tr("مع مرونة الساعات لا يُحدد وقت حضور وانصراف للموظف؛ يكفي إدخال عدد ساعات الدوام المطلوبة."),
                    content);
                flexNote->setObjectName(u"flexibleNote"_s);
                row->addWidget(flexNote, 1);
                return;
            }
            row->addWidget(timeTile(
                               //: A text of the employee account permissions page.
                               tr("وقت الوصول"), ctl->arrival.get(), u"arrivalTile"_s,
                               [ctl] {
                                   if (ctl)
                                       platform::detach(ctl, ctl->pickArrival());
                               },
                               content),
                1);
            row->addWidget(timeTile(
                               //: A text of the employee account permissions page.
                               tr("وقت المغادرة"), ctl->departure.get(), u"departureTile"_s,
                               [ctl] {
                                   if (ctl)
                                       platform::detach(ctl, ctl->pickDeparture());
                               },
                               content),
                1);
        },
        card));
    // Holds the label, the observable and the object name of four fields that are otherwise alike.
    // The observables are kept as pointers, so the inputs are bound to the controller's own
    // values.
    const QList<std::tuple<QString, platform::Observable<QString> *, QString>> numbers {
        {tr("خصم التأخير بالدقيقة (حضور)"), &_ctl->checkInDeductionField, u"checkInDeduction"_s},
        {tr("خصم المغادرة بالدقيقة (انصراف)"), &_ctl->checkOutDeductionField, u"checkOutDeduction"_s},
        {tr("التأخر المسموح (دقيقة)"), &_ctl->allowedLateMinutesField, u"allowedLate"_s},
        {tr("الانصراف المبكر المسموح (دقيقة)"), &_ctl->allowedEarlyCheckoutMinutesField, u"allowedEarly"_s}};
    for (const auto &[label, field, name] : numbers) {
        column->addWidget(fieldLabel(label, card));
        AuthInputField::Options number;
        number.keyboardType = Qt::ImhFormattedNumbersOnly;
        auto *input = new AuthInputField(*field, u"0"_s, number, card);
        input->setObjectName(name);
        column->addWidget(input);
    }
    column->addWidget(toggleRow(
        u"fullDayAbsenceSwitch"_s, tr("خصم الغياب الكامل (راتب اليوم)"), {}, _ctl->fullDayAbsenceDeduction.peek(),
        [ctl](bool on) {
            if (ctl)
                ctl->fullDayAbsenceDeduction.set(on);
        },
        card));
    // One flip of this switch acts in two places: the nested section above exchanges the time
    // tiles for a note, and the connection further down shows the hours field.
    column->addWidget(toggleRow(
        u"flexibleHoursSwitch"_s, tr("دوام بمرونة الساعات"),
        tr("عند التفعيل لا تحدد وقت حضور/انصراف ثابت؛ أدخل عدد ساعات الدوام المطلوبة يومياً. الخصم يكون على نقص الساعات "
           "فقط عند الانصراف."),
        _ctl->flexibleWorkHours.peek(),
        [ctl](bool on) {
            if (ctl)
                ctl->flexibleWorkHours.set(on);
        },
        card));
    // Groups the label and the field, so that one setVisible() call covers both.
    auto *hours = new QWidget(card);
    auto *hoursColumn = new QVBoxLayout(hours);
    hoursColumn->setContentsMargins(0, 0, 0, 0);
    hoursColumn->addWidget(fieldLabel(tr("عدد ساعات الدوام"), hours));
    AuthInputField::Options decimal;
    decimal.keyboardType = Qt::ImhFormattedNumbersOnly;
    //: A text of the employee account permissions page.
    auto *hoursField = new AuthInputField(_ctl->flexibleRequiredHoursField, tr("مثال: 8"), decimal, hours);
    hoursField->setObjectName(u"flexibleHours"_s);
    hoursColumn->addWidget(hoursField);
    // The hours are hidden instead of left out because the card is not rebuilt when the switch
    // flips. This line sets the starting state, and the connection keeps it up to date.
    hours->setVisible(_ctl->flexibleWorkHours.peek());
    connect(&_ctl->flexibleWorkHours, &platform::ObservableBase::changed, hours,
        [ctl, hours] { hours->setVisible(ctl->flexibleWorkHours.peek()); });
    column->addWidget(hours);
    return card;
}

// The bar is added by build() outside the scroll area, so it stays in view while the cards scroll.
QWidget *EmployeeAccountPermissionsPage::_saveBar(QWidget *parent)
{
    auto *bar = new QFrame(parent);
    bar->setObjectName(u"permissionsSaveBar"_s);
    bar->setProperty(kit::kKindProperty, u"footer"_s);
    auto *row = new QVBoxLayout(bar);
    row->setContentsMargins(px(16), px(12), px(16), px(12));
    //: A button of the employee account permissions page.
    auto *save = new QPushButton(tr("حفظ"), bar);
    save->setObjectName(u"permissionsSave"_s);
    save->setCursor(Qt::PointingHandCursor);
    save->setFixedHeight(px(50));
    // The font is chosen from the button's text, so the text has to be set before this call.
    save->setFont(appFontFor(save->text(), platform::pxFont(16), QFont::Bold));
    // A peek() is enough because build() has already read isSaving with get(): when a save starts,
    // the page is rebuilt with the button disabled, and when it ends, with the button enabled.
    save->setEnabled(!_ctl->isSaving.peek());
    kit::makeFilled(save, AppColors::primary(), px(14), AppColors::primary().lighter(150));
    const QPointer<Ctl> ctl = _ctl;
    // The click returns without waiting, as the result of save() is handed to detach(). The
    // controller is tested at the time of the click because it may be gone by then.
    connect(save, &QPushButton::clicked, this, [ctl] {
        if (ctl)
            platform::detach(ctl, ctl->save());
    });
    row->addWidget(save);
    return bar;
}

} // namespace corvantile

#include "moc_employee_account_permissions_page.cpp"
