/*
 * Draws the employee's attendance card from the controller's current values and turns taps into
 * actions. A build first makes the shell, then fills its column with the placeholder, a finished
 * state without a button, or the action state for check-in or check-out. The action state reads
 * the presence once and hands that same value to the tap handler, so a tap is judged by what the
 * card showed. The handler then starts the visit, runs the submit action or shows an alert.
 */
#include "view/attendance/attendance_card.h"

#include "controller/branch/employee_home_controller.h"
#include "controller/show_alert.h"
#include "utils/app_colors.h"
#include "view/attendance/attendance_card_parts.h"
#include "view/attendance/checkout_countdown_chip.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/skeleton_box.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// Read from AppColors once, when the program's statics are initialised, and kept for the life of
// the process.
const QColor kMutedLabel = AppColors::emptyStateIcon();
const QColor kOutsideStatus = AppColors::orangeText();

// A branch without a geofence has no range to be outside of, so noGeofence permits the action just
// as inside does. The idle, checking, noGps, outside and error values all refuse it. The look, the
// status text and the tap handler share this test, so a new presence value is settled for them
// here.
bool allowsAction(EmployeeWorkSitePresence presence)
{
    return presence == EmployeeWorkSitePresence::inside || presence == EmployeeWorkSitePresence::noGeofence;
}

// Size is passed in design units, without px(), unlike the margins and fixed sizes in this code.
// The object name is a parameter because the same kind of line serves as title, status and button
// label.
MyText *textLine(const QString &name, const QString &text, double size, const QColor &colour, QFont::Weight weight,
    QWidget *parent, Qt::Alignment align = Qt::AlignHCenter)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    style.textAlign = align;
    auto *label = new MyText(text, size, style, parent);
    label->setObjectName(name);
    // Lets a press fall through to the widget underneath. The label tile is filled completely by
    // such a line, so without this the text could take the press before the tile sees it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The result is a TapTile behind a QWidget pointer, and _actionState casts it back to reach the
// tapped signal. The margins leave 140 - 2 * 10 = 120 design units for the picture. An invalid
// border colour with width 0 gives a square without an outline.
QWidget *buttonSquare(QWidget *parent)
{
    auto *square = new TapTile(parent);
    square->setObjectName(u"attendanceButton"_s);
    square->setFixedSize(px(140), px(140));
    kit::paintCard(square, {AppColors::pageBackground(), QColor(), px(22), 0});
    auto *inside = new QVBoxLayout(square);
    inside->setContentsMargins(px(10), px(10), px(10), px(10));
    return square;
}

// Returns the text and writes the matching colour through the reference. The body colour is
// assigned first, so each return leaves a valid colour behind even when its branch sets none.
QString checkInStatus(bool visit, EmployeeWorkSitePresence presence, QColor &colour)
{
    colour = AppColors::bodyText();
    // Tested before the visit split because a missing position gives the same advice to a delegate
    // on a visit and to an employee at the branch.
    if (presence == EmployeeWorkSitePresence::noGps)
        return AttendanceCard::tr("فعّل الموقع ثم ادخل ضمن نطاق العمل لتسجيل الدخول");
    if (visit) {
        if (presence == EmployeeWorkSitePresence::inside) {
            colour = AppColors::primary();
            //: Stays Arabic in the Kurdish interface too.
            return AttendanceCard::tr("أنت في موقع المهمة — اضغط لتسجيل الحضور");
        }
        if (presence == EmployeeWorkSitePresence::outside) {
            colour = kOutsideStatus;
            //: Stays Arabic in the Kurdish interface too.
            return AttendanceCard::tr("أنت لست في موقع المهمة");
        }
        //: Stays Arabic in the Kurdish interface too.
        return AttendanceCard::tr("جاري التحقق من موقع المهمة...");
    }
    // Reached only without a visit, so noGeofence counts as ready here and gets the same text as
    // inside.
    if (allowsAction(presence)) {
        colour = AppColors::primary();
        return AttendanceCard::tr("يمكنك تسجيل حضورك الآن");
    }
    return AttendanceCard::tr("يرجى الدخول ضمن نطاق العمل لتسجيل الدخول");
}

