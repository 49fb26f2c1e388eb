/*
 * Checks the search of the leave candidates model in two ways: which rows a query keeps, and what
 * a keystroke costs. Both tests take their employees from branchOf, whose rows depend only on the
 * index, so the expected counts can be worked out by hand. The timing test feeds the same text to
 * a plain Qt filter proxy and compares the two, so its limit is a ratio and not a time that
 * depends on the machine.
 */
#include "view/employees/leave_manage_candidates_model.h"

#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTest>

#include <algorithm>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// First names turn every row and family names every 7 rows, so row 9 is first.at(2) with
// family.at(1), "Hussein Al-Musawi". Job titles turn every 4 rows and the last one is empty.
QList<EmployeeListRow> branchOf(int count)
{
    const QStringList first {u"محمد"_s, u"فاطمة"_s, u"Hussein"_s, u"مريم"_s, u"Ali"_s, u"نور"_s, u"زينب"_s};
    const QStringList family {u"الساعدي"_s, u"Al-Musawi"_s, u"التميمي"_s, u"الربيعي"_s, u"Khafaji"_s};
    const QStringList jobs {u"محاسب"_s, u"Sales"_s, u"أمين مخزن"_s, u""_s};
    QList<EmployeeListRow> rows;
    for (int i = 0; i < count; ++i) {
        EmployeeListRow row;
        row.id = u"e%1"_s.arg(i);
        row.fullName = first.at(i % first.size()) + u' ' + family.at(i / first.size() % family.size());
        row.employeeNumber = u"EMP%1"_s.arg(1000 + i);
        row.jobTitle = jobs.at(i % jobs.size());
        row.isActive = true;
        rows << row;
    }
    return rows;
}

// The best of a few rounds of typing the query one letter at a time, in microseconds per keystroke.
template <typename Apply> double perKeystroke(const QString &query, Apply apply)
{
    double best = 1e12;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        // n starts at 0, so a round opens with the empty query and undoes the full one left by the
        // round before. Nine letters make ten calls, hence the division by size + 1.
        for (qsizetype n = 0; n <= query.size(); ++n)
            apply(query.left(n));
        best = std::min(
            best, static_cast<double>(timer.nsecsElapsed()) / 1000.0 / static_cast<double>(query.size() + 1));
    }
    return best;
}

} // namespace

class TestLeaveManageCandidatesModel final : public QObject
{
    Q_OBJECT

private slots:
    void filters_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("rows");
        // Of 40 rows, "Hussein" falls on 2, 9, 16, 23, 30 and 37, "Sales" on every fourth row from
        // 1, and EMP1003 on row 3 alone. The blanks around a query must not count.
        QTest::newRow("empty keeps all") << u"  "_s << 40;
        QTest::newRow("part of the name, any case") << u" hussein "_s << 6;
        QTest::newRow("employee number") << u"emp1003"_s << 1;
        QTest::newRow("job title") << u"sales"_s << 10;
        QTest::newRow("nothing") << u"zzz"_s << 0;
    }
    void filters()
    {
        QFETCH(QString, query);
        QFETCH(int, rows);
        LeaveManageCandidatesModel model;
        model.setRows(branchOf(40));
        // The tick is set before the query, so the loop proves that filtering neither loses it nor
        // moves it to another row.
        model.setChecked({u"e3"_s});
        model.setQuery(query);
        QCOMPARE(model.rowCount(), rows);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(
                index.data(Qt::CheckStateRole).toInt(), int(model.idAt(row) == u"e3" ? Qt::Checked : Qt::Unchecked));
            // Every fourth row has an empty job title and must still get a subtitle.
            QVERIFY(!index.data(LeaveManageCandidatesModel::subtitleRole).toString().isEmpty());
        }
    }

    // A branch of 5,000: each keystroke of the search costs at most 1.5 times a bare filter model over the
    // same rows.
    void keystrokeCostAgainstABareFilter()
    {
        const QList<EmployeeListRow> rows = branchOf(5000);
        LeaveManageCandidatesModel model;
        model.setRows(rows);
        QStringList texts;
        // The line breaks keep a match from running over from one field into the next.
        for (const EmployeeListRow &row : rows)
            texts << row.fullName + u'\n' + row.employeeNumber + u'\n' + row.jobTitle;
        QStringListModel source(texts);
        QSortFilterProxyModel bare;
        bare.setSourceModel(&source);
        bare.setFilterCaseSensitivity(Qt::CaseInsensitive);
        const QString query = u"Al-Musawi"_s;
        const double ours = perKeystroke(query, [&](const QString &text) { model.setQuery(text); });
        const double theirs = perKeystroke(query, [&](const QString &text) { bare.setFilterFixedString(text); });
        // Both filters end on the full query, so equal counts show that they did the same work.
        QCOMPARE(model.rowCount(), bare.rowCount());
        qInfo("per keystroke: model %.1f us, bare filter %.1f us, ratio %.2f", ours, theirs, ours / theirs);
        QVERIFY2(ours <= 1.5 * theirs, qPrintable(u"ratio %1"_s.arg(ours / theirs)));
    }
};

// No widget is created, so a core application is enough. The moc include has to follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLeaveManageCandidatesModel)
#include "tst_leave_manage_candidates_model.moc"
