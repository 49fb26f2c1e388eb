/*
 * Builds the smaller pieces of the attendance card as widgets that the caller places in its own
 * layout. The two presence pills read the controller's presence once, choose between a spinner and
 * a labelled look, and share one frame. Nothing here updates a piece after it is built, so a
 * changed presence needs a new one. Only the confirm box acts on the controller; the rest is
 * display.
 */
#include "view/attendance/attendance_card_parts.h"

#include "controller/branch/employee_home_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// Filled by position in lookOf(). The three colours share a type, so fill, border and ink have to
// stay in this order; a swap would still compile.
struct PillLook
{
    QColor fill;
    QColor border;
    QColor ink;
    QString icon;
};

// The size is in design units and is scaled here, so callers pass 18 and not px(18), which would
// be scaled twice. The object name is derived from the icon, for instance "icon_info".
QLabel *iconLabel(const QString &icon, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(u"icon_"_s + icon);
    // The picture is rendered for the parent's device pixel ratio at build time, which keeps it
    // sharp on a high-density screen.
    label->setPixmap(assetIcon(icon, colour, px(size), parent->devicePixelRatioF()));
    label->setFixedSize(px(size), px(size));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Text is aligned to the right unless a caller asks otherwise, as the day panel does for its
// centred lines. No object name is set here; callers that need one add it to the returned label.
MyText *line(const QString &text, double size, const QColor &colour, QFont::Weight weight, QWidget *parent,
    Qt::Alignment align = Qt::AlignRight)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    style.textAlign = align;
    auto *label = new MyText(text, size, style, parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Unlike the icon size, maxWidth is used as given, so the caller must already have scaled it, as
// the card does with px(300). Callers append their children through layout(), which lays them out
// in a row.
QWidget *pillFrame(const QString &name, const QColor &fill, const QColor &border, int maxWidth, QWidget *parent)
{
    auto *pill = new QWidget(parent);
    pill->setObjectName(name);
    pill->setMaximumWidth(maxWidth);
    kit::paintCard(pill, {fill, border, px(16), 1});
    auto *row = new QHBoxLayout(pill);
    row->setContentsMargins(px(12), px(6), px(12), px(6));
    row->setSpacing(px(6));
    return pill;
}

// Shows an icon and a spinner without text. Fill and border are the same colour, so the outline
// does not stand out, and one colour is used for both the icon and the ring.
QWidget *checkingPill(const QString &name, const QString &icon, const QColor &ring, int maxWidth, QWidget *parent)
{
    QWidget *pill = pillFrame(name, AppColors::subtleBorder(), AppColors::subtleBorder(), maxWidth, parent);
    pill->layout()->addWidget(iconLabel(icon, ring, 18, pill));
    auto *spinner = new platform::ProgressRing(pill);
    spinner->setObjectName(u"presenceChecking"_s);
    spinner->setColor(ring);
    spinner->setStrokeWidth(2);
    spinner->setFixedSize(px(18), px(18));
    pill->layout()->addWidget(spinner);
    return pill;
}

QWidget *labelledPill(const QString &name, const PillLook &look, const QString &label, int maxWidth, QWidget *parent)
{
    QWidget *pill = pillFrame(name, look.fill, look.border, maxWidth, parent);
    pill->layout()->addWidget(iconLabel(look.icon, look.ink, 18, pill));
    MyText::Style style;
    style.color = look.ink;
    style.fontWeight = QFont::Bold;
    // The pill cannot grow past its maximum width, so a long label wraps to a second line and is
    // then cut with an ellipsis.
    style.maxLines = 2;
    style.overflow = MyText::Overflow::Ellipsis;
    auto *text = new MyText(label, 13, style, pill);
    text->setObjectName(u"presenceLabel"_s);
    pill->layout()->addWidget(text);
    return pill;
}

// Both pills take their colours and icon from here, so a presence looks the same at the branch and
// on a visit; only the wording differs.
PillLook lookOf(EmployeeWorkSitePresence presence)
{
    switch (presence) {
    case EmployeeWorkSitePresence::inside:
        return {AppColors::greenSoft(), AppColors::greenBorder(), AppColors::greenText(), u"location_on"_s};
    case EmployeeWorkSitePresence::outside:
        return {AppColors::orangeSoft(), AppColors::orangeBorder(), AppColors::orangeText(), u"location_off"_s};
    case EmployeeWorkSitePresence::noGeofence:
        return {AppColors::subtleBorder(), AppColors::border(), AppColors::bodyText(), u"map"_s};
    case EmployeeWorkSitePresence::noGps:
        return {AppColors::amberSoft(), AppColors::amberBorder(), AppColors::amberText(), u"location_disabled"_s};
    // Idle and checking are listed to keep the switch complete, though both pills send them to the
    // spinner before calling this. The red look below therefore stands for error in practice.
    case EmployeeWorkSitePresence::idle:
    case EmployeeWorkSitePresence::checking:
    case EmployeeWorkSitePresence::error:
        break;
    }
    return {AppColors::redSoft(), AppColors::redBorder(), AppColors::errorText(), u"error_outline"_s};
}

// Follows the same cases as lookOf(), so a new presence value needs an entry in both. Free
// functions have no tr() of their own, so the translation context is spelled out in each call and
// must stay the same for the texts to be found.
QString workSiteLabel(EmployeeWorkSitePresence presence)
{
    switch (presence) {
    case EmployeeWorkSitePresence::inside:
        //: A text of the attendance card parts.
        return QCoreApplication::translate("AttendanceCardParts", "في الموقع");
    case EmployeeWorkSitePresence::outside:
        return QCoreApplication::translate("AttendanceCardParts", "لست في الموقع");
    case EmployeeWorkSitePresence::noGeofence:
        return QCoreApplication::translate("AttendanceCardParts", "لا نطاق محدد للفرع");
    case EmployeeWorkSitePresence::noGps:
        return QCoreApplication::translate("AttendanceCardParts", "فعّل الموقع للتحقق");
    case EmployeeWorkSitePresence::idle:
    case EmployeeWorkSitePresence::checking:
    case EmployeeWorkSitePresence::error:
        break;
    }
    return QCoreApplication::translate("AttendanceCardParts", "تعذر التحقق من الموقع");
}

// Idle is drawn as if a check were running, so the pill shows a spinner and not the red failure
// look while no result exists. Both pills must ask this first, because the look and label
// functions would treat these values as a failure.
bool isChecking(EmployeeWorkSitePresence presence)
{
    return presence == EmployeeWorkSitePresence::idle || presence == EmployeeWorkSitePresence::checking;
}

} // namespace

// Presence is read once, so look and label cannot come from two different values.
QWidget *workSitePresencePill(const EmployeeHomeController &controller, int maxWidth, QWidget *parent)
{
    const EmployeeWorkSitePresence presence = controller.workSitePresence.get();
    const QString name = u"workSitePresencePill"_s;
    if (isChecking(presence))
        return checkingPill(name, u"location_on"_s, AppColors::primary(), maxWidth, parent);
    return labelledPill(name, lookOf(presence), workSiteLabel(presence), maxWidth, parent);
}

// Differs from the branch pill in its object name, its spinner icon and colour, and three of its
// labels.
QWidget *delegateVisitPresencePill(const EmployeeHomeController &controller, int maxWidth, QWidget *parent)
{
    const EmployeeWorkSitePresence presence = controller.workSitePresence.get();
    const QString name = u"delegateVisitPresencePill"_s;
    if (isChecking(presence))
        return checkingPill(name, u"place"_s, AppColors::warning(), maxWidth, parent);
    QString label;
    switch (presence) {
    case EmployeeWorkSitePresence::inside:
        //: Stays Arabic in the Kurdish interface too.
        label = QCoreApplication::translate("AttendanceCardParts", "في موقع المهمة");
        break;
    case EmployeeWorkSitePresence::outside:
        //: Stays Arabic in the Kurdish interface too.
        label = QCoreApplication::translate("AttendanceCardParts", "لست في موقع المهمة");
        break;
    case EmployeeWorkSitePresence::noGeofence:
        //: Stays Arabic in the Kurdish interface too.
        label = QCoreApplication::translate("AttendanceCardParts", "موقع المهمة غير مضبوط");
        break;
    // Covers noGps and error, whose wording does not depend on the place. With noGps, for example,
    // the delegate reads the same request to enable location as at the branch.
    default:
        label = workSiteLabel(presence);
        break;
    }
    return labelledPill(name, lookOf(presence), label, maxWidth, parent);
}

// Takes the controller by non-const reference because its button starts an action on it. The
// status text and icon come from the caller, so one box serves both the outside and the noGps
// presence.
QWidget *confirmAtSiteCard(
    EmployeeHomeController &controller, const QString &status, const QString &icon, QWidget *parent)
{
    const QColor orange = AppColors::orangeText();
    auto *box = new QWidget(parent);
    box->setObjectName(u"confirmAtSiteCard"_s);
    kit::paintCard(box, {AppColors::orangeBackground(), AppColors::orangeBorder(), px(14), 1});
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(10));

    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(px(8));
    // Aligned to the top so that the icon stays beside the first line when the status wraps.
    statusRow->addWidget(iconLabel(icon, orange, 22, box), 0, Qt::AlignTop);
    MyText *statusText = line(status, 15, AppColors::orangeDark(), QFont::DemiBold, box);
    // The same object name as the plain status line in the card, so the status can be found by one
    // name whichever form is shown.
    statusText->setObjectName(u"attendanceStatus"_s);
    statusRow->addWidget(statusText, 1);
    column->addLayout(statusRow);

    auto *note = new QWidget(box);
    note->setObjectName(u"locationWaitNote"_s);
    kit::paintCard(note, {AppColors::amberBackground(), AppColors::amberBorder(), px(10), 1});
    auto *noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(px(10), px(8), px(10), px(8));
    noteRow->setSpacing(px(6));
    noteRow->addWidget(iconLabel(u"info"_s, AppColors::amberText(), 18, note), 0, Qt::AlignTop);
    // The stretch of 1 below gives the text all the width left by the icon, so the long note wraps
    // inside the box.
    noteRow->addWidget(line(QCoreApplication::translate("AttendanceCardParts",
                                "إذا كان الموقع معطّلاً وفعّلته للتو، انتظر نحو 15 ثانية حتى يُحدّد التطبيق موقعك بدقة."),
                           13, AppColors::amberDark(), QFont::Normal, note),
        1);
    column->addWidget(note);

    const QString confirmText = QCoreApplication::translate("AttendanceCardParts", "أنا في الموقع");
    auto *confirm = new QPushButton(confirmText, box);
    confirm->setObjectName(u"confirmAtSiteButton"_s);
    confirm->setIcon(QIcon(assetIcon(u"my_location"_s, orange, px(20), box->devicePixelRatioF())));
    confirm->setFont(appFontFor(confirmText, platform::pxFont(15), QFont::Bold));
    confirm->setCursor(Qt::PointingHandCursor);
    confirm->setMinimumHeight(px(42));
    kit::makeOutlined(confirm, {AppColors::surface(), orange, px(12), 1}, orange);
    // The controller is the connection's context, so Qt drops the connection when the controller
    // is destroyed. The lambda captures only a guarded pointer to it and nothing from this box, so
    // the handler does not depend on these widgets.
    QObject::connect(confirm, &QPushButton::clicked, &controller, [target = QPointer(&controller)] {
        if (target)
            platform::detach(target.data(), target->confirmAtWorkSite());
    });
    column->addWidget(confirm);
    return box;
}

