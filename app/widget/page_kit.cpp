/*
 * Gives widgets their look in two ways: dynamic properties that the application style draws by,
 * and event filters that paint on a widget just before it paints itself. Cards, badges, text areas
 * and the busy layer go through applyCard(), which keeps one painter for each widget. The filters
 * are children of the widget or button they serve and go with it. Several helpers write the same
 * palette entries, properties or margins, so where two are used on one widget, the later call
 * wins.
 */
#include "widget/page_kit.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"
#include "platform/plain_enter.h"
#include "platform/progress_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile::kit {

namespace {

// Watches the form for an Enter that nothing in it took, and presses the button.
class EnterSubmits final : public QObject
{
public:
    // The filter is a child of the button, not of the form, so it stops watching when the button
    // is deleted.
    EnterSubmits(QWidget *form, QAbstractButton *submit)
        : QObject(submit)
        , _submit(submit)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The form sees a key press from one of its children after that child has ignored it, so a
        // widget that uses Enter itself comes first.
        if (event->type() != QEvent::KeyPress || !_submit || !platform::isPlainEnter(*static_cast<QKeyEvent *>(event)))
            return QObject::eventFilter(watched, event);
        // The watched object is the form, so the focus tells which widget the key was typed in.
        const QWidget *focused = QApplication::focusWidget();
        if (qobject_cast<const QTextEdit *>(focused) || qobject_cast<const QPlainTextEdit *>(focused))
            return QObject::eventFilter(watched, event);
        // With the button disabled or hidden, Enter goes on as if there were no filter. No member
        // is read after click(), because its handlers may delete the button and this filter with
        // it.
        if (_submit->isEnabled() && _submit->isVisible()) {
            _submit->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Turns null once the button is being destroyed, while this child of it may still receive
    // events.
    QPointer<QAbstractButton> _submit;
};

// Paints a card under its widget's content, when the widget paints.
class CardPainter final : public QObject
{
public:
    // applyCard() finds the painter by this name and casts it unchecked, so no other direct child
    // of the widget may carry the name.
    static constexpr char kName[] = "kitCardPainter";

    CardPainter(QWidget *card, const CardLook &look, bool topCornersOnly)
        : QObject(card)
        , _card(card)
        , _look(look)
        , _topCornersOnly(topCornersOnly)
    {
        setObjectName(kName);
        card->installEventFilter(this);
    }

