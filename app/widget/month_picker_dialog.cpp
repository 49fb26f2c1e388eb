/*
 * Builds a card with two combo boxes and two buttons, and keeps the current choice in two integers
 * instead of reading it back from the boxes. The year and month passed in seed both the integers
 * and the preselected rows; a later pick overwrites one integer. Confirming emits the stored pair
 * and cancelling emits a bare signal. Neither closes the frame here, so closing is up to the
 * receiver of the signal.
 */
#include "widget/month_picker_dialog.h"

#include "utils/app_colors.h"
#include "widget/page_kit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

MonthPickerDialog::MonthPickerDialog(int year, int month, int organisationYear, QWidget *parent)
    : QFrame(parent)
    , _year(year)
    , _month(month)
{
    setObjectName(u"monthPickerDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), 16, 0});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 14);
    column->setSpacing(12);
    //: A label of the month picker dialog.
    auto *title = new QLabel(tr("اختر الشهر"), this);
    title->setObjectName(u"monthPickerTitle"_s);
    // AlignAbsolute holds the title at the right edge; in a right-to-left widget a plain
    // AlignRight is mirrored to the left.
    title->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    kit::setTextFont(title, 18, QFont::ExtraBold);
    kit::setTextColour(title, AppColors::titleText());
    column->addWidget(title);

    auto *years = new QComboBox(this);
    years->setObjectName(u"yearList"_s);
    // Five years around the organisation's: 2024 lists 2022 to 2026.
    for (int candidate = organisationYear - 2; candidate <= organisationYear + 2; ++candidate)
        years->addItem(QString::number(candidate), candidate);
    // findData() returns -1 for a year outside the list, which leaves the box with no selection
    // while _year keeps the value passed in.
    years->setCurrentIndex(years->findData(year));
    // activated fires only for a choice made by the person, so a row set from code leaves _year
    // alone.
    connect(years, &QComboBox::activated, this, [this, years](int index) { _year = years->itemData(index).toInt(); });
    column->addWidget(years);

    auto *months = new QComboBox(this);
    months->setObjectName(u"monthList"_s);
    for (int candidate = 1; candidate <= 12; ++candidate)
        months->addItem(QString::number(candidate), candidate);
    months->setCurrentIndex(months->findData(month));
    connect(
        months, &QComboBox::activated, this, [this, months](int index) { _month = months->itemData(index).toInt(); });
    column->addWidget(months);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    //: A button of the month picker dialog.
    auto *cancel = new QPushButton(tr("إلغاء"), this);
    cancel->setObjectName(u"cancelButton"_s);
    cancel->setFlat(true);
    //: A button of the month picker dialog.
    auto *confirm = new QPushButton(tr("تأكيد"), this);
    confirm->setObjectName(u"confirmButton"_s);
    confirm->setDefault(true);
    kit::makeFilled(confirm, AppColors::primary(), 10);
    kit::setPadding(confirm, QSize(18, 6));
    kit::setTextFont(confirm, 0, QFont::Bold);
    connect(cancel, &QPushButton::clicked, this, &MonthPickerDialog::cancelled);
    // Both members are read at the press, so the signal carries the latest picks.
    connect(confirm, &QPushButton::clicked, this, [this] { Q_EMIT confirmed(_year, _month); });
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    column->addLayout(buttons);
}

MonthPickerDialog::~MonthPickerDialog() = default;

} // namespace corvantile

#include "moc_month_picker_dialog.cpp"
