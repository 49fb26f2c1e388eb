#pragma once

#include "core/json_reader.h"
#include "model/attendance/visit_location.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One task as the server describes it.
struct TaskListRow
{
    QString id;
    QString employeeId; // empty for a pool task
    std::optional<QString> assigneeName;
    QString title;
    std::optional<QString> description;
    QDateTime dueDate;
    QString status = u"pending"_s;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> completedAt;
    double deductionAmount = 0;
    std::optional<QString> completionNote;
    std::optional<QString> completionImageUrl;
    bool completedLate = false;
    bool isPool = false;
    QString rewardMode = u"none"_s;
    std::optional<double> rewardAmountIqd;
    std::optional<double> rewardPoints;
    QString kind = u"general"_s; // general or visit
    std::optional<VisitLocation> visitLocation;
    QList<VisitLocation> visitLocations;
    QStringList visitedLocationIds;
    qint64 visitLocationsTotal = 0;
    qint64 visitLocationsDone = 0;
    std::optional<QString> recurringSeriesId;
    std::optional<qint64> recurringSeriesCount;

    [[nodiscard]] static TaskListRow fromApi(const json::Json &obj);
    // "pending", "in_progress", ... from the server's text: qualified names keep the part after the last ".",
    // lower case; blank gives "pending".
    [[nodiscard]] static QString normalizedStatus(const QString &text);

    [[nodiscard]] bool isPartOfRecurringSeries() const;
    [[nodiscard]] QList<VisitLocation> effectiveVisitLocations() const;
    [[nodiscard]] QList<VisitLocation> uncheckedVisitStops() const;
    [[nodiscard]] std::optional<VisitLocation> nextUncheckedVisitStop() const;
    // Compares counts, not ids.
    [[nodiscard]] bool visitStopsAllDone() const;
};

} // namespace corvantile

// Route arguments carry a row as "task".
Q_DECLARE_METATYPE(corvantile::TaskListRow)
