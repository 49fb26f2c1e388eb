/*
 * Builds the widgets that the profile tabs are assembled from, keeping no state between calls: a
 * change in the data is shown by building the piece again. A tab typically fills a summary card,
 * wraps it with a title, builds the column of recent entries and lays the two side by side.
 * Ownership follows Qt parents, so deleting a tab's content deletes its pieces and their
 * connections. Sizes given as plain numbers are scaled here with px, except those of the avatar,
 * which arrive already scaled.
 */
#include "view/employees/employee_profile_parts.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/daily_summary_charts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR EmployeeProfileParts

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile::profileparts {

using platform::px;

QFrame *card(const QString &name, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), AppColors::sectionDivider(), platform::pxRadius(14), 1});
    return box;
}

QWidget *summaryColumn(const QString &title, QFrame *card, QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(10));
    layout->addWidget(dailysummary::text(title, 18, AppColors::titleText(), QFont::ExtraBold, column));
    // The card was made under some other parent; moving it here ties its lifetime to the column.
    card->setParent(column);
    // Stretch 1 gives the card all the height left under the title, so a summary with little in it
    // still fills the column.
    layout->addWidget(card, 1);
    return column;
}

// Content must not have a layout yet, since Qt refuses a second one. Both columns become children
// of content.
void tabColumns(QWidget *content, QWidget *summary, QWidget *recentColumn)
{
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(px(18), px(12), px(18), px(18));
    row->setSpacing(px(16));
    // The stretches share out the width left after margins and spacing: 1200 pixels would give 500
    // to the summary and 700 to the entries, unless a minimum width forces otherwise.
    row->addWidget(summary, 5);
    row->addWidget(recentColumn, 7);
}

// The returned layout is already installed on the box and owned by it, so the caller adds rows but
// never deletes it or sets another.
std::pair<QFrame *, QVBoxLayout *> summaryCard(const QString &name, QWidget *parent)
{
    QFrame *box = card(name, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(14), px(14), px(14));
    return {box, column};
}

// The equal stretches before and after hold the pair at mid-height. Only the button is added with
// an alignment, so the message keeps the full width to wrap in.
void failedSummary(QVBoxLayout *column, QLabel *message, int gap, QPushButton *retry)
{
    column->addStretch(1);
    column->addWidget(message);
    // The gap is in unscaled units; zero or less leaves just the layout's own spacing.
    if (gap > 0)
        column->addSpacing(px(gap));
    column->addWidget(retry, 0, Qt::AlignCenter);
    column->addStretch(1);
}

// Calls fill once, before returning, so fill may capture the caller's locals by reference; openLog
// and reload run later and may not.
QWidget *recentColumn(
    const RecentColumn &spec, const std::function<void(QWidget *list, QVBoxLayout *items)> &fill, QWidget *parent)
{
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(8));
    //: A column heading of the employee profile parts.
    layout->addWidget(columnHeader(spec.title, QCoreApplication::translate("EmployeeProfileParts", "عرض السجل"),
        spec.logButtonName, spec.openLog, column));
    const QString scrollName = spec.name + u"Scroll"_s;
    const QString listName = spec.name + u"List"_s;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(scrollName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget;
    list->setObjectName(listName);
    auto *items = new QVBoxLayout(list);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(px(8));
    // The items go in before the stretch below, which takes the spare height and keeps a short
    // list packed at the top.
    fill(list, items);
    items->addStretch(1);
    kit::setSeeThroughWidget(scroll, list);
    // Only the scroll area is wrapped, so the header stays in place while the list scrolls or is
    // pulled.
    layout->addWidget(new platform::PullToRefresh(scroll, spec.reload, column), 1);
    return column;
}

