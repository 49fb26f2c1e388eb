/*
 * Builds the pieces the leave question sheets share: a rounded card with a column, a wrapped text
 * label and a bottom-row button. A caller makes the card first, then fills the column it gets back
 * with labels and buttons. Each widget gets a Qt parent, which deletes it.
 */
#include "view/leaves/leave_sheet_parts.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile::leave_sheet {

using platform::px;

QVBoxLayout *card(QWidget *sheet, const QString &objectName)
{
    sheet->setObjectName(objectName);
    sheet->setLayoutDirection(Qt::RightToLeft);
    // The sheet paints no background of its own, so only the card shows, inset by 16 at the sides
    // and 12 below.
    sheet->setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(px(16), 0, px(16), px(12));
    auto *box = new QWidget(sheet);
    box->setObjectName(objectName + u"Card"_s);
    kit::paintCard(box, {AppColors::surface(), AppColors::sectionDivider(), px(18), 1});
    outer->addWidget(box);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(18), px(12), px(18), px(14));
    column->setSpacing(px(10));
    return column;
}

QLabel *label(const QString &text, int size, int weight, const QColor &color, QWidget *parent)
{
    auto *shown = new QLabel(text, parent);
    shown->setWordWrap(true);
    shown->setFont(appFontFor(text, platform::pxFont(size), QFont::Weight(weight)));
    kit::setTextColour(shown, color);
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shown;
}

QPushButton *button(const QString &text, const QString &objectName, const QColor &fill, QWidget *parent)
{
    auto *pressed = new QPushButton(text, parent);
    pressed->setObjectName(objectName);
    pressed->setCursor(Qt::PointingHandCursor);
    pressed->setMinimumHeight(px(44));
    pressed->setFont(appFontFor(text, platform::pxFont(14), QFont::Bold));
    // An invalid colour such as QColor() asks for the outlined look: surface face, border edge,
    // secondary text. A valid one fills face and edge alike, with the text in the surface colour.
    const bool outlined = !fill.isValid();
    kit::makeOutlined(pressed, {outlined ? AppColors::surface() : fill, outlined ? AppColors::border() : fill, px(12)},
        outlined ? AppColors::secondaryText() : AppColors::surface());
    return pressed;
}

} // namespace corvantile::leave_sheet
