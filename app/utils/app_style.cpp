#include "utils/app_style.h"

#include "utils/app_colors.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QHash<QString, QColor> &sheetColours()
{
    static const QHash<QString, QColor> colours {
        {u"surface"_s, AppColors::surface()},
        {u"cardBorder"_s, AppColors::cardBorder()},
    };
    return colours;
}

// The fill of the kit's filled button, by state.
QColor primaryFill(const QStyleOption *option)
{
    const QColor fill = (option->state & QStyle::State_Enabled) ? AppColors::primary() : AppColors::primaryDisabled();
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
    if (!widget || widget->property("kind").toString() != u"primary"_s)
        return false;
    const double radius = widget->property("cornerRadius").isValid() ? widget->property("cornerRadius").toDouble() : 12;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(primaryFill(option));
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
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

void AppStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonCommand && drawKitButton(option, painter, widget))
        return;
    // The mark follows the keyboard only: a click leaves no ring behind.
    if (element == PE_FrameFocusRect) {
        if (option->state & State_KeyboardFocusChange)
            drawFocusMark(option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AppStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (control == CC_ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            drawScrollBar(bar, painter, this, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QString appStyleSheet()
{
    QFile file(u":/styles/app.qss"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString sheet = QString::fromUtf8(file.readAll());
    static const QRegularExpression name(u"@(\\w+)"_s);
    QString filled;
    qsizetype from = 0;
    for (auto match = name.globalMatch(sheet); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        filled += QStringView(sheet).mid(from, found.capturedStart() - from);
        const QColor colour = sheetColours().value(found.captured(1));
        filled += colour.isValid() ? colour.name() : found.captured(0);
        from = found.capturedEnd();
    }
    filled += QStringView(sheet).mid(from);
    return filled;
}

void installAppStyle()
{
    static bool installed = false;
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application || installed)
        return;
    installed = true;
    QApplication::setStyle(new AppStyle);
    application->setStyleSheet(appStyleSheet());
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
