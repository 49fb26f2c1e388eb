#pragma once

#include "platform/observable.h"
#include "rules/work_week_hours.h"
#include "service_layer/organization_api_service.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The organisation's default working hours and its working week, each day with its own times.
class WorkScheduleController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkScheduleController)

public:
    explicit WorkScheduleController(QObject *parent = nullptr);
    ~WorkScheduleController() override;

    platform::Observable<QList<WorkWeekDay>> days {initialWorkWeek()};
    platform::Observable<std::optional<QTime>> orgStart;
    platform::Observable<std::optional<QTime>> orgEnd;
    platform::Observable<bool> loading {true};
    platform::Observable<bool> saving {false};
    // The last load's failure; saving stays off until a load has succeeded, so the default week never overwrites
    // the organisation's real one.
    platform::Observable<std::optional<QString>> loadError;
    platform::Observable<bool> loaded {false};

    [[nodiscard]] bool canSave() const { return loaded.get() && !saving.get(); }
    [[nodiscard]] QString weeklyWorkHoursLabel() const;
    // A parsable "HH:mm" in the locale's time format; anything else as stored.
    [[nodiscard]] static QString formatHhmmForDisplay(const QString &text);
    // A default in the locale's time format, "—" while unset.
    [[nodiscard]] static QString formatDefault(const std::optional<QTime> &time);

    QCoro::Task<> load();
    QCoro::Task<> save();
    QCoro::Task<> pickOrgStart();
    QCoro::Task<> pickOrgEnd();
    QCoro::Task<> pickDayStart(int row);
    QCoro::Task<> pickDayEnd(int row);
    void setDayEnabled(int row, bool enabled);
    void applyDayToOtherEnabledDays(int row);

private:
    [[nodiscard]] bool _isEnabledRow(int row) const;

    OrganizationApiService _api;
    quint64 _loadTicket = 0;
};

} // namespace corvantile
