/*
 * Paints a two-state button by hand: the base class keeps the checked state and handles clicks and
 * keys, and each paint reads that state, the enabled flag and the layout direction to pick the
 * track colour and the knob's side.
 */
#include "view/branches/form_switch.h"

#include "utils/app_colors.h"

#include "platform/design_size.h"

#include <QPainter>

namespace corvantile {

using platform::px;

FormSwitch::FormSwitch(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

FormSwitch::~FormSwitch() = default;

QSize FormSwitch::sizeHint() const
{
    return {px(46), px(26)};
}

void FormSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? AppColors::primary() : AppColors::emptyStateIcon());
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // At a height of 26 the track is 24 high and the knob 20 wide, leaving 2 above and below it.
    const double knob = track.height() - 4;
    // On sits at the end of the reading direction.
    const bool atRight = isChecked() != (layoutDirection() == Qt::RightToLeft);
    const double x = atRight ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

} // namespace corvantile
