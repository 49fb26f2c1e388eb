#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvantile {

enum class UsageGuideAudience { all, employee, admin };

// One topic of the built-in usage guide, with its numbered steps. The texts exist in Arabic only.
struct UsageGuideTopic
{
    QString title;
    QString subtitle;
    QString icon; // an asset icon name
    QColor accentColor;
    QColor tintColor;
    QStringList steps;
    UsageGuideAudience audience = UsageGuideAudience::all;

    // Every topic, in the guide's order.
    [[nodiscard]] static QList<UsageGuideTopic> all();
    // The topics for the stored role: an employee's (trimmed role "employee") or, for any other role or none,
    // the administrators'.
    [[nodiscard]] static QList<UsageGuideTopic> filteredFor(const std::optional<QString> &role);

    Q_DECLARE_TR_FUNCTIONS(UsageGuideTopic)
};

} // namespace corvantile