    void setLook(const CardLook &look, bool topCornersOnly)
    {
        _look = look;
        _topCornersOnly = topCornersOnly;
        _card->update();
    }

protected:
    // Runs before the widget's own paint event and lets that event go on, so the content lands on
    // top of the card.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == _card && event->type() == QEvent::Paint)
            paint(static_cast<QPaintEvent *>(event)->rect());
        return QObject::eventFilter(watched, event);
    }

private:
    void paint(const QRect &exposed) const
    {
        // The painter must end with this method, because the widget opens its own next and a
        // device takes one painter at a time.
        QPainter painter(_card);
        const bool bordered = _look.borderWidth > 0 && _look.border.isValid();
        // A plain rectangle needs no smoothing, so just the exposed part is filled.
        if (!bordered && _look.radius <= 0) {
            painter.fillRect(exposed, _look.fill);
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path, so the path moves in by half the border to keep the stroke
        // inside the widget. A radius of 12 with a border of 2 gives an inset of 1 and a path
        // radius of 11, and the outer edge still curves at 12.
        const double inset = _look.borderWidth > 0 ? _look.borderWidth / 2.0 : 0;
        if (bordered)
            painter.setPen(QPen(_look.border, _look.borderWidth));
        else
            painter.setPen(Qt::NoPen);
        painter.setBrush(_look.fill.isValid() ? QBrush(_look.fill) : QBrush(Qt::NoBrush));
        // A border wider than twice the radius would make this negative, so it stops at square
        // corners.
        const double radius = qMax(0.0, _look.radius - inset);
        const QRectF shape = QRectF(_card->rect()).adjusted(inset, inset, -inset, -inset);
        if (_topCornersOnly)
            painter.drawPath(topRounded(shape, radius));
        else
            painter.drawRoundedRect(shape, radius, radius);
    }

    // Goes clockwise from the bottom left. In a shape of 100 by 50 with a radius of 10 it climbs
    // to (0, 10), curves to (10, 0), runs to (90, 0), curves to (100, 10) and drops to (100, 50).
    // Arc angles count counterclockwise from three o'clock, hence the negative sweeps.
    static QPainterPath topRounded(const QRectF &shape, double radius)
    {
        const double diameter = 2 * radius;
        QPainterPath path;
        path.moveTo(shape.bottomLeft());
        path.lineTo(shape.left(), shape.top() + radius);
        path.arcTo(QRectF(shape.left(), shape.top(), diameter, diameter), 180, -90);
        path.lineTo(shape.right() - radius, shape.top());
        path.arcTo(QRectF(shape.right() - diameter, shape.top(), diameter, diameter), 90, -90);
        path.lineTo(shape.bottomRight());
        path.closeSubpath();
        return path;
    }

    QWidget *_card;
    CardLook _look;
    bool _topCornersOnly = false;
};

// Fills its widget while the pointer is over it.
class HoverPainter final : public QObject
{
public:
    HoverPainter(QWidget *widget, const QColor &fill)
        : QObject(widget)
        , _widget(widget)
        , _fill(fill)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != _widget)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            // The flag is kept apart from the enabled state, which is tested at each paint.
            _over = event->type() == QEvent::Enter;
            _widget->update();
        } else if (event->type() == QEvent::Paint && _over && _widget->isEnabled()) {
            // The temporary painter ends with this statement, before the widget's own paint event
            // opens another.
            QPainter(_widget).fillRect(_widget->rect(), _fill);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *_widget;
    QColor _fill;
    bool _over = false;
};

// The properties the application style draws an outlined panel by.
void setPanelLook(QAbstractButton *button, const CardLook &look)
{
    button->setProperty(kKindProperty, u"outlined"_s);
    button->setProperty(kFillProperty, look.fill);
    button->setProperty(kBorderProperty, look.border);
    button->setProperty(kBorderWidthProperty, look.borderWidth);
    button->setProperty(kCornerRadiusProperty, look.radius);
    // Setting a dynamic property does not repaint a widget by itself.
    button->update();
}

void applyCard(QWidget *widget, const CardLook &look, bool topCornersOnly)
{
    // A frame keeps its content inside the border, as a frame's own border would.
    if (qobject_cast<QFrame *>(widget) && look.borderWidth > 0)
        widget->setContentsMargins(look.borderWidth, look.borderWidth, look.borderWidth, look.borderWidth);
    // A painter from an earlier call is given the new look; a second one would paint its card over
    // the first.
    if (QObject *painter
        = widget->findChild<QObject *>(QLatin1StringView(CardPainter::kName), Qt::FindDirectChildrenOnly)) {
        static_cast<CardPainter *>(painter)->setLook(look, topCornersOnly);
        return;
    }
    new CardPainter(widget, look, topCornersOnly);
}

// Lets the card painted under a field show through the field's own base.
void seeThroughBase(QWidget *field)
{
    QPalette palette = field->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, Qt::transparent);
    field->setPalette(palette);
}

} // namespace

void paintCard(QWidget *widget, const CardLook &look)
{
    applyCard(widget, look, false);
}

// The layer gets no geometry here: the caller has to size it over the form. It stops taps by
// covering the widgets beneath, and it leaves the keyboard focus where it is.
QWidget *busyLayer(const QString &name, QWidget *parent)
{
    auto *layer = new QWidget(parent);
    layer->setObjectName(name);
    QColor veil = AppColors::surface();
    // 140 of 255 covers about 55 percent, so the form stays visible beneath.
    veil.setAlpha(140);
    paintCard(layer, {veil, QColor(), 0, 0});
    auto *centre = new QVBoxLayout(layer);
    auto *ring = new platform::ProgressRing(layer);
    ring->setColor(AppColors::primary());
    ring->setStrokeWidth(3);
    ring->setFixedSize(platform::px(40), platform::px(40));
    centre->addWidget(ring, 0, Qt::AlignCenter);
    return layer;
}