// Takes no visit flag: check-out is judged by presence alone, for delegates too, and _handleTap
// follows the same rule.
QString checkOutStatus(EmployeeWorkSitePresence presence, QColor &colour)
{
    if (allowsAction(presence)) {
        colour = AppColors::primary();
        return AttendanceCard::tr("يمكنك تسجيل الانصراف بالبصمة في أي وقت ضمن نطاق عملك.");
    }
    colour = AppColors::bodyText();
    return AttendanceCard::tr("يرجى الدخول ضمن نطاق العمل لتفعيل بصمة الانصراف (مع تفعيل الموقع إن طُلب).");
}

} // namespace

// Only stores its arguments; the widgets are made in build(). The controller and the shimmer are
// held through QPointer, so they are not owned and turn null if they are destroyed first.
AttendanceCard::AttendanceCard(
    EmployeeHomeController *controller, platform::ShimmerEffect *shimmer, SubmitAction submit, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
    , _shimmer(shimmer)
    , _submit(std::move(submit))
{
    setObjectName(u"attendanceCard"_s);
}

AttendanceCard::~AttendanceCard() = default;

// Returns the inner card, not the content widget. Callers fetch its layout with a cast to
// QVBoxLayout and use the result unchecked, so the card must keep a layout of that type.
QWidget *AttendanceCard::_attendanceCardShell(QWidget *content)
{
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, px(8));
    auto *card = new QWidget(content);
    card->setObjectName(u"attendanceCardShell"_s);
    kit::paintCard(card, {AppColors::surface(), AppColors::subtleBorder(), px(18), 1});
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(QColor(0, 0, 0, 10));
    shadow->setOffset(0, px(6));
    shadow->setBlurRadius(px(18));
    // The widget takes ownership of the effect and can hold just one, so a second effect set on
    // this card would delete the shadow.
    card->setGraphicsEffect(shadow);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(18), px(16), px(18), px(20));
    column->setSpacing(px(12));
    outer->addWidget(card);
    return card;
}

// Without a controller the content stays empty. That early return is also what lets _placeholder
// and _actionState dereference the pointer without testing it again.
void AttendanceCard::build(QWidget *content)
{
    if (!_controller)
        return;
    EmployeeHomeController &c = *_controller;
    QWidget *card = _attendanceCardShell(content);
    auto *column = qobject_cast<QVBoxLayout *>(card->layout());
    // Comes before the day's state is read, so an unready controller cannot show a check-in button
    // that the loaded day would contradict.
    if (!c.attendanceCardReady.get()) {
        _placeholder(card);
        return;
    }
    // Both flags are needed: a delegate who does not have to visit a site is handled like a branch
    // employee.
    const bool visit = c.isDelegate.get() && c.delegateRequiresVisitSite.get();
    const int pillWidth = px(300);
    // The two finished states return from inside the switch and draw no button. Only
    // awaitingCheckIn breaks out, to the check-in call below. There is no default, so a compiler
    // that warns about unhandled enumerators can point at a newly added state.
    switch (c.todayAttendanceUi.get()) {
    case EmployeeTodayAttendanceUi::delegateOnDuty: {
        auto *top = new QHBoxLayout;
        top->addWidget(
            visit ? delegateVisitPresencePill(c, pillWidth, card) : workSitePresencePill(c, pillWidth, card));
        top->addStretch(1);
        column->addLayout(top);
        column->addWidget(
            textLine(u"attendanceCardTitle"_s, tr("حضورك مسجّل اليوم"), 20, AppColors::titleText(), QFont::Bold, card));
        QString status;
        if (visit)
            //: Stays Arabic in the Kurdish interface too.
            status = tr("يمكنك متابعة مهام الزيارة الأخرى اليوم.");
        else
            //: Stays Arabic in the Kurdish interface too.
            status = tr("تم تسجيل حضورك في الفرع لهذا اليوم.");
        column->addWidget(textLine(u"attendanceStatus"_s, status, 16, AppColors::bodyText(), QFont::DemiBold, card));
        return;
    }
    case EmployeeTodayAttendanceUi::completedToday:
        column->addWidget(
            textLine(u"attendanceCardTitle"_s, tr("يوم عمل مكتمل"), 20, AppColors::titleText(), QFont::Bold, card));
        column->addWidget(textLine(u"attendanceStatus"_s, tr("لا حاجة لمزيد من التسجيل اليوم. نراك غداً بإذن الله."), 16,
            AppColors::bodyText(), QFont::DemiBold, card));
        // The dash is a marker, not just text: dayCompleteSuccessPanel compares against it and
        // leaves out the duration line. A delegate therefore sees the panel without worked hours,
        // whatever the controller's label holds.
        column->addWidget(dayCompleteSuccessPanel(c.isDelegate.get() ? u"—"_s : c.workedDurationLabel.get(), card));
        return;
    case EmployeeTodayAttendanceUi::awaitingCheckOut:
        _actionState(card, false);
        return;
    case EmployeeTodayAttendanceUi::awaitingCheckIn:
        break;
    }
    _actionState(card, true);
}

