/*
 * Opens menus from the pages that hold them, and pictures and audits each at several window sizes.
 * A visit names a route and a pattern for the button's object name; a further step may first lead
 * on to another page. The row function signs in and opens the page, then for each size finds the
 * button afresh, opens its menu, looks at it and closes it before the next resize. Findings go to
 * the shared tally, and those not allowed are gathered into one failure at the end.
 */
#include "menu_visit.h"

#include "audit_allow_list.h"
#include "audit_language_rows.h"
#include "audit_window_sizes.h"
#include "screen_audit.h"

#include "model/payroll/salary_summary_log_request.h"
#include "routes.h"
#include "rules/salary_log_period.h"
#include "view/payroll/payroll_view_prompts.h"

#include "platform/navigator.h"

#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/way_in_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace corvantile;

namespace testsupport {

namespace {

// False when the application did not settle; the condition passed is true at once and adds no wait
// of its own.
bool settled()
{
    return settleAfter([] { return true; }, u"/"_s, 15'000);
}

// The pattern must match the whole name: payoutMenu_.+ finds payoutMenu_7 but not oldpayoutMenu_7.
// Hidden buttons are skipped, the first visible match is taken, and null means none.
QAbstractButton *menuButton(QWidget *page, const QString &name)
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(name));
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && whole.match(button->objectName()).hasMatch())
            return button;
    }
    return nullptr;
}

