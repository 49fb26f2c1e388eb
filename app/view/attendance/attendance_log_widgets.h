#pragma once

#include "core/civil_date.h"
#include "core/civil_day_math.h"
#include "rules/employee_attendance_log_days.h"

#include <QColor>
#include <QHash>
#include <QPushButton>
#include <QWidget>

class QVariantAnimation;

namespace corvantile {

// The month's days under the weekday names, Sunday first, each in the colours of its kind.
class AttendanceMonthCalendarGrid final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AttendanceMonthCalendarGrid)

public:
    AttendanceMonthCalendarGrid(
        int year, int month, QHash<CivilDate, AttendanceCalendarKind> kinds, QWidget *parent = nullptr);
    ~AttendanceMonthCalendarGrid() override;

    [[nodiscard]] QSize sizeHint() const override;
    // The tooltip of the day's kind: organisation day off, employee day off, leave; none for the rest.
    [[nodiscard]] static QString kindTooltip(AttendanceCalendarKind kind);
    // The day under the point, 0 for a blank cell or the header.
    [[nodiscard]] int dayAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    [[nodiscard]] QRectF _cell(int position) const;

    int _year;
    int _month;
    QHash<CivilDate, AttendanceCalendarKind> _kinds;
    MonthGridShape _shape;
};

// A filter chip: icon and label, filled with the light colour and bordered in the accent when selected; a hover
// tints it with the accent at 8 %; the fill changes over 200 ms.
class AttendanceLogFilterChip final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AttendanceLogFilterChip)

public:
    static constexpr int kFillAnimationMs = 200;

    AttendanceLogFilterChip(const QString &icon, const QString &label, QColor accent, QColor light, bool selected,
        bool wasSelected, QWidget *parent = nullptr);
    ~AttendanceLogFilterChip() override;

    [[nodiscard]] QColor fillColor() const { return _fill; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // A line icon of the assets.
    QString _icon;
    QColor _accent;
    QColor _light;
    bool _selected;
    bool _hovered = false;
    QColor _fill;
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
