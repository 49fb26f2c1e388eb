/*
 * Measures and draws the texts, chips and avatars of the ranking rows. Texts go through one cache,
 * prepared, which keeps the font, the full width and a finished layout for each width drawn.
 * wrapChips uses those widths to break chips into lines, and both chipsHeight and paintChips call
 * it, so the measured height matches what is painted as long as both get the same width. The cache
 * has no lock, so all calls belong on one thread.
 */
#include "view/settings/eom_row_painter.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <memory>

#include <unordered_map>

namespace corvantile {

namespace {

// A chip's place in the caller's list and its width on the line, padding included.
struct ChipBox
{
    qsizetype index = 0;
    int width = 0;
};

int chipPadding()
{
    return platform::px(10);
}

int chipHeight()
{
    return platform::px(26);
}

int chipGap()
{
    return platform::px(6);
}

// Lines of chips, each line in reading order (right to left).
QList<QList<ChipBox>> wrapChips(const QList<EomFigureChip> &chips, int width)
{
    QList<QList<ChipBox>> lines;
    int used = 0;
    for (qsizetype i = 0; i < chips.size(); ++i) {
        // A chip wider than the line is limited to the line's width, and paintText then shortens
        // its text.
        const int w = std::min(width,
            EomRowPainter::textWidth(chips.at(i).text(), platform::pxFont(12), QFont::DemiBold) + 2 * chipPadding());
        // With a width of 200 and a gap of 6, chips of 80 and 90 share a line (176), and one of 70
        // would reach 252, so it opens the next. A line is only added together with a chip, so
        // none is empty.
        if (lines.isEmpty() || used + chipGap() + w > width) {
            lines.append(QList<ChipBox>());
            used = w;
        } else {
            used += chipGap() + w;
        }
        lines.last().append(ChipBox {i, w});
    }
    return lines;
}

} // namespace

namespace {

// A text in its face and size, measured once, and cut to the widths it was drawn at: a long list repeats most of its
// texts, and laying a text out is the dearest part of painting it.
struct PreparedText
{
    QFont font;
    int width = 0;
    // By width: the text laid out as one right-to-left line, cut with an ellipsis to that width.
    QHash<int, std::shared_ptr<QTextLayout>> cutTo;
};

std::shared_ptr<QTextLayout> layOut(const QString &text, const QFont &font)
{
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    // Left alignment starts the line at x 0, so paintText can add its own offset.
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    // Keeps the shaped text between draws, which is what makes storing the layout worthwhile.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        // Far wider than a row, so the text stays on the single line created here. Cutting to the
        // area's width has been done before, in paintText.
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

QFont faceFor(const QString &text, int pixelSize, QFont::Weight weight)
{
    // Both faces draw digits and signs, so the words alone choose the face.
    QString words;
    words.reserve(text.size());
    // For example, "8/10 tasks" leaves " tasks" to choose the face, but the returned font is used
    // for the full text.
    for (const QChar c : text)
        if (!c.isDigit() && c != u'.' && c != u'%' && c != u'/' && c != u'-')
            words.append(c);
    return appFontFor(words, pixelSize, weight);
}

// The reference points into the cache and stays good while entries are added, but clearing ends
// it. Callers must be done with it before they call this again.
PreparedText &prepared(const QString &text, int pixelSize, QFont::Weight weight)
{
    struct Key
    {
        QString text;
        QString family;
        int pixelSize;
        int weight;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key &key) const
        {
            return qHashMulti(0, key.text, key.family, key.pixelSize, key.weight);
        }
    };
    static std::unordered_map<Key, PreparedText, KeyHash> cache;
    // The family is part of the key, so a change of the app's font makes new entries instead of
    // reusing old widths.
    Key key {text, appFontFamily(), pixelSize, static_cast<int>(weight)};
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    // Bounds the memory: the cache reaches at most 8193 entries, and the next new text empties it
    // and starts over.
    if (cache.size() > 8192)
        cache.clear();
    PreparedText entry;
    entry.font = faceFor(text, pixelSize, weight);
    entry.width = QFontMetrics(entry.font).horizontalAdvance(text);
    return cache.emplace(std::move(key), std::move(entry)).first->second;
}

} // namespace

int EomRowPainter::textWidth(const QString &text, int pixelSize, QFont::Weight weight)
{
    return prepared(text, pixelSize, weight).width;
}

int EomRowPainter::chipsHeight(const QList<EomFigureChip> &chips, int width)
{
    const auto lines = wrapChips(chips, width);
    if (lines.isEmpty())
        return 0;
    // There is one gap fewer than lines: two lines of 26 with a gap of 6 take 58.
    return static_cast<int>(lines.size()) * chipHeight() + static_cast<int>(lines.size() - 1) * chipGap();
}

void EomRowPainter::paintChips(QPainter &painter, const QList<EomFigureChip> &chips, const QRect &area)
{
    const auto lines = wrapChips(chips, area.width());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    int y = area.top();
    for (const QList<ChipBox> &line : lines) {
        int lineWidth = 0;
        for (const ChipBox &box : line)
            lineWidth += box.width;
        lineWidth += static_cast<int>(line.size() - 1) * chipGap();
        // Right to left, the whole line against the left edge.
        int right = area.left() + lineWidth;
        // For widths 80 and 90 with a gap of 6 the line is 176 wide: the first chip starts 96 from
        // the left edge, the second at 0.
        for (const ChipBox &box : line) {
            const EomFigureChip &chip = chips.at(box.index);
            const QRect rect(right - box.width, y, box.width, chipHeight());
            painter.setPen(Qt::NoPen);
            painter.setBrush(chip.warn ? AppColors::roseBackground() : AppColors::pageBackground());
            painter.drawRoundedRect(rect, platform::pxRadius(13), platform::pxRadius(13));
            // Only half the padding is taken off here, so a text 60 wide in a box of 80 gets 70.
            // paintText leaves a text whole only if it is narrower than its area, and this slack
            // ensures that.
            paintText(painter, rect.adjusted(chipPadding() / 2, 0, -chipPadding() / 2, 0), chip.text(),
                platform::pxFont(12), QFont::DemiBold,
                chip.warn ? AppColors::failureText() : AppColors::secondaryText(), Qt::AlignCenter);
            right -= box.width + chipGap();
        }
        y += chipHeight() + chipGap();
    }
    painter.restore();
}

void EomRowPainter::paintAvatar(QPainter &painter, const QRect &square, const QImage &photo, int radius,
    const QColor &personColour, const QColor &ground)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    if (radius <= 0)
        shape.addEllipse(square);
    else
        shape.addRoundedRect(square, radius, radius);
    painter.setClipPath(shape);
    if (!photo.isNull()) {
        // Scales the photo until it covers the square: 200 by 100 on a side of 42 becomes 84 by
        // 42, and the clip cuts off the overhang.
        const QSize cover = photo.size().scaled(square.size(), Qt::KeepAspectRatioByExpanding);
        // QRect::center() rounds down, so for even sizes the + 1 restores true centring: a square
        // from 0 to 41 has its centre at 20, and an 84 wide photo starts at -21.
        const QRect target(square.center().x() - cover.width() / 2 + 1, square.center().y() - cover.height() / 2 + 1,
            cover.width(), cover.height());
        painter.drawImage(target, photo);
    } else {
        painter.fillRect(square, ground);
        const double side = square.width();
        const QPointF centre = square.center();
        painter.setPen(Qt::NoPen);
        painter.setBrush(personColour);
        painter.drawEllipse(QPointF(centre.x(), centre.y() - side * 0.1), side * 0.16, side * 0.16);
        // The shoulders reach 0.52 of the side below the centre, just past the edge, where the
        // clip trims them.
        painter.drawEllipse(QRectF(centre.x() - side * 0.27, centre.y() + side * 0.12, side * 0.54, side * 0.4));
    }
    painter.restore();
}

