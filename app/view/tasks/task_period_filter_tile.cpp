/*
 * Draws a period tile whose whole look follows from one value between 0, plain, and 1, chosen. The
 * constructor sets that value from the former state and, if the choice changed, starts an
 * animation that moves it and asks for repaints. The choice is fixed for the tile's life, so a new
 * choice is shown by a new tile that is told the old one.
 */
#include "view/tasks/task_period_filter_tile.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QVariantAnimation>

namespace corvantile {

using platform::px;
using platform::pxFont;

TaskPeriodFilterTile::TaskPeriodFilterTile(const QString &label, bool wasSelected, bool selected, QWidget *parent)
    : QAbstractButton(parent)
    , _selected(selected)
    , _selection(wasSelected ? 1 : 0)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without a change the tile rests in its final look and _animation stays null.
    if (wasSelected == selected) {
        _selection = selected ? 1 : 0;
        return;
    }
    _animation = new QVariantAnimation(this);
    _animation->setDuration(kAnimationMs);
    // Both ends are doubles, as QVariantAnimation interpolates only between values of one type.
    _animation->setStartValue(_selection);
    _animation->setEndValue(selected ? 1.0 : 0.0);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _selection = value.toDouble();
        update();
    });
    _animation->start();
}

TaskPeriodFilterTile::~TaskPeriodFilterTile() = default;

QSize TaskPeriodFilterTile::sizeHint() const
{
    return {px(120), px(44)};
}

void TaskPeriodFilterTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double t = _selection;
    const double border = 1.0 + 0.4 * t;
    // The inset leaves room for the border and the shadow. In a tile 44 high the box spans 2 to
    // 41, and the shadow, moved down by 2, ends at 43.
    const QRectF box = QRectF(rect()).adjusted(px(2), px(2), -px(2), -px(3));
    if (t > 0) {
        QColor shadow(0, 0, 0);
        shadow.setAlphaF(float(0.05 * t));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(box.translated(0, px(2)), px(12), px(12));
    }
    QColor fill(Qt::white);
    // Transparent at 0, so the page shows through; opaque at 1, where it hides the shadow except
    // for the strip below.
    fill.setAlphaF(float(t));
    painter.setBrush(fill);
    // px gives whole pixels and would lose the fraction, so the width is scaled by px(100) / 100:
    // if px(100) is 125, 1.4 becomes 1.75.
    painter.setPen(QPen(AppColors::mix(AppColors::border(), AppColors::primary(), t), border * px(100) / 100.0));
    painter.drawRoundedRect(box, px(12), px(12));
    // The weight cannot blend like the colours, so it switches once past the midpoint.
    painter.setFont(appFontFor(text(), pxFont(14), t > 0.5 ? QFont::Bold : QFont::Medium));
    painter.setPen(AppColors::mix(AppColors::titleText(), AppColors::primary(), t));
    painter.drawText(box, Qt::AlignCenter, text());
}

} // namespace corvantile

#include "moc_task_period_filter_tile.cpp"
