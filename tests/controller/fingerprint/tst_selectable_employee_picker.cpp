/*
 * Drives an employee picker through scripted clicks and typed searches and compares its selection,
 * select-all flag, filtered list and open state. The rows are built in memory and the picker is
 * called directly, so no server or event loop takes part. Employees have to be set before one can
 * be preselected or ticked, and the flag for select-all has to follow from the selection after
 * every step. The selection table runs nearly all its cases twice, with and without the limit to
 * active employees.
 */
#include "controller/selectable_employee_picker.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Builds a row with just the fields these tests use. Active is the default, so only a row meant to
// be dropped by the active-only option has to say otherwise.
EmployeeListRow employee(const QString &id, const QString &name, bool active = true, const QString &job = {})
{
    EmployeeListRow row;
    row.id = id;
    row.fullName = name;
    row.isActive = active;
    row.jobTitle = job;
    return row;
}

// Steps: "+id" toggles an employee, "all" / "none" the select-all box, "search:text" types.
void run(SelectableEmployeePicker &picker, const QStringList &steps)
{
    // Steps run strictly in order, and each goes through the same picker calls or search field a
    // user's action would. A step that matches no form is passed over without a message.
    for (const QString &step : steps) {
        if (step == u"all"_s)
            picker.toggleSelectAll(true);
        else if (step == u"none"_s)
            picker.toggleSelectAll(false);
        else if (step.startsWith(u"search:"_s))
            picker.searchController.set(step.mid(7));
        else if (step.startsWith(u'+'))
            picker.toggleEmployee(step.mid(1));
    }
}

} // namespace

class SelectableEmployeePickerTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The picker as the instant fingerprint request uses it (active employees only, one preselected); the alerts
    // run the same rows with everyone kept.
    void selection_data()
    {
        QTest::addColumn<bool>("activeOnly");
        QTest::addColumn<QList<EmployeeListRow>>("rows");
        QTest::addColumn<QString>("preselected");
        QTest::addColumn<QStringList>("steps");
        // Compared as a list, so the order in which employees were ticked counts as well.
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("selectAll");
        const QList<EmployeeListRow> three {
            employee(u"1"_s, u"Sara Ali"_s), employee(u"2"_s, u"Omar"_s), employee(u"3"_s, u"Laila"_s)};
        const QList<EmployeeListRow> withInactive {
            employee(u"1"_s, u"Sara Ali"_s), employee(u"9"_s, u"Old Hand"_s, false)};
        for (const bool activeOnly : {true, false}) {
            const char *mode = activeOnly ? "active only: " : "everyone: ";
            // Puts the mode before the name, so the two runs of one case get different tags and a
            // failure tells which option was in force.
            const auto row = [mode](const char *name) -> QTestData & {
                return QTest::newRow((QByteArray(mode) + name).constData());
            };
            // The select-all flag follows from the ticks: it turns on at the third one without its
            // box being touched. The ids stay in the order 2, 1, 3 in which they were ticked.
            row("all ticked one by one turns select-all on")
                << activeOnly << three << QString() << QStringList {u"+2"_s, u"+1"_s, u"+3"_s}
                << QStringList {u"2"_s, u"1"_s, u"3"_s} << true;
            // The fourth step ticks 2 again, which removes it and leaves 1 and 3 in their old
            // order.
            row("one unticked after all turns it off")
                << activeOnly << three << QString() << QStringList {u"+1"_s, u"+2"_s, u"+3"_s, u"+2"_s}
                << QStringList {u"1"_s, u"3"_s} << false;
            row("select-all on then off empties the selection")
                << activeOnly << three << QString() << QStringList {u"+2"_s, u"all"_s, u"none"_s} << QStringList {}
                << false;
            // With no rows the box can't be derived from the ticks, so it keeps what the user
            // chose.
            row("select-all with no employees stays on") << activeOnly << QList<EmployeeListRow> {} << QString()
                                                         << QStringList {u"all"_s} << QStringList {} << true;
            // "lai" leaves only Laila visible, yet 1 and 2 stay selected: the search narrows the
            // view and not the selection.
            row("selected rows hidden by the search stay counted")
                << activeOnly << three << QString() << QStringList {u"+1"_s, u"+2"_s, u"search:lai"_s}
                << QStringList {u"1"_s, u"2"_s} << false;
            // The id is trimmed before the lookup, so " 1 " finds employee 1. As the only row he
            // also completes the selection.
            row("the only active employee preselected turns select-all on")
                << activeOnly << QList<EmployeeListRow> {employee(u"1"_s, u"Sara"_s)} << u" 1 "_s << QStringList {}
                << QStringList {u"1"_s} << true;
            row("an unknown employee id is ignored")
                << activeOnly << three << u"77"_s << QStringList {} << QStringList {} << false;
        }
        QTest::newRow("active only: an inactive employee id is ignored")
            << true << withInactive << u"9"_s << QStringList {} << QStringList {} << false;
        // One of two rows is selected, so select-all stays off.
        QTest::newRow("everyone: an inactive employee can be preselected")
            << false << withInactive << u"9"_s << QStringList {} << QStringList {u"9"_s} << false;
    }
    void selection()
    {
        QFETCH(bool, activeOnly);
        QFETCH(QList<EmployeeListRow>, rows);
        QFETCH(QString, preselected);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, selected);
        QFETCH(bool, selectAll);
        SelectableEmployeePicker picker(SelectableEmployeePicker::Options {.activeOnly = activeOnly});
        // The list comes before the preselection, because an id is checked against the employees
        // already held and an unknown one is dropped.
        picker.setEmployees(rows);
        picker.preselect(preselected);
        run(picker, steps);
        QCOMPARE(picker.selectedIds.peek(), selected);
        QCOMPARE(picker.selectAll.peek(), selectAll);
    }

    void searchMatchesNamesOnly_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("ids");
        // Finds both "Sara Ali" and "sarah": the query is trimmed and compared without case,
        // anywhere in the name.
        QTest::newRow("capitals with blanks match any case") << u"  SARA "_s << QStringList {u"1"_s, u"3"_s};
        // Two of the rows do have this job title, so an empty result shows that only names are
        // searched.
        QTest::newRow("a job title is not searched") << u"driver"_s << QStringList {};
        QTest::newRow("blanks only keep all") << u"   "_s << QStringList {u"1"_s, u"2"_s, u"3"_s};
        QTest::newRow("Arabic letters") << u"علي"_s << QStringList {u"2"_s};
    }
    void searchMatchesNamesOnly()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, ids);
        SelectableEmployeePicker picker(SelectableEmployeePicker::Options {});
        picker.setEmployees({employee(u"1"_s, u"Sara Ali"_s, true, u"Driver"_s),
            employee(u"2"_s, u"علي حسن"_s, true, u"driver"_s), employee(u"3"_s, u"sarah"_s)});
        picker.searchController.set(query);
        // The query is kept exactly as typed, blanks included; trimming belongs to the filtering
        // alone.
        QCOMPARE(picker.searchQuery.peek(), query);
        QStringList kept;
        for (const SelectableEmployee &e : picker.filteredEmployees())
            kept.append(e.id);
        QCOMPARE(kept, ids);
    }

    void openAndCloseTheList()
    {
        SelectableEmployeePicker picker(SelectableEmployeePicker::Options {});
        picker.setEmployees({employee(u"1"_s, u"Sara"_s), employee(u"2"_s, u"Omar"_s)});
        picker.searchController.set(u"sa"_s);
        picker.openAssigneesExpanded();
        QVERIFY(picker.assigneesExpanded.peek());
        // Opening the list drops the "sa" typed before it, so the list starts unfiltered.
        QCOMPARE(picker.searchQuery.peek(), QString());
        picker.searchController.set(u"om"_s);
        // Closing with the arrow keeps the text; opening again clears it.
        picker.toggleAssigneesExpanded();
        QVERIFY(!picker.assigneesExpanded.peek());
        QCOMPARE(picker.searchQuery.peek(), u"om"_s);
        picker.toggleAssigneesExpanded();
        QCOMPARE(picker.searchQuery.peek(), QString());
        // Ticking the last one closes nothing by itself; select-all by the box closes the list.
        picker.toggleEmployee(u"1"_s);
        picker.toggleEmployee(u"2"_s);
        // Both are ticked although "om" was typed earlier, since opening the list again had
        // cleared it.
        QVERIFY(picker.selectAll.peek());
        QVERIFY(picker.assigneesExpanded.peek());
        // Select-all is already on here, so the call changes no ticks; what is checked is that
        // using the box closes the list.
        picker.toggleSelectAll(true);
        QVERIFY(!picker.assigneesExpanded.peek());
        // Employees that leave the list leave the selection.
        picker.setEmployees({employee(u"2"_s, u"Omar"_s), employee(u"4"_s, u"Zaid"_s)});
        // Employees 1 and 2 were selected. Employee 1 is gone from the new list, so only 2 is
        // left.
        QCOMPARE(picker.selectedIds.peek(), QStringList {u"2"_s});
        // Employee 4 is new and not ticked, so the flag has to be worked out again and turns off.
        QVERIFY(!picker.selectAll.peek());
        // A name of one word gives its first two letters in capitals, so "Omar" becomes "OM".
        QCOMPARE(picker.filteredEmployees().first().initials, u"OM"_s);
    }
};

// Runs without an application object, so these tests must not come to need an event loop or
// widgets.
QTEST_APPLESS_MAIN(SelectableEmployeePickerTest)
#include "tst_selectable_employee_picker.moc"