void EomRowPainter::paintText(QPainter &painter, const QRect &area, const QString &text, int pixelSize,
    QFont::Weight weight, const QColor &colour, int flags)
{
    PreparedText &entry = prepared(text, pixelSize, weight);
    // The layout depends on the width alone; colour and alignment are applied at drawing, so rows
    // that differ in those share it.
    auto cut = entry.cutTo.constFind(area.width());
    if (cut == entry.cutTo.constEnd()) {
        const QString shown = entry.width < area.width()
            ? text
            : QFontMetrics(entry.font).elidedText(text, Qt::ElideRight, area.width());
        cut = entry.cutTo.insert(area.width(), layOut(shown, entry.font));
    }
    const QTextLine line = cut.value()->lineAt(0);
    if (!line.isValid())
        return;
    // Placed as QPainter::drawText places one line in a rectangle; alignments are on screen, not mirrored.
    const double height = line.ascent() + line.descent();
    double y = 0;
    if (flags & Qt::AlignBottom)
        y = area.height() - height;
    else if (flags & Qt::AlignVCenter)
        y = (area.height() - height) / 2;
    double x = 0;
    // Uses the width of the line as cut: 60 wide in an area of 100 starts at 40. Without a
    // horizontal flag the text starts at the left.
    if (flags & Qt::AlignRight)
        x = area.width() - line.horizontalAdvance();
    else if (flags & Qt::AlignHCenter)
        x = (area.width() - line.horizontalAdvance()) / 2;
    painter.save();
    // Intersecting keeps the clip already set on the painter and stops glyphs from spilling into
    // neighbouring cells.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setPen(colour);
    line.draw(&painter, QPointF(area.x() + x, area.y() + y));
    painter.restore();
}

} // namespace corvantile
