/*
 * Paints an on/off switch and animates its knob. A change of the checked state arrives through
 * toggled(), which slides the knob from wherever it stands to 0 or 1; each animation value is
 * stored in _position and requests a repaint. Painting takes both the knob's place and the track
 * colour from that one number, so the two stay in step.
 */
#include "widget/toggle_switch.h"

#include "utils/app_colors.h"

#include "platform/design_size.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace corvantile {

using platform::px;

namespace {

QColor blend(const QColor &from, const QColor &to, double amount)
{
    const auto mix = [amount](double a, double b) { return a + (b - a) * amount; };
    return QColor::fromRgbF(float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
        float(mix(from.blueF(), to.blueF())), float(mix(from.alphaF(), to.alphaF())));
}

} // namespace

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QAbstractButton(parent)
    , _slide(new QVariantAnimation(this))
    , _on(AppColors::primary())
{
    // Without this a click would not change the checked state, and toggled(), which drives the
    // knob, would not fire.
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
    _slide->setDuration(kSlideMs);
    _slide->setEasingCurve(QEasingCurve::InOutCubic);
    connect(_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _position = value.toDouble();
        update();
    });
    connect(this, &QAbstractButton::toggled, this, &ToggleSwitch::_moveKnob);
}

ToggleSwitch::~ToggleSwitch() = default;

void ToggleSwitch::setLabel(const QString &label)
{
    setAccessibleName(label);
    setToolTip(label);
}

void ToggleSwitch::setOnColor(const QColor &color)
{
    _on = color;
    update();
}

QColor ToggleSwitch::offColor()
{
    return AppColors::emptyStateIcon();
}

QSize ToggleSwitch::sizeHint() const
{
    return {px(46), px(26)};
}

QRectF ToggleSwitch::trackRect() const
{
    return QRectF(rect()).adjusted(1, 1, -1, -1);
}

// With px(46) = 46 and px(26) = 26 the track is 44 by 24, the knob 18 wide and its travel 20, so
// its left edge runs from 4 to 24. Right-to-left layouts mirror the position.
QRectF ToggleSwitch::knobRect() const
{
    const QRectF track = trackRect();
    const double inset = 3;
    const double side = track.height() - 2 * inset;
    const double travel = track.width() - 2 * inset - side;
    const double along = isRightToLeft() ? 1 - _position : _position;
    return {track.left() + inset + along * travel, track.top() + inset, side, side};
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QRectF track = trackRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(blend(offColor(), _on, _position));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    painter.setBrush(Qt::white);
    painter.drawEllipse(knobRect());
}

void ToggleSwitch::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
}

void ToggleSwitch::_moveKnob(bool on)
{
    const double target = on ? 1 : 0;
    _slide->stop();
    // A switch set before it shows starts in place.
    if (!isVisible()) {
        _position = target;
        update();
        return;
    }
    // Starting from the current position lets a switch reversed in mid-slide turn back without a
    // jump.
    _slide->setStartValue(_position);
    _slide->setEndValue(target);
    _slide->start();
}

} // namespace corvantile

#include "moc_toggle_switch.cpp"