// Labels draw with WindowText, fields with Text and buttons with ButtonText, so all three are set
// to serve any of these widgets.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

void seeThrough(QAbstractScrollArea *area)
{
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
}

void setSeeThroughWidget(QScrollArea *area, QWidget *content)
{
    seeThrough(area);
    area->setWidget(content);
    // This must follow setWidget(), which turns the content's background filling on.
    content->setAutoFillBackground(false);
}

// Does nothing when either one is null. The new filter needs no variable, as the button owns it.
void submitOnEnter(QWidget *form, QAbstractButton *submit)
{
    if (form && submit)
        new EnterSubmits(form, submit);
}

void makePrimary(QPushButton *button, double designRadius)
{
    button->setProperty(kKindProperty, u"primary"_s);
    button->setProperty(kCornerRadiusProperty, platform::pxRadius(designRadius));
    // Undoes the flat state that makeTextButton() sets, for a button that changes its look.
    button->setFlat(false);
    button->setCursor(Qt::PointingHandCursor);
    QPalette palette = button->palette();
    // The disabled group is included, so the text keeps this colour on a disabled button too.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, AppColors::surface());
    button->setPalette(palette);
}

void makeFilled(QPushButton *button, const QColor &fill, int radius, const QColor &disabledFill)
{
    // Has to come first: it writes its own default radius, which the next line replaces with the
    // one in pixels.
    makePrimary(button);
    button->setProperty(kCornerRadiusProperty, radius);
    button->setProperty(kFillProperty, fill);
    // Without a colour for the disabled state the button keeps its normal fill there.
    button->setProperty(kDisabledFillProperty, disabledFill.isValid() ? disabledFill : fill);
}

// Without a valid text colour the button's palette stays as it is.
void makeOutlined(QPushButton *button, const CardLook &look, const QColor &textColour)
{
    setPanelLook(button, look);
    if (textColour.isValid())
        setTextColour(button, textColour);
}

void makeIconButton(QToolButton *button, const CardLook &look)
{
    // A raised tool button always draws its panel, which the style draws as the look.
    button->setAutoRaise(false);
    setPanelLook(button, look);
}

void setPadding(QPushButton *button, QSize padding)
{
    button->setProperty(kPaddingProperty, padding);
    button->updateGeometry();
}

void makeTextButton(QPushButton *button, const QColor &colour, QSize padding)
{
    button->setFlat(true);
    button->setProperty(kKindProperty, u"text"_s);
    button->setProperty(kPaddingProperty, padding);
    if (colour.isValid())
        setTextColour(button, colour);
    button->updateGeometry();
}

void placeIconAfterText(QPushButton *button)
{
    button->setProperty(kIconAfterTextProperty, true);
    button->update();
}

QPushButton *primaryButton(const QString &label, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    makePrimary(button);
    button->setMinimumHeight(platform::pxHeight(48));
    // The font is picked for this label once; a later change of the text does not pick it again.
    button->setFont(appFontFor(label, platform::pxFont(15), QFont::ExtraBold));
    return button;
}

QProgressBar *progressBar(QWidget *parent, const QColor &track, const QColor &chunk, int radius)
{
    auto *bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    bar->setProperty(kKindProperty, u"progress"_s);
    bar->setProperty(kFillProperty, track);
    bar->setProperty(kChunkProperty, chunk);
    bar->setProperty(kCornerRadiusProperty, radius);
    return bar;
}

QProgressBar *busyBar(QWidget *parent, const QColor &track, const QColor &chunk)
{
    QProgressBar *bar = progressBar(parent, track, chunk);
    // Equal ends of the range are Qt's sign for a bar without a known share.
    bar->setRange(0, 0);
    // The step climbs evenly from 0 to 1 in 1.5 seconds, so it is 0.5 after 750 ms, and then
    // starts over. The endless loop is a child of the bar and ends with it.
    auto *run = new QVariantAnimation(bar);
    run->setStartValue(0.0);
    run->setEndValue(1.0);
    run->setDuration(1500);
    run->setLoopCount(-1);
    QObject::connect(run, &QVariantAnimation::valueChanged, bar, [bar](const QVariant &step) {
        bar->setProperty(kBusyStepProperty, step);
        bar->update();
    });
    run->start();
    return bar;
}

