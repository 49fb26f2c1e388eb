#include "widget/month_picker_dialog.h"

#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"
#include "utils/app_colors.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

MonthPickerDialog::MonthPickerDialog(int year, int month, int organisationYear, QWidget *parent)
    : QFrame(parent)
    , _year(year)
    , _month(month)
{
    const AppLocalizations &l10n = appL10n();
    setObjectName(QStringLiteral("monthPickerDialog"));
    setLayoutDirection(Qt::RightToLeft);
    setStyleSheet(QStringLiteral("#monthPickerDialog { background: white; border-radius: 16px; }"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 14);
    column->setSpacing(12);
    auto *title = new QLabel(l10n.pick(QStringLiteral("اختر الشهر"), QStringLiteral("مانگ هەڵبژێرە")), this);
    title->setObjectName(QStringLiteral("monthPickerTitle"));
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title->setStyleSheet(
        QStringLiteral("font-size: 18px; font-weight: 800; color: %1;").arg(AppColors::titleText().name()));
    column->addWidget(title);

    auto *years = new QComboBox(this);
    years->setObjectName(QStringLiteral("yearList"));
    for (int candidate = organisationYear - 2; candidate <= organisationYear + 2; ++candidate)
        years->addItem(QString::number(candidate), candidate);
    years->setCurrentIndex(years->findData(year));
    connect(years, &QComboBox::activated, this, [this, years](int index) { _year = years->itemData(index).toInt(); });
    column->addWidget(years);

    auto *months = new QComboBox(this);
    months->setObjectName(QStringLiteral("monthList"));
    for (int candidate = 1; candidate <= 12; ++candidate)
        months->addItem(QString::number(candidate), candidate);
    months->setCurrentIndex(months->findData(month));
    connect(
        months, &QComboBox::activated, this, [this, months](int index) { _month = months->itemData(index).toInt(); });
    column->addWidget(months);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(l10n.pick(QStringLiteral("إلغاء"), QStringLiteral("هەڵوەشاندنەوە")), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFlat(true);
    auto *confirm = new QPushButton(l10n.pick(QStringLiteral("تأكيد"), QStringLiteral("دڵنیاکردنەوە")), this);
    confirm->setObjectName(QStringLiteral("confirmButton"));
    confirm->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 10px; "
                                          "padding: 6px 18px; font-weight: 700; }")
                               .arg(AppColors::primary().name()));
    connect(cancel, &QPushButton::clicked, this, &MonthPickerDialog::cancelled);
    connect(confirm, &QPushButton::clicked, this, [this] { Q_EMIT confirmed(_year, _month); });
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    column->addLayout(buttons);
}

MonthPickerDialog::~MonthPickerDialog() = default;

} // namespace corvantile
