/*
 * Builds one card whose texts are written into the code; the only choice left to the caller is
 * isBonus. It selects the accent, the chip's background, its icon and its word, and the layout is
 * the same for both kinds. The text column takes most of the width, with a narrow strip of icons
 * after it, on the left because the card runs right to left.
 */
#include "widget/deduction_card.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::DeductionCard

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

DeductionCard::DeductionCard(bool isBonus, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"deductionSampleCard"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), AppColors::cardBorder(), px(14), 1});
    // The chip's icon, its word and the amount share this accent, so those three change colour
    // together.
    const QColor accent = isBonus ? AppColors::success() : AppColors::error();
    const QColor chipColour = isBonus ? AppColors::greenWash() : AppColors::redWash();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(px(14), px(12), px(14), px(12));
    auto *column = new QVBoxLayout;
    column->setSpacing(px(6));
    auto *top = new QHBoxLayout;
    auto *chip = new QWidget(this);
    chip->setObjectName(u"kindChip"_s);
    kit::paintCard(chip, {chipColour, QColor(), px(8), 0});
    auto *chipRow = new QHBoxLayout(chip);
    chipRow->setContentsMargins(px(8), px(3), px(8), px(3));
    chipRow->setSpacing(px(4));
    auto *icon = new QLabel(chip);
    icon->setPixmap(assetIcon(isBonus ? u"add_circle"_s : u"remove_circle"_s, accent, px(14), devicePixelRatioF()));
    chipRow->addWidget(icon);
    MyText::Style kindStyle;
    kindStyle.color = accent;
    kindStyle.fontWeight = QFont::Bold;
    //: The chip of a bonus card.
    const QString bonusText = tr("مكافأة");
    //: The chip of a deduction card.
    const QString deductionText = tr("خصم");
    // Both words are looked up and one is shown; tr() gets literal strings so that the translation
    // tools can find them.
    chipRow->addWidget(new MyText(isBonus ? bonusText : deductionText, 12, kindStyle, chip));
    top->addWidget(chip);
    MyText::Style dateStyle;
    dateStyle.color = AppColors::grayMuted();
    // The stretch gives the date the rest of the line, so the chip stays as wide as its content.
    top->addWidget(new MyText(u"2026/3/01 · 10:30 AM"_s, 12, dateStyle, this), 1);
    column->addLayout(top);
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::Bold;
    //: A text of the deduction card.
    column->addWidget(new MyText(tr("مكافأة الأداء"), 18, titleStyle, this));
    MyText::Style amountStyle;
    amountStyle.color = accent;
    amountStyle.fontWeight = QFont::ExtraBold;
    // The division is done in floating point and gives a size of about 16.67.
    auto *amount = new MyText(tr("+ 25,000 د.ع"), 20 / 1.2, amountStyle, this);
    amount->setObjectName(u"sampleAmount"_s);
    column->addWidget(amount);
    row->addLayout(column, 1);
    auto *tools = new QVBoxLayout;
    tools->setSpacing(px(12));
    const QColor grey = AppColors::slateHintDark();
    // The icons are plain labels, with no click handler attached here.
    for (const QString &name : {u"edit"_s, u"delete"_s}) {
        auto *tool = new QLabel(this);
        tool->setPixmap(assetIcon(name, grey, px(20), devicePixelRatioF()));
        tools->addWidget(tool);
    }
    // Takes the spare height, so the two icons stay together at the top.
    tools->addStretch(1);
    row->addLayout(tools);
}

DeductionCard::~DeductionCard() = default;

} // namespace corvantile

#include "moc_deduction_card.cpp"
