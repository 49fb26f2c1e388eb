#include "utils/app_style.h"

#include "utils/app_colors.h"
#include "utils/keyboard_focus.h"
#include "widget/style_properties.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Typed text of a right-to-left field starts at the right, whichever script it is in; a field that chose its own
// alignment keeps it.
void alignTextToStart(const QWidget *field, QTextDocument *document)
{
    QTextOption option = document->defaultTextOption();
    const Qt::Alignment horizontal = option.alignment() & Qt::AlignHorizontal_Mask;
    if (field->layoutDirection() != Qt::RightToLeft || horizontal != Qt::AlignLeft)
        return;
    option.setAlignment((option.alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight | Qt::AlignAbsolute);
    document->setDefaultTextOption(option);
}

// The fill of the kit's filled button, by state: its "fill" and "disabledFill" properties, else the primary ones.
QColor primaryFill(const QStyleOption *option, const QWidget *widget)
{
    const bool enabled = option->state & QStyle::State_Enabled;
    const QVariant own = widget->property(enabled ? "fill" : "disabledFill");
    const QColor fill = own.isValid() ? own.value<QColor>()
        : enabled                     ? AppColors::primary()
                                      : AppColors::primaryDisabled();
    return (option->state & (QStyle::State_Sunken | QStyle::State_On)) ? fill.darker(112) : fill;
}

void drawFocusMark(const QStyleOption *option, QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(AppColors::primary(), 2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 4, 4);
    painter->restore();
}

// Draws the kit's filled button (its "kind" property), with the corners of its "cornerRadius" property.
bool drawKitButton(const QStyleOption *option, QPainter *painter, const QWidget *widget)
{
    if (!widget || widget->property(kit::kKindProperty).toString() != u"primary"_s)
        return false;
    const double radius = widget->property(kit::kCornerRadiusProperty).isValid()
        ? widget->property(kit::kCornerRadiusProperty).toDouble()
        : 12;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(primaryFill(option, widget));
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter->restore();
    return true;
}

// The kit's outlined button: its "fill" inside a "border" of "borderWidth" pixels, around its "cornerRadius".
bool drawOutlinedButton(const QStyleOption *option, QPainter *painter, const QWidget *widget)
{
    if (!widget || widget->property(kit::kKindProperty).toString() != u"outlined"_s)
        return false;
    const QColor fill = widget->property(kit::kFillProperty).value<QColor>();
    // A "disabledBorder", when set, rings it while it is disabled.
    const QVariant disabledBorder = widget->property(kit::kDisabledBorderProperty);
    const bool enabled = option->state & QStyle::State_Enabled;
    const QColor border
        = (!enabled && disabledBorder.isValid() ? disabledBorder : widget->property(kit::kBorderProperty))
              .value<QColor>();
    const int width = widget->property(kit::kBorderWidthProperty).toInt();
    const double radius = widget->property(kit::kCornerRadiusProperty).toDouble();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A chosen (checked) panel keeps its fill: its look says it is chosen.
    const bool pressed = option->state & QStyle::State_Sunken;
    painter->setBrush(pressed ? fill.darker(106) : fill);
    const double inset = width / 2.0;
    if (width > 0 && border.isValid())
        painter->setPen(QPen(border, width));
    else
        painter->setPen(Qt::NoPen);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
    return true;
}

// The border an outlined kit button draws inside its edge.
int kitBorderWidth(const QWidget *widget)
{
    return widget->property(kit::kKindProperty).toString() == u"outlined"_s
        ? widget->property(kit::kBorderWidthProperty).toInt()
        : 0;
}

// The kit's field: a line edit's panel as its "fill" inside a "border" of "borderWidth" pixels, around its
// "cornerRadius"; nothing where it has neither.
bool drawFieldPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget)
{
    if (!widget || widget->property(kit::kKindProperty).toString() != u"field"_s)
        return false;
    const QColor fill = widget->property(kit::kFillProperty).value<QColor>();
    const QColor border = widget->property(kit::kBorderProperty).value<QColor>();
    const int width = widget->property(kit::kBorderWidthProperty).toInt();
    const double radius = widget->property(kit::kCornerRadiusProperty).toDouble();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    const bool bordered = width > 0 && border.isValid();
    painter->setPen(bordered ? QPen(border, width) : QPen(Qt::NoPen));
    const double inset = bordered ? width / 2.0 : 0;
    painter->drawRoundedRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
    return true;
}

