#include "view/settings/attendance_settings_widgets.h"
#include "utils/app_colors.h"
#include "widget/page_kit.h"

#include "platform/progress_ring.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

QWidget *AttendanceSettingsWidgets::card(const QString &name, QWidget *parent)
{
    auto *frame = new QWidget(parent);
    frame->setObjectName(name);
    kit::paintCard(frame, {AppColors::surface(), AppColors::cardBorder(), 14, 1});
    return frame;
}

QLabel *AttendanceSettingsWidgets::text(
    const QString &text, int size, int weight, const QString &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    label->setStyleSheet(u"color: %1; font-size: %2px; font-weight: %3;"_s.arg(colour).arg(size).arg(weight));
    return label;
}

QWidget *AttendanceSettingsWidgets::modeSection(const QString &name, const QString &title, const QString &subtitle,
    const QString &current, const QList<ModeOption> &options, const std::function<void(QString)> &onChanged,
    QWidget *parent)
{
    QWidget *section = card(name, parent);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);
    column->addWidget(text(title, 15, 800, AppColors::titleText().name(), section));
    column->addWidget(text(subtitle, 12, 500, AppColors::bodyText().name(), section));
    // Two chips a line, so that the longer Kurdish face never widens the page.
    constexpr int kChipsPerLine = 2;
    auto *chips = new QGridLayout;
    chips->setSpacing(8);
    int index = 0;
    for (const ModeOption &option : options) {
        auto *chip = new QPushButton(option.label, section);
        chip->setObjectName(name + u"_"_s + option.value);
        chip->setCheckable(true);
        chip->setChecked(option.value == current);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(
            u"QPushButton { background: white; color: %2; border: 1px solid %3; "
            "border-radius: 16px; padding: 6px 14px; font-size: 13px; font-weight: 700; } "
            "QPushButton:checked { background: %1; color: white; border-color: %1; }"_s.arg(
                AppColors::primary().name(), AppColors::secondaryText().name(), AppColors::cardBorder().name()));
        QObject::connect(chip, &QPushButton::clicked, section, [onChanged, value = option.value] { onChanged(value); });
        chips->addWidget(chip, index / kChipsPerLine, index % kChipsPerLine);
        ++index;
    }
    chips->setColumnStretch(kChipsPerLine, 1);
    column->addLayout(chips);
    return section;
}

QWidget *AttendanceSettingsWidgets::labelledField(
    const QString &label, const QString &hintUnder, QLineEdit *field, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(text(label, 13, 700, AppColors::titleText().name(), box));
    if (!hintUnder.isEmpty())
        column->addWidget(text(hintUnder, 11, 500, AppColors::bodyText().name(), box));
    field->setParent(box);
    field->setLayoutDirection(Qt::RightToLeft);
    field->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    field->setStyleSheet(u"QLineEdit { background: white; border: 1px solid %1; border-radius: 10px; "
                         "padding: 8px 10px; font-size: 14px; color: %2; }"_s.arg(
                             AppColors::cardBorder().name(), AppColors::titleText().name()));
    column->addWidget(field);
    return box;
}

QPushButton *AttendanceSettingsWidgets::busyButton(
    const QString &name, const QString &label, bool busy, QWidget *parent)
{
    auto *button = new QPushButton(busy ? QString() : label, parent);
    button->setObjectName(name);
    button->setEnabled(!busy);
    button->setMinimumHeight(44);
    button->setStyleSheet(
        u"QPushButton { background: %1; color: white; border-radius: 12px; padding: 10px 18px; "
        "font-size: 14px; font-weight: 800; } QPushButton:disabled { background: %2; }"_s.arg(
            AppColors::primary().name(), AppColors::mix(AppColors::primary(), Qt::white, 0.35).name()));
    if (busy) {
        platform::ProgressRing::centreIn(button, Qt::white, 20)->setObjectName(u"spinner"_s);
    }
    return button;
}

QWidget *AttendanceSettingsWidgets::spinner(int side, QWidget *parent)
{
    auto *ring = platform::ProgressRing::turning(AppColors::primary(), side, parent);
    ring->setObjectName(u"spinner"_s);
    return ring;
}

} // namespace corvantile
