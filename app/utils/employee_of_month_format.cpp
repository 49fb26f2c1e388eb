#include "utils/employee_of_month_format.h"

#include "model/branch/employee_month_ranking_row.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString wholeOrOneDigit(double value)
{
    if (std::round(value) == value)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', 1);
}

} // namespace

QString EomFigureChip::text() const
{
    return warn || label.isEmpty() ? value : label + u": "_s + value;
}

QString eomScoreText(double score)
{
    return QString::number(score, 'f', 1);
}

QString eomPointsText(double points)
{
    return points <= 0 ? u"0"_s : wholeOrOneDigit(points);
}

QString eomPointsCellText(double points)
{
    return wholeOrOneDigit(points);
}

QString eomPercentText(int percent)
{
    return QString::number(percent) + u'%';
}

QString eomWorkHoursText(double hours)
{
    QString text = QString::number(hours, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(u'.'))
        text += u".0"_s;
    return text + u'h';
}

QString eomTasksText(const EmployeeMonthRankingRow &row)
{
    //: A text of the employee of month format.
    return QString::number(row.tasksCompleted) + QCoreApplication::translate("EmployeeOfMonthFormat", " من ")
        + QString::number(row.tasksTotal) + u" ("_s + QString::number(row.taskCompletionPercent) + u"%)"_s;
}

QList<EomFigureChip> eomFigureChips(const EmployeeMonthRankingRow &row)
{
    //: A text of the employee of month format.
    QList<EomFigureChip> chips {
        {QCoreApplication::translate("EmployeeOfMonthFormat", "النقاط"), eomPointsText(row.pointsTotal)},
        //: A text of the employee of month format.
        {QCoreApplication::translate("EmployeeOfMonthFormat", "الحضور"), eomPercentText(row.attendanceRatePercent)},
        //: A text of the employee of month format.
        {QCoreApplication::translate("EmployeeOfMonthFormat", "الالتزام بالموعد"),
            eomPercentText(row.onTimeRatePercent)},
        //: A text of the employee of month format.
        {QCoreApplication::translate("EmployeeOfMonthFormat", "ساعات العمل"), eomWorkHoursText(row.workHours)},
        //: A text of the employee of month format.
        {QCoreApplication::translate("EmployeeOfMonthFormat", "المهام"), eomTasksText(row)},
    };
    if (row.lateDays > 0)
        chips.append({{},
            //: A text of the employee of month format.
            QCoreApplication::translate("EmployeeOfMonthFormat", "أيام تأخير: ") + QString::number(row.lateDays),
            true});
    if (row.absentDays > 0)
        chips.append({{},
            //: A text of the employee of month format.
            QCoreApplication::translate("EmployeeOfMonthFormat", "أيام غياب: ") + QString::number(row.absentDays),
            true});
    if (row.tasksOverdue > 0)
        chips.append({{},
            //: A text of the employee of month format.
            QCoreApplication::translate("EmployeeOfMonthFormat", "مهام متأخرة: ") + QString::number(row.tasksOverdue),
            true});
    if (row.ifpTotal > 0 && row.ifpCompliancePercent)
        chips.append(
            //: A text of the employee of month format.
            //: Stays Arabic in the Kurdish interface too.
            {QCoreApplication::translate("EmployeeOfMonthFormat", "البصمة الفورية"),
                QString::number(row.ifpCompleted) + u'/' + QString::number(row.ifpTotal) + u" ("_s
                    + QString::number(*row.ifpCompliancePercent) + u"%)"_s});
    if (row.ifpMissed > 0)
        chips.append({{},
            //: Stays Arabic in the Kurdish interface too.
            QCoreApplication::translate("EmployeeOfMonthFormat", "تجاهل %1 بصمة").arg(row.ifpMissed), true});
    return chips;
}

bool eomTableRowShowsChips(const EmployeeMonthRankingRow &row)
{
    return row.lateDays > 0 || row.absentDays > 0 || row.tasksOverdue > 0;
}

std::optional<qsizetype> eomPodiumRowIndex(qsizetype topCount, int place)
{
    if (place < 1 || place > 3 || place > topCount)
        return std::nullopt;
    return place - 1;
}

} // namespace corvantile
