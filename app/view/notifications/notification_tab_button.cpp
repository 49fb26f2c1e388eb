/*
 * Draws a tab whose look slides between plain and chosen. setChosen() starts the animation, each
 * animated value is stored in _fill and asks for a repaint, and paintEvent() derives tint, label
 * colour and weight from _fill alone. A click does not change the look by itself; the owner has to
 * call setChosen().
 */
#include "view/notifications/notification_tab_button.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QVariantAnimation>

namespace corvantile {

using platform::px;

NotificationTabButton::NotificationTabButton(const QString &label, bool chosen, QWidget *parent)
    : QAbstractButton(parent)
    , _chosen(chosen)
    , _fill(chosen ? 1.0 : 0.0)
    , _animation(new QVariantAnimation(this))
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    _animation->setDuration(kChangeMs);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _fill = value.toDouble();
        update();
    });
}

NotificationTabButton::~NotificationTabButton() = default;

void NotificationTabButton::setChosen(bool chosen)
{
    if (chosen == _chosen)
        return;
    _chosen = chosen;
    // The run starts from the current _fill, not from 0 or 1, so a change of mind halfway turns
    // back without a jump.
    _animation->stop();
    _animation->setStartValue(_fill);
    _animation->setEndValue(chosen ? 1.0 : 0.0);
    _animation->start();
}

QSize NotificationTabButton::sizeHint() const
{
    return {px(90), px(46)};
}

void NotificationTabButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = AppColors::primary();
    tint.setAlphaF(0.12F);
    // The tint over white, so that the plain look stays white.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(box, px(12), px(12));
    QColor shown = tint;
    // The tint's opacity scales with _fill: 0 when plain, 0.06 halfway and 0.12 when chosen.
    shown.setAlphaF(static_cast<float>(tint.alphaF() * _fill));
    painter.setBrush(shown);
    painter.drawRoundedRect(box, px(12), px(12));
    painter.setPen(AppColors::mix(AppColors::secondaryText(), AppColors::primary(), _fill));
    // The weight cannot blend like the colours, so it switches once at the halfway point.
    painter.setFont(appFontFor(text(), platform::pxFont(18), _fill >= 0.5 ? QFont::ExtraBold : QFont::Bold));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace corvantile

#include "moc_notification_tab_button.cpp"
