/*
 * Builds the three tab bodies of the administrator form. A tab method makes cards without a
 * parent, fills them and passes them to scrollingTab(), which centres them on the form column.
 * Parts that depend on a changing value sit in LiveSection callbacks that read it with get(), so a
 * change rebuilds that part and leaves the other fields, with focus and cursor, alone. The tab
 * methods use _ctl directly and must run after build() has found the controller; callbacks that
 * can run later hold a weak copy and test it.
 */
#include "view/branches/add_edit_branch_admin_page.h"

#include "controller/branches/add_branch_admin_controller.h"
#include "controller/branches/branch_admins_controller.h"
#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"
#include "utils/report_content_width.h"
#include "view/branches/segment_chip.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/branch_ticks.h"
#include "widget/cached_net_image.h"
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
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

const QColor kAvatarFill = AppColors::sectionDivider();

const QColor kSegmentTrack = AppColors::cardBorder();

QLabel *icon(const QString &name, const QColor &colour, int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Rendered for the parent's pixel ratio so the icon stays sharp on dense screens; the parent
    // must therefore not be null.
    label->setPixmap(assetIcon(name, colour, side, parent->devicePixelRatioF()));
    label->setFixedSize(side, side);
    return label;
}

MyText *fieldLabel(const QString &text, QWidget *parent)
{
    MyText::Style style;
    style.color = AppColors::appBarTitle();
    style.fontWeight = QFont::Bold;
    return new MyText(text, 13, style, parent);
}

// A white card with corner radius 18 and a soft shadow, holding a column.
QWidget *card(QWidget *parent, QVBoxLayout **column)
{
    // The parent may be null, as in the tab methods: centeredContent() later gives the card its
    // owner.
    auto *box = new QWidget(parent);
    box->setObjectName(u"formCard"_s);
    kit::paintCard(box, {AppColors::surface(), QColor(), px(18), 0});
    auto *shadow = new QGraphicsDropShadowEffect(box);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(15, 23, 42, 30));
    // The box takes ownership of the effect, and a widget holds one effect at a time, so setting
    // another one would delete this shadow.
    box->setGraphicsEffect(shadow);
    *column = new QVBoxLayout(box);
    (*column)->setContentsMargins(px(18), px(18), px(18), px(18));
    (*column)->setSpacing(px(10));
    return box;
}

// A scrollable tab holding the given cards, each centred on the form column.
QScrollArea *scrollingTab(const QList<QWidget *> &cards)
{
    // Created without a parent; the stacked widget in build() adopts it.
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(px(16), px(16), px(16), px(16));
    column->setSpacing(px(14));
    for (QWidget *each : cards)
        column->addWidget(AddEditBranchAdminPage::centeredContent(each, inner));
    // Takes up the spare height, so short cards stay at the top instead of spreading over the tab.
    column->addStretch(1);
    kit::setSeeThroughWidget(area, inner);
    return area;
}

// Shows a label above a bordered tile that can be tapped. The time is plain text fixed at
// creation, so the caller has to build a new tile when it changes. The name becomes the tile's
// object name and, with "Text" added, that of the time: "arrivalTile" and "arrivalTileText".
QWidget *timeTile(
    const QString &label, const QString &time, const QString &name, std::function<void()> onTap, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(6));
    column->addWidget(fieldLabel(label, box));
    auto *tile = new TapTile(box);
    tile->setObjectName(name);
    tile->setCursor(Qt::PointingHandCursor);
    kit::paintCard(tile, {AppColors::surface(), AuthInputField::fieldBorder(), px(12), 1});
    auto *line = new QHBoxLayout(tile);
    line->setContentsMargins(px(12), px(12), px(12), px(12));
    line->setSpacing(px(8));
    line->addWidget(icon(u"schedule"_s, AppColors::primary(), px(20), tile));
    MyText::Style style;
    style.color = AppColors::appBarTitle();
    style.fontWeight = QFont::Bold;
    auto *text = new MyText(time, 15, style, tile);
    text->setObjectName(name + u"Text"_s);
    line->addWidget(text, 1);
    // The tile is its own context object, so the handler is released together with it.
    QObject::connect(tile, &TapTile::tapped, tile, std::move(onTap));
    column->addWidget(tile);
    return box;
}

} // namespace

