/*
 * Builds the pieces the attendance settings are drawn with: each function makes a widget under the
 * given parent, styles it through kit and returns it for the caller to place. No state is kept
 * here: the chosen mode, the texts and the busy flag come in as arguments, and a choice goes out
 * through the callback.
 */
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

namespace {

// A mode chip: outlined, or filled in the primary colour while it is the chosen mode.
void showChecked(QPushButton *chip, bool checked)
{
    if (checked)
        kit::makeOutlined(chip, {AppColors::primary(), AppColors::primary(), 16, 1}, AppColors::surface());
    else
        kit::makeOutlined(chip, {AppColors::surface(), AppColors::cardBorder(), 16, 1}, AppColors::secondaryText());
}

} // namespace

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
    // AlignAbsolute pins the text to the physical right; without it Qt mirrors AlignRight to the
    // left in a right-to-left layout.
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    kit::setTextColour(label, QColor(colour));
    kit::setTextFont(label, size, QFont::Weight(weight));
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
        // The filled chip follows from current alone, so a value that matches no option leaves
        // them all outlined.
        chip->setChecked(option.value == current);
        chip->setCursor(Qt::PointingHandCursor);
        kit::setTextFont(chip, 13, QFont::Bold);
        kit::setPadding(chip, QSize(14, 6));
        // The check was set before toggled is connected, so the first look has to be painted by
        // hand.
        showChecked(chip, chip->isChecked());
        QObject::connect(chip, &QPushButton::toggled, chip, [chip](bool checked) { showChecked(chip, checked); });
        // A change of the check made in code reaches toggled but not clicked, so it repaints the
        // chip without calling onChanged. The value is captured as a copy because option refers
        // into the caller's list, which may be gone by the time of a tap.
        QObject::connect(chip, &QPushButton::clicked, section, [onChanged, value = option.value] { onChanged(value); });
        // The index fills the lines in turn: the third option, index 2, lands in row 1, column 0.
        chips->addWidget(chip, index / kChipsPerLine, index % kChipsPerLine);
        ++index;
    }
    // Column 2 holds no chip. As the only column with a stretch it takes the spare width, so the
    // chips are not pulled apart.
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
    // The field comes from the caller and may have been made under another parent; from here it
    // belongs to box and is destroyed with it.
    field->setParent(box);
    field->setLayoutDirection(Qt::RightToLeft);
    field->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    kit::makeField(field, {AppColors::surface(), AppColors::cardBorder(), 10, 1}, QMargins(10, 8, 10, 8));
    kit::setTextFont(field, 14);
    kit::setTextColour(field, AppColors::titleText());
    column->addWidget(field);
    return box;
}

QPushButton *AttendanceSettingsWidgets::busyButton(
    const QString &name, const QString &label, bool busy, QWidget *parent)
{
    // The busy flag is read once, here: a button made busy has no label, is disabled and holds the
    // ring, and it takes a new button to show the other state.
    auto *button = new QPushButton(busy ? QString() : label, parent);
    button->setObjectName(name);
    button->setEnabled(!busy);
    button->setMinimumHeight(44);
    kit::makeFilled(button, AppColors::primary(), 12, AppColors::mix(AppColors::primary(), Qt::white, 0.35));
    kit::setPadding(button, QSize(18, 10));
    kit::setTextFont(button, 14, QFont::ExtraBold);
    if (busy) {
        platform::ProgressRing::centreIn(button, Qt::white, 20)->setObjectName(u"spinner"_s);
    }
    return button;
}

QWidget *AttendanceSettingsWidgets::spinner(int side, QWidget *parent)
{
    auto *ring = platform::ProgressRing::turning(AppColors::primary(), side, parent);
    // The ring inside a busy button has this same object name, so a search by name has to start
    // from the right parent.
    ring->setObjectName(u"spinner"_s);
    return ring;
}

} // namespace corvantile
