/*
 * Paints a two-segment switch by hand, with a white thumb that slides and fades between the
 * segments. setSelected keeps the thumb's present position and opacity as the start of a new run,
 * the animation's ticks blend them towards the target and ask for a repaint, and paintEvent draws
 * only from the blended values. A tap changes nothing here: it emits segmentTapped, and the thumb
 * moves once someone calls setSelected.
 */
#include "view/attendance/my_attendance_range_switch.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxFont;

MyAttendanceRangeSwitch::MyAttendanceRangeSwitch(QWidget *parent)
    : QWidget(parent)
    , _animation(new QVariantAnimation(this))
{
    setObjectName(u"rangeSwitch"_s);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _animation->setDuration(kChangeMs);
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const double t = value.toDouble();
        // With -1 selected the target is the starting position, so the thumb fades out where it
        // stands. The next segment chosen slides it on from there while it fades in.
        const double targetPosition = _selected == 1 ? 1.0 : (_selected == 0 ? 0.0 : _fromPosition);
        const double targetOpacity = _selected < 0 ? 0.0 : 1.0;
        _position = _fromPosition + (targetPosition - _fromPosition) * t;
        _opacity = _fromOpacity + (targetOpacity - _fromOpacity) * t;
        update();
    });
}

MyAttendanceRangeSwitch::~MyAttendanceRangeSwitch() = default;

void MyAttendanceRangeSwitch::setLabels(const QString &week, const QString &month)
{
    _labels[0] = week;
    _labels[1] = month;
    update();
}

void MyAttendanceRangeSwitch::setSelected(int segment)
{
    if (segment == _selected)
        return;
    // Starting from the blended values keeps an interrupted slide smooth: turned back to segment 0
    // at position 0.6, the thumb runs from 0.6 to 0 without a jump. These two and _selected must
    // be set before the restart, because the ticks read all three.
    _fromPosition = _position;
    _fromOpacity = _opacity;
    _selected = segment;
    _animation->stop();
    _animation->setCurrentTime(0);
    _animation->start();
}

QSize MyAttendanceRangeSwitch::sizeHint() const
{
    return {px(260), px(44)};
}

QRect MyAttendanceRangeSwitch::segmentRect(int segment) const
{
    const QRect box = rect().adjusted(px(4), px(4), -px(4), -px(4));
    // The right segment takes the odd pixel, so the two meet without a gap: an inner width of 253
    // gives 126 on the left and 127 on the right.
    const int half = box.width() / 2;
    // The first segment sits at the right.
    return segment == 0 ? QRect(box.left() + half, box.top(), box.width() - half, box.height())
                        : QRect(box.left(), box.top(), half, box.height());
}

void MyAttendanceRangeSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppColors::subtleBorder());
    painter.drawRoundedRect(QRectF(rect()), px(12), px(12));

    const QRectF right = segmentRect(0);
    const QRectF left = segmentRect(1);
    const QRectF thumb = right.translated((left.left() - right.left()) * _position, 0);
    if (_opacity > 0) {
        painter.setOpacity(_opacity);
        QColor shadow(0, 0, 0, 15);
        painter.setBrush(shadow);
        painter.drawRoundedRect(thumb.translated(0, 1.5), px(10), px(10));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(thumb, px(10), px(10));
        painter.setOpacity(1);
    }
    // At position 0.25 and full opacity segment 0 has a share of 0.75 and segment 1 of 0.25, so
    // the bold face changes over halfway through a slide.
    for (int segment = 0; segment < 2; ++segment) {
        // How much this segment is the selected one right now.
        const double share = (segment == 0 ? 1 - _position : _position) * _opacity;
        const QString &label = _labels[segment];
        painter.setFont(appFontFor(label, pxFont(14), share > 0.5 ? QFont::Bold : QFont::Medium));
        painter.setPen(AppColors::mix(AppColors::bodyText(), AppColors::primary(), share));
        painter.drawText(segmentRect(segment), Qt::AlignCenter, label);
    }
}

void MyAttendanceRangeSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int segment = 0; segment < 2; ++segment) {
        // The rectangles do not overlap, so one release signals at most one segment; a release on
        // the rim or outside the widget signals none.
        if (segmentRect(segment).contains(event->position().toPoint()))
            Q_EMIT segmentTapped(segment);
    }
}

} // namespace corvantile

#include "moc_my_attendance_range_switch.cpp"
