/*
 * Builds the small styled widgets that the administrator screens put together: text, icons,
 * rounded boxes, buttons, avatars and a progress ring. Each function makes a new widget under the
 * given parent, styles it and hands it back without keeping any state. Sizes are design units
 * scaled inside, except in icon(), which takes final pixels. avatar() is the one composite, made
 * from box() and icon().
 */
#include "view/branches/branch_admin_view_parts.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile::branch_admin_parts {

using platform::px;
using namespace Qt::StringLiterals;

MyText *text(const QString &shown, double size, const QColor &color, QWidget *parent,
    std::optional<QFont::Weight> weight, int maxLines, std::optional<Qt::Alignment> align)
{
    MyTextStyle style;
    style.color = color;
    style.fontWeight = weight;
    style.maxLines = maxLines;
    style.textAlign = align;
    // Zero, the default of maxLines, leaves the overflow style untouched; any positive limit cuts
    // the surplus text with an ellipsis.
    if (maxLines > 0)
        style.overflow = MyTextStyle::Overflow::Ellipsis;
    return new MyText(shown, size, style, parent);
}

// The size is used as it stands, so a caller with a design size scales it first. The pixmap is
// made for the label's pixel ratio to stay sharp on dense screens.
QLabel *icon(const QString &name, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, color, size, label->devicePixelRatioF()));
    label->setFixedSize(size, size);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame *box(const QString &name, const QColor &fill, const QColor &border, int radius, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    kit::paintCard(frame, {fill, border, platform::pxRadius(radius)});
    return frame;
}

QPushButton *filledButton(const QString &name, const QString &shown, int height, QWidget *parent)
{
    auto *button = new QPushButton(shown, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(px(height));
    // The font is picked for this very text, so a later setText() keeps the face chosen for the
    // first one.
    button->setFont(appFontFor(shown, platform::pxFont(15), QFont::Bold));
    kit::makeFilled(button, AppColors::primary(), platform::pxRadius(12), AppColors::primaryDisabled());
    kit::setPadding(button, QSize(px(16), 0));
    return button;
}

QPushButton *linkButton(const QString &name, const QString &shown, QWidget *parent)
{
    auto *button = new QPushButton(shown, parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(appFontFor(shown, platform::pxFont(13), QFont::Bold));
    kit::makeTextButton(button, AppColors::primary(), {6, 4});
    return button;
}

QWidget *avatar(const std::optional<QString> &url, int size, const QString &fallbackIcon, const QColor &iconColor,
    const QColor &fill, QWidget *parent)
{
    const int side = px(size);
    // The radius goes in unscaled because box() scales it; passing side / 4 would scale it twice.
    auto *holder = box(u"avatarBox"_s, fill, fill, size / 4, parent);
    holder->setFixedSize(side, side);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    const int iconSize = side / 2;
    const std::optional<QString> address = resolvedUploadUrl(url);
    // Without a usable address no image is created, and the icon fills the box at once.
    if (!address || address->isEmpty()) {
        layout->addWidget(icon(fallbackIcon, iconColor, iconSize, holder), 0, Qt::AlignCenter);
        return holder;
    }
    CachedNetImage::Options options;
    // A fifth of the side, but at least 14: a side of 40 gives 14, a side of 100 gives 20.
    options.progressSize = std::max(14, side / 5);
    options.cornerRadius = platform::pxRadius(size / 4.0);
    // Runs after avatar() has returned, so everything it needs is captured by value.
    options.errorElement = [fallbackIcon, iconColor, iconSize](
                               QWidget *into) -> QWidget * { return icon(fallbackIcon, iconColor, iconSize, into); };
    auto *image = new CachedNetImage(*address, QSize(side, side), options, holder);
    image->setObjectName(u"avatarImage"_s);
    layout->addWidget(image);
    return holder;
}

QWidget *busyRing(const QString &name, int size, QWidget *parent)
{
    auto *ring = new platform::ProgressRing(parent);
    ring->setObjectName(name);
    ring->setColor(AppColors::primary());
    ring->setStrokeWidth(3);
    ring->setFixedSize(px(size), px(size));
    return ring;
}

} // namespace corvantile::branch_admin_parts
