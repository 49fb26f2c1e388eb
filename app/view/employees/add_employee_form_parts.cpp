/*
 * Supplies the small building blocks of the employee form, so that its sections share fonts,
 * colours and spacing. New widgets are returned to the caller, who places them in a layout. The
 * larger helpers build on the smaller ones: a labelled field and a time tile both get their layout
 * from column and their text from textStyle. Sizes given to glyph and column are design units and
 * are scaled inside.
 */
#include "view/employees/add_employee_form_parts.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/live_section.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

namespace corvantile::add_employee_form {

using platform::px;
using namespace Qt::StringLiterals;

// Without a weight the style's fontWeight is left empty.
MyText::Style textStyle(const QColor &color, std::optional<QFont::Weight> weight)
{
    MyText::Style style;
    style.color = color;
    style.fontWeight = weight;
    return style;
}

// Changes a copy of the widget's font, so the family and the size stay as they were.
void makeBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

MyText *fieldLabel(const QString &text, QWidget *parent)
{
    return new MyText(text, 14, textStyle(AppColors::secondaryText(), QFont::Bold), parent);
}

MyText *note(const QString &text, QWidget *parent)
{
    return new MyText(text, 12, textStyle(AuthInputField::hintGrey()), parent);
}

QLabel *glyph(const QString &name, const QColor &color, int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(assetIcon(name, color, px(side), 2.0));
    // Lets a tap on the icon reach the tile or row that holds it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QWidget *divider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    // One pixel, not scaled with the design, so the line stays thin.
    line->setFixedHeight(1);
    kit::paintCard(line, {AuthInputField::fieldBorder(), QColor(), 0, 0});
    return line;
}

QWidget *card(const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), QColor(), px(18), 0});
    // The widget takes ownership of the effect and holds one at a time, so setting another on a
    // card would replace the shadow.
    auto *shadow = new QGraphicsDropShadowEffect(box);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(15, 23, 42, 22));
    box->setGraphicsEffect(shadow);
    return box;
}

// Installs the layout on owner, which must not have one yet, as Qt refuses a second. Margin and
// spacing are scaled here, so passing px(12) would scale twice.
QVBoxLayout *column(QWidget *owner, int margin, int spacing)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(px(margin), px(margin), px(margin), px(margin));
    layout->setSpacing(px(spacing));
    return layout;
}

QWidget *labelled(const QString &label, QWidget *field, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = column(box, 0, 6);
    layout->addWidget(fieldLabel(label, box));
    // From here the box owns the field and deletes it with itself.
    field->setParent(box);
    layout->addWidget(field);
    return box;
}

QWidget *timeFieldTile(const QString &name, const QString &caption, const QString &value, bool tinted,
    std::function<void()> onTap, QWidget *parent)
{
    auto *tile = new TapTile(parent);
    tile->setObjectName(name);
    tile->setCursor(Qt::PointingHandCursor);
    QColor tint = AppColors::primary();
    tint.setAlphaF(0.07F);
    // The tinted look is a 7 % fill without a border; the other has a border 1 wide.
    if (tinted)
        kit::paintCard(tile, {tint, QColor(), px(12), 0});
    else
        kit::paintCard(tile, {AppColors::surface(), AuthInputField::fieldBorder(), px(12), 1});
    auto *layout = column(tile, 12, 4);
    layout->addWidget(new MyText(caption, 12, textStyle(AppColors::bodyText()), tile));
    auto *shown = new MyText(value, 17, textStyle(AppColors::titleText(), QFont::Bold), tile);
    // The value's name is derived from the tile's: autoIfpTimeTile gives autoIfpTimeTileValue.
    shown->setObjectName(name + u"Value"_s);
    layout->addWidget(shown);
    // The callback moves into the connection, which lasts as long as the tile, so whatever onTap
    // captured must stay valid that long.
    QObject::connect(tile, &TapTile::tapped, tile, std::move(onTap));
    return tile;
}

// The builder moves into the LiveSection, so its captures must stay valid for as long as the
// section can call it.
QWidget *section(std::function<void(QWidget *)> builder, QWidget *parent)
{
    return new LiveSection(std::move(builder), parent);
}

} // namespace corvantile::add_employee_form
