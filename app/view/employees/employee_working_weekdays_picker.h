#pragma once

#include <QList>
#include <QWidget>

#include <functional>

namespace corvantile {

// Seven weekday tiles in one right-to-left row, Sunday on the right, under a hint. Holds no state: the flags are a
// copy of the caller's (row 0 Sunday to 6 Saturday; missing rows count as off), and a tap asks the callback for the
// opposite of the tile's flag.
class EmployeeWorkingWeekdaysPicker final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeWorkingWeekdaysPicker)

public:
    using Toggle = std::function<void(int row, bool on)>;

    EmployeeWorkingWeekdaysPicker(const QList<bool> &flags, const Toggle &onToggle, QWidget *parent = nullptr);

    // The tile of a row, for tests.
    [[nodiscard]] QWidget *tile(int row) const;
};

} // namespace corvantile
