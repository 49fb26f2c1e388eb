/*
 * Paints a pill-shaped button whose whole look follows one number, _fill: 0 is pale, 1 is filled.
 * setChosen() does not change the look itself; it starts an animation whose ticks write _fill and
 * ask for a repaint, and paintEvent() mixes its colours by it.
 */
#include "view/fingerprint/instant_fingerprint_duration_chip.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QVariantAnimation>

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;

InstantFingerprintDurationChip::InstantFingerprintDurationChip(int minutes, bool chosen, QWidget *parent)
    : QAbstractButton(parent)
    , _minutes(minutes)
    , _chosen(chosen)
    , _fill(chosen ? 1.0 : 0.0)
    , _animation(new QVariantAnimation(this))
{
    setObjectName(u"durationChip%1"_s.arg(minutes));
    setText(
        //: A text of the instant fingerprint duration chip.
        //: Stays Arabic in the Kurdish interface too.
        tr("%1 د").arg(minutes));
    setCursor(Qt::PointingHandCursor);
    _animation->setDuration(kAnimationMs);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _fill = value.toDouble();
        update();
    });
}

InstantFingerprintDurationChip::~InstantFingerprintDurationChip() = default;

void InstantFingerprintDurationChip::setChosen(bool chosen)
{
    // Callers may pass an unchanged state to a whole row of chips; those chips do not restart
    // their animation.
    if (chosen == _chosen)
        return;
    _chosen = chosen;
    _animation->stop();
    // Starting from the current _fill avoids a jump when the choice flips midway: at 0.4,
    // unchoosing runs from 0.4 down to 0.
    _animation->setStartValue(_fill);
    _animation->setEndValue(chosen ? 1.0 : 0.0);
    _animation->start();
}

QSize InstantFingerprintDurationChip::sizeHint() const
{
    const QFont font = appFontFor(text(), platform::pxFont(14), QFont::Bold);
    return {QFontMetrics(font).horizontalAdvance(text()) + px(36), px(40)};
}

void InstantFingerprintDurationChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor pale = AppColors::subtleBorder();
    const QColor background = AppColors::mix(pale, AppColors::primary(), _fill);
    const QColor border = AppColors::mix(AppColors::border(), AppColors::primary(), _fill);
    const QColor ink = AppColors::mix(AppColors::secondaryText(), Qt::white, _fill);
    painter.setPen(QPen(border, 1));
    painter.setBrush(background);
    // The half-pixel inset keeps the one-pixel outline inside the widget: a height of 40 gives a
    // box of 39 with radius 19.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setFont(appFontFor(text(), platform::pxFont(14), QFont::Bold));
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace corvantile

#include "moc_instant_fingerprint_duration_chip.cpp"