void hideMenuArrow(QToolButton *button)
{
    button->setProperty(kNoMenuArrowProperty, true);
    button->update();
}

// The border goes by a property and the text by the palette's disabled group. Call it after
// makeOutlined() with a text colour, which writes that group as well and would undo this one.
void setDisabledOutline(QPushButton *button, const QColor &colour)
{
    button->setProperty(kDisabledBorderProperty, colour);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, colour);
    button->setPalette(palette);
}

void paintHover(QWidget *widget, const QColor &fill)
{
    // On a widget that also has an opaque card, this has to be called before the card is first
    // painted on: Qt runs the filter installed last first, so a card added earlier would cover the
    // hover fill.
    new HoverPainter(widget, fill);
}

namespace { } // namespace

void paintBadge(QLabel *label, const CardLook &look, QSize padding)
{
    // Must come before the margins below, since for a label it sets contents margins of the
    // border's width alone.
    paintCard(label, look);
    const int border = qMax(0, look.borderWidth);
    QMargins margins(
        border + padding.width(), border + padding.height(), border + padding.width(), border + padding.height());
    // Inside a sheet's box a text aligned to a side has an x's width more room, half of it on each side.
    if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) {
        // The odd pixel goes to the left. With a border of 1, a padding of 8 by 2 and an x 7
        // pixels wide, the left margin is 1 + 8 + 4 = 13, the right 1 + 8 + 3 = 12, and the top
        // and bottom are 3.
        const int x = label->fontMetrics().horizontalAdvance(u'x');
        margins.setLeft(margins.left() + x - x / 2);
        margins.setRight(margins.right() + x / 2);
    }
    // Keeps the label from adding an indent of its own to the margins.
    label->setIndent(0);
    label->setContentsMargins(margins);
}

void paintTopCard(QWidget *widget, const CardLook &look)
{
    applyCard(widget, look, true);
}

void setTextFont(QWidget *widget, int pixelSize, QFont::Weight weight)
{
    // A widget that inherits its font keeps following its parent's face.
    QFont font = widget->testAttribute(Qt::WA_SetFont) ? widget->font() : QFont();
    // At 0 the size stays unset, so a widget without a font of its own goes on inheriting it.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setWeight(weight);
    widget->setFont(font);
}

void makeField(QLineEdit *field, const CardLook &look, QMargins padding)
{
    field->setFrame(false);
    field->setProperty(kKindProperty, u"field"_s);
    field->setProperty(kFillProperty, look.fill);
    field->setProperty(kBorderProperty, look.border);
    field->setProperty(kBorderWidthProperty, look.borderWidth);
    field->setProperty(kCornerRadiusProperty, look.radius);
    // A border without a valid colour takes no room. A padding of 12 with a visible border of 1
    // keeps the text 13 pixels from the edge.
    const int border = look.border.isValid() ? qMax(0, look.borderWidth) : 0;
    field->setTextMargins(padding + QMargins(border, border, border, border));
    field->update();
}

void makeTextArea(QPlainTextEdit *area, const CardLook &look, int padding)
{
    // Both the viewport's background and the field's base have to give way, or they would cover
    // the card painted under them.
    seeThrough(area);
    seeThroughBase(area);
    paintCard(area, look);
    // The application style gives the frame this width and draws nothing of it, so the text and the scroll bar
    // stand inside the painted border.
    area->setProperty(kFieldRoomProperty, (look.border.isValid() ? look.borderWidth : 0) + padding);
    // A styled panel takes its width from the style, and setting the shape makes the frame ask for
    // it, so the property has to be in place first.
    area->setFrameShape(QFrame::StyledPanel);
}

void setUnderline(QPushButton *button, int width)
{
    button->setProperty(kUnderlineProperty, width);
    // A button keeps the size it measured until its look changes.
    QEvent changed(QEvent::StyleChange);
    // Sent rather than posted: the button drops its measured size at once, before updateGeometry()
    // has the layout ask for it again.
    QCoreApplication::sendEvent(button, &changed);
    button->updateGeometry();
    button->update();
}

} // namespace corvantile::kit
