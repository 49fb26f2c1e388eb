#pragma once

#include <QColor>
#include <QTime>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace platform {
class Navigator;
}

namespace corvantile {

// The time-of-day picker: a 12-hour clock (hour 1 to 12, minute, and the morning or evening mark of the language:
// "ص" / "م", Kurdish "ب.ن" / "د.ن"), whatever the system's own setting. Emits answered() on confirm and
// dismissed() on cancel.
class TimePickerDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimePickerDialog)

public:
    static constexpr int kMaxDesignWidth = 360;

    TimePickerDialog(QTime initialTime, QColor accent, QWidget *parent = nullptr);
    ~TimePickerDialog() override;

    using QWidget::show;
    // Opens the picker over the window at the time (an invalid one opens at 09:00). Completes with the confirmed
    // time, or with none when cancelled or dismissed.
    [[nodiscard]] static QCoro::Task<std::optional<QTime>> show(
        platform::Navigator &navigator, QTime initialTime, QColor accent);

    [[nodiscard]] QTime selectedTime() const;
    void setSelectedTime(QTime time);

    // "ص" (hours 0 to 11) or "م"; in Kurdish "ب.ن" or "د.ن".
    [[nodiscard]] static QString dayMark(QTime time);
    // "h:mm" on the 12-hour clock (hour 0 as 12), a blank, then the mark: "12:15 ص".
    [[nodiscard]] static QString label(QTime time);

Q_SIGNALS:
    void answered(QTime time);
    void dismissed();

private:
    void _showSelection();

    QLabel *_display = nullptr;
    QSpinBox *_hour = nullptr;
    QSpinBox *_minute = nullptr;
    QPushButton *_morning = nullptr;
    QPushButton *_evening = nullptr;
    QPushButton *_cancel = nullptr;
    QPushButton *_confirm = nullptr;
};

} // namespace corvantile