// Lays out the avatar with its pick button, then the name and phone fields. Just the avatar is
// live; the two fields are made once per build of the page and are handed the controller's own
// name and phone.
QWidget *AddEditBranchAdminPage::_personalTab()
{
    QVBoxLayout *column = nullptr;
    QWidget *box = card(nullptr, &column);
    const QPointer<AddBranchAdminController> ctl = _ctl;
    auto *avatar = new LiveSection([ctl](QWidget *content) {
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        if (!ctl)
            return;
        const int side = px(104);
        auto *holder = new QWidget(content);
        // The holder is 8 units larger than the picture in both directions, which leaves room for
        // the pick button to stick out past the frame.
        holder->setFixedSize(side + px(8), side + px(8));
        auto *frame = new QWidget(holder);
        frame->setObjectName(u"branchAdminAvatar"_s);
        frame->setGeometry(0, 0, side, side);
        kit::paintCard(frame, {kAvatarFill, QColor(), px(16), 0});
        auto *inside = new QVBoxLayout(frame);
        inside->setContentsMargins(0, 0, 0, 0);
        // Both values are read before the choice below, so the section depends on both whichever
        // branch it takes. A freshly picked file wins over the stored picture, and the person icon
        // is the last resort.
        const std::optional<QString> &picked = ctl->pickedImagePath.get();
        const std::optional<BranchAdminUser> &edited = ctl->editedAdmin.get();
        // The address ends up empty when a new administrator is being added or when no address can
        // be resolved, and the icon is shown then.
        const QString url = edited ? resolvedUploadUrl(edited->profileImageUrl).value_or(QString()) : QString();
        if (picked) {
            auto *local = new QLabel(frame);
            local->setObjectName(u"branchAdminPickedImage"_s);
            const QImage image(*picked);
            const qreal ratio = frame->devicePixelRatioF();
            // Works in device pixels to keep the picture sharp: a side of 104 at a ratio of 2 asks
            // for 208 pixels.
            const int pixels = qRound(side * ratio);
            QPixmap shown = QPixmap::fromImage(
                image.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
            // Cuts the centre square out of a picture scaled to cover it. An 800 × 400 file
            // becomes 416 × 208 for a 208 square, and the cut starts at x = (416 - 208) / 2 = 104,
            // y = 0.
            shown = shown.copy((shown.width() - pixels) / 2, (shown.height() - pixels) / 2, pixels, pixels);
            // Without the ratio the label would treat the 208 pixels as 208 units and show the
            // picture at twice its size.
            shown.setDevicePixelRatio(ratio);
            local->setPixmap(shown);
            inside->addWidget(local);
        } else if (!url.isEmpty()) {
            CachedNetImage::Options options;
            options.cornerRadius = px(16);
            // Takes the place of the stored picture when it cannot be shown, with the same icon as
            // an administrator without one.
            options.errorElement
                = [](QWidget *parent) { return icon(u"person"_s, AppColors::bodyText(), px(44), parent); };
            auto *image = new CachedNetImage(url, QSize(side, side), options, frame);
            image->setObjectName(u"branchAdminCurrentImage"_s);
            inside->addWidget(image);
        } else {
            inside->addWidget(icon(u"person"_s, AppColors::bodyText(), px(44), frame), 0, Qt::AlignCenter);
        }
        auto *plus = new QToolButton(holder);
        plus->setObjectName(u"branchAdminPickImage"_s);
        //: A name a screen reader reads of the add edit branch admin page.
        plus->setAccessibleName(tr("اختيار صورة"));
        plus->setToolTip(plus->accessibleName());
        plus->setCursor(Qt::PointingHandCursor);
        plus->setIcon(QIcon(assetIcon(u"add"_s, Qt::white, px(20), holder->devicePixelRatioF())));
        kit::makeIconButton(plus, {AppColors::primary(), QColor(), px(18), 0});
        // Overlaps the bottom corner on the end side (the left, right to left) by 4 units.
        plus->setGeometry(side + px(4) - px(36), side + px(4) - px(36), px(36), px(36));
        // Keeps the 36-unit size and puts the button against the holder's left and bottom edges.
        // At a scale of 1, y is 104 + 8 - 36 = 76, so the button ends at 112, which is 8 below the
        // picture frame.
        plus->move(0, side + px(8) - px(36));
        // The button is the context object, so the connection goes when the section is rebuilt;
        // the weak pointer covers the controller going first.
        QObject::connect(plus, &QToolButton::clicked, plus, [ctl] {
            if (ctl)
                platform::detach(ctl, ctl->pickImage());
        });
        row->addWidget(holder, 0, Qt::AlignHCenter);
    });
    column->addWidget(avatar);
    MyText::Style caption;
    caption.color = AppColors::bodyText();
    caption.textAlign = Qt::AlignHCenter;
    column->addWidget(new MyText(
        //: A text of the add edit branch admin page.
        //: Stays Arabic in the Kurdish interface too.
        tr("صورة (اختياري)"), 12, caption, box));
    column->addWidget(fieldLabel(
        //: A label of the add edit branch admin page.
        //: Stays Arabic in the Kurdish interface too.
        tr("الاسم"), box));
    AuthInputField::Options nameOptions;
    nameOptions.prefix = icon(u"person"_s, AppColors::bodyText(), px(20), box);
    auto *name = new AuthInputField(_ctl->name,
        //: Stays Arabic in the Kurdish interface too.
        tr("اسم مدير الفرع"), nameOptions, box);
    name->setObjectName(u"branchAdminName"_s);
    column->addWidget(name);
    column->addWidget(fieldLabel(
        //: A label of the add edit branch admin page.
        //: Stays Arabic in the Kurdish interface too.
        tr("رقم الهاتف"), box));
    AuthInputField::Options phoneOptions;
    phoneOptions.keyboardType = Qt::ImhDialableCharactersOnly;
    phoneOptions.prefix = icon(u"phone"_s, AppColors::bodyText(), px(20), box);
    auto *phone = new AuthInputField(_ctl->phone, u"07xxxxxxxxx"_s, phoneOptions, box);
    phone->setObjectName(u"branchAdminPhone"_s);
    column->addWidget(phone);
    return scrollingTab({box});
}

// Pairs two controls with a live section each: the salary chips decide which pay fields appear,
// and the attendance switch decides whether the working times appear. The controls themselves are
// kept and updated in place, so their animation is not cut off by a rebuild.
QWidget *AddEditBranchAdminPage::_financeTab()
{
    QVBoxLayout *column = nullptr;
    QWidget *box = card(nullptr, &column);
    const QPointer<AddBranchAdminController> ctl = _ctl;
    auto *track = new QWidget(box);
    track->setObjectName(u"salaryTypeTrack"_s);
    kit::paintCard(track, {kSegmentTrack, QColor(), px(12), 0});
    auto *segments = new QHBoxLayout(track);
    segments->setContentsMargins(px(4), px(4), px(4), px(4));
    segments->setSpacing(px(4));
    //: A chip of the add edit branch admin page.
    auto *monthly = new SegmentChip(tr("شهري"), _ctl->isMonthly.peek(), track);
    monthly->setObjectName(u"salaryMonthlyChip"_s);
    //: A chip of the add edit branch admin page.
    auto *daily = new SegmentChip(tr("يومي"), !_ctl->isMonthly.peek(), track);
    daily->setObjectName(u"salaryDailyChip"_s);
    segments->addWidget(monthly, 1);
    segments->addWidget(daily, 1);
    // A tap tells the controller and nothing else; the chips are set from isMonthly when that
    // changes, so they show the controller's value.
    connect(monthly, &SegmentChip::tapped, this, [ctl] {
        if (ctl)
            ctl->setMonthly(true);
    });
    connect(daily, &SegmentChip::tapped, this, [ctl] {
        if (ctl)
            ctl->setMonthly(false);
    });
    // The chips animate in place instead of being built again.
    connect(&_ctl->isMonthly, &platform::ObservableBase::changed, monthly, [ctl, monthly, daily] {
        // Runs on a signal from a member of the controller, hence no null test. The connection
        // ends with the monthly chip, and the daily chip belongs to the same track, so the
        // captured pointers go together.
        monthly->setSelected(ctl->isMonthly.peek());
        daily->setSelected(!ctl->isMonthly.peek());
    });
    column->addWidget(track);
    column->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *inner = new QVBoxLayout(content);
            inner->setContentsMargins(0, 0, 0, 0);
            inner->setSpacing(px(10));
            if (!ctl)
                return;
            // Read with get(), so switching between monthly and daily builds the label and the
            // fields below again.
            const bool isMonthly = ctl->isMonthly.get();
            inner->addWidget(fieldLabel(isMonthly ? tr("مقدار الراتب الشهري") : tr("مقدار الأجر اليومي"), content));
            AuthInputField::Options amount;
            amount.keyboardType = Qt::ImhFormattedNumbersOnly;
            amount.groupsThousands = true;
            // Both salary types hand the field the same controller object; switching changes the
            // label above it, not where the amount is kept.
            auto *salary = new AuthInputField(ctl->salary, u"0"_s, amount, content);
            salary->setObjectName(u"branchAdminSalary"_s);
            inner->addWidget(salary);
            // A daily wage has no first payout date, so the section ends here for it.
            if (!isMonthly)
                return;
            inner->addWidget(fieldLabel(tr("تاريخ اول صرف"), content));
            AuthInputField::Options payout;
            // The date cannot be typed. A tap opens the controller's date choice, and the field
            // shows firstPaymentText.
            payout.readOnly = true;
            payout.prefix = icon(u"calendar"_s, AppColors::bodyText(), px(20), content);
            payout.onTap = [ctl] {
                if (ctl)
                    platform::detach(ctl, ctl->pickFirstPayment());
            };
            auto *first = new AuthInputField(ctl->firstPaymentText, tr("اضغط لاختيار التاريخ"), payout, content);
            first->setObjectName(u"branchAdminFirstPayout"_s);
            inner->addWidget(first);
        },
        box));
    auto *divider = new QWidget(box);
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AuthInputField::fieldBorder(), QColor(), 0, 0});
    column->addWidget(divider);
    auto *attendance = new QWidget(box);
    attendance->setObjectName(u"attendanceSwitchBox"_s);
    kit::paintCard(attendance, {AppColors::pageBackground(), AuthInputField::fieldBorder(), px(14)});
    auto *switchRow = new QHBoxLayout(attendance);
    switchRow->setContentsMargins(px(12), px(12), px(12), px(12));
    switchRow->setSpacing(px(10));
    switchRow->addWidget(icon(u"fingerprint"_s, AppColors::primary(), px(26), attendance));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    texts->addWidget(new MyText(
        //: Stays Arabic in the Kurdish interface too.
        tr("تفعيل حضور مدير الفرع"), 14, titleStyle, attendance));
    MyText::Style subtitle;
    subtitle.color = AppColors::bodyText();
    texts->addWidget(new MyText(
        //: Stays Arabic in the Kurdish interface too.
        tr("عند التفعيل يُنشأ حساب حضور مرتبط ويُسجّل من الموبايل"), 12, subtitle, attendance));
    switchRow->addLayout(texts, 1);
    auto *toggle = new ToggleSwitch(attendance);
    toggle->setObjectName(u"attendanceSwitch"_s);
    toggle->setLabel(
        //: Stays Arabic in the Kurdish interface too.
        tr("تفعيل حضور مدير الفرع"));
    // Set before toggled() is connected, so the starting value is not sent back to the controller
    // as if the user had changed it.
    toggle->setChecked(_ctl->attendanceEnabled.peek());
    connect(toggle, &ToggleSwitch::toggled, this, [ctl](bool on) {
        if (ctl)
            ctl->setAttendanceEnabled(on);
    });
    // The way back from the controller: a change made elsewhere moves the switch too. The switch
    // is the context object, so the captured pointer cannot outlive it.
    connect(&_ctl->attendanceEnabled, &platform::ObservableBase::changed, toggle,
        [ctl, toggle] { toggle->setChecked(ctl->attendanceEnabled.peek()); });
    switchRow->addWidget(toggle);
    column->addWidget(attendance);
    column->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *inner = new QVBoxLayout(content);
            inner->setContentsMargins(0, 0, 0, 0);
            inner->setSpacing(px(8));
            // With attendance off the section stays an empty layout, and arrival and departure are
            // not read at all.
            if (!ctl || !ctl->attendanceEnabled.get())
                return;
            auto *row = new QHBoxLayout;
            row->setSpacing(px(12));
            // The time is read with get() inside the section, so choosing a new one rebuilds both
            // tiles with fresh text. Equal stretch gives the two tiles equal shares of the row.
            row->addWidget(
                timeTile(
                    //: A text of the add edit branch admin page.
                    tr("وقت الوصول"), AppTimeFormat::time12hFromTimeOfDay(ctl->arrival.get()), u"arrivalTile"_s,
                    [ctl] {
                        if (ctl)
                            platform::detach(ctl, ctl->pickArrival());
                    },
                    content),
                1);
            row->addWidget(
                timeTile(
                    //: A text of the add edit branch admin page.
                    tr("وقت المغادرة"), AppTimeFormat::time12hFromTimeOfDay(ctl->departure.get()), u"departureTile"_s,
                    [ctl] {
                        if (ctl)
                            platform::detach(ctl, ctl->pickDeparture());
                    },
                    content),
                1);
            inner->addLayout(row);
            MyText::Style note;
            note.color = AppColors::bodyText();
            inner->addWidget(new MyText(
                tr("إذا طابقت هذه الأوقات «أوقات الدوام العامة» للمؤسسة، يُحفظ الموظف دون وقت خاص ويُطبَّق الافتراض العام"),
                12, note, content));
        },
        box));
    return scrollingTab({box});
}

