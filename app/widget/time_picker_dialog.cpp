/*
 * Lets the user pick a time on a 12-hour clock from two spin boxes and a pair of day marks. The
 * widgets themselves hold the selection: setSelectedTime() splits a QTime across them,
 * selectedTime() joins them again, and _showSelection() rewrites the header after a change. The
 * confirm button emits answered() and the cancel button dismissed(); neither closes the dialog.
 * show() links both signals to the navigator's overlay and awaits the result, so its caller gets a
 * valid time or nullopt.
 */
#include "widget/time_picker_dialog.h"

#include "utils/app_colors.h"
#include "widget/page_kit.h"

#include "platform/navigator.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Added both above and below the field's own height, so 12 px in all.
constexpr int kFieldPadding = 6;

// A day mark's face: the accent's tint inside an accent border while chosen.
void paintMark(QPushButton *mark, const QColor &accent, const QColor &tint)
{
    // The colours come from the checked state at the time of the call, so a change of state needs
    // a new call; the toggled connection in the constructor makes it.
    const bool chosen = mark->isChecked();
    kit::paintCard(mark, {chosen ? tint : AppColors::pageBackground(), chosen ? accent : AppColors::border(), 10, 1});
    // The border's pixel is part of the room around the text.
    kit::makeTextButton(mark, chosen ? accent : AppColors::grayStrong(), QSize(15, 7));
}

// Shows its number in at least two digits.
class ClockField final : public QSpinBox
{
public:
    using QSpinBox::lineEdit;
    using QSpinBox::QSpinBox;

protected:
    [[nodiscard]] QString textFromValue(int value) const override
    {
        return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
    }
};

QSpinBox *clockField(int minimum, int maximum, const QString &name)
{
    // Kept as a ClockField pointer, because QSpinBox leaves lineEdit() protected and the styling
    // below needs it.
    auto *field = new ClockField;
    field->setObjectName(name);
    field->setRange(minimum, maximum);
    // Stepping up from 12 gives 1, and from 59 gives 0. The fields are not linked: wrapped minutes
    // leave the hour alone, and wrapped hours leave the day mark alone.
    field->setWrapping(true);
    field->setAlignment(Qt::AlignCenter);
    field->setLayoutDirection(Qt::LeftToRight);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setFixedWidth(84);
    field->setFrame(false);
    kit::paintCard(field, {AppColors::subtleBorder(), QColor(), 10, 0});
    kit::makeField(field->lineEdit(), {});
    kit::setTextFont(field, 26, QFont::Bold);
    kit::setTextColour(field, AppColors::titleText());
    // Measured after the font is set, since the hint depends on it.
    field->setMinimumHeight(field->sizeHint().height() + 2 * kFieldPadding);
    return field;
}

