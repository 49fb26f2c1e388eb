#include "controller/branch/branch_dashboard_wording.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvantile {

QString BranchDashboardWording::tasksLine(qint64 openToday, qint64 openAll)
{
    const QString all = QString::number(openAll);
    const QString today = QString::number(openToday);
    if (openToday == 0 && openAll == 0)
        return QCoreApplication::translate("BranchDashboardWording", "لا توجد مهام غير منجزة");
    if (openToday == 0)
        return QCoreApplication::translate(
                   "BranchDashboardWording", "لا مهام غير منجزة مستحقة اليوم · إجمالي غير المكتملة: ")
            + all;
    if (openToday == openAll)
        //: A text of the branch dashboard wording.
        return QCoreApplication::translate("BranchDashboardWording", "اليوم: ") + today
            + QCoreApplication::translate("BranchDashboardWording", " مهمة غير منجزة");
    //: A text of the branch dashboard wording.
    return QCoreApplication::translate("BranchDashboardWording", "اليوم: ") + today
        + QCoreApplication::translate("BranchDashboardWording", " غير منجزة · إجمالي غير المكتملة: ") + all;
}

QString BranchDashboardWording::lateLine(qint64 lateCount, const QStringList &names)
{
    QStringList kept;
    for (const QString &name : names) {
        if (!name.trimmed().isEmpty())
            kept.append(name);
    }
    std::sort(kept.begin(), kept.end(), [](const QString &a, const QString &b) {
        return std::lexicographical_compare(
            a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](QChar x, QChar y) { return x.unicode() < y.unicode(); });
    });
    if (lateCount <= 0 || kept.isEmpty())
        return QCoreApplication::translate("BranchDashboardWording", "لا يوجد متأخرون اليوم");
    if (lateCount == 1)
        return kept.first();
    const QString second = kept.size() >= 2 ? kept.at(1) : kFailed;
    // "and 0 others" says nothing: two late with one known name stop at the placeholder.
    if (lateCount == 2)
        //: A text of the branch dashboard wording.
        return QCoreApplication::translate("BranchDashboardWording", "%1، %2").arg(kept.first(), second);
    return QCoreApplication::translate("BranchDashboardWording", "%1، %2 و %3 آخرين")
        .arg(kept.first(), second, QString::number(lateCount - 2));
}

QString BranchDashboardWording::salariesLine(qint64 dueCount)
{
    if (dueCount == 0)
        return QCoreApplication::translate("BranchDashboardWording", "لا توجد رواتب مستحقة اليوم");
    return QCoreApplication::translate("BranchDashboardWording", "لديك %1 رواتب مستحقة للدفع").arg(dueCount);
}

} // namespace corvantile
