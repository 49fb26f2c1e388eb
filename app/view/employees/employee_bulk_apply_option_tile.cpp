/*
 * Paints a radio-style option card by hand and blends it between its unselected and selected
 * looks. One number from 0 to 1, _selection, drives the border, fill, accent colour and radio dot.
 * setSelected moves that number through the animation, whose valueChanged handler stores it and
 * asks for a repaint. A tap only calls the given callback; the tile does not select itself, so its
 * owner must call setSelected.
 */
#include "view/employees/employee_bulk_apply_option_tile.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/side_text.h"

#include "platform/design_size.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace corvantile {

using platform::px;

namespace {

// These colours are read once at start-up, whereas paintEvent fetches the primary and text colours
// on each paint.
const QColor kSelectedBg = AppColors::selectedBackground();
const QColor kBorder = AppColors::border();
const QColor kDisabledBg = AppColors::pageBackground();

} // namespace

EmployeeBulkApplyOptionTile::EmployeeBulkApplyOptionTile(
    QString icon, QString title, QString subtitle, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , _icon(std::move(icon))
    , _title(std::move(title))
    , _subtitle(std::move(subtitle))
    , _onTap(std::move(onTap))
    , _blend(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    setLayoutDirection(Qt::RightToLeft);
    setMinimumHeight(px(68));
    _blend->setDuration(kAnimationMs);
    _blend->setEasingCurve(QEasingCurve::OutCubic);
    connect(_blend, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _selection = value.toDouble();
        update();
    });
}

EmployeeBulkApplyOptionTile::~EmployeeBulkApplyOptionTile() = default;

void EmployeeBulkApplyOptionTile::setSelected(bool selected)
{
    // A repeated call is dropped only when no blend is running; during one it starts the blend
    // again from the present value.
    if (selected == _selected && _blend->state() != QAbstractAnimation::Running)
        return;
    _selected = selected;
    setProperty("selected", selected);
    _blend->stop();
    // A hidden tile jumps straight to its end state, so it does not animate when it first appears.
    if (!isVisible()) {
        _selection = selected ? 1 : 0;
        update();
        return;
    }
    // Starting from the present value avoids a jump when the choice flips midway, for example from
    // 0.6 back to 0. Both ends must be doubles, since QVariantAnimation interpolates only between
    // values of one type.
    _blend->setStartValue(_selection);
    _blend->setEndValue(selected ? 1.0 : 0.0);
    _blend->start();
}

QSize EmployeeBulkApplyOptionTile::sizeHint() const
{
    return {px(300), px(68)};
}

void EmployeeBulkApplyOptionTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double t = _selection;
    const double border = 1.0 + 0.5 * t;
    // A pen is centred on its path, so the box is inset by half the border width to keep the
    // stroke inside the widget: 0.5 when unselected, 0.75 when selected.
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    const QColor fill = isEnabled() ? AppColors::mix(Qt::white, kSelectedBg, t) : kDisabledBg;
    painter.setPen(QPen(AppColors::mix(kBorder, AppColors::primary(), t), border));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, px(12), px(12));

    const QColor accent = AppColors::mix(AppColors::mutedText(), AppColors::primary(), t);
    const int iconSide = px(22);
    const double right = box.right() - px(14);
    painter.drawPixmap(QPointF(right - iconSide, box.center().y() - iconSide / 2.0),
        assetIcon(_icon, accent, iconSide, devicePixelRatioF()));
    // The radio mark at the left end.
    const double radio = px(18);
    const QRectF mark(box.left() + px(14), box.center().y() - radio / 2, radio, radio);
    painter.setPen(QPen(accent, 1.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(mark);
    if (t > 0) {
        painter.setPen(Qt::NoPen);
        QColor dot = AppColors::primary();
        dot.setAlphaF(static_cast<float>(t));
        painter.setBrush(dot);
        painter.drawEllipse(mark.center(), radio * 0.28, radio * 0.28);
    }
    // The texts get what is left between icon and radio mark. With a width of 300, scale 1 and no
    // selection, they run from 42.5 to 251.5.
    const double textRight = right - iconSide - px(12);
    const double textLeft = mark.right() + px(10);
    painter.setFont(appFontFor(_title, px(14), QFont::Bold));
    painter.setPen(AppColors::titleText());
    const QRectF titleBox(textLeft, box.top() + px(10), textRight - textLeft, px(22));
    drawSideText(painter, titleBox, TextSide::start, _title);
    painter.setFont(appFontFor(_subtitle, px(12)));
    painter.setPen(AppColors::bodyText());
    const QRectF subtitleBox(
        textLeft, titleBox.bottom() + 2, titleBox.width(), box.bottom() - titleBox.bottom() - px(8));
    drawSideText(painter, subtitleBox, TextSide::start, _subtitle, Qt::AlignTop | Qt::TextWordWrap);
}

void EmployeeBulkApplyOptionTile::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must land inside the tile, so dragging off before letting go cancels the tap.
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
}

void EmployeeBulkApplyOptionTile::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The fill depends on isEnabled, so a change of that state needs a repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
}

} // namespace corvantile

#include "moc_employee_bulk_apply_option_tile.cpp"
