/*
 * Builds a fixed label and value pair in the constructor and keeps no pointer to either text, so
 * showing another value means making a new row.
 */
#include "widget/confirm_info_row.h"

#include "utils/app_colors.h"
#include "widget/my_text.h"

#include <QHBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

ConfirmInfoRow::ConfirmInfoRow(
    const QString &label, const QString &value, std::optional<QColor> valueColor, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"confirmInfoRow"_s);
    setLayoutDirection(Qt::RightToLeft);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    MyText::Style labelStyle;
    labelStyle.color = AppColors::bodyText();
    auto *labelText = new MyText(label, 13, labelStyle, this);
    labelText->setObjectName(u"confirmInfoLabel"_s);
    MyText::Style valueStyle;
    valueStyle.color = valueColor.value_or(AppColors::appBarTitle());
    valueStyle.fontWeight = QFont::Bold;
    valueStyle.textAlign = Qt::AlignLeft;
    auto *valueText = new MyText(value, 14, valueStyle, this);
    valueText->setObjectName(u"confirmInfoValue"_s);
    // Stretch factors 2 and 3 share the width, so 500 free units give the label 200 and the value
    // 300. The label is added first and therefore sits on the right in this right-to-left row.
    row->addWidget(labelText, 2, Qt::AlignTop);
    row->addWidget(valueText, 3, Qt::AlignTop);
}

ConfirmInfoRow::~ConfirmInfoRow() = default;

} // namespace corvantile

#include "moc_confirm_info_row.cpp"
