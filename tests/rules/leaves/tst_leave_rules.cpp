/*
 * Checks the rules behind choosing employees for a leave and deciding leave requests. The first
 * tests follow the choice: a directory is merged from employees and branch administrators,
 * searched, picked from, and summed up in one line. The later ones look at a single request:
 * whether approval has to ask if the leave is paid, how its kind is named in two languages, and
 * how its dates are written. The last test lays the date line out with Qt to see where each date
 * really lands.
 */
#include "controller/leaves/leave_requests_inbox_controller.h"
#include "controller/leaves/manager_grant_leave_controller.h"
#include "rules/leave_directory.h"
#include "rules/leave_multi_pick_selection.h"
#include "rules/leave_request_decision.h"
#include "support/text_language.h"

#include <QLocale>
#include <QTest>
#include <QTextLayout>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// The first label stands in for an employee's blank job title, and the second is the role given to
// each administrator entry.
const LeaveDirectoryLabels kLabels {u"موظف (دور افتراضي)"_s, u"مدير فرع"_s};

EmployeeListRow employee(const QString &id, const QString &name, const QString &title, bool active = true)
{
    EmployeeListRow row;
    row.id = id;
    row.fullName = name;
    row.jobTitle = title;
    row.isActive = active;
    return row;
}

// The account id gets a "u-" prefix so that it differs from the proxy employee id. An expected
// "p1" therefore shows that the directory takes the proxy id and not the account's. The e-mail is
// the same for each user and appears only where the name is missing.
BranchAdminUser admin(const std::optional<QString> &proxy, const std::optional<QString> &name, bool active = true)
{
    BranchAdminUser user;
    user.id = u"u-"_s + proxy.value_or(u"none"_s);
    user.email = u"admin@demo.iq"_s;
    user.fullName = name;
    user.proxyEmployeeId = proxy;
    user.isActive = active;
    return user;
}

// Flattens each entry to "id|name|role", so one list comparison covers content and order, and a
// failure prints readable text.
QStringList lines(const QList<LeavePickedEmployee> &entries)
{
    QStringList out;
    for (const LeavePickedEmployee &entry : entries)
        out.append(entry.id + u'|' + entry.name + u'|' + entry.roleLabel);
    return out;
}

// A missing name falls back to the id, which lets the selection tests work with ids alone.
LeavePickedEmployee person(const QString &id, const QString &name = {}, const QString &role = u"محاسب"_s)
{
    return {id, name.isEmpty() ? id : name, role, std::nullopt};
}

// Sets only what the approval rule and the kind label need. Dates and times are added by the tests
// that use them.
LeaveRequestRow request(const QString &kind, std::optional<int> daily, std::optional<int> timed)
{
    LeaveRequestRow row;
    row.leaveKind = kind;
    row.monthlyPaidDailyLeaveQuota = daily;
    row.monthlyPaidTimedLeaveQuota = timed;
    return row;
}

} // namespace

Q_DECLARE_METATYPE(QList<EmployeeListRow>)
Q_DECLARE_METATYPE(QList<BranchAdminUser>)
Q_DECLARE_METATYPE(std::optional<int>)

class TestLeaveRules final : public QObject
{
    Q_OBJECT

private slots:
    void directoryBuilding_data()
    {
        QTest::addColumn<QList<EmployeeListRow>>("employees");
        QTest::addColumn<QList<BranchAdminUser>>("admins");
        QTest::addColumn<QStringList>("expected");
        // The blanks around " p1 " are trimmed from the resulting id, and the job title of a
        // single blank counts as missing, so the first label replaces it.
        QTest::newRow("employees first, then proxies in server order")
            << QList {employee(u"e1"_s, u"سارة"_s, u"محاسبة"_s), employee(u"e2"_s, u"علي"_s, u" "_s)}
            << QList {admin(u" p1 "_s, u"زينب"_s)}
            << QStringList {u"e1|سارة|محاسبة"_s, u"e2|علي|موظف (دور افتراضي)"_s, u"p1|زينب|مدير فرع"_s};
        // Both lists carry the id "p1". The employee entry wins with its own name and title, and
        // the administrator adds no second line.
        QTest::newRow("a proxy also listed as employee stays the employee")
            << QList {employee(u"p1"_s, u"زينب العبيدي"_s, u"مديرة فرع الكرادة"_s)} << QList {admin(u"p1"_s, u"زينب"_s)}
            << QStringList {u"p1|زينب العبيدي|مديرة فرع الكرادة"_s};
        // Three separate reasons to be skipped: an inactive account, no proxy id at all, and a
        // proxy id made only of blanks.
        QTest::newRow("inactive or proxy-less administrators left out")
            << QList<EmployeeListRow> {}
            << QList {admin(u"p1"_s, u"غير فعال"_s, false), admin(std::nullopt, u"بلا سجل"_s),
                   admin(u"  "_s, u"فارغ"_s)}
            << QStringList {};
        QTest::newRow("blank administrator name shows the e-mail")
            << QList<EmployeeListRow> {} << QList {admin(u"p2"_s, std::nullopt)}
            << QStringList {u"p2|admin@demo.iq|مدير فرع"_s};
        // " e1" becomes "e1" after trimming and is then a duplicate, so the first entry stays. A
        // blank name keeps the employee but shows a dash, while a blank id removes the entry.
        QTest::newRow("inactive, blank-id and duplicate employees dropped, blank name a dash")
            << QList {employee(u"e1"_s, u"  "_s, u"سائق"_s), employee(u" "_s, u"بلا رقم"_s, u"x"_s),
                   employee(u"e3"_s, u"موقوف"_s, u"x"_s, false), employee(u" e1"_s, u"مكرر"_s, u"x"_s)}
            << QList<BranchAdminUser> {} << QStringList {u"e1|—|سائق"_s};
    }

