/*
 * Builds the pieces of the deductions log as widget trees, each function returning a new widget
 * placed under the parent it is given. Nothing is kept between calls: texts, colours and the
 * choice between a ring and a figure are settled while the piece is built, so a changed value
 * needs a new piece or a lookup by object name. Taps and clears run the callbacks passed in, and
 * their connections end with the widget that serves as context. The larger pieces share the text,
 * icon and clear button helpers, which scale icon sizes themselves, so callers pass unscaled
 * numbers.
 */
#include "view/payroll/deductions_log_parts.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/progress_ring.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::deductions_log {

using platform::px;

namespace {

// Takes the colour by value, so the caller's own stays opaque. The alpha runs from 0 to 1: 0.35 on
// the primary colour gives a border that is 35 percent opaque.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// The size is unscaled, since px is applied here; passing px(20) would scale it twice. The parent
// must not be null, because its pixel ratio is read to draw the icon sharply.
QLabel *iconLabel(const QString &icon, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(icon, color, px(size), parent->devicePixelRatioF()));
    // The icon lets mouse events through, so a press on it reaches the tile beneath instead of
    // stopping at the label.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The callback is connected with the parent as context, so it is dropped when the parent goes. The
// button takes the left press itself, which keeps clearing apart from tapping the row or chip it
// sits on.
QToolButton *clearButton(const QString &objectName, const QColor &color, std::function<void()> onClear, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(assetIcon(u"close"_s, color, px(16), parent->devicePixelRatioF())));
    button->setIconSize(QSize(px(16), px(16)));
    // Twice the icon's 16, so the area that can be hit is larger than the drawn cross.
    button->setMinimumSize(px(32), px(32));
    QObject::connect(button, &QToolButton::clicked, parent, std::move(onClear));
    return button;
}

} // namespace

QLabel *text(const QString &value, int size, QFont::Weight weight, const QColor &color, QWidget *parent)
{
    return passiveLabel(value, size, weight, color, parent);
}