// onTap must hold a callable, because an empty std::function throws when a click invokes it.
QWidget *columnHeader(
    const QString &title, const QString &link, const QString &linkName, std::function<void()> onTap, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(dailysummary::text(title, 15, AppColors::titleText(), QFont::Bold, row), 1);
    auto *button = new QPushButton(link, row);
    button->setObjectName(linkName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(appFontFor(link, platform::pxFont(14), QFont::Bold));
    kit::makeTextButton(button, AppColors::primary(), {4, 2});
    // The button gets a copy because the chevron takes the original below; moving it here would
    // leave the chevron with nothing to call. With row as context, both connections end when the
    // row is destroyed.
    QObject::connect(button, &QPushButton::clicked, row, onTap);
    line->addWidget(button);
    auto *chevron = new QToolButton(row);
    chevron->setAutoRaise(true);
    chevron->setIcon(QIcon(assetIcon(u"chevron_left"_s, AppColors::primary(), px(18), chevron->devicePixelRatioF())));
    QObject::connect(chevron, &QToolButton::clicked, row, std::move(onTap));
    line->addWidget(chevron);
    return row;
}

// Percent and fraction are passed separately and neither is derived from the other, so the caller
// keeps them in step: 2 of 13 is about 15 and 0.154. The ring and the bar share the fraction.
QWidget *rateBox(int percent, double fraction, const QString &title, const QString &countLine, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(u"rateBox"_s);
    QColor border = AppColors::primary();
    border.setAlphaF(0.25F);
    // The #rateBox selector keeps the border and gradient off the child labels, so it must match
    // the object name above. HexArgb carries the border's 25% alpha, which a plain name() would
    // drop. The gradient runs from the top right corner to the bottom left.
    box->setStyleSheet(
        u"#rateBox { border: 1px solid %1; border-radius: %2px; background: qlineargradient(x1: 1, y1: 0, "
        "x2: 0, y2: 1, stop: 0 %3, stop: 1 white); }"_s.arg(border.name(QColor::HexArgb))
            .arg(platform::pxRadius(14))
            .arg(AppColors::illustrationBg().name()));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(12), px(12), px(12), px(12));
    row->setSpacing(px(12));
    row->addWidget(dailysummary::completionRing(
        //: A text of the employee profile parts.
        percent, fraction, box, QCoreApplication::translate("EmployeeProfileParts", "شهري")));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(6));
    texts->addStretch(1);
    texts->addWidget(dailysummary::text(title, 15, AppColors::titleText(), QFont::ExtraBold, box));
    // The counts after the mark read left to right as one run ("2 / 13"), isolated from the Arabic around them.
    QString shown = countLine;
    // The first left-to-right mark is replaced by an opening isolate, and a closing one goes at
    // the end: label, mark, "2 / 13" becomes label, U+2066, "2 / 13", U+2069. Text without a mark
    // is shown unchanged.
    if (const qsizetype mark = shown.indexOf(QChar(0x200E)); mark >= 0)
        shown = shown.left(mark) + QChar(0x2066) + shown.mid(mark + 1) + QChar(0x2069);
    QLabel *count = dailysummary::text(shown, 13, AppColors::grayText(), QFont::DemiBold, box);
    count->setObjectName(u"rateCountLine"_s);
    count->setWordWrap(true);
    texts->addWidget(count);
    texts->addWidget(dailysummary::progressLine(fraction, box));
    texts->addStretch(1);
    row->addLayout(texts, 1);
    return box;
}

// The one accent colour serves the icon, the value and, at 20% opacity, the border. The value
// label is named after the card with "Value" appended, so names should be unique among sibling
// cards.
QWidget *miniCard(const QString &name, const QString &label, const QString &value, const QColor &colour,
    const QColor &tint, const QString &icon, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    QColor edge = colour;
    edge.setAlphaF(0.2F);
    kit::paintCard(box, {tint, edge, platform::pxRadius(12), 1});
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(10), px(8), px(10), px(8));
    row->setSpacing(px(8));
    auto *tile = new QLabel(box);
    tile->setFixedSize(px(34), px(34));
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(assetIcon(icon, colour, px(18), tile->devicePixelRatioF()));
    QColor veil = AppColors::surface();
    // At 85% opacity some of the card's tint shows through the tile.
    veil.setAlphaF(0.85F);
    kit::paintCard(tile, {veil, QColor(), platform::pxRadius(9), 0});
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(dailysummary::text(label, 12, AppColors::bodyText(), QFont::DemiBold, box));
    QLabel *shown = dailysummary::text(value, 18, colour, QFont::ExtraBold, box);
    shown->setObjectName(name + u"Value"_s);
    texts->addWidget(shown);
    row->addLayout(texts, 1);
    return box;
}

// Size is unscaled, unlike the avatar's. The holder adds 24 units above and below, so a ring of 30
// takes 78 units of height.
QWidget *spinner(const QString &name, int size, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, px(24), 0, px(24));
    auto *ring = new platform::ProgressRing(holder);
    ring->setObjectName(name);
    ring->setFixedSize(px(size), px(size));
    ring->setColor(AppColors::primary());
    layout->addWidget(ring, 0, Qt::AlignCenter);
    return holder;
}

QLabel *message(const QString &name, const QString &text, double size, const QColor &colour, QWidget *parent)
{
    QLabel *label = dailysummary::text(text, size, colour, QFont::Normal, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Size and radius are used as they come, so callers scale them first; scaling again here would
// enlarge the picture twice.
QWidget *avatar(const std::optional<QString> &path, int size, int radius, QWidget *parent)
{
    // Used both when there is no picture and as the image's error element. It captures the numbers
    // by value because the image may call it after this function has returned. The icon is 55% of
    // the box, rounded down: 30 for a size of 56.
    const auto placeholder = [size, radius](QWidget *into) -> QWidget * {
        auto *person = new QLabel(into);
        person->setPixmap(
            assetIcon(u"person"_s, AppColors::bodyText(), static_cast<int>(size * 0.55), person->devicePixelRatioF()));
        person->setAlignment(Qt::AlignCenter);
        person->setFixedSize(size, size);
        kit::paintCard(person, {AppColors::photoTile(), QColor(), radius, 0});
        return person;
    };
    const std::optional<QString> url = resolvedUploadUrl(path);
    if (!url || url->isEmpty())
        return placeholder(parent);
    CachedNetImage::Options options;
    // A radius of at least half the size is a full circle: with size 56, radius 28 is circular
    // while 14 gives rounded corners.
    options.circular = radius * 2 >= size;
    options.cornerRadius = radius;
    options.fadeInMs = 120;
    options.errorElement = placeholder;
    return new CachedNetImage(*url, QSize(size, size), options, parent);
}

} // namespace corvantile::profileparts