// Repeats the measures of the check-in state, a square of 140 with radius 22 and the same title
// and label sizes, so the card changes little when the real content arrives. The square is a plain
// QWidget with no connection, so tapping it does nothing.
void AttendanceCard::_placeholder(QWidget *card)
{
    auto *column = qobject_cast<QVBoxLayout *>(card->layout());
    auto *top = new QHBoxLayout;
    top->addWidget(workSitePresencePill(*_controller, px(300), card));
    top->addStretch(1);
    column->addLayout(top);
    column->addWidget(
        //: A text of the attendance card.
        textLine(u"attendanceCardTitle"_s, tr("تسجيل الحضور"), 20, AppColors::titleText(), QFont::Bold, card));
    auto *blank = new platform::SkeletonBox(_shimmer, px(8), card);
    blank->setObjectName(u"attendanceStatusSkeleton"_s);
    blank->setFixedSize(px(240), px(18));
    column->addWidget(blank, 0, Qt::AlignHCenter);
    auto *square = new QWidget(card);
    square->setObjectName(u"attendanceButtonPlaceholder"_s);
    square->setFixedSize(px(140), px(140));
    kit::paintCard(square, {AppColors::pageBackground(), QColor(), px(22), 0});
    auto *inside = new QVBoxLayout(square);
    auto *spinner = new platform::ProgressRing(square);
    QColor half = AppColors::primary();
    half.setAlphaF(0.5F);
    spinner->setColor(half);
    spinner->setFixedSize(px(40), px(40));
    inside->addWidget(spinner, 0, Qt::AlignCenter);
    column->addWidget(square, 0, Qt::AlignHCenter);
    column->addWidget(textLine(u"attendanceLabel"_s, tr("اضغط لتسجيل الحضور"), 22, kMutedLabel, QFont::Bold, card));
}

