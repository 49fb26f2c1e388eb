#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace platform {

class Navigator;

struct CalendarDialogOptions
{
    QDate initialDate;
    QDate firstDate;
    QDate lastDate;
    // Empty texts take the standard Arabic ones.
    QString helpText;
    QString cancelText;
    QString confirmText;
    QColor accent {0x21, 0x85, 0xD5};
};

// The month calendar for picking one day between the first and the last day, right to left and in Arabic
// whatever the interface language, weeks from Sunday. An initial day outside the range starts at the nearest end of it.
class CalendarDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalendarDialog)

public:
    static constexpr int kMaxDesignWidth = 360;

    explicit CalendarDialog(CalendarDialogOptions options, QWidget *parent = nullptr);
    ~CalendarDialog() override;

    using QWidget::show;
    // Opens the calendar over the window through the navigator. Completes with the confirmed day, or with none
    // when cancelled or dismissed; an answer outside the range counts as none.
    [[nodiscard]] static QCoro::Task<std::optional<QDate>> show(Navigator &navigator, CalendarDialogOptions options);

    [[nodiscard]] QDate selectedDate() const;
    // Moves the selection, held within the range.
    void setSelectedDate(QDate date);
    [[nodiscard]] QDate firstDate() const { return _options.firstDate; }
    [[nodiscard]] QDate lastDate() const { return _options.lastDate; }
    [[nodiscard]] QCalendarWidget *calendar() const { return _calendar; }
    // The Arabic locale that the days, months and header are written in, with Western digits.
    [[nodiscard]] static QLocale calendarLocale();

Q_SIGNALS:
    void answered(QDate date);
    void dismissed();

private:
    void _showSelection();

    CalendarDialogOptions _options;
    QLabel *_help = nullptr;
    QLabel *_selection = nullptr;
    QCalendarWidget *_calendar = nullptr;
    QPushButton *_cancel = nullptr;
    QPushButton *_confirm = nullptr;
};

} // namespace platform
