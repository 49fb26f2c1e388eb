/*
 * Paints one icon from an SVG resource picked by an enum value. The constructor fixes the size and
 * colour, and the first paint loads the file, writes the colour into its text and keeps the
 * renderer, so later paints only draw.
 */
#include "view/branch/branch_glyph.h"

#include "platform/design_size.h"

#include <QFile>
#include <QMetaEnum>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The shape's picture file: its name in snake case ("ChevronDown": "chevron_down").
QString fileStem(BranchGlyph::Shape shape)
{
    const QString key = QString::fromLatin1(QMetaEnum::fromType<BranchGlyph::Shape>().valueToKey(int(shape)));
    QString stem;
    for (const QChar character : key) {
        // The empty check keeps the leading capital from adding an underscore: "CalendarBusy"
        // gives "calendar_busy".
        if (character.isUpper() && !stem.isEmpty())
            stem += u'_';
        stem += character.toLower();
    }
    return stem;
}

} // namespace

BranchGlyph::BranchGlyph(Shape shape, double size, QColor color, QWidget *parent)
    : QWidget(parent)
    , _shape(shape)
    , _color(color)
{
    const int side = qMax(8, platform::px(size));
    setFixedSize(side, side);
    // Mouse events pass to the widget beneath, so a glyph laid over a button does not swallow its
    // clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

BranchGlyph::~BranchGlyph() = default;

void BranchGlyph::paintEvent(QPaintEvent *)
{
    if (!_picture) {
        QFile file(u":/assets/glyphs/%1.svg"_s.arg(fileStem(_shape)));
        QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // name() yields "#rrggbb" without alpha, so the transparency is applied as painter opacity
        // below. An unreadable file leaves the bytes empty, and the renderer made from them is
        // kept without another try.
        svg.replace("currentColor", _color.name().toLatin1());
        _picture = std::make_unique<QSvgRenderer>(svg);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(_color.alphaF());
    _picture->render(&painter, QRectF(rect()));
}

} // namespace corvantile

#include "moc_branch_glyph.cpp"
