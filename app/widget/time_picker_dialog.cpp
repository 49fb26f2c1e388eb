#include "widget/time_picker_dialog.h"

#include "l10n/app_localizations.h"
#include "utils/app_colors.h"

#include "platform/navigator.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

namespace {

// Shows its number in at least two digits.
class ClockField final : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

protected:
    [[nodiscard]] QString textFromValue(int value) const override
    {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    }
};

QSpinBox *clockField(int minimum, int maximum, const QString &name)
{
    auto *field = new ClockField;
    field->setObjectName(name);
    field->setRange(minimum, maximum);
    field->setWrapping(true);
    field->setAlignment(Qt::AlignCenter);
    field->setLayoutDirection(Qt::LeftToRight);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setFixedWidth(84);
    return field;
}

// The field with a step-up arrow above and a step-down arrow below it.
QWidget *withSteps(QSpinBox *field)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const auto step = [field](Qt::ArrowType arrow, int by) {
        auto *button = new QToolButton;
        button->setObjectName(field->objectName() + (by > 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
        button->setArrowType(arrow);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(84, 22);
        QObject::connect(button, &QToolButton::clicked, field, [field, by] { field->stepBy(by); });
        return button;
    };
    layout->addWidget(step(Qt::UpArrow, 1));
    layout->addWidget(field);
    layout->addWidget(step(Qt::DownArrow, -1));
    return column;
}

} // namespace

