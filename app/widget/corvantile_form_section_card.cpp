/*
 * Assembles a form section from the outside in: a plain outer widget, a bordered frame with a soft
 * shadow, and inside it a header row, a divider and the caller's content. Both caller widgets end
 * up as children of the frame, so they are deleted with the card. No pointer to the parts is kept
 * in a field, so the caller needs its own to change them later.
 */
#include "widget/corvantile_form_section_card.h"

#include "utils/app_colors.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

CorvantileFormSectionCard::CorvantileFormSectionCard(
    QWidget *content, const QString &title, const std::optional<QString> &subtitle, QWidget *leading, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"corvantileFormSectionCard"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(this);
    card->setObjectName(u"sectionCardFrame"_s);
    kit::paintCard(card, {AppColors::surface(), AppColors::sectionBorder(), 14, 1});
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setColor(QColor(0, 0, 0, 10));
    shadow->setOffset(0, 4);
    shadow->setBlurRadius(12);
    // The card takes ownership of the effect. It applies to the frame together with its children,
    // so the header and the content are drawn through it too.
    card->setGraphicsEffect(shadow);
    outer->addWidget(card);

    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 14, 16, 16);
    column->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    if (leading)
        header->addWidget(leading, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    MyText::Style titleStyle;
    titleStyle.fontWeight = QFont::ExtraBold;
    titleStyle.color = AppColors::appBarTitle();
    auto *titleText = new MyText(title, 16, titleStyle, card);
    titleText->setObjectName(u"sectionTitle"_s);
    texts->addWidget(titleText);
    // Tests presence, not text: a subtitle that holds an empty string still adds the gap and a
    // label.
    if (subtitle) {
        texts->addSpacing(4);
        MyText::Style subtitleStyle;
        subtitleStyle.fontWeight = QFont::Medium;
        subtitleStyle.color = AppColors::bodyText();
        subtitleStyle.height = 1.35;
        auto *subtitleText = new MyText(*subtitle, 13, subtitleStyle, card);
        subtitleText->setObjectName(u"sectionSubtitle"_s);
        texts->addWidget(subtitleText);
    }
    header->addLayout(texts, 1);
    column->addLayout(header);
    column->addSpacing(12);
    auto *divider = new QFrame(card);
    divider->setObjectName(u"sectionDivider"_s);
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AppColors::sectionDivider(), QColor(), 0, 0});
    column->addWidget(divider);
    column->addSpacing(12);
    // Null content is allowed and leaves the header and the divider, with 12 + 16 = 28 units of
    // space below the line.
    if (content) {
        content->setParent(card);
        column->addWidget(content);
    }
}

CorvantileFormSectionCard::~CorvantileFormSectionCard() = default;

} // namespace corvantile

#include "moc_corvantile_form_section_card.cpp"