// Opens the button's menu as a press does; a button that holds its menu would run it in a loop of its own, so its
// menu is popped up where the button would put it.
QMenu *openMenu(QAbstractButton *button)
{
    // A menu left open could otherwise be returned at the end as if this button had opened it.
    if (QMenu *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        popup->close();
    drainEvents();
    if (auto *tool = qobject_cast<QToolButton *>(button); tool && tool->menu())
        tool->menu()->popup(tool->mapToGlobal(QPoint(0, tool->height())));
    else
        button->click();
    drainEvents();
    // Null when the press opened nothing or a popup that is not a QMenu.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The window with the open menu painted where it stands.
void saveWithMenu(QWidget *window, QMenu *menu, const QString &name)
{
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    // The menu is a window of its own, so the window's picture lacks it. Its global position less
    // the window's gives the place: a menu at 500,300 over a window at 100,50 is drawn at 400,250.
    painter.drawPixmap(menu->pos() - window->mapToGlobal(QPoint(0, 0)), menu->grab());
    painter.end();
    QVERIFY(picture.save(QDir(artifactsDir()).filePath(name)));
}

// For a button on the route's own page: the last field, the further step, stays empty.
MenuVisit menu(const QString &name, const QString &route, bool inWorkspace, const QString &button)
{
    return {name, managerVisit(route, inWorkspace), button, {}};
}

// The first demo employee's financial profile, where each bonus and deduction shows as a movement card.
MenuVisit onFinancialProfile(const QString &name, const QString &button)
{
    MenuVisit visit = menu(name, routes::branchEmployeeFinancialProfile, true, button);
    visit.page.argument = employeeArguments;
    return visit;
}

// The first demo employee's salary log, opened from the financial profile on the tab of payouts, over every
// period: the demo's payouts are of earlier months.
void openSalaryLog(platform::Navigator &navigator, const DemoRecords &records)
{
    SalarySummaryLogRequest request;
    request.employeeId = records.employeeId;
    request.name = records.employeeName;
    request.initialTab = SalarySummaryTab::salaries;
    PayrollViewPrompts::instance().openSalarySummaryLog(request);
    // Nothing is reported here; auditMenuRow checks settled() again after this step, and that
    // check can fail the row.
    if (!settled())
        return;
    // The last period chip: every payout.
    auto *every = navigator.currentPage()->findChild<QAbstractButton *>(
        u"periodChip_%1"_s.arg(SalaryLogPeriod::kChipCount - 1));
    if (every)
        every->click();
}

} // namespace

// The payout menu borrows only the page of onFinancialProfile, with its employee argument; its
// name, button and further step are set here.
QList<MenuVisit> menuVisits()
{
    return {
        menu(u"branch administrator menu"_s, routes::branchBranchAdmins, false, u"branchAdminMenuButton"_s),
        menu(u"action log menu"_s, routes::branchManagerActionsLog, false, u"logMenuButton"_s),
        menu(u"work schedule day menu"_s, routes::branchWorkSchedule, true, u".+Menu"_s),
        menu(u"attendance actions menu"_s, routes::attendanceDailySummary, true, u"managerMenuButton"_s),
        onFinancialProfile(u"finance movement menu"_s, u"movementMenuButton"_s),
        {u"salary summary log payout menu"_s, onFinancialProfile({}, {}).page, u"payoutMenu_.+"_s, openSalaryLog},
    };
}

void addMenuRows(const QList<MenuVisit> &visits)
{
    addLanguageRows("menu", visits);
}

void auditMenuRow(const DevServerFixture &server, AuditTally &tally)
{
    QFETCH(MenuVisit, menu);
    QFETCH(bool, kurdish);
    WayInFixture app(server.baseUrl(), kurdish ? QLocale(QLocale::CentralKurdish) : QLocale(QLocale::Arabic));
    app.api.signInAs(server, menu.page.role);
    const DemoRecords records = readDemoRecords(menu.page.role);
    // This route is opened with the branch id, known only from the records. The fetched menu is a
    // copy, so the list of visits stays unchanged.
    if (menu.page.route == routes::attendanceDailySummary)
        menu.page.argument = [](const DemoRecords &shown) {
            return QVariant(QVariantMap {{u"branch_id"_s, shown.branchId}});
        };
    openVisit(app, menu.page, records);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(settled());
    if (menu.then) {
        menu.then(*app.navigator, records);
        QVERIFY(settled());
    }
    QWidget *window = app.navigator->view();
    const QString language = kurdish ? u"ckb"_s : u"ar"_s;
    const QString route = u"menu:"_s + menu.name;
    QStringList failures;
    QHash<QString, QStringList> sizesOf;
    for (const QSize &size : auditWindowSizes()) {
        window->resize(size);
        drainEvents();
        QVERIFY(settled());
        QAbstractButton *button = menuButton(app.page(), menu.button);
        QVERIFY2(button, qPrintable(u"no button %1 on the page"_s.arg(menu.button)));
        QMenu *open = openMenu(button);
        QVERIFY2(open, "the menu did not open");
        const QString sized = u"%1x%2"_s.arg(size.width()).arg(size.height());
        QString slugged = menu.name;
        slugged.replace(u' ', u'_');
        // A failure to save marks the row failed but returns only from saveWithMenu, so the audit
        // goes on.
        saveWithMenu(window, open, u"audit_menu_%1_%2_%3.png"_s.arg(slugged, language, sized));
        for (const AuditFinding &finding : auditMenu(open)) {
            const bool isAllowed = allowedBy(finding, route) != nullptr;
            tally.add(finding, isAllowed);
            if (isAllowed)
                continue;
            // Findings of one rule on one widget share a key: the first gives the message, and
            // later sizes only add to its list.
            const QString key = ruleName(finding.rule) + finding.widget;
            if (!sizesOf.contains(key))
                failures << key + u'\t'
                        + u"[%1] %2: %3: %4"_s.arg(ruleName(finding.rule), language, finding.widget, finding.detail);
            sizesOf[key] << sized;
        }
        // Closed before the next resize, so each size opens it anew in its new place.
        open->close();
    }
    QTextStream errors(stderr);
    for (const QString &failure : std::as_const(failures)) {
        errors << failure.section(u'\t', 1) << u" (at "_s << sizesOf.value(failure.section(u'\t', 0, 0)).join(u", "_s)
               << u")\n"_s;
    }
    errors.flush();
    QVERIFY2(
        failures.isEmpty(), qPrintable(u"%1 finding(s) outside the allow-list, listed above"_s.arg(failures.size())));
}

} // namespace testsupport
