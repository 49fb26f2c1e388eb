// Times the employee picker's search over 5,000 employees, one keystroke at a time ("a", "al", "ali", "ali " and
// back), against a bare loop that lower-cases each name and calls QString::contains. The best of many rounds.

#include "figures.h"
#include "timing.h"

#include "controller/selectable_employee_picker.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Puts the same seven search texts to the picker and to a plain loop over the same 5,000 rows, and
// reports the ratio of the two times against a limit of 1.5. Each side adds its result sizes to
// one total that is printed at the end, so neither result goes unused. The picker gets its rows
// before the timing starts, which keeps setEmployees out of the figures.
constexpr int kEmployees = 5000;
constexpr int kRounds = 200;

// Neighbours differ, and so do the last and the first, so each set() changes the text, even across
// rounds.
const QStringList kKeystrokes {u"a"_s, u"al"_s, u"ali"_s, u"ali "_s, u"Ali H"_s, u"ali"_s, u"al"_s};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QList<EmployeeListRow> rows;
    const QStringList first {u"Ali"_s, u"Sara"_s, u"Omar"_s, u"Laila"_s, u"Hassan"_s, u"Zainab"_s, u"علي"_s};
    const QStringList family {u"Hadi"_s, u"Karim"_s, u"Salih"_s, u"Aziz"_s, u"حسن"_s};
    for (int i = 0; i < kEmployees; ++i) {
        EmployeeListRow row;
        row.id = QString::number(i);
        // The family name moves on after each pass over the seven first names: i = 9 gives 9 % 7 =
        // 2 and 9 / 7 = 1, so "Omar Karim 9".
        row.fullName = first.at(i % first.size()) + u' ' + family.at(i / first.size() % family.size()) + u' '
            + QString::number(i);
        row.jobTitle = u"Driver"_s;
        row.isActive = true;
        rows.append(row);
    }
    SelectableEmployeePicker picker(SelectableEmployeePicker::Options {.activeOnly = true});
    picker.setEmployees(rows);

    qsizetype sink = 0;
    const qint64 picked = bench::bestNanoseconds(kRounds, [&] {
        for (const QString &typed : kKeystrokes) {
            picker.searchController.set(typed);
            sink += picker.filteredEmployees().size();
        }
    });
    const qint64 plain = bench::bestNanoseconds(kRounds, [&] {
        for (const QString &typed : kKeystrokes) {
            // Lower-cased once per text, while names are lower-cased for each row; "ali " is
            // trimmed and keeps the same rows as "ali".
            const QString query = typed.trimmed().toLower();
            QList<EmployeeListRow> kept;
            for (const EmployeeListRow &row : rows) {
                if (row.fullName.toLower().contains(query))
                    kept.append(row);
            }
            sink += kept.size();
        }
    });
    std::printf("employee picker search, %d employees, %lld keystrokes: %.3f ms; plain contains loop: %.3f ms [%lld]\n",
        kEmployees, static_cast<long long>(kKeystrokes.size()), static_cast<double>(picked) / 1e6,
        static_cast<double>(plain) / 1e6, static_cast<long long>(sink));
    bench::reportRatio(
        "employee picker search vs plain loop", static_cast<double>(picked) / static_cast<double>(plain), 1.5);
    return 0;
}