bool isTextButton(const QWidget *widget)
{
    return widget && widget->property(kit::kKindProperty).toString() == u"text"_s;
}

// The bar under a page's body or over it (its "kind" property): the surface with a line along its top or its bottom.
bool drawKitBar(const QStyleOption *option, QPainter *painter, const QWidget *widget)
{
    const QString kind = widget ? widget->property(kit::kKindProperty).toString() : QString();
    if (kind != u"footer"_s && kind != u"header"_s)
        return false;
    painter->fillRect(option->rect, AppColors::surface());
    const int lineY = kind == u"footer"_s ? option->rect.top() : option->rect.bottom();
    painter->fillRect(QRect(option->rect.left(), lineY, option->rect.width(), 1), AppColors::cardBorder());
    return true;
}

// A kit progress bar: its track, and its share from the start side; a busy bar's share, a third of the track, runs
// from the start side to the end.
bool drawKitProgressBar(const QStyleOption *option, QPainter *painter, const QWidget *widget)
{
    const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
    if (!bar || !widget || widget->property(kit::kKindProperty).toString() != u"progress"_s)
        return false;
    const QRectF track(option->rect);
    const double radius = widget->property(kit::kCornerRadiusProperty).toDouble();
    double start = 0;
    double width = 0;
    if (bar->minimum == bar->maximum) {
        width = track.width() / 3;
        start = widget->property(kit::kBusyStepProperty).toDouble() * (track.width() + width) - width;
    } else {
        const double range = double(bar->maximum) - double(bar->minimum);
        width = track.width() * std::clamp((double(bar->progress) - double(bar->minimum)) / range, 0.0, 1.0);
    }
    const bool fromRight = (option->direction == Qt::RightToLeft) != bar->invertedAppearance;
    const double left = fromRight ? track.right() - start - width : track.left() + start;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    QPainterPath clip;
    clip.addRoundedRect(track, radius, radius);
    painter->setClipPath(clip);
    painter->fillRect(track, widget->property(kit::kFillProperty).value<QColor>());
    painter->setBrush(widget->property(kit::kChunkProperty).value<QColor>());
    painter->drawRoundedRect(QRectF(left, track.top(), width, track.height()).intersected(track), radius, radius);
    painter->restore();
    return true;
}

// A scroll bar as a light track with a rounded thumb clearly darker than it, so the thumb reads as the part that
// shows where the view is; the step buttons' places are part of the track.
void drawScrollBar(const QStyleOptionSlider *bar, QPainter *painter, const QStyle *style, const QWidget *widget)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(bar->rect, AppColors::subtleBorder());
    const QRect slider = style->subControlRect(QStyle::CC_ScrollBar, bar, QStyle::SC_ScrollBarSlider, widget);
    if (slider.isValid() && bar->maximum > bar->minimum) {
        const bool active = (bar->activeSubControls & QStyle::SC_ScrollBarSlider)
            && (bar->state & (QStyle::State_MouseOver | QStyle::State_Sunken));
        const QRectF thumb = bar->orientation == Qt::Vertical ? QRectF(slider).adjusted(3, 1, -3, -1)
                                                              : QRectF(slider).adjusted(1, 3, -1, -3);
        const double radius = std::min(thumb.width(), thumb.height()) / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(active ? AppColors::mutedText() : AppColors::slateLight());
        painter->drawRoundedRect(thumb, radius, radius);
    }
    painter->restore();
}