// The duration arrives as finished text and is shown unchanged. The congratulation and the line
// under it appear in any case.
QWidget *dayCompleteSuccessPanel(const QString &duration, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(u"dayCompletePanel"_s);
    kit::paintCard(panel, {AppColors::selectedBackground(), AppColors::blueBorder(), px(18), 1});
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(px(16), px(18), px(16), px(18));
    column->setSpacing(px(8));
    column->addWidget(iconLabel(u"verified"_s, AppColors::primary(), 56, panel), 0, Qt::AlignHCenter);
    //: A label of the attendance card parts.
    MyText *well = line(QCoreApplication::translate("AttendanceCardParts", "أحسنت!"), 20, AppColors::titleText(),
        QFont::Bold, panel, Qt::AlignHCenter);
    well->setObjectName(u"dayCompleteTitle"_s);
    column->addWidget(well);
    column->addWidget(
        line(QCoreApplication::translate("AttendanceCardParts", "اكتمل تسجيل الحضور والانصراف لهذا اليوم."), 15,
            AppColors::bodyText(), QFont::Normal, panel, Qt::AlignHCenter));
    // Only this exact dash suppresses the line. An empty duration is not equal to it and would
    // show the label with nothing after it, so a caller without a duration has to pass the dash.
    if (duration != u"—"_s) {
        // The duration is appended to the translated label and not inserted through a placeholder,
        // so a translation must keep the trailing space that separates the two.
        MyText *worked = line(QCoreApplication::translate("AttendanceCardParts", "مدة الدوام المسجّلة: ") + duration, 16,
            AppColors::primary(), QFont::Bold, panel, Qt::AlignHCenter);
        worked->setObjectName(u"workedDurationLine"_s);
        column->addWidget(worked);
    }
    return panel;
}

} // namespace corvantile