// Builds the sign-in card and the card of permitted branches. The e-mail and password fields sit
// outside the live sections, so an availability result or a change of the edited administrator
// does not replace a field while someone types in it.
QWidget *AddEditBranchAdminPage::_accountTab()
{
    QVBoxLayout *first = nullptr;
    QWidget *account = card(nullptr, &first);
    const QPointer<AddBranchAdminController> ctl = _ctl;
    first->addWidget(fieldLabel(
        //: A label of the add edit branch admin page.
        //: Stays Arabic in the Kurdish interface too.
        tr("البريد الإلكتروني"), account));
    AuthInputField::Options mail;
    mail.keyboardType = Qt::ImhEmailCharactersOnly;
    mail.prefix = icon(u"mail"_s, AppColors::bodyText(), px(20), account);
    auto *email = new AuthInputField(_ctl->email, u"manager@company.com"_s, mail, account);
    email->setObjectName(u"branchAdminEmail"_s);
    first->addWidget(email);
    first->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *row = new QHBoxLayout(content);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(px(8));
            if (!ctl)
                return;
            // Has three states: empty means no answer yet, true means the address is free, false
            // means it is taken.
            const std::optional<bool> available = ctl->emailAvailable.get();
            const bool checking = ctl->checkingEmail.get();
            // Tests whether an answer exists, not what it says: a taken address holds false but
            // still shows the row. With no answer and no check running the row is hidden.
            content->setVisible(available || checking);
            if (checking) {
                auto *ring = new platform::ProgressRing(content);
                ring->setObjectName(u"emailCheckingRing"_s);
                ring->setColor(AppColors::primary());
                ring->setStrokeWidth(2);
                ring->setFixedSize(px(16), px(16));
                row->addWidget(ring);
            }
            // Independent of the test for the ring, so an answer that is still held while a new
            // check runs is shown next to it.
            if (available) {
                MyText::Style style;
                style.color = *available ? AppColors::success() : AppColors::errorText();
                style.fontWeight = QFont::DemiBold;
                //: A text of the add edit branch admin page.
                //: Stays Arabic in the Kurdish interface too.
                const QString free = tr("متاح");
                //: Stays Arabic in the Kurdish interface too.
                const QString taken = tr("غير متاح (مستخدم مسبقاً)");
                auto *text = new MyText(*available ? free : taken, 12.5, style, content);
                text->setObjectName(u"emailAvailability"_s);
                row->addWidget(text);
            }
            row->addStretch(1);
        },
        account));
    first->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *inner = new QVBoxLayout(content);
            inner->setContentsMargins(0, 0, 0, 0);
            if (!ctl)
                return;
            (void)ctl->editedAdmin.get();
            // The label text comes from a plain call; the discarded read of editedAdmin before it
            // makes the section follow the edited administrator.
            auto *label = fieldLabel(ctl->passwordLabel(), content);
            label->setObjectName(u"branchAdminPasswordLabel"_s);
            inner->addWidget(label);
        },
        account));
    AuthInputField::Options secret;
    secret.obscure = true;
    secret.prefix = icon(u"lock"_s, AppColors::bodyText(), px(20), account);
    auto *password = new AuthInputField(_ctl->password, u"••••••••"_s, secret, account);
    password->setObjectName(u"branchAdminPassword"_s);
    first->addWidget(password);

    QVBoxLayout *second = nullptr;
    QWidget *branchesCard = card(nullptr, &second);
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    second->addWidget(new MyText(
        //: Stays Arabic in the Kurdish interface too.
        tr("الفروع المسموح بها"), 15, titleStyle, branchesCard));
    second->addWidget(new LiveSection(
        [ctl](QWidget *content) {
            auto *inner = new QVBoxLayout(content);
            inner->setContentsMargins(0, 0, 0, 0);
            inner->setSpacing(px(2));
            // The branches belong to another controller, reached through this one. If either is
            // absent the section stays blank, unlike an empty list, which gets a message.
            BranchAdminsController *list = ctl ? ctl->branchAdmins() : nullptr;
            if (!list)
                return;
            const QList<BranchItem> &branches = list->branches.get();
            // Read before the test for an empty list, so the section depends on the branches and
            // on the selection in either case.
            const QStringList &selected = ctl->selectedBranchIds.get();
            if (branches.isEmpty()) {
                MyText::Style none;
                none.color = AppColors::bodyText();
                auto *text = new MyText(
                    //: Stays Arabic in the Kurdish interface too.
                    tr("لا توجد فروع."), 13, none, content);
                text->setObjectName(u"branchAdminNoBranches"_s);
                inner->addWidget(text);
                return;
            }
            // Ticks are drawn from the controller's selection, and a change is passed to
            // toggleBranch() with the branch id and the new state; nothing is stored in the
            // widgets here.
            addBranchTicks(
                inner, branches, selected, u"branchTick_"_s,
                [ctl](const QString &id, bool on) {
                    if (ctl)
                        ctl->toggleBranch(id, on);
                },
                content);
        },
        branchesCard));
    // The order of the list is the order on the tab, with the account card above the branches.
    return scrollingTab({account, branchesCard});
}

} // namespace corvantile
