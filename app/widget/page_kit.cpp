#include "widget/page_kit.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::kit {

namespace {

QString toneName(TextRole role)
{
    switch (role) {
    case TextRole::title:
        return u"title"_s;
    case TextRole::secondary:
        return u"secondary"_s;
    case TextRole::body:
        return u"body"_s;
    case TextRole::muted:
        return u"muted"_s;
    case TextRole::primary:
        return u"primary"_s;
    case TextRole::failure:
        return u"failure"_s;
    case TextRole::success:
        return u"success"_s;
    case TextRole::onPrimary:
        return u"onPrimary"_s;
    }
    return u"body"_s;
}

void setLook(QPushButton *button, const QString &kind, double designRadius)
{
    button->setProperty(kKindProperty, kind);
    button->setProperty("cornerRadius", platform::pxRadius(designRadius));
    button->setFlat(false);
    button->setCursor(Qt::PointingHandCursor);
    const bool filled = kind == u"primary"_s;
    QPalette palette = button->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, filled ? AppColors::surface() : AppColors::primary());
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, filled ? AppColors::surface() : AppColors::primary());
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, filled ? AppColors::surface() : AppColors::mutedText());
    button->setPalette(palette);
}

QPushButton *button(const QString &label, const QString &kind, QWidget *parent)
{
    auto *shown = new QPushButton(label, parent);
    setLook(shown, kind, 12);
    shown->setMinimumHeight(platform::pxHeight(48));
    shown->setFont(appFontFor(label, platform::pxFont(15), QFont::ExtraBold));
    return shown;
}

// A label on a rounded tint, painted here: a chip's colours are its own, and painting them costs no style sheet.
class ChipLabel final : public QLabel
{
public:
    ChipLabel(const QString &shown, const QColor &background, QWidget *parent)
        : QLabel(shown, parent)
        , _background(background)
    { }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_background);
        const qreal radius = height() / 2.0;
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        painter.end();
        QLabel::paintEvent(event);
    }

private:
    QColor _background;
};

} // namespace

QLabel *text(const QString &shown, TextRole role, double designSize, QWidget *parent, QFont::Weight weight)
{
    auto *label = new QLabel(shown, parent);
    label->setWordWrap(true);
    label->setProperty(kToneProperty, toneName(role));
    label->setFont(appFontFor(shown, platform::pxFont(designSize), weight));
    return label;
}

QFrame *card(QWidget *parent, QVBoxLayout **column, int padding, int spacing)
{
    auto *box = new QFrame(parent);
    box->setProperty(kKindProperty, u"card"_s);
    auto *inside = new QVBoxLayout(box);
    inside->setContentsMargins(
        platform::px(padding), platform::px(padding), platform::px(padding), platform::px(padding));
    inside->setSpacing(platform::px(spacing));
    if (column)
        *column = inside;
    return box;
}

QPushButton *primaryButton(const QString &label, QWidget *parent)
{
    return button(label, u"primary"_s, parent);
}

QPushButton *secondaryButton(const QString &label, QWidget *parent)
{
    return button(label, u"secondary"_s, parent);
}

void makePrimary(QPushButton *button, double designRadius)
{
    setLook(button, u"primary"_s, designRadius);
}

void makeSecondary(QPushButton *button, double designRadius)
{
    setLook(button, u"secondary"_s, designRadius);
}

platform::ProgressRing *busyRing(QWidget *parent, int side)
{
    return platform::ProgressRing::turning(AppColors::primary(), side, parent);
}

QLabel *chip(const QString &shown, const QColor &colour, const QColor &background, QWidget *parent)
{
    auto *label = new ChipLabel(shown, background, parent);
    label->setFont(appFontFor(shown, platform::pxFont(12), QFont::Bold));
    label->setContentsMargins(platform::px(10), platform::px(4), platform::px(10), platform::px(4));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace corvantile::kit
