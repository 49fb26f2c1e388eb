#pragma once

#include "model/settings/organization_work_times.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The signed-in user's organisation: default working week, reward point value, account deletion.
class OrganizationApiService final
{
public:
    [[nodiscard]] QCoro::Task<OrganizationWorkTimes> fetchWorkTimes() const;
    // Weekdays and slots are sent only when not empty; the slots in the given order.
    [[nodiscard]] QCoro::Task<OrganizationWorkTimes> updateWorkTimes(QList<DailyWorkTimeSlot> dailyWorkTimes,
        QString defaultWorkEndTime, QString defaultWorkStartTime, QList<int> workingWeekdays) const;
    [[nodiscard]] QCoro::Task<OrganizationRewardPoints> fetchRewardPoints() const;
    [[nodiscard]] QCoro::Task<OrganizationRewardPoints> patchRewardPoints(double rewardPointIqdValue) const;
    // The password goes as typed; only 200 counts as done.
    [[nodiscard]] QCoro::Task<> deleteOrganizationAccount(QString currentPassword) const;
};

} // namespace corvantile