    void directoryBuilding()
    {
        QFETCH(QList<EmployeeListRow>, employees);
        QFETCH(QList<BranchAdminUser>, admins);
        QFETCH(QStringList, expected);
        QCOMPARE(lines(buildLeaveDirectory(employees, admins, kLabels)), expected);
    }

    void pickerSearch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("ids");
        // The query is trimmed before matching, so blanks alone count as no filter.
        QTest::newRow("empty shows all") << u"  "_s << QStringList {u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("name, any case, trimmed") << u"  SARA "_s << QStringList {u"a"_s};
        QTest::newRow("role label lists every administrator") << u"مدير فرع"_s << QStringList {u"b"_s, u"c"_s};
        // Part of a word is enough: the query is the beginning of the first person's job title.
        QTest::newRow("job title") << u"محاس"_s << QStringList {u"a"_s};
        QTest::newRow("nothing") << u"xyz"_s << QStringList {};
    }

    void pickerSearch()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, ids);
        const QList<LeavePickedEmployee> directory {person(u"a"_s, u"Sara Ali"_s, u"محاسبة"_s),
            person(u"b"_s, u"زينب"_s, u"مدير فرع"_s), person(u"c"_s, u"ليلى"_s, u"مدير فرع"_s)};
        QStringList shown;
        for (const LeavePickedEmployee &entry : directory) {
            if (leaveDirectoryMatches(entry, query))
                shown.append(entry.id);
        }
        QCOMPARE(shown, ids);
    }

    void multiChoice_data()
    {
        QTest::addColumn<QStringList>("initial");
        QTest::addColumn<bool>("initialAll");
        QTest::addColumn<QString>("steps"); // one/-one: tick or untick a person, all/-all, confirm before load: wait
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("expectedAll");
        // The steps tick c and then a, but the result follows the directory, which lists a before
        // c.
        QTest::newRow("ticking in any order gives directory order")
            << QStringList {} << false << u"c a"_s << true << QStringList {u"a"_s, u"c"_s} << false;
        // The all choice and single picks exclude each other: choosing all drops the earlier pick
        // of a, and the next rows show that leaving it does not bring picks back.
        QTest::newRow("select all empties the people")
            << QStringList {u"a"_s} << false << u"all"_s << true << QStringList {} << true;
        QTest::newRow("unticking all leaves nobody selected")
            << QStringList {} << true << u"-all"_s << true << QStringList {} << false;
        QTest::newRow("ticking a person ends the all choice")
            << QStringList {} << true << u"b"_s << true << QStringList {u"b"_s} << false;
        QTest::newRow("a previous pick no longer listed falls away")
            << QStringList {u"gone"_s, u"b"_s} << false << QString() << true << QStringList {u"b"_s} << false;
        // The directory passed in is empty because it has not arrived yet. Filtering against it
        // would lose both picks, so confirming at this point has to return the earlier choice
        // unchanged, including the entry that a loaded directory would drop.
        QTest::newRow("confirm before load keeps the previous choice")
            << QStringList {u"gone"_s, u"b"_s} << false << QString() << false << QStringList {u"gone"_s, u"b"_s}
            << false;
        QTest::newRow("confirm before load keeps the all flag")
            << QStringList {} << true << QString() << false << QStringList {} << true;
    }

    void multiChoice()
    {
        QFETCH(QStringList, initial);
        QFETCH(bool, initialAll);
        QFETCH(QString, steps);
        QFETCH(bool, loaded);
        QFETCH(QStringList, expected);
        QFETCH(bool, expectedAll);
        QList<LeavePickedEmployee> before;
        for (const QString &id : initial)
            before.append(person(id));
        LeaveMultiPickSelection selection(before, initialAll);
        // Empty parts are skipped, so a row with no steps goes straight to confirming the initial
        // choice.
        for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
            // The two "all" words are tested first, because "-all" also starts with a minus and
            // would otherwise untick a person named "all".
            if (step == u"all" || step == u"-all")
                selection.toggleAll(step == u"all");
            else
                selection.toggleOne(step.startsWith(u'-') ? step.mid(1) : step, !step.startsWith(u'-'));
        }
        const QList<LeavePickedEmployee> directory {person(u"a"_s), person(u"b"_s), person(u"c"_s)};
        // The flag tells an unloaded directory from a loaded one that is empty, which the list
        // alone cannot do.
        const LeaveEmployeesPickResult result
            = selection.confirm(loaded ? directory : QList<LeavePickedEmployee> {}, loaded);
        QStringList ids;
        for (const LeavePickedEmployee &entry : result.employees)
            ids.append(entry.id);
        QCOMPARE(ids, expected);
        QCOMPARE(result.allBranchEmployees, expectedAll);
        // While all are chosen, no single person may report as selected, or a picker would show
        // both choices at once.
        if (selection.selectAll())
            QVERIFY(!selection.isSelected(u"a"_s));
    }

    void employeesSummary_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        // The two picks are ignored once the all flag is set. Without it, the text depends on the
        // count: a prompt for none, name and role for one, and a number for three.
        QTest::newRow("all wins over picks") << false << true << 2 << u"جميع موظفي الفرع"_s;
        QTest::newRow("nobody") << false << false << 0 << u"اختر موظفاً أو أكثر"_s;
        QTest::newRow("one: name and role") << false << false << 1 << u"a · محاسب"_s;
        QTest::newRow("three") << false << false << 3 << u"3 موظف محدّد"_s;
        QTest::newRow("three, Kurdish") << true << false << 3 << u"3 فەرمانبەر هەڵبژێردراو"_s;
        QTest::newRow("all, Kurdish") << true << true << 0 << u"هەموو فەرمانبەرانی لق"_s;
    }

    void employeesSummary()
    {
        QFETCH(bool, kurdish);
        QFETCH(bool, all);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QList<LeavePickedEmployee> picked;
        // Produces the ids a, b, c and so on. The name equals the id, hence "a" in the row with
        // one person.
        for (int i = 0; i < count; ++i)
            picked.append(person(QString(QChar(u'a' + i))));
        // The summary takes no language argument, so the language has to be set before the call
        // and the scope object kept alive until it is done.
        const testsupport::TextLanguageScope language(kurdish);
        QCOMPARE(ManagerGrantLeaveController::employeesSummary(all, picked), expected);
    }

    void quotaRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<std::optional<int>>("daily");
        QTest::addColumn<std::optional<int>>("timed");
        QTest::addColumn<bool>("asked");
        const std::optional<int> none;
        QTest::newRow("daily with its quota") << u"daily"_s << std::optional(2) << none << false;
        // A quota of 0 is still a quota. Only a missing one leads to the question, so the rule
        // must test for presence and not for a value above zero.
        QTest::newRow("daily with a quota of 0") << u"daily_paid"_s << std::optional(0) << none << false;
        // Only the quota of the request's own kind counts: 3 timed leaves say nothing about a
        // daily one, and the timed row below checks the reverse.
        QTest::newRow("daily with only the timed quota is asked")
            << u"daily_unpaid"_s << none << std::optional(3) << true;
        QTest::newRow("daily without quota is asked") << u"daily"_s << none << none << true;
        QTest::newRow("timed with its quota") << u"timed"_s << none << std::optional(0) << false;
        QTest::newRow("timed with only the daily quota is asked") << u"timed"_s << std::optional(1) << none << true;
        // A kind that is neither daily nor timed is not asked about, even though both quotas are
        // missing.
        QTest::newRow("another kind goes as paid") << u"sick"_s << none << none << false;
    }

    void quotaRule()
    {
        QFETCH(QString, kind);
        QFETCH(std::optional<int>, daily);
        QFETCH(std::optional<int>, timed);
        QFETCH(bool, asked);
        QCOMPARE(leaveApprovalAsksPaid(request(kind, daily, timed)), asked);
    }

    void kindLabelAndDateLine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("startTime");
        QTest::addColumn<QString>("endTime");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelCkb");
        QTest::addColumn<QString>("line");
        const QString daily = u"إجازة يومية"_s;
        const QString dailyCkb = u"مۆڵەتی ڕۆژانە"_s;
        QTest::newRow("daily, one day shown once") << u"daily"_s << u"2026-05-03"_s << u"2026-05-03"_s << QString()
                                                   << QString() << daily << dailyCkb << u"2026-05-03"_s;
        // U+200F is the right-to-left mark. Digits and dashes carry no strong direction, so
        // without the marks a left-to-right line would place the start date on the left.
        QTest::newRow("daily_paid, two days")
            << u"daily_paid"_s << u"2026-05-03"_s << u"2026-05-05"_s << QString() << QString() << daily << dailyCkb
            << u"\u200F2026-05-03\u200F — \u200F2026-05-05"_s;
        // The end date, the 9th, does not appear: a timed leave is written with its start date and
        // its hours.
        QTest::newRow("timed with times")
            << u"timed"_s << u"2026-05-03"_s << u"2026-05-09"_s << u"10:00"_s << u"12:00"_s << u"إجازة زمنية"_s
            << u"مۆڵەتی کاتی"_s << u"2026-05-03 · 10:00 – 12:00"_s;
        // An end time alone is dropped, since the hours are written only when there is a start
        // time. The next row has the opposite case and ends with the dash and a blank.
        QTest::newRow("timed without start time")
            << u"timed"_s << u"2026-05-03"_s << u"2026-05-03"_s << QString() << u"12:00"_s << u"إجازة زمنية"_s
            << u"مۆڵەتی کاتی"_s << u"2026-05-03"_s;
        QTest::newRow("timed without end time ends with the dash")
            << u"timed"_s << u"2026-05-03"_s << u"2026-05-03"_s << u"10:00"_s << QString() << u"إجازة زمنية"_s
            << u"مۆڵەتی کاتی"_s << u"2026-05-03 · 10:00 – "_s;
        QTest::newRow("other kind as sent") << u"sick"_s << u"2026-05-03"_s << u"2026-05-04"_s << QString() << QString()
                                            << u"sick"_s << u"sick"_s << u"\u200F2026-05-03\u200F — \u200F2026-05-04"_s;
    }

    void kindLabelAndDateLine()
    {
        QFETCH(QString, kind);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, startTime);
        QFETCH(QString, endTime);
        QFETCH(QString, label);
        QFETCH(QString, labelCkb);
        QFETCH(QString, line);
        LeaveRequestRow row = request(kind, std::nullopt, std::nullopt);
        row.startDate = start;
        row.endDate = end;
        // An empty column means that the request has no such time, so the field is left unset
        // instead of being given an empty text.
        if (!startTime.isEmpty())
            row.startTime = startTime;
        if (!endTime.isEmpty())
            row.endTime = endTime;
        // The Arabic label has to be checked before the Kurdish scope begins, because the scope
        // lasts to the end of the function. The date line is then built under Kurdish and must
        // come out as in the row, whatever the language.
        QCOMPARE(LeaveRequestsInboxController::kindLabel(kind), label);
        const testsupport::TextLanguageScope kurdish(true);
        QCOMPARE(LeaveRequestsInboxController::kindLabel(kind), labelCkb);
        QCOMPARE(leaveRequestDateLine(row), line);
    }

    void theStartDateReadsFirstInEitherDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("right-to-left line") << Qt::RightToLeft;
        QTest::newRow("left-to-right line") << Qt::LeftToRight;
    }

    // Read from the right: the start date lies to the right of the end date.
    void theStartDateReadsFirstInEitherDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        LeaveRequestRow row = request(u"daily"_s, std::nullopt, std::nullopt);
        row.startDate = u"2026-05-03"_s;
        row.endDate = u"2026-05-09"_s;
        const QString line = leaveRequestDateLine(row);
        // The text is laid out without being drawn, so the direction rules Qt applies on screen
        // decide the positions measured below.
        QTextLayout layout(line, QFont());
        QTextOption option;
        option.setTextDirection(direction);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine text = layout.createLine();
        // The width leaves ample room for both dates on one line. Had the text wrapped, the
        // horizontal positions could not be compared.
        text.setLineWidth(1000);
        layout.endLayout();
        // The offset of 4 puts the cursor just after the year, inside the date. At a date's outer
        // edge text directions meet and the position could be ambiguous. Both dates are measured
        // at the same offset.
        const qreal start = text.cursorToX(int(line.indexOf(row.startDate)) + 4);
        const qreal end = text.cursorToX(int(line.indexOf(row.endDate)) + 4);
        // A larger x lies further right, so this holds when the start date comes first for someone
        // reading from the right.
        QVERIFY2(start > end, qPrintable(u"start at %1, end at %2"_s.arg(start).arg(end)));
    }
};

// The layout test uses fonts, which need a GUI application object, so the main without a GUI would
// not be enough here.
QTEST_MAIN(TestLeaveRules)
#include "tst_leave_rules.moc"
