/*
 * Lays out and paints right-to-left text with its own line breaking, line limit and ellipsis.
 * _lines() is the single source of what is shown: the height, the painting, the visible text and
 * the tooltip all come from it, so they agree for a given width. Nothing is cached; the lines are
 * computed again on each call from the text, the style and the widget's current font. The
 * constructor puts weight and decoration into that font, and colour and alignment are looked up
 * when painting.
 */
#include "widget/my_text.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"
#include "platform/view_environment.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

#include <QtMath>

namespace corvantile {

using platform::pxFont;

namespace {

// The text cut to the width with an ellipsis after its last whole word; a single word longer than the width is cut
// inside it.
QString elidedAtWord(const QFontMetricsF &metrics, const QString &text, double width)
{
    // For example "alpha beta gamma" may come back as "alpha be…"; the steps below turn that into
    // "alpha…".
    QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    if (elided == text || !elided.endsWith(QChar(0x2026)))
        return elided;
    // A word cut inside keeps its joining form through a zero-width joiner before the ellipsis.
    QString kept = elided.chopped(1);
    // The joiner is not part of the source text, so it has to go before the comparison with the
    // start of the text.
    if (kept.endsWith(QChar(0x200D)))
        kept.chop(1);
    // A space right after the kept part means the cut already fell at the end of a word, so Qt's
    // result stands.
    if (kept.isEmpty() || !text.startsWith(kept) || text.at(kept.size()).isSpace())
        return elided;
    // Without an earlier space the first word alone is too wide, and the cut inside it is kept.
    const qsizetype lastSpace = kept.lastIndexOf(QLatin1Char(' '));
    return lastSpace > 0 ? kept.left(lastSpace).trimmed() + QChar(0x2026) : elided;
}

} // namespace

MyText::MyText(QString text, double fontSize, Style style, QWidget *parent)
    : QWidget(parent)
    , _text(std::move(text))
    , _style(style)
{
    setLayoutDirection(Qt::RightToLeft);
    QFont font = appFontFor(_text, pxFont(fontSize), _style.fontWeight.value_or(QFont::Normal));
    font.setUnderline(_style.decoration == Decoration::Underline);
    font.setStrikeOut(_style.decoration == Decoration::LineThrough);
    font.setOverline(_style.decoration == Decoration::Overline);
    setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask heightForWidth() only when the size policy carries this flag too.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

MyText::~MyText() = default;

QColor MyText::color() const
{
    return _style.color.value_or(AppColors::bodyText());
}

Qt::Alignment MyText::alignment() const
{
    return _style.textAlign.value_or(Qt::AlignRight);
}

double MyText::_lineHeight() const
{
    if (_style.height)
        return *_style.height * font().pixelSize();
    return QFontMetricsF(font()).lineSpacing();
}

QList<MyText::Line> MyText::_lines(double width) const
{
    QList<Line> lines;
    const QFontMetricsF metrics(font());
    QString text = _text;
    // QTextLayout breaks at the line separator, not at a newline. The swap is one character for
    // one, so positions in the text stay the same.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    const double lineHeight = _lineHeight();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The layout needs a positive width even while the widget has none.
        line.setLineWidth(qMax(1.0, width));
        // With maxLines 2 this holds on the second pass, when one line is already stored.
        const bool last = _style.maxLines > 0 && lines.size() + 1 == _style.maxLines;
        // Reaching the limit is no cut by itself; text must remain after this line.
        const bool cut = last && line.textStart() + line.textLength() < text.size();
        QString shown = text.mid(line.textStart(), line.textLength());
        if (cut && _style.overflow == Overflow::Ellipsis) {
            // Cut at a line break, the next lines must not join this one.
            const QString rest = shown.endsWith(QChar::LineSeparator) ? shown.trimmed() + QChar(0x2026)
                                                                      : text.mid(line.textStart()).simplified();
            // The whole remaining text goes in, not just this line, so that the elision sees an
            // overflow and can fill the width.
            shown = elidedAtWord(metrics, rest, width);
        }
        lines.append({shown.trimmed(), static_cast<double>(lines.size()) * lineHeight});
        if (last)
            break;
    }
    layout.endLayout();
    return lines;
}

QStringList MyText::visibleLines() const
{
    QStringList texts;
    for (const Line &line : _lines(width()))
        texts.append(line.text);
    return texts;
}

int MyText::heightForWidth(int width) const
{
    // At least one line is counted, so a text without lines still has height.
    return qCeil(static_cast<double>(qMax<qsizetype>(1, _lines(width).size())) * _lineHeight());
}

QSize MyText::sizeHint() const
{
    const QFontMetricsF metrics(font());
    double widest = 0;
    for (const QString &paragraph : _text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(paragraph));
    // Rounding up and the spare pixel keep the widest paragraph from wrapping at its own measured
    // width.
    const int width = qCeil(widest) + 1;
    return {width, heightForWidth(width)};
}

QSize MyText::minimumSizeHint() const
{
    return {0, qCeil(_lineHeight())};
}

void MyText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color());
    painter.setLayoutDirection(Qt::RightToLeft);
    const double lineHeight = _lineHeight();
    const QList<Line> lines = _lines(width());
    // Without AlignAbsolute the right-to-left painter would swap left and right.
    const Qt::Alignment horizontal = (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute;
    for (const Line &line : lines) {
        const QRectF box(0, line.y, width(), lineHeight);
        painter.drawText(box, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), line.text);
    }
}

void MyText::changeEvent(QEvent *event)
{
    // The size hints depend on the font, so the layout has to ask for them again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void MyText::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // An elided text is read whole in its tooltip.
    const QStringList lines = visibleLines();
    // An ellipsis that the text itself ends with does not count as a cut.
    const bool elided = !lines.isEmpty() && lines.constLast().endsWith(QChar(0x2026)) && !_text.endsWith(QChar(0x2026));
    // Only a tooltip equal to the text is cleared, so one set from outside survives a resize.
    if (elided)
        setToolTip(_text);
    else if (toolTip() == _text)
        setToolTip(QString());
}

} // namespace corvantile

#include "moc_my_text.cpp"