TimePickerDialog::TimePickerDialog(QTime initialTime, const AppLocalizations &l10n, QColor accent, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _display(new QLabel)
    , _hour(clockField(1, 12, QStringLiteral("hourField")))
    , _minute(clockField(0, 59, QStringLiteral("minuteField")))
    , _morning(new QPushButton(dayMark(QTime(0, 0), l10n)))
    , _evening(new QPushButton(dayMark(QTime(12, 0), l10n)))
    , _cancel(new QPushButton(l10n.pick(QStringLiteral("إلغاء"), QStringLiteral("پاشگەزبوونەوە"))))
    , _confirm(new QPushButton(l10n.pick(QStringLiteral("حسنًا"), QStringLiteral("باشە"))))
{
    const QString tint = QColor(accent.red(), accent.green(), accent.blue(), 28).name(QColor::HexArgb);
    setObjectName(QStringLiteral("timePickerDialog"));
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    setMinimumWidth(330);
    setStyleSheet(QStringLiteral(
        "#timePickerDialog { background: white; border-radius: 16px; }"
        "#timePickerHeader { background: %1; border-top-left-radius: 16px; border-top-right-radius: 16px; }"
        "#timePickerHeader QLabel { color: white; background: transparent; }"
        "#timePickerHelpText { font-size: 12px; }"
        "#timePickerSelection { font-size: 28px; font-weight: bold; }"
        "QSpinBox { font-size: 26px; font-weight: bold; color: %3; background: %4; border: none;"
        " border-radius: 10px; padding: 6px; }"
        "#colon { font-size: 26px; font-weight: bold; color: %3; }"
        "#morningMark, #eveningMark { font-size: 15px; font-weight: bold; color: #475467; background: %5;"
        " border: 1px solid %6; border-radius: 10px; padding: 6px 14px; }"
        "#morningMark:checked, #eveningMark:checked { color: %1; background: %2; border: 1px solid %1; }"
        "#cancelButton, #confirmButton { color: %1; background: transparent; border: none; font-weight: bold;"
        " padding: 8px 14px; }"
        "#cancelButton:hover, #confirmButton:hover { background: %2; border-radius: 8px; }")
                      .arg(accent.name(), tint)
                      .arg(AppColors::titleText().name(), AppColors::subtleBorder().name(),
                          AppColors::pageBackground().name(), AppColors::border().name()));

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("timePickerHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(24, 16, 24, 12);
    auto *help = new QLabel(l10n.pick(QStringLiteral("اختر الوقت"), QStringLiteral("کات هەڵبژێرە")));
    help->setObjectName(QStringLiteral("timePickerHelpText"));
    _display->setObjectName(QStringLiteral("timePickerSelection"));
    headerLayout->addWidget(help);
    headerLayout->addWidget(_display);

    auto *colon = new QLabel(QStringLiteral(":"));
    colon->setObjectName(QStringLiteral("colon"));
    auto *clock = new QHBoxLayout;
    clock->setContentsMargins(24, 8, 24, 0);
    clock->setSpacing(8);
    // Read left to right as the time is written: hour, colon, minute.
    auto *digits = new QWidget;
    digits->setLayoutDirection(Qt::LeftToRight);
    auto *digitsRow = new QHBoxLayout(digits);
    digitsRow->setContentsMargins(0, 0, 0, 0);
    digitsRow->addWidget(withSteps(_hour));
    digitsRow->addWidget(colon);
    digitsRow->addWidget(withSteps(_minute));
    auto *marks = new QVBoxLayout;
    _morning->setObjectName(QStringLiteral("morningMark"));
    _evening->setObjectName(QStringLiteral("eveningMark"));
    auto *markGroup = new QButtonGroup(this);
    for (QPushButton *mark : {_morning, _evening}) {
        mark->setCheckable(true);
        mark->setCursor(Qt::PointingHandCursor);
        markGroup->addButton(mark);
        marks->addWidget(mark);
    }
    clock->addStretch(1);
    clock->addWidget(digits);
    clock->addLayout(marks);
    clock->addStretch(1);

    _cancel->setObjectName(QStringLiteral("cancelButton"));
    _confirm->setObjectName(QStringLiteral("confirmButton"));
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 4, 12, 12);
    buttons->addStretch(1);
    for (QPushButton *button : {_cancel, _confirm}) {
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(12);
    root->addWidget(header);
    root->addLayout(clock);
    root->addLayout(buttons);

    setSelectedTime(initialTime.isValid() ? initialTime : QTime(9, 0));
    connect(_hour, &QSpinBox::valueChanged, this, &TimePickerDialog::_showSelection);
    connect(_minute, &QSpinBox::valueChanged, this, &TimePickerDialog::_showSelection);
    connect(markGroup, &QButtonGroup::buttonClicked, this, &TimePickerDialog::_showSelection);
    connect(_confirm, &QPushButton::clicked, this, [this] { Q_EMIT answered(selectedTime()); });
    connect(_cancel, &QPushButton::clicked, this, &TimePickerDialog::dismissed);
}

TimePickerDialog::~TimePickerDialog() = default;

QCoro::Task<std::optional<QTime>> TimePickerDialog::show(
    platform::Navigator &navigator, QTime initialTime, const AppLocalizations &l10n, QColor accent)
{
    auto *dialog = new TimePickerDialog(initialTime, l10n, accent);
    QPointer<platform::Navigator> target(&navigator);
    QPointer<TimePickerDialog> shown(dialog);
    connect(dialog, &TimePickerDialog::answered, &navigator, [target, shown](QTime time) {
        if (target && shown)
            target->closeOverlay(shown.data(), time);
    });
    connect(dialog, &TimePickerDialog::dismissed, &navigator, [target, shown] {
        if (target && shown)
            target->closeOverlay(shown.data());
    });
    platform::OverlayOptions overlay;
    overlay.dialogMaxWidth = kMaxDesignWidth;
    const QVariant answer = co_await navigator.showDialog(dialog, overlay);
    if (answer.typeId() != QMetaType::QTime || !answer.toTime().isValid())
        co_return std::nullopt;
    co_return answer.toTime();
}

QTime TimePickerDialog::selectedTime() const
{
    const int hour = _hour->value() % 12 + (_evening->isChecked() ? 12 : 0);
    return QTime(hour, _minute->value());
}

void TimePickerDialog::setSelectedTime(QTime time)
{
    if (!time.isValid())
        return;
    const QSignalBlocker hourBlock(_hour);
    const QSignalBlocker minuteBlock(_minute);
    _hour->setValue(time.hour() % 12 == 0 ? 12 : time.hour() % 12);
    _minute->setValue(time.minute());
    (time.hour() < 12 ? _morning : _evening)->setChecked(true);
    _showSelection();
}

QString TimePickerDialog::dayMark(QTime time, const AppLocalizations &l10n)
{
    if (time.hour() < 12)
        return l10n.pick(QStringLiteral("ص"), QStringLiteral("ب.ن"));
    return l10n.pick(QStringLiteral("م"), QStringLiteral("د.ن"));
}

QString TimePickerDialog::label(QTime time, const AppLocalizations &l10n)
{
    if (!time.isValid())
        return {};
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3").arg(hour).arg(time.minute(), 2, 10, QLatin1Char('0')).arg(dayMark(time, l10n));
}

void TimePickerDialog::_showSelection()
{
    _display->setText(label(selectedTime(), _l10n));
}

} // namespace corvantile