// The active flag changes only colours: the border, the square, its icon and the subtitle. Whether
// the card can be tapped depends on onTap alone, so a busy card with a callback still reacts.
QWidget *filterCard(
    const QString &title, const QString &subtitle, bool active, bool busy, std::function<void()> onTap, QWidget *parent)
{
    auto *card = new TapTile(parent);
    card->setObjectName(u"deductionsFilterCard"_s);
    card->setProperty("active", active);
    // An empty callback disables the card and leaves the plain arrow cursor. Both tests must come
    // before the callback is moved into the connection at the end, as a moved-from function can't
    // be relied on to tell whether it was set.
    card->setEnabled(bool(onTap));
    card->setCursor(onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    kit::paintCard(card,
        {AppColors::surface(), active ? withAlpha(AppColors::primary(), 0.35) : AppColors::sectionBorder(), px(16), 1});
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(px(12), px(10), px(12), px(10));
    row->setSpacing(px(10));
    auto *square = new QLabel(card);
    square->setFixedSize(px(38), px(38));
    square->setAlignment(Qt::AlignCenter);
    square->setAttribute(Qt::WA_TransparentForMouseEvents);
    kit::paintCard(square, {active ? AppColors::primaryTint() : AppColors::subtleBorder(), QColor(), px(10), 0});
    square->setPixmap(
        assetIcon(u"tune"_s, active ? AppColors::primary() : AppColors::bodyText(), px(20), card->devicePixelRatioF()));
    row->addWidget(square);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    QLabel *heading = text(title, 14, QFont::ExtraBold, AppColors::appBarTitle(), card);
    heading->setObjectName(u"deductionsFilterTitle"_s);
    texts->addWidget(heading);
    QLabel *line = text(subtitle, 12, QFont::DemiBold, active ? AppColors::primary() : AppColors::bodyText(), card);
    line->setObjectName(u"deductionsFilterSubtitle"_s);
    // Caps the subtitle at two text lines and 2 spare pixels: a line spacing of 15 gives 15 * 2 +
    // 2 = 32. A longer subtitle is cut there, so the card's height stays bounded.
    line->setMaximumHeight(line->fontMetrics().lineSpacing() * 2 + 2);
    texts->addWidget(line);
    row->addLayout(texts, 1);
    // The ring and the down arrow share the last place in the row, so exactly one of them is
    // present.
    if (busy) {
        auto *ring = new platform::ProgressRing(card);
        ring->setObjectName(u"deductionsFilterBusy"_s);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(2);
        ring->setFixedSize(px(18), px(18));
        row->addWidget(ring);
    } else {
        row->addWidget(iconLabel(u"chevron_down"_s, AppColors::bodyText(), 20, card));
    }
    if (onTap)
        QObject::connect(card, &TapTile::tapped, card, std::move(onTap));
    return card;
}

// Child names are derived from the tile's own: deductionsCountTile holds deductionsCountTileLabel
// and then either deductionsCountTileBusy or deductionsCountTileValue. Code that looks children up
// must expect just one of the last two.
QWidget *statTile(const QString &objectName, const QString &label, const std::optional<QString> &value,
    const QColor &color, QWidget *parent)
{
    auto *tile = new QWidget(parent);
    tile->setObjectName(objectName);
    kit::paintCard(tile, {withAlpha(color, 0.06), withAlpha(color, 0.14), px(12)});
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(px(10), px(8), px(10), px(8));
    column->setSpacing(px(4));
    QLabel *caption = text(label, 11, QFont::DemiBold, AppColors::bodyText(), tile);
    caption->setObjectName(objectName + u"Label"_s);
    // Qt mirrors AlignRight in a right-to-left layout; AlignAbsolute stops that, so the caption
    // stays at the physical right whatever the direction.
    caption->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    column->addWidget(caption);
    // Only a missing value means not known yet. An empty string counts as known and gives an empty
    // figure, not a ring.
    if (!value) {
        auto *ring = new platform::ProgressRing(tile);
        ring->setObjectName(objectName + u"Busy"_s);
        ring->setColor(color);
        ring->setStrokeWidth(2);
        ring->setFixedSize(px(18), px(18));
        column->addWidget(ring);
        return tile;
    }
    QLabel *figure = text(*value, 14, QFont::ExtraBold, color, tile);
    figure->setObjectName(objectName + u"Value"_s);
    figure->setWordWrap(false);
    figure->setToolTip(*value);
    figure->setMinimumWidth(0);
    // With the width hint ignored and a minimum of 0, a long amount can't push its tile wider than
    // its neighbour. What doesn't fit is cut, and the tooltip set above still gives the full
    // value.
    figure->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(figure);
    return tile;
}

// The count and the total are separate optionals, so one tile can already show its figure while
// the other still turns its ring.
QWidget *insightsPanel(const std::optional<QString> &countText, const QString &amountLabel,
    const std::optional<QString> &totalText, const QString &periodText, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(u"deductionsInsightsPanel"_s);
    kit::paintCard(panel, {AppColors::surface(), AppColors::sectionDivider(), px(16), 1});
    // The panel takes ownership of the effect, and a widget holds only one, so setting another
    // here would delete this shadow. An alpha of 14 out of 255 keeps it at about 5 percent.
    auto *shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setBlurRadius(px(12));
    shadow->setOffset(0, px(2));
    shadow->setColor(QColor(15, 23, 42, 14));
    panel->setGraphicsEffect(shadow);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(10));
    //: A label of the deductions log parts.
    QLabel *heading = text(QCoreApplication::translate("DeductionsLogParts", "ملخص الفترة"), 14, QFont::ExtraBold,
        AppColors::appBarTitle(), panel);
    heading->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    column->addWidget(heading);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(px(8));
    // Both tiles get stretch 1, so they share the row evenly.
    tiles->addWidget(
        //: A text of the deductions log parts.
        statTile(u"deductionsCountTile"_s, QCoreApplication::translate("DeductionsLogParts", "عدد الخصومات"), countText,
            AppColors::primary(), panel),
        1);
    tiles->addWidget(statTile(u"deductionsAmountTile"_s, amountLabel, totalText, AppColors::error(), panel), 1);
    column->addLayout(tiles);
    //: A label of the deductions log parts.
    QLabel *period = text(QCoreApplication::translate("DeductionsLogParts", "الفترة: ") + periodText, 11,
        QFont::DemiBold, AppColors::bodyText(), panel);
    period->setObjectName(u"deductionsPeriodLine"_s);
    period->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    kit::paintCard(period, {AppColors::subtleBorder(), QColor(), px(10), 0});
    kit::setTextColour(period, AppColors::bodyText());
    period->setContentsMargins(px(8), px(8), px(8), px(8));
    column->addWidget(period);
    return panel;
}

