#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

namespace corvantile {

// Short display texts of instants, dates and times of day. ASCII digits and the Arabic am/pm marks
// ("ص", "م") after a narrow no-break space, whatever the interface language. An invalid input gives "".
class AppTimeFormat final
{
public:
    AppTimeFormat() = delete;

    // With useLocal the instant is shown on the device's clock; without, its own fields are shown as they are.
    [[nodiscard]] static QString time12h(const QDateTime &instant, bool useLocal = true);
    [[nodiscard]] static QString time12hFromTimeOfDay(QTime timeOfDay);
    [[nodiscard]] static QString hourMinuteOnly12h(QTime timeOfDay);
    [[nodiscard]] static QString dayMonthSlash(const QDateTime &dateTime);
    [[nodiscard]] static QString ymdSlash(const QDateTime &dateTime, bool useLocal = true);
    [[nodiscard]] static QString ymdDotTime12h(const QDateTime &instant);
    // The organisation's wall clock, on any device time zone.
    [[nodiscard]] static QString dayMonthAndTime12hOrg(const QDateTime &instant);

private:
    [[nodiscard]] static QString _two(int number);
    [[nodiscard]] static QString _clock12h(int hour, int minute);
};

} // namespace corvantile
