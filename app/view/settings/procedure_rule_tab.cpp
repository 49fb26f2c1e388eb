/*
 * Paints one tab and animates its fill between clear and full. The animation writes _fill and asks
 * for a repaint, and paintEvent derives both the background's opacity and the text colour from it,
 * so the two stay in step. A tap is only reported: the tab never changes its own selection, and
 * showing another state takes a new tab.
 */
#include "view/settings/procedure_rule_tab.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace corvantile {

using platform::px;

ProcedureRuleTab::ProcedureRuleTab(const QString &label, bool selected, double fromFill, QWidget *parent)
    : QWidget(parent)
    , _label(label)
    , _selected(selected)
    , _fill(fromFill)
    , _animation(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
    const double target = selected ? 1.0 : 0.0;
    _animation->setDuration(kFillMs);
    _animation->setStartValue(fromFill);
    _animation->setEndValue(target);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _fill = value.toDouble();
        update();
    });
    // Selected with fromFill 0.0, the fill runs from 0 to 1. With fromFill 1.0 it is already at
    // its target, so the tab appears finished and a rebuild of the same state does not flicker.
    if (fromFill != target)
        _animation->start();
    else
        _fill = target;
}

ProcedureRuleTab::~ProcedureRuleTab() = default;

QSize ProcedureRuleTab::sizeHint() const
{
    return {px(120), px(40)};
}

void ProcedureRuleTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor background = AppColors::primary();
    // Halfway through, at 0.5, the background is half opaque and the text colour below is mixed
    // with the same 0.5.
    background.setAlphaF(static_cast<float>(_fill));
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), px(10), px(10));
    painter.setPen(AppColors::mix(AppColors::grayText(), Qt::white, _fill));
    painter.setFont(appFontFor(_label, px(14), QFont::Bold));
    painter.drawText(rect(), Qt::AlignCenter, _label);
}

void ProcedureRuleTab::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the tab cancels the tap, as the release still arrives here after the
    // pointer has slid off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvantile

#include "moc_procedure_rule_tab.cpp"