// A kit button's icon and text in right to left. The base style aligns the text beside the icon as it is to be seen,
// which a right-to-left painter would turn to the other side: the label is drawn left to right, its text kept one
// right-to-left run.
bool drawKitLabelRightToLeft(const QStyleOption *option, QPainter *painter, const QWidget *widget, QStyle *base)
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (!button || !widget || !widget->property(kit::kKindProperty).isValid() || button->direction != Qt::RightToLeft
        || button->icon.isNull() || button->text.isEmpty() || painter->layoutDirection() != Qt::RightToLeft)
        return false;
    QStyleOptionButton embedded(*button);
    embedded.text = QChar(0x202B) + button->text + QChar(0x202C);
    painter->save();
    painter->setLayoutDirection(Qt::LeftToRight);
    base->drawControl(QStyle::CE_PushButtonLabel, &embedded, painter, widget);
    painter->restore();
    return true;
}

// A text button's label over a line of its "underline" width along its bottom, in the text's colour; the label is
// centred above the line.
bool drawUnderlinedLabel(const QStyleOption *option, QPainter *painter, const QWidget *widget, const QStyle *style)
{
    const int underline = isTextButton(widget) ? widget->property(kit::kUnderlineProperty).toInt() : 0;
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (underline <= 0 || !button)
        return false;
    // The label's rectangle is the button's contents; the line runs along the whole button.
    const QRect whole = widget->rect();
    painter->fillRect(QRect(whole.left(), whole.bottom() + 1 - underline, whole.width(), underline),
        option->palette.color(QPalette::ButtonText));
    QStyleOptionButton above(*button);
    above.rect.setBottom(std::min(option->rect.bottom(), whole.bottom() - underline));
    style->proxy()->drawControl(QStyle::CE_PushButtonLabel, &above, painter, nullptr);
    return true;
}

} // namespace

AppStyle::AppStyle()
    : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
{ }

AppStyle::~AppStyle() = default;

void AppStyle::polish(QPalette &palette)
{
    QProxyStyle::polish(palette);
    palette.setColor(QPalette::Window, AppColors::pageBackground());
    palette.setColor(QPalette::WindowText, AppColors::titleText());
    palette.setColor(QPalette::Base, AppColors::surface());
    palette.setColor(QPalette::AlternateBase, AppColors::pageBackground());
    palette.setColor(QPalette::Text, AppColors::titleText());
    palette.setColor(QPalette::PlaceholderText, AppColors::mutedText());
    palette.setColor(QPalette::Button, AppColors::surface());
    palette.setColor(QPalette::ButtonText, AppColors::titleText());
    palette.setColor(QPalette::Highlight, AppColors::primary());
    palette.setColor(QPalette::HighlightedText, AppColors::surface());
    palette.setColor(QPalette::Link, AppColors::primary());
    palette.setColor(QPalette::Disabled, QPalette::Text, AppColors::mutedText());
    palette.setColor(QPalette::Disabled, QPalette::WindowText, AppColors::mutedText());
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, AppColors::mutedText());
}

void AppStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // A frame around the page's content: the focus goes to the controls in it.
    if (qobject_cast<QScrollArea *>(widget))
        widget->setFocusPolicy(Qt::NoFocus);
    // Tab moves on from a multi-line field instead of typing a tab into it.
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
        plain->setTabChangesFocus(true);
        alignTextToStart(plain, plain->document());
    } else if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
        rich->setTabChangesFocus(true);
        alignTextToStart(rich, rich->document());
    }
    KeyboardFocus::watch(widget);
}

void AppStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonCommand
        && (drawKitButton(option, painter, widget) || drawOutlinedButton(option, painter, widget)))
        return;
    if (element == PE_PanelLineEdit && drawFieldPanel(option, painter, widget))
        return;
    // A text button has no panel, pressed or not.
    if (element == PE_PanelButtonCommand && isTextButton(widget))
        return;
    // Controls get the keyboard's mark from KeyboardFocus; a list still shows its current row, from the keyboard
    // only: a click leaves no ring behind.
    if (element == PE_FrameFocusRect) {
        if ((option->state & State_KeyboardFocusChange) && qobject_cast<const QAbstractItemView *>(widget))
            drawFocusMark(option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AppStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    // A tool button that asks for it ("noMenuArrow") shows its icon without the arrow of its menu.
    if (control == CC_ToolButton && widget && widget->property(kit::kNoMenuArrowProperty).toBool()) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
            QStyleOptionToolButton plain(*button);
            plain.features &= ~QStyleOptionToolButton::HasMenu;
            QProxyStyle::drawComplexControl(control, &plain, painter, widget);
            return;
        }
    }
    if (control == CC_ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            drawScrollBar(bar, painter, this, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void AppStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == CE_ShapedFrame && drawKitBar(option, painter, widget))
        return;
    if (element == CE_ProgressBar && drawKitProgressBar(option, painter, widget))
        return;
    // A field whose look the kit paints keeps its frame only as room around its text.
    if (element == CE_ShapedFrame && widget && widget->property(kit::kFieldRoomProperty).isValid())
        return;
    if (element == CE_PushButtonLabel && drawUnderlinedLabel(option, painter, widget, this))
        return;
    const bool iconAfterText = widget && widget->property(kit::kIconAfterTextProperty).toBool();
    const bool padded = widget && widget->property(kit::kPaddingProperty).isValid();
    if (element == CE_PushButtonLabel && (iconAfterText || padded)) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QStyleOptionButton label(*button);
            // A padded button lays its label out inside its padding and border, as a sheet's box does.
            if (padded) {
                const QSize room
                    = widget->property(kit::kPaddingProperty).toSize() + QSize(1, 1) * kitBorderWidth(widget);
                label.rect = widget->rect().adjusted(room.width(), room.height(), -room.width(), -room.height());
            }
            // The label lays its icon out on the start side: told the other direction, it puts it at the end.
            if (iconAfterText)
                label.direction = button->direction == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft;
            QProxyStyle::drawControl(element, &label, painter, widget);
            return;
        }
    }
    if (element == CE_PushButtonLabel && drawKitLabelRightToLeft(option, painter, widget, baseStyle()))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize AppStyle::sizeFromContents(
    ContentsType type, const QStyleOption *option, const QSize &contentsSize, const QWidget *widget) const
{
    // A kit button with a padding is as large as its content and that room on each side, and its border.
    if (type == CT_PushButton && widget
        && (isTextButton(widget) || widget->property(kit::kPaddingProperty).isValid())) {
        const QSize padding = widget->property(kit::kPaddingProperty).toSize();
        const int border = kitBorderWidth(widget);
        const int underline = widget->property(kit::kUnderlineProperty).toInt();
        return contentsSize + 2 * (padding + QSize(border, border)) + QSize(0, underline);
    }
    // A kit field's border and padding are its text margins, already in its content.
    if (type == CT_LineEdit && widget && widget->property(kit::kKindProperty).toString() == u"field"_s)
        return contentsSize;
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int AppStyle::styleHint(
    StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    // A password field shows a bullet for each character.
    if (hint == SH_LineEdit_PasswordCharacter)
        return 0x2022;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_DefaultFrameWidth && widget && widget->property(kit::kFieldRoomProperty).isValid())
        return widget->property(kit::kFieldRoomProperty).toInt();
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void installAppStyle()
{
    static bool installed = false;
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application || installed)
        return;
    installed = true;
    QApplication::setStyle(new AppStyle);
}

} // namespace corvantile

namespace {

// Every program with widgets that links the client, the tests included, gets the client's look.
void installAppStyleAtStart()
{
    corvantile::installAppStyle();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installAppStyleAtStart)

#include "moc_app_style.cpp"
