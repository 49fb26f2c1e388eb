/*
 * Paints the success mark with QPainter alone, from translucent rings through the solid disc and
 * the tick to the scattered dots. Everything is given in a 200-unit square around the centre and
 * scaled by one factor, so the proportions hold at any size.
 */
#include "view/auth/signup_success_burst.h"

#include "utils/app_colors.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Sets its own pen and brush, so the white pen left over from the tick does not outline the dots.
void dot(QPainter &painter, QPointF centre, double radius, int alpha)
{
    QColor colour = AppColors::primary();
    colour.setAlpha(alpha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

SignupSuccessBurst::SignupSuccessBurst(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"signupSuccessBurst"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
}

SignupSuccessBurst::~SignupSuccessBurst() = default;

QSize SignupSuccessBurst::sizeHint() const
{
    const int side = platform::px(200);
    return {side, side};
}

void SignupSuccessBurst::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = rect().center();
    // A 300-pixel side gives a unit of 1.5, so the outer radius of 92 becomes 138. Offsets beyond
    // 100 units would be cut off at the widget's edge.
    const double unit = width() / 200.0;
    // Rings from the outside in, each a little stronger.
    const std::array<std::pair<double, int>, 3> rings {{{92, 22}, {76, 38}, {62, 60}}};
    // These are filled discs, not outlines, so they overlap and their opacity adds up towards the
    // middle. The largest has to come first.
    for (const auto &[radius, alpha] : rings) {
        QColor colour = AppColors::primary();
        colour.setAlpha(alpha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius * unit, radius * unit);
    }
    painter.setBrush(AppColors::primary());
    painter.drawEllipse(centre, 46 * unit, 46 * unit);
    QPainterPath tick;
    // Y grows downwards: the stroke drops from the left to its low point at (-6, 15), then rises
    // to the right.
    tick.moveTo(centre + QPointF(-20, 1) * unit);
    tick.lineTo(centre + QPointF(-6, 15) * unit);
    tick.lineTo(centre + QPointF(21, -13) * unit);
    painter.setPen(QPen(Qt::white, 9 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    dot(painter, centre + QPointF(-84, -60) * unit, 6 * unit, 120);
    dot(painter, centre + QPointF(80, -70) * unit, 4 * unit, 150);
    dot(painter, centre + QPointF(90, 40) * unit, 7 * unit, 90);
    dot(painter, centre + QPointF(-70, 78) * unit, 5 * unit, 130);
    dot(painter, centre + QPointF(10, -96) * unit, 3.5 * unit, 160);
}

} // namespace corvantile

#include "moc_signup_success_burst.cpp"
