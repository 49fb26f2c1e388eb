/*
 * Builds small styled widgets for pages to place in their own layouts. Each function returns a
 * finished widget, and apart from cardList each takes the parent that will own it. Sizes are
 * design units turned into pixels by px, and colours come from AppColors or the caller. lateChip
 * is a chip with fixed text and colours, and personPicture chooses between a network image and an
 * icon that also serves as the image's error element.
 */
#include "view/tasks/task_reading_parts.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/page_kit.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile::taskreading {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

// column is written without a null check, so the caller must pass a valid pointer. The layout
// belongs to the returned box and must not be deleted separately.
QWidget *borderedCard(const QString &name, int radius, QWidget *parent, QVBoxLayout **column)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), AppColors::cardBorder(), px(radius)});
    *column = new QVBoxLayout(box);
    (*column)->setContentsMargins(px(16), px(16), px(16), px(16));
    (*column)->setSpacing(px(12));
    return box;
}

QLabel *chip(const QString &label, const QColor &colour, const QColor &background, QWidget *parent)
{
    auto *pill = new QLabel(label, parent);
    // The font is chosen for this label, so a later setText with other text would keep the font
    // picked here.
    pill->setFont(appFontFor(label, pxFont(12), QFont::Bold));
    kit::setTextColour(pill, colour);
    kit::paintCard(pill, {background, QColor(), px(10), 0});
    pill->setContentsMargins(px(10), px(4), px(10), px(4));
    // Keeps the chip no wider than its text and padding; with a default policy a layout could
    // stretch it across the row.
    pill->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return pill;
}

QLabel *lateChip(QWidget *parent)
{
    QLabel *late = chip(
        //: A chip of the task reading parts.
        //: Stays Arabic in the Kurdish interface too.
        QCoreApplication::translate("TaskReadingParts", "تسليم متأخر"), AppColors::late(), AppColors::lateBackground(),
        parent);
    late->setObjectName(u"lateChip"_s);
    return late;
}

QWidget *personPicture(const std::optional<QString> &path, int side, int radius, QWidget *parent)
{
    const int size = px(side);
    // Builds the fallback icon under whichever parent it is given. It captures by value because
    // the image keeps it as its error element after this function has returned.
    const auto icon = [size, radius](QWidget *into) -> QWidget * {
        auto *label = new QLabel(into);
        label->setObjectName(u"personIcon"_s);
        label->setFixedSize(size, size);
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(assetIcon(u"person"_s, AppColors::mutedText(), size / 2, 2.0));
        // A negative radius means round: a side of 40 pixels gives corners of 20, which makes a
        // circle.
        kit::paintCard(label, {AppColors::subtleBorder(), QColor(), radius < 0 ? size / 2 : px(radius), 0});
        return label;
    };
    const std::optional<QString> url = resolvedUploadUrl(path);
    // A missing or empty address goes straight to the icon, without creating a network image.
    if (!url || url->isEmpty())
        return icon(parent);
    CachedNetImage::Options options;
    options.circular = radius < 0;
    options.cornerRadius = radius < 0 ? 0 : px(radius);
    options.progressSize = 16;
    options.errorElement = icon;
    auto *image = new CachedNetImage(*url, QSize(size, size), options, parent);
    image->setObjectName(u"personPhoto"_s);
    return image;
}

QWidget *statCard(const QString &name, const QString &label, const QString &value, const QColor &colour,
    const QColor &background, QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(name);
    // The tile may be shorter than its size hint but not taller, so a tall neighbour in the same
    // row does not stretch it.
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    kit::paintCard(card, {background, QColor(), px(12), 0});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(12), px(10), px(12), px(10));
    column->setSpacing(px(4));
    column->addWidget(wrappedLabel(label, 12, QFont::Medium, AppColors::bodyText(), card));
    QLabel *number = wrappedLabel(value, 22, QFont::ExtraBold, colour, card);
    number->setObjectName(u"statValue"_s);
    column->addWidget(number);
    return card;
}

// The list has no parent, so the caller must put it in a layout or delete it. The view does not
// own the model, which has to be kept alive elsewhere, and the delegate is left to the caller.
QListView *cardList(const QString &name, QAbstractItemModel *model)
{
    auto *list = new QListView;
    list->setObjectName(name);
    list->setFrameShape(QFrame::NoFrame);
    list->setLayoutDirection(Qt::RightToLeft);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The view measures one item and uses its size for the rest, which saves asking the delegate
    // about each row. It holds only while the cards of a list share one height; cards of differing
    // heights would be laid out wrongly.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    kit::seeThrough(list);
    list->setModel(model);
    return list;
}

QPushButton *filledButton(const QString &label, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    button->setObjectName(name);
    // A minimum rather than a fixed height, so the button can still grow in its layout.
    button->setMinimumHeight(px(46));
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(appFontFor(label, pxFont(15), QFont::Bold));
    kit::makeFilled(button, AppColors::primary(), px(12));
    kit::setPadding(button, QSize(px(20), 0));
    return button;
}

} // namespace corvantile::taskreading
