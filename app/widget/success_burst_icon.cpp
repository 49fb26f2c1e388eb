/*
 * Shows a white icon on a round disc, with pale rings behind it. The disc is a child label set up
 * once in the constructor, and the rings are painted by the widget itself, so they come out under
 * the disc.
 */
#include "widget/success_burst_icon.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;

namespace {

constexpr double kDiscDiameter = 88;

} // namespace

SuccessBurstIcon::SuccessBurstIcon(const QString &iconName, int iconSize, QList<Ring> rings, QWidget *parent)
    : QWidget(parent)
    , _rings(std::move(rings))
{
    setFixedSize(px(220), px(220));
    auto *disc = new QLabel(this);
    const int side = px(kDiscDiameter);
    disc->setFixedSize(side, side);
    disc->move((width() - side) / 2, (height() - side) / 2);
    disc->setAlignment(Qt::AlignCenter);
    // A corner radius of half the side turns the square label into a circle.
    kit::paintCard(disc, {AppColors::primary(), QColor(), side / 2, 0});
    disc->setPixmap(assetIcon(iconName, Qt::white, px(iconSize), devicePixelRatioF()));
    auto *shadow = new QGraphicsDropShadowEffect(disc);
    shadow->setBlurRadius(px(24));
    shadow->setOffset(0, px(8));
    shadow->setColor(primaryAt(0.35));
    disc->setGraphicsEffect(shadow);
}

QColor SuccessBurstIcon::primaryAt(double opacity)
{
    QColor colour = AppColors::primary();
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

void SuccessBurstIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // QRectF gives the true middle, 110 for a width of 220, where QRect::center() would round to
    // 109 and shift the rings.
    const QPointF centre = QRectF(rect()).center();
    for (const auto &[factor, opacity] : _rings) {
        // The factor multiplies the diameter, hence the half: with a disc of 88, factor 1.5 gives
        // radius 66. At about 2.5 a ring reaches the edge of the 220-wide widget and anything
        // larger is cut off.
        const double radius = px(kDiscDiameter) * factor / 2;
        painter.setBrush(primaryAt(opacity));
        painter.drawEllipse(centre, radius, radius);
    }
}

} // namespace corvantile
