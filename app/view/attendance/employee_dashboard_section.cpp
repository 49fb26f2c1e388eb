/*
 * Fills one slot of the employee dashboard, chosen by the Kind given at construction. build checks
 * the home controller and dispatches to one private builder, which reads the controller's fields
 * and either adds its widgets or leaves the slot empty. The avatar is the exception: its data
 * comes from a MeProfileController looked up in the registry. The builders start from a column
 * without margins and add their own gap above what they show, so an empty slot leaves no stray
 * space. Taps lead back to the controller as coroutines, for submitting attendance or opening the
 * fingerprint check.
 */
#include "view/attendance/employee_dashboard_section.h"

#include "controller/account/me_profile_controller.h"
#include "controller/branch/employee_home_controller.h"
#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "view/attendance/attendance_card.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// Shared by the placeholder and the network image, so the header keeps its layout whichever of
// them is shown.
constexpr int kAvatarSize = 40;

// Draws the icon at its scaled size for the parent's pixel ratio, so it stays sharp on
// high-density screens. Mouse events pass through the label to the tile or card beneath.
QLabel *icon(const QString &name, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, colour, px(size), parent->devicePixelRatioF()));
    label->setFixedSize(px(size), px(size));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QWidget *personCircle(QWidget *parent)
{
    auto *circle = new QWidget(parent);
    circle->setObjectName(u"avatarPlaceholder"_s);
    circle->setFixedSize(px(kAvatarSize), px(kAvatarSize));
    kit::paintCard(circle, {AppColors::border(), QColor(), px(kAvatarSize) / 2, 0});
    auto *row = new QHBoxLayout(circle);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(icon(u"person"_s, AppColors::mutedText(), 22, circle), 0, Qt::AlignCenter);
    return circle;
}

MyText *hint(const QString &name, const QString &text, QWidget *parent)
{
    MyText::Style style;
    style.color = AppColors::bodyText();
    style.textAlign = Qt::AlignHCenter;
    auto *label = new MyText(text, 13, style, parent);
    label->setObjectName(name);
    return label;
}

// A parameter, not a capture: the card that started it may be rebuilt while it runs.
QCoro::Task<> submitThrough(QPointer<EmployeeHomeController> controller)
{
    // The controller may already be gone when the coroutine starts; the task then finishes without
    // submitting anything.
    if (controller)
        co_await controller->submitAttendance();
}

