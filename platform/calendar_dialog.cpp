#include "platform/calendar_dialog.h"

#include "platform/navigator.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

/* TRANSLATOR platform::CalendarDialog

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace platform {

Q_LOGGING_CATEGORY(lcCalendar, "corvantile.calendar")

namespace {

CalendarDialogOptions normalised(CalendarDialogOptions options)
{
    if (!options.firstDate.isValid())
        options.firstDate = QDate(1900, 1, 1);
    if (!options.lastDate.isValid())
        options.lastDate = QDate(2100, 12, 31);
    if (options.lastDate < options.firstDate) {
        qCWarning(lcCalendar) << "last day" << options.lastDate << "before the first" << options.firstDate;
        options.lastDate = options.firstDate;
    }
    if (!options.initialDate.isValid())
        options.initialDate = options.firstDate;
    options.initialDate = std::clamp(options.initialDate, options.firstDate, options.lastDate);
    if (options.helpText.isEmpty())
        //: A text of the calendar dialog.
        options.helpText = CalendarDialog::tr("اختيار التاريخ");
    if (options.cancelText.isEmpty())
        //: A button of the calendar dialog.
        options.cancelText = CalendarDialog::tr("إلغاء");
    if (options.confirmText.isEmpty())
        //: A button of the calendar dialog.
        options.confirmText = CalendarDialog::tr("حسنًا");
    return options;
}

} // namespace

CalendarDialog::CalendarDialog(CalendarDialogOptions options, QWidget *parent)
    : QWidget(parent)
    , _options(normalised(std::move(options)))
    , _help(new QLabel(_options.helpText))
    , _selection(new QLabel)
    , _calendar(new QCalendarWidget)
    , _cancel(new QPushButton(_options.cancelText))
    , _confirm(new QPushButton(_options.confirmText))
{
    const QLocale locale = calendarLocale();
    const QString accent = _options.accent.name();
    setObjectName(u"calendarDialog"_s);
    setLayoutDirection(Qt::RightToLeft);
    setLocale(locale);
    setAttribute(Qt::WA_StyledBackground);
    setMinimumHeight(440);
    setStyleSheet(
        u"#calendarDialog { background: white; border-radius: 16px; }"
        u"#calendarHeader { background: %1; border-top-left-radius: 16px; border-top-right-radius: 16px; }"
        u"#calendarHeader QLabel { color: white; background: transparent; }"
        u"#calendarHelpText { font-size: 12px; }"
        u"#calendarSelectedDate { font-size: 24px; font-weight: bold; }"
        u"#calendar QWidget#qt_calendar_navigationbar { background: white; }"
        u"#calendar QToolButton { color: #1E293B; background: transparent; font-weight: bold; padding: 4px; }"
        u"#calendar QAbstractItemView { background: white; color: #1E293B; selection-background-color: %1;"
        u" selection-color: white; outline: 0; }"
        u"#calendar QAbstractItemView:disabled { color: #CBD5E1; }"
        u"#calendarDialog QPushButton { color: %1; background: transparent; border: none; font-weight: bold;"
        u" padding: 8px 14px; }"
        u"#calendarDialog QPushButton:hover { background: %2; border-radius: 8px; }"_s.arg(accent,
            QColor(_options.accent.red(), _options.accent.green(), _options.accent.blue(), 28).name(QColor::HexArgb)));

    auto *header = new QWidget;
    header->setObjectName(u"calendarHeader"_s);
    header->setAttribute(Qt::WA_StyledBackground);
    auto *headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(24, 16, 24, 12);
    _help->setObjectName(u"calendarHelpText"_s);
    _selection->setObjectName(u"calendarSelectedDate"_s);
    for (QLabel *label : {_help, _selection}) {
        label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        // A long day name in a wide face takes a second line in a narrow window rather than being cut.
        label->setWordWrap(true);
    }
    headerLayout->addWidget(_help);
    headerLayout->addWidget(_selection);

    _calendar->setObjectName(u"calendar"_s);
    _calendar->setLocale(locale);
    _calendar->setLayoutDirection(Qt::RightToLeft);
    // Sunday first, as every week row and weekday list of the client is.
    _calendar->setFirstDayOfWeek(Qt::Sunday);
    _calendar->setDateRange(_options.firstDate, _options.lastDate);
    _calendar->setSelectedDate(_options.initialDate);
    _calendar->setGridVisible(false);
    _calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // One letter a weekday: the short Arabic names are whole words, too wide for seven columns in the Kufi face.
    _calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // A header's narrowest column is by default the widest glyph of its font, which in the Kufi face is a wide
    // ligature: seven of them overflow the dialog.
    if (auto *days = _calendar->findChild<QTableView *>(u"qt_calendar_calendarview"_s))
        days->horizontalHeader()->setMinimumSectionSize(1);
    // No red weekend: every day is written alike.
    QTextCharFormat days;
    days.setForeground(QColor(0x1E, 0x29, 0x3B));
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        _calendar->setWeekdayTextFormat(Qt::DayOfWeek(day), days);

    // Plain arrows in place of the style's icons. Right to left, the previous month sits on the right.
    if (auto *previous = _calendar->findChild<QToolButton *>(u"qt_calendar_prevmonth"_s))
        previous->setArrowType(Qt::RightArrow);
    if (auto *next = _calendar->findChild<QToolButton *>(u"qt_calendar_nextmonth"_s))
        next->setArrowType(Qt::LeftArrow);

    _cancel->setObjectName(u"cancelButton"_s);
    _confirm->setObjectName(u"confirmButton"_s);
    _confirm->setDefault(true);
    for (QPushButton *button : {_cancel, _confirm})
        button->setCursor(Qt::PointingHandCursor);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 4, 12, 12);
    buttons->addStretch(1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_confirm);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(8);
    root->addWidget(header);
    root->addWidget(_calendar, 1);
    root->addLayout(buttons);

    connect(_calendar, &QCalendarWidget::selectionChanged, this, &CalendarDialog::_showSelection);
    connect(_calendar, &QCalendarWidget::activated, this, [this](QDate date) { Q_EMIT answered(date); });
    connect(_confirm, &QPushButton::clicked, this, [this] { Q_EMIT answered(selectedDate()); });
    connect(_cancel, &QPushButton::clicked, this, &CalendarDialog::dismissed);
    _showSelection();
}

CalendarDialog::~CalendarDialog() = default;

QLocale CalendarDialog::calendarLocale()
{
    // The Arabic month and day names with Western digits, as the rest of the client writes numbers.
    return QLocale(QLocale::Arabic, QLocale::UnitedArabEmirates);
}

QCoro::Task<std::optional<QDate>> CalendarDialog::show(Navigator &navigator, CalendarDialogOptions options)
{
    auto *dialog = new CalendarDialog(std::move(options));
    const QDate first = dialog->firstDate();
    const QDate last = dialog->lastDate();
    QPointer<Navigator> target(&navigator);
    QPointer<CalendarDialog> shown(dialog);
    connect(dialog, &CalendarDialog::answered, &navigator, [target, shown](QDate date) {
        if (target && shown)
            target->closeOverlay(shown.data(), date);
    });
    connect(dialog, &CalendarDialog::dismissed, &navigator, [target, shown] {
        if (target && shown)
            target->closeOverlay(shown.data());
    });
    OverlayOptions overlay;
    overlay.dialogMaxWidth = kMaxDesignWidth;
    const QVariant answer = co_await navigator.showDialog(dialog, overlay);
    if (answer.typeId() != QMetaType::QDate)
        co_return std::nullopt;
    const QDate date = answer.toDate();
    if (!date.isValid() || date < first || date > last)
        co_return std::nullopt;
    co_return date;
}

QDate CalendarDialog::selectedDate() const
{
    return _calendar->selectedDate();
}

void CalendarDialog::setSelectedDate(QDate date)
{
    if (date.isValid())
        _calendar->setSelectedDate(std::clamp(date, _options.firstDate, _options.lastDate));
}

void CalendarDialog::_showSelection()
{
    _selection->setText(calendarLocale().toString(selectedDate(), u"dddd، d MMMM"_s));
}

} // namespace platform

#include "moc_calendar_dialog.cpp"