// The trailing widget follows onClear, not active: an active row without a clear callback still
// ends in the arrow. onTap must be callable, since it is connected without the test that
// filterCard makes.
QWidget *filterDialogRow(const QString &objectName, const QString &icon, const QString &label, const QString &value,
    bool active, std::function<void()> onTap, std::function<void()> onClear, QWidget *parent)
{
    auto *row = new TapTile(parent);
    row->setObjectName(objectName);
    row->setProperty("active", active);
    row->setCursor(Qt::PointingHandCursor);
    kit::paintCard(row,
        {AppColors::pageBackground(), active ? withAlpha(AppColors::primary(), 0.35) : AppColors::sectionDivider(),
            px(14), 1});
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(12), px(10), px(12), px(10));
    line->setSpacing(px(10));
    line->addWidget(iconLabel(icon, active ? AppColors::primary() : AppColors::mutedText(), 20, row));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(text(label, 12, QFont::DemiBold, AppColors::bodyText(), row));
    QLabel *shown = text(value, 14, QFont::ExtraBold, active ? AppColors::primary() : AppColors::appBarTitle(), row);
    shown->setObjectName(objectName + u"Value"_s);
    texts->addWidget(shown);
    line->addLayout(texts, 1);
    // The callback is tested first and moved only inside the branch that uses it, so it is never
    // read after the move.
    if (onClear)
        line->addWidget(clearButton(objectName + u"Clear"_s, AppColors::bodyText(), std::move(onClear), row));
    else
        line->addWidget(iconLabel(u"chevron_down"_s, AppColors::bodyText(), 18, row));
    QObject::connect(row, &TapTile::tapped, row, std::move(onTap));
    return row;
}

// Both callbacks must be set, because each is connected untested. The chip answers onTap over its
// surface, while the close button at its end runs onClear.
QWidget *calendarPeriodChip(
    const QString &label, std::function<void()> onTap, std::function<void()> onClear, QWidget *parent)
{
    auto *chip = new TapTile(parent);
    chip->setObjectName(u"deductionsCalendarChip"_s);
    chip->setCursor(Qt::PointingHandCursor);
    kit::paintCard(chip, {AppColors::primary(), QColor(), px(18), 0});
    auto *line = new QHBoxLayout(chip);
    line->setContentsMargins(px(12), px(4), px(6), px(4));
    line->setSpacing(px(8));
    line->addWidget(iconLabel(u"calendar"_s, Qt::white, 16, chip));
    QLabel *caption = text(label, 13, QFont::ExtraBold, Qt::white, chip);
    caption->setObjectName(u"deductionsCalendarChipLabel"_s);
    line->addWidget(caption, 1);
    QToolButton *close
        = clearButton(u"deductionsCalendarChipClear"_s, QColor(255, 255, 255, 235), std::move(onClear), chip);
    close->setToolTip(QCoreApplication::translate("DeductionsLogParts", "إزالة تصفية التقويم"));
    line->addWidget(close);
    QObject::connect(chip, &TapTile::tapped, chip, std::move(onTap));
    return chip;
}

} // namespace corvantile::deductions_log
