#pragma once

#include <QFrame>

class QComboBox;

namespace corvantile {

// The month dialog of the report screens: "اختر الشهر" over a year list (organisation year - 2 to + 2) and a month
// list (1 to 12); "تأكيد" gives the chosen pair, "إلغاء" nothing. A preselected year outside the list stays the
// answer until another year is picked.
class MonthPickerDialog final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MonthPickerDialog)

public:
    MonthPickerDialog(int year, int month, int organisationYear, QWidget *parent = nullptr);
    ~MonthPickerDialog() override;

    [[nodiscard]] int chosenYear() const { return _year; }
    [[nodiscard]] int chosenMonth() const { return _month; }

Q_SIGNALS:
    void confirmed(int year, int month);
    void cancelled();

private:
    int _year = 0;
    int _month = 1;
};

} // namespace corvantile