// Margins and spacing are zero so that a builder which returns early takes up no room; visible
// gaps are added explicitly with addSpacing.
QVBoxLayout *flat(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace

EmployeeDashboardSection::EmployeeDashboardSection(
    Kind kind, EmployeeHomeController *controller, platform::ShimmerEffect *shimmer, QWidget *parent)
    : platform::View(parent)
    , _kind(kind)
    , _controller(controller)
    , _shimmer(shimmer)
{
    // Indexed by the numeric value of Kind, so the order and number of names must match the enum.
    // A new kind needs an entry here and a case in build.
    static const char *const names[]
        = {"employeeAvatar", "instantFingerprintSection", "attendanceArea", "delegateHintSection", "faceHintSection"};
    setObjectName(QString::fromLatin1(names[int(kind)]));
}

EmployeeDashboardSection::~EmployeeDashboardSection() = default;

// Minutes are not folded into hours: 125 seconds give "2:05" and 3600 give "60:00". The early
// return also keeps a negative remainder from producing a minus sign in either part.
QString EmployeeDashboardSection::formatRemain(int seconds)
{
    if (seconds <= 0)
        return u"0:00"_s;
    return u"%1:%2"_s.arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void EmployeeDashboardSection::build(QWidget *content)
{
    // This test is what allows the builders below to dereference _controller without checking it
    // again.
    if (!_controller)
        return;
    switch (_kind) {
    case Kind::avatar:
        _avatar(content);
        return;
    case Kind::instantFingerprintBanner:
        _banner(content);
        return;
    case Kind::attendanceArea:
        _attendanceArea(content);
        return;
    case Kind::delegateHint:
        _delegateHint(content);
        return;
    case Kind::faceHint:
        _faceHint(content);
        return;
    }
}

void EmployeeDashboardSection::_avatar(QWidget *content)
{
    QVBoxLayout *column = flat(content);
    auto &registry = platform::ControllerRegistry::instance();
    // The profile controller is optional here, so its registration is tested before find's result
    // is dereferenced.
    if (!registry.isRegistered<MeProfileController>()) {
        column->addWidget(personCircle(content));
        return;
    }
    const std::optional<MeProfile> &profile = registry.find<MeProfileController>()->profile.get();
    // A profile that has not arrived, an address that cannot be resolved and an empty address all
    // end at the same placeholder.
    const std::optional<QString> url = profile ? resolvedUploadUrl(profile->profileImageUrl) : std::nullopt;
    if (!url || url->isEmpty()) {
        column->addWidget(personCircle(content));
        return;
    }
    CachedNetImage::Options options;
    options.circular = true;
    options.progressSize = 16;
    // Builds the same circle under whatever parent the image passes in, so a failed download looks
    // like a missing photo.
    options.errorElement = [](QWidget *parent) { return personCircle(parent); };
    auto *image = new CachedNetImage(*url, QSize(px(kAvatarSize), px(kAvatarSize)), options, content);
    image->setObjectName(u"employeeAvatarImage"_s);
    column->addWidget(image);
}

// Shows the pending fingerprint request as one tappable strip. Without a request it returns before
// any spacing is added, so the sections around it close up.
void EmployeeDashboardSection::_banner(QWidget *content)
{
    QVBoxLayout *column = flat(content);
    const std::optional<InstantFingerprintAssignmentRow> &pending = _controller->pendingInstantFingerprint.get();
    if (!pending)
        return;
    // The limit is inclusive: 60 seconds left is already urgent, 61 is not. The flag switches the
    // icon colour, the object name, the gradient and the border together.
    const bool urgent = pending->remainingSeconds <= 60;
    const QColor iconColour = urgent ? AppColors::amberText() : AppColors::teal();
    auto *banner = new TapTile(content);
    // Has to be set before the style sheet, whose selector is built from this name. Selecting by
    // name also keeps the background and border off the child widgets.
    banner->setObjectName(urgent ? u"instantFingerprintBannerUrgent"_s : u"instantFingerprintBanner"_s);
    // Lets a plain widget subclass paint the background given by its style sheet.
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setCursor(Qt::PointingHandCursor);
    // Right to left, the gradient starts at the right.
    banner->setStyleSheet(
        u"#%1 { background: qlineargradient(x1:1, y1:0, x2:0, y2:0, stop:0 %2, stop:1 %3); "
        "border: 1px solid %4; border-radius: %5px; }"_s
            .arg(banner->objectName(), urgent ? AppColors::redSoft().name() : AppColors::tealSoft().name(),
                urgent ? AppColors::orangeBackground().name() : AppColors::selectedBackground().name(),
                urgent ? AppColors::redBorder().name() : AppColors::tealBorder().name())
            .arg(px(16)));
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(px(14), px(12), px(14), px(12));
    row->setSpacing(px(12));
    auto *tile = new QWidget(banner);
    tile->setObjectName(u"bannerIconTile"_s);
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    tile->setFixedSize(px(44), px(44));
    kit::paintCard(tile, {AppColors::surface(), QColor(), px(12), 0});
    auto *tileRow = new QHBoxLayout(tile);
    tileRow->setContentsMargins(0, 0, 0, 0);
    tileRow->addWidget(icon(u"center_focus"_s, iconColour, 24, tile), 0, Qt::AlignCenter);
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::titleText();
    titleStyle.fontWeight = QFont::Bold;
    auto *title = new MyText(
        //: Stays Arabic in the Kurdish interface too.
        tr("بصمة فورية مطلوبة"), 16, titleStyle, banner);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(title);
    MyText::Style lineStyle;
    lineStyle.color = AppColors::secondaryText();
    // With a duration of 5 minutes and 90 seconds left, the placeholders become "5" and "1:30".
    // The first is the whole time allowed, the second what remains of it.
    auto *line = new MyText(
        //: Stays Arabic in the Kurdish interface too.
        tr("لديك %1 دقيقة — المتبقي %2")
            .arg(QString::number(pending->durationMinutes), formatRemain(pending->remainingSeconds)),
        14, lineStyle, banner);
    line->setObjectName(u"instantFingerprintLine"_s);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    row->addWidget(icon(u"chevron_left"_s, iconColour, 20, banner));
    // The controller is tested again at the tap because it can be destroyed while the banner is
    // still on screen.
    connect(banner, &TapTile::tapped, this, [this] {
        if (_controller)
            platform::detach(_controller.data(), _controller->openInstantFingerprintVerify());
    });
    column->addSpacing(px(12));
    column->addWidget(banner);
}

// Decides between the mobile card and a notice that attendance is taken at the branch terminal.
// Delegates get their own wording, which also points them to the tasks tab for visits.
void EmployeeDashboardSection::_attendanceArea(QWidget *content)
{
    QVBoxLayout *column = flat(content);
    EmployeeHomeController &c = *_controller;
    column->addSpacing(px(16));
    if (c.showMobileAttendanceCard.get()) {
        // The callback holds its own guarded pointer instead of this section, so it stays valid if
        // the section is destroyed first.
        QPointer<EmployeeHomeController> controller = _controller;
        column->addWidget(new AttendanceCard(
            _controller, _shimmer, [controller] { return submitThrough(controller); }, content));
        return;
    }
    MyText::Style style;
    style.color = AppColors::bodyText();
    style.textAlign = Qt::AlignHCenter;
    style.fontWeight = QFont::DemiBold;
    QString noticeText;
    if (c.isDelegate.get())
        //: Stays Arabic in the Kurdish interface too.
        noticeText = tr("حضور الفرع يُسجَّل عبر جهاز البصمة. زيارات المهام من تبويب المهام.");
    else
        //: Stays Arabic in the Kurdish interface too.
        noticeText = tr("الحضور والانصراف يُسجَّلان عبر جهاز البصمة في الفرع.");
    auto *notice = new MyText(noticeText, 15, style, content);
    notice->setObjectName(u"terminalAttendanceNotice"_s);
    notice->setContentsMargins(px(12), px(24), px(12), px(24));
    column->addWidget(notice);
}

void EmployeeDashboardSection::_delegateHint(QWidget *content)
{
    QVBoxLayout *column = flat(content);
    EmployeeHomeController &c = *_controller;
    // Three conditions must hold: the mobile card is shown, the employee is a delegate, and the
    // delegate is not already on duty. A delegate on duty therefore sees no hint, even though the
    // card is still there.
    if (!c.showMobileAttendanceCard.get() || !c.isDelegate.get()
        || c.todayAttendanceUi.get() == EmployeeTodayAttendanceUi::delegateOnDuty)
        return;
    column->addSpacing(px(8));
    QString hintText;
    // The wording follows where the delegate must check in: at the visit's site, or within the
    // branch's range.
    if (c.delegateRequiresVisitSite.get())
        //: Stays Arabic in the Kurdish interface too.
        hintText = tr("مهمة زيارة بموقع: اضغط بطاقة الحضور للانتقال إلى المهمة وتسجيل الوصول عند الموقع.");
    else
        //: Stays Arabic in the Kurdish interface too.
        hintText = tr("بدون مهمة زيارة بموقع: سجّل الحضور داخل نطاق الفرع.");
    column->addWidget(hint(u"delegateHint"_s, hintText, content));
}

void EmployeeDashboardSection::_faceHint(QWidget *content)
{
    QVBoxLayout *column = flat(content);
    EmployeeHomeController &c = *_controller;
    // The face hint explains the mobile card, so it disappears with it. It does not depend on the
    // delegate state and can appear together with the delegate hint.
    if (!c.showMobileAttendanceCard.get())
        return;
    column->addSpacing(px(8));
    // An employee with a registered face reads how the check proceeds; one without is told to
    // register in the account tab first.
    column->addWidget(hint(u"faceHint"_s,
        c.faceRegistered.get()
            ? tr("يُتحقق من موقعك ضمن نطاق الفرع، ثم يُلتقط الوجه ويُسجَّل الحضور. فعّل الموقع والكاميرا.")
            : tr("يلزم تسجيل بصمة الوجه من «حسابي» قبل تسجيل الحضور أو الانصراف، مع التحقق من الموقع ضمن نطاق الفرع."),
        content));
}

} // namespace corvantile

#include "moc_employee_dashboard_section.cpp"