// The field with a step-up arrow above and a step-down arrow below it, each named for what it does.
QWidget *withSteps(QSpinBox *field, const QString &upName, const QString &downName)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The names can be held by reference because this lambda runs before the function returns; the
    // click handler runs later and so copies the field pointer and the step.
    const auto step = [field, &upName, &downName](Qt::ArrowType arrow, int by) {
        auto *button = new QToolButton;
        // Derived from the field's name, as in hourFieldUp, so the field must be named first.
        button->setObjectName(field->objectName() + (by > 0 ? u"Up"_s : u"Down"_s));
        button->setAccessibleName(by > 0 ? upName : downName);
        button->setToolTip(by > 0 ? upName : downName);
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

// The member widgets are created without a parent; the layouts bring them into the dialog's widget
// tree once they are installed. The day marks take their text from dayMark() at midnight and noon,
// so that they match the mark in label().
TimePickerDialog::TimePickerDialog(QTime initialTime, QColor accent, QWidget *parent)
    : QWidget(parent)
    , _display(new QLabel)
    , _hour(clockField(1, 12, u"hourField"_s))
    , _minute(clockField(0, 59, u"minuteField"_s))
    , _morning(new QPushButton(dayMark(QTime(0, 0))))
    , _evening(new QPushButton(dayMark(QTime(12, 0))))
    //: A button of the time picker dialog.
    , _cancel(new QPushButton(TimePickerDialog::tr("إلغاء")))
    //: A button of the time picker dialog.
    , _confirm(new QPushButton(TimePickerDialog::tr("حسنًا")))
{
    QColor tint = accent;
    tint.setAlpha(28);
    setObjectName(u"timePickerDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    setMinimumWidth(330);
    kit::paintCard(this, {AppColors::surface(), QColor(), 16, 0});

    auto *header = new QWidget;
    header->setObjectName(u"timePickerHeader"_s);
    kit::paintTopCard(header, {accent, QColor(), 16, 0});
    kit::setTextColour(header, AppColors::surface());
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(24, 16, 24, 12);
    //: A label of the time picker dialog.
    auto *help = new QLabel(tr("اختر الوقت"));
    help->setObjectName(u"timePickerHelpText"_s);
    kit::setTextFont(help, 12);
    _display->setObjectName(u"timePickerSelection"_s);
    kit::setTextFont(_display, 28, QFont::Bold);
    headerLayout->addWidget(help);
    headerLayout->addWidget(_display);

    auto *colon = new QLabel(u":"_s);
    colon->setObjectName(u"colon"_s);
    kit::setTextFont(colon, 26, QFont::Bold);
    kit::setTextColour(colon, AppColors::titleText());
    auto *clock = new QHBoxLayout;
    clock->setContentsMargins(24, 8, 24, 0);
    clock->setSpacing(8);
    // Read left to right as the time is written: hour, colon, minute.
    auto *digits = new QWidget;
    digits->setObjectName(u"clockDigits"_s);
    digits->setLayoutDirection(Qt::LeftToRight);
    auto *digitsRow = new QHBoxLayout(digits);
    digitsRow->setContentsMargins(0, 0, 0, 0);
    //: A text of the time picker dialog.
    digitsRow->addWidget(withSteps(_hour, tr("الساعة التالية"),
        //: The tooltip and screen-reader name of the time picker's arrow to the hour before.
        tr("الساعة السابقة")));
    digitsRow->addWidget(colon);
    //: A text of the time picker dialog.
    digitsRow->addWidget(withSteps(_minute, tr("الدقيقة التالية"),
        //: The tooltip and screen-reader name of the time picker's arrow to the minute before.
        tr("الدقيقة السابقة")));
    auto *marks = new QVBoxLayout;
    _morning->setObjectName(u"morningMark"_s);
    _evening->setObjectName(u"eveningMark"_s);
    // The group is exclusive by default: checking one mark clears the other, so selectedTime()
    // needs to look at _evening alone.
    auto *markGroup = new QButtonGroup(this);
    for (QPushButton *mark : {_morning, _evening}) {
        mark->setCheckable(true);
        mark->setCursor(Qt::PointingHandCursor);
        kit::setTextFont(mark, 15, QFont::Bold);
        paintMark(mark, accent, tint);
        // The mark that is cleared toggles as well, so both faces are repainted on a switch.
        connect(mark, &QPushButton::toggled, mark, [mark, accent, tint] { paintMark(mark, accent, tint); });
        markGroup->addButton(mark);
        marks->addWidget(mark);
    }
    clock->addStretch(1);
    clock->addWidget(digits);
    clock->addLayout(marks);
    clock->addStretch(1);

    _cancel->setObjectName(u"cancelButton"_s);
    _confirm->setObjectName(u"confirmButton"_s);
    _confirm->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 4, 12, 12);
    buttons->addStretch(1);
    for (QPushButton *button : {_cancel, _confirm}) {
        button->setCursor(Qt::PointingHandCursor);
        kit::makeTextButton(button, accent, QSize(14, 8));
        kit::setTextFont(button, 0, QFont::Bold);
        buttons->addWidget(button);
    }

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(12);
    root->addWidget(header);
    root->addLayout(clock);
    root->addLayout(buttons);

    // setSelectedTime() ignores an invalid time, which would leave no mark checked and the header
    // empty, so 9:00 stands in for it.
    setSelectedTime(initialTime.isValid() ? initialTime : QTime(9, 0));
    connect(_hour, &QSpinBox::valueChanged, this, &TimePickerDialog::_showSelection);
    connect(_minute, &QSpinBox::valueChanged, this, &TimePickerDialog::_showSelection);
    // buttonClicked comes from a press and not from setChecked(), which is one reason
    // setSelectedTime() refreshes the header itself.
    connect(markGroup, &QButtonGroup::buttonClicked, this, &TimePickerDialog::_showSelection);
    connect(_confirm, &QPushButton::clicked, this, [this] { Q_EMIT answered(selectedTime()); });
    connect(_cancel, &QPushButton::clicked, this, &TimePickerDialog::dismissed);
}

TimePickerDialog::~TimePickerDialog() = default;

QCoro::Task<std::optional<QTime>> TimePickerDialog::show(
    platform::Navigator &navigator, QTime initialTime, QColor accent)
{
    auto *dialog = new TimePickerDialog(initialTime, accent);
    QPointer<platform::Navigator> target(&navigator);
    QPointer<TimePickerDialog> shown(dialog);
    // Both ends are guarded, so an answer that comes after the navigator or the dialog is gone
    // does nothing.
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
    // Dismissing closes the overlay without passing a time; a result that is not a valid QTime
    // becomes nullopt.
    if (answer.typeId() != QMetaType::QTime || !answer.toTime().isValid())
        co_return std::nullopt;
    co_return answer.toTime();
}

QTime TimePickerDialog::selectedTime() const
{
    // The remainder turns 12 into 0 before the evening's 12 is added: 12 in the morning gives 0,
    // 12 in the evening gives 12, and 3 in the evening gives 15.
    const int hour = _hour->value() % 12 + (_evening->isChecked() ? 12 : 0);
    return QTime(hour, _minute->value());
}

void TimePickerDialog::setSelectedTime(QTime time)
{
    if (!time.isValid())
        return;
    // With the signals blocked, the header is not rewritten between the steps: going from 9:45 to
    // 15:20 would otherwise show 3:45 on the way.
    const QSignalBlocker hourBlock(_hour);
    const QSignalBlocker minuteBlock(_minute);
    // Hours 0 and 12 both appear as 12, and 15 appears as 3. Seconds are dropped, as there is no
    // field for them.
    _hour->setValue(time.hour() % 12 == 0 ? 12 : time.hour() % 12);
    _minute->setValue(time.minute());
    (time.hour() < 12 ? _morning : _evening)->setChecked(true);
    _showSelection();
}

QString TimePickerDialog::dayMark(QTime time)
{
    if (time.hour() < 12)
        //: A text of the time picker dialog.
        return tr("ص");
    //: A text of the time picker dialog.
    return tr("م");
}

QString TimePickerDialog::label(QTime time)
{
    if (!time.isValid())
        return {};
    // 15:05 becomes 3:05 with the evening mark; the hour gets no leading zero here, unlike in its
    // field.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return u"%1:%2 %3"_s.arg(hour).arg(time.minute(), 2, 10, QLatin1Char('0')).arg(dayMark(time));
}

void TimePickerDialog::_showSelection()
{
    _display->setText(label(selectedTime()));
}

} // namespace corvantile

#include "moc_time_picker_dialog.cpp"
