/*
 * Draws two parts of an attendance log by hand: a month calendar and a filter chip. The calendar
 * keeps one grid shape from its constructor, and _cell turns a grid position into a rectangle for
 * painting and for hit testing alike, so a tooltip matches the day drawn under the mouse. Each
 * day's kind picks its colours through styleOf and its tooltip through kindTooltip. The chip gets
 * its selected and earlier state at construction and animates its fill from one to the other.
 */
#include "view/attendance/attendance_log_widgets.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"

#include "platform/design_size.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QVariantAnimation>

#include <array>

/* TRANSLATOR corvantile::AttendanceMonthCalendarGrid

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

constexpr int kHeaderHeight = 28;
constexpr int kCellHeight = 34;
// The ring fits a 34 high cell with 2 to spare above and below. A larger value would make the
// rings of neighbouring weeks touch.
constexpr double kRing = 30;

// Colours for one day. The fill is painted as part of the ring, so a style with a fill but no ring
// shows just the number.
struct KindStyle
{
    QColor number;
    std::optional<QColor> ring;
    std::optional<QColor> fill;
};

KindStyle styleOf(AttendanceCalendarKind kind)
{
    const QColor grey = AppColors::mutedText();
    switch (kind) {
    case AttendanceCalendarKind::offDay:
    case AttendanceCalendarKind::future:
        return {grey, {}, {}};
    case AttendanceCalendarKind::employeeOffDay:
        return {AppColors::skyDark(), AppColors::skyText(), AppColors::skyTint()};
    case AttendanceCalendarKind::leave:
        return {AppColors::deepPurple(), AppColors::deepPurple(), AppColors::violetBackground()};
    case AttendanceCalendarKind::neutral:
        return {AppColors::appBarTitle(), {}, {}};
    case AttendanceCalendarKind::onTime:
        return {AppColors::greenText(), AppColors::success(), AppColors::greenTint()};
    case AttendanceCalendarKind::late:
        return {AppColors::amberDark(), AppColors::amber(), AppColors::amberBackground()};
    case AttendanceCalendarKind::absent:
        // Leaves the switch for the return below, which also serves any value outside the listed
        // kinds.
        break;
    }
    return {AppColors::errorText(), AppColors::errorText(), AppColors::redSoft()};
}

} // namespace

AttendanceMonthCalendarGrid::AttendanceMonthCalendarGrid(
    int year, int month, QHash<CivilDate, AttendanceCalendarKind> kinds, QWidget *parent)
    : QWidget(parent)
    , _year(year)
    , _month(month)
    , _kinds(std::move(kinds))
    , _shape(monthGridShape(year, month))
{
    setObjectName(u"monthCalendarGrid"_s);
    setMouseTracking(true);
    // The height follows the number of week rows: five weeks need 28 + 34 * 5 = 198 design units,
    // six need 232.
    setMinimumHeight(platform::px(kHeaderHeight + kCellHeight * _shape.weekRows));
}

AttendanceMonthCalendarGrid::~AttendanceMonthCalendarGrid() = default;

QSize AttendanceMonthCalendarGrid::sizeHint() const
{
    return {platform::px(7 * 44), platform::px(kHeaderHeight + kCellHeight * _shape.weekRows)};
}

QString AttendanceMonthCalendarGrid::kindTooltip(AttendanceCalendarKind kind)
{
    switch (kind) {
    case AttendanceCalendarKind::offDay:
        //: A text of the attendance log widgets.
        return tr("عطلة المؤسسة");
    case AttendanceCalendarKind::employeeOffDay:
        //: A text of the attendance log widgets.
        return tr("عطلة الموظف");
    case AttendanceCalendarKind::leave:
        //: A text of the attendance log widgets.
        return tr("إجازة");
    // The remaining kinds have no tooltip, and the empty string makes event() hide any tip still
    // showing.
    default:
        return {};
    }
}

// position counts cells from the first week's start, leading blanks included. At a width of 350
// and a scale of 1, position 8 is column 1 of row 1: x = 350 - 2 * 50 = 250 and y = 28 + 34 = 62.
QRectF AttendanceMonthCalendarGrid::_cell(int position) const
{
    const double width = double(this->width()) / 7;
    const int column = position % 7;
    const int row = position / 7;
    // Reading order right to left: Sunday in the rightmost column.
    const double x = this->width() - (column + 1) * width;
    return {x, double(platform::px(kHeaderHeight) + row * platform::px(kCellHeight)), width,
        double(platform::px(kCellHeight))};
}

int AttendanceMonthCalendarGrid::dayAt(QPoint point) const
{
    const int cells = _shape.weekRows * 7;
    for (int position = 0; position < cells; ++position) {
        // Undoes the blanks before the first of the month. With 3 leading blanks, position 3 is
        // day 1, while position 0 gives -2 and so returns 0, as do positions past the month's last
        // day.
        const int day = position - _shape.leadingBlanks + 1;
        // QRectF::contains counts the edges as inside, so a point on a shared edge goes to the
        // lower position, which is tested first.
        if (_cell(position).contains(point))
            return day >= 1 && day <= civil::daysInMonth(_year, _month) ? day : 0;
    }
    return 0;
}

bool AttendanceMonthCalendarGrid::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int day = dayAt(help->pos());
        // A date without an entry counts as neutral, here and in paintEvent, so it has no tooltip
        // and a plain number.
        const QString tip
            = day ? kindTooltip(_kinds.value({_year, _month, day}, AttendanceCalendarKind::neutral)) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // The event is consumed even without a tip, so QWidget's own tooltip handling does not
        // run.
        return true;
    }
    return QWidget::event(event);
}

void AttendanceMonthCalendarGrid::paintEvent(QPaintEvent *)
{
    //: Sunday, a weekday heading of the attendance log's month calendar.
    static constexpr std::array<const char *, 7> names {QT_TR_NOOP("الأحد"),
        //: Monday, a weekday heading of the attendance log's month calendar.
        QT_TR_NOOP("الاثنين"),
        //: Tuesday, a weekday heading of the attendance log's month calendar.
        QT_TR_NOOP("الثلاثاء"),
        //: Wednesday, a weekday heading of the attendance log's month calendar.
        QT_TR_NOOP("الأربعاء"),
        //: Thursday, a weekday heading of the attendance log's month calendar.
        QT_TR_NOOP("الخميس"),
        //: Friday, a weekday heading of the attendance log's month calendar.
        QT_TR_NOOP("الجمعة"),
        //: Saturday, a weekday heading of the attendance log's month calendar.
        QT_TR_NOOP("السبت")};
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(appFontFamily());
    font.setPixelSize(platform::pxFont(11));
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(AppColors::grayMuted());
    const double width = double(this->width()) / 7;
    // The headings use the same column formula as _cell, so they stay above their days. Change
    // both together.
    for (int column = 0; column < 7; ++column)
        painter.drawText(QRectF(this->width() - (column + 1) * width, 0, width, platform::px(kHeaderHeight)),
            Qt::AlignCenter, tr(names.at(column)));
    font.setPixelSize(platform::pxFont(13));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    const int days = civil::daysInMonth(_year, _month);
    for (int day = 1; day <= days; ++day) {
        // The inverse of the step in dayAt: with 3 leading blanks, day 1 is drawn at position 3.
        const QRectF cell = _cell(day - 1 + _shape.leadingBlanks);
        const KindStyle style = styleOf(_kinds.value({_year, _month, day}, AttendanceCalendarKind::neutral));
        if (style.ring) {
            const double side = platform::px(kRing);
            const QRectF ring(cell.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
            painter.setPen(QPen(*style.ring, 1.5));
            painter.setBrush(style.fill.value_or(Qt::transparent));
            painter.drawEllipse(ring);
        }
        painter.setPen(style.number);
        painter.drawText(cell, Qt::AlignCenter, QString::number(day));
    }
}

// selected and wasSelected differ when the chip stands for a filter that has just changed. The
// fill then starts in the old colour and runs to the new one; when they are equal it has its final
// colour at once and no animation is made.
AttendanceLogFilterChip::AttendanceLogFilterChip(const QString &icon, const QString &label, QColor accent, QColor light,
    bool selected, bool wasSelected, QWidget *parent)
    : QPushButton(label, parent)
    , _icon(icon)
    , _accent(accent)
    , _light(light)
    , _selected(selected)
{
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    setChecked(selected);
    setMinimumHeight(platform::px(54));
    const QColor idle = AppColors::pageBackground();
    const QColor target = selected ? light : idle;
    _fill = target;
    if (selected != wasSelected) {
        _fill = wasSelected ? light : idle;
        _animation = new QVariantAnimation(this);
        _animation->setDuration(kFillAnimationMs);
        _animation->setStartValue(0.0);
        _animation->setEndValue(1.0);
        // The start colour is copied because _fill changes on each tick. Mixing from _fill itself
        // would compound the steps and bend the fade.
        const QColor from = _fill;
        connect(_animation, &QVariantAnimation::valueChanged, this, [this, from, target](const QVariant &t) {
            _fill = AppColors::mix(from, target, t.toDouble());
            update();
        });
        _animation->start();
    }
}

AttendanceLogFilterChip::~AttendanceLogFilterChip() = default;

void AttendanceLogFilterChip::enterEvent(QEnterEvent *event)
{
    _hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void AttendanceLogFilterChip::leaveEvent(QEvent *event)
{
    _hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

// Paints the whole button without the base class, so the style's own look for a checked or pressed
// button does not appear. The colours follow _selected from the constructor, not isChecked().
void AttendanceLogFilterChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset by 1 keeps the border, up to 1.2 wide and centred on the outline, within the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radius = platform::pxRadius(12);
    painter.setPen(_selected ? QPen(_accent, 1.2) : QPen(AppColors::border(), 1));
    painter.setBrush(_fill);
    painter.drawRoundedRect(box, radius, radius);
    // The tint goes over the fill as a second layer, so hovering leaves _fill and a running
    // animation untouched.
    if (_hovered) {
        QColor tint = _accent;
        tint.setAlphaF(0.08);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawRoundedRect(box, radius, radius);
    }
    QFont font(appFontFamily());
    font.setPixelSize(platform::pxFont(13));
    painter.setFont(font);
    // The icon is centred in the upper half of the box and the label takes the lower half, with
    // small margins at the outer edges.
    const QRectF top(box.left(), box.top() + 4, box.width(), box.height() / 2 - 2);
    const int side = platform::px(18);
    painter.drawPixmap(QPointF(top.center().x() - side / 2.0, top.center().y() - side / 2.0),
        assetIcon(_icon, _selected ? _accent : AppColors::bodyText(), side, devicePixelRatioF()));
    font.setPixelSize(platform::pxFont(10.5));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(_selected ? _accent : AppColors::grayStrong());
    const QRectF bottom(box.left() + 2, box.center().y(), box.width() - 4, box.height() / 2 - 4);
    // The label is cut with an ellipsis to the width left in the box. The measure uses the font
    // set just above, so the font has to come first.
    painter.drawText(
        bottom, Qt::AlignCenter, painter.fontMetrics().elidedText(text(), Qt::ElideRight, int(bottom.width())));
}

} // namespace corvantile

#include "moc_attendance_log_widgets.cpp"
