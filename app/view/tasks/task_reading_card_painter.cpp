/*
 * Draws the pieces of painted cards straight on a QPainter, with no widgets behind them; the
 * caller gives the geometry and most of the colours. paintPicture saves and restores the painter,
 * while the other helpers leave their pen, brush or font set, so a caller must set its own before
 * it draws anything else. pillWidth and paintPillFromRight use the same font and padding, so a
 * width measured for layout equals the width drawn.
 */
#include "view/tasks/task_reading_card_painter.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"

#include "platform/design_size.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace corvantile::taskreading {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

void paintCardFrame(QPainter &painter, const QRectF &card)
{
    painter.setPen(QPen(AppColors::neutralLine(), 1));
    painter.setBrush(Qt::white);
    // A pen 1 wide is centred on its path, so the half-unit inset keeps the line inside the card:
    // for a card from 0 to 100 the path runs from 0.5 to 99.5 and the line covers 0 to 1 and 99 to
    // 100.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), px(14), px(14));
}

void paintPicture(QPainter &painter, const QRectF &box, double radius, const QImage &picture, double opacity)
{
    painter.save();
    QPainterPath clip;
    if (radius < 0)
        clip.addEllipse(box);
    else
        clip.addRoundedRect(box, radius, radius);
    // Replaces any clip the painter already had until the restore below; the cover-fitted picture
    // overhangs the box and relies on this clip to be cut.
    painter.setClipPath(clip);
    if (picture.isNull() || opacity < 1.0) {
        painter.fillRect(box, AppColors::subtleBorder());
        const double side = box.width() / 2;
        const QRectF icon(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        painter.drawPixmap(icon.toRect(), assetIcon(u"person"_s, AppColors::mutedText(), int(side), 2.0));
    }
    if (!picture.isNull()) {
        // Multiplies with the opacity already on the painter, so a card drawn half transparent
        // keeps its picture in step.
        painter.setOpacity(painter.opacity() * opacity);
        // Scales to cover the box: a 200 by 100 picture in a 40 by 40 box becomes 80 by 40 and
        // overhangs by 20 on the left and on the right.
        const QSizeF scaled = QSizeF(picture.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(box.center().x() - scaled.width() / 2, box.center().y() - scaled.height() / 2,
                              scaled.width(), scaled.height()),
            picture);
    }
    painter.restore();
}

double pillWidth(const QString &label)
{
    // The 20 is 10 of padding at each end of the text.
    return QFontMetricsF(appFontFor(label, pxFont(12), QFont::Bold)).horizontalAdvance(label) + px(20);
}

double paintPillFromRight(QPainter &painter, double right, double top, const QString &label, const QColor &colour,
    const QColor &background, const QColor &border)
{
    const QFont font = appFontFor(label, pxFont(12), QFont::Bold);
    const QFontMetricsF metrics(font);
    const double width = pillWidth(label);
    const double height = metrics.height() + px(8);
    const QRectF pill(right - width, top, width, height);
    // The default border is an invalid colour, which means no outline.
    painter.setPen(border.isValid() ? QPen(border, 1) : Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(pill, height / 2, height / 2);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pill, Qt::AlignCenter, label);
    return width;
}

void paintText(QPainter &painter, const QRectF &box, const QString &text, int size, int weight, const QColor &colour,
    Qt::Alignment alignment)
{
    const QFont font = appFontFor(text, pxFont(size), QFont::Weight(weight));
    painter.setFont(font);
    painter.setPen(colour);
    // Elided to the box width before drawing, so a long text ends in an ellipsis instead of being
    // cut off.
    painter.drawText(box, int(alignment), QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
}

} // namespace corvantile::taskreading
