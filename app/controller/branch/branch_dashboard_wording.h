#pragma once

#include <QString>
#include <QStringList>

namespace corvantile {

using namespace Qt::StringLiterals;

// The worded lines of the branch dashboard: open tasks, who is late, salaries due.
class BranchDashboardWording final
{
public:
    BranchDashboardWording() = delete;

    // "..." until the first load.
    static inline const QString kNotLoaded = u"..."_s;
    static inline const QString kFailed = u"—"_s;

    [[nodiscard]] static QString tasksLine(qint64 openToday, qint64 openAll);
    // Blank names are left out, the rest sorted by character codes.
    [[nodiscard]] static QString lateLine(qint64 lateCount, const QStringList &names);
    [[nodiscard]] static QString salariesLine(qint64 dueCount);
};

} // namespace corvantile