// Presence and the submitting flag are read once at the top, and all parts of this state use those
// copies. Picture, status and tap thus agree with each other even if the controller changes before
// the next build.
void AttendanceCard::_actionState(QWidget *card, bool isCheckIn)
{
    EmployeeHomeController &c = *_controller;
    auto *column = qobject_cast<QVBoxLayout *>(card->layout());
    const EmployeeWorkSitePresence presence = c.workSitePresence.get();
    const bool submitting = c.submittingAttendance.get();
    const bool visit = c.isDelegate.get() && c.delegateRequiresVisitSite.get();
    // A visit gets the active look at any presence, but this does not permit the action. For a
    // delegate who is outside, the picture and label are coloured, yet _handleTap still answers
    // with an alert.
    const bool allowedLook = visit || allowsAction(presence);

    auto *top = new QHBoxLayout;
    if (isCheckIn) {
        top->addWidget(visit ? delegateVisitPresencePill(c, px(300), card) : workSitePresencePill(c, px(300), card));
        top->addStretch(1);
    } else {
        top->addWidget(new CheckoutCountdownChip(_controller, card));
        top->addStretch(1);
        top->addWidget(workSitePresencePill(c, px(300), card));
    }
    column->addLayout(top);
    //: A text of the attendance card.
    column->addWidget(textLine(u"attendanceCardTitle"_s, isCheckIn ? tr("تسجيل الحضور") : tr("حضورك مسجّل اليوم"), 20,
        AppColors::titleText(), QFont::Bold, card));

    QColor statusColour;
    // This call also fills statusColour, which is an invalid colour until then, so it has to run
    // before the status line is created.
    const QString status
        = isCheckIn ? checkInStatus(visit, presence, statusColour) : checkOutStatus(presence, statusColour);
    // These two presences are ones the employee can do something about, so the status moves into
    // the box with the confirm button. That box uses its own colours; statusColour applies only to
    // the plain line in the other branch.
    if (presence == EmployeeWorkSitePresence::outside || presence == EmployeeWorkSitePresence::noGps) {
        const QString icon = presence == EmployeeWorkSitePresence::outside ? u"location_off"_s : u"location_disabled"_s;
        column->addWidget(confirmAtSiteCard(c, status, icon, card));
    } else {
        column->addWidget(textLine(u"attendanceStatus"_s, status, 18, statusColour, QFont::DemiBold, card));
    }

    auto *button = qobject_cast<TapTile *>(buttonSquare(card));
    if (submitting) {
        auto *spinner = new platform::ProgressRing(button);
        spinner->setObjectName(u"attendanceSubmitting"_s);
        spinner->setColor(AppColors::primary());
        spinner->setStrokeWidth(3);
        spinner->setFixedSize(px(40), px(40));
        button->layout()->addWidget(spinner);
        // QLayout's addWidget takes no alignment, so it is set in a second step once the spinner
        // is in the layout.
        button->layout()->setAlignment(spinner, Qt::AlignCenter);
        auto *dim = new QGraphicsOpacityEffect(button);
        dim->setOpacity(0.5);
        // Dims the whole square, spinner included. The button has no other effect that this one
        // would replace.
        button->setGraphicsEffect(dim);
    } else {
        auto *picture = new AssetPicture(QString::fromLatin1(allowedLook ? kAllowedPicture : kOtherPicture), button);
        picture->setObjectName(u"attendanceButtonPicture"_s);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        button->layout()->addWidget(picture);
    }
    column->addWidget(button, 0, Qt::AlignHCenter);

    QString labelText;
    if (isCheckIn && visit)
        //: Stays Arabic in the Kurdish interface too.
        labelText = tr("تسجيل الحضور من المهمة");
    else if (isCheckIn)
        labelText = tr("اضغط لتسجيل الحضور");
    else
        labelText = tr("اضغط لتسجيل الانصراف");
    // The square shows only a picture or a spinner, so the label text is also given to it for
    // screen readers and as a tooltip.
    button->setAccessibleName(labelText);
    button->setToolTip(labelText);
    auto *labelTile = new TapTile(card);
    labelTile->setObjectName(u"attendanceLabelTile"_s);
    auto *labelRow = new QVBoxLayout(labelTile);
    labelRow->setContentsMargins(0, 0, 0, 0);
    labelRow->addWidget(textLine(
        u"attendanceLabel"_s, labelText, 22, allowedLook ? AppColors::primary() : kMutedLabel, QFont::Bold, labelTile));
    column->addWidget(labelTile);

    // Tiles built during a submission are left unconnected, so a second tap cannot send the record
    // twice. The handlers come with the first build after the flag is cleared.
    if (!submitting) {
        const auto tap = [this, isCheckIn, presence] { _handleTap(false, isCheckIn, presence); };
        connect(button, &TapTile::tapped, this, tap);
        connect(labelTile, &TapTile::tapped, this, tap);
    }
}

// Checks the visit case first, then the presence. Example: a branch employee checking in with
// outside gets the alert about entering the range, with noGps the one about enabling location, and
// with inside or noGeofence the submit action runs.
void AttendanceCard::_handleTap(bool busy, bool isCheckIn, EmployeeWorkSitePresence presence)
{
    if (busy || !_controller)
        return;
    EmployeeHomeController &c = *_controller;
    const QString enableLocation = tr("فعّل الموقع واسمح بالوصول إليه للتحقق من أنك داخل نطاق العمل.");
    // The visit flags are read at the moment of the tap, while presence comes from the build.
    // Check-out skips this block, so a delegate checks out through the submit action.
    if (isCheckIn && c.isDelegate.peek() && c.delegateRequiresVisitSite.peek()) {
        if (allowsAction(presence))
            platform::detach(&c, c.openDelegateVisitAttendance());
        else if (presence == EmployeeWorkSitePresence::noGps)
            showAlert(enableLocation);
        else
            showAlert(
                //: Stays Arabic in the Kurdish interface too.
                tr("أنت لست في موقع المهمة"));
        // Keeps a visit check-in away from _submit, whether the visit was opened or an alert was
        // shown.
        return;
    }
    if (allowsAction(presence)) {
        // Calling an empty std::function throws, so a card made without an action ignores the tap.
        // The task goes to platform::detach because this handler is not a coroutine and cannot
        // await it.
        if (_submit)
            platform::detach(&c, _submit());
    } else if (presence == EmployeeWorkSitePresence::noGps) {
        showAlert(enableLocation);
    } else if (isCheckIn) {
        showAlert(tr("يرجى الدخول ضمن نطاق العمل لتسجيل الدخول."));
    } else {
        showAlert(tr("يجب أن تكون داخل نطاق العمل لتسجيل الانصراف."));
    }
}

} // namespace corvantile

#include "moc_attendance_card.cpp"
