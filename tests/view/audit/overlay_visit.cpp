/*
 * Opens dialogs, sheets, pickers, snackbars and file dialogs over the branch workspace, audits how
 * they look and checks what Enter and Escape do. A visit is a name, a function that opens one
 * overlay with sample content, and whether either key closes it. openOver builds a fresh
 * application for a visit and hands back the shown layer, null if a step failed. auditOverlayRow
 * checks the opening focus first and then takes one open overlay through the window sizes, while
 * checkOverlayKeys opens a new one for each key, since a key may close it.
 */
#include "overlay_visit.h"

#include "audit_allow_list.h"
#include "audit_language_rows.h"
#include "audit_window_sizes.h"
#include "opening_focus_audit.h"
#include "reading_rules.h"
#include "screen_audit.h"

#include "controller/common_prompts.h"
#include "controller/show_alert.h"
#include "model/branches/branch_item.h"
#include "routes.h"
#include "service_layer/branches_api_service.h"
#include "view/auth/auth_view_prompts.h"
#include "view/branch/branch_view_prompts.h"
#include "view/branches/branches_view_prompts.h"
#include "view/common_view_prompts.h"
#include "view/employees/employees_view_prompts.h"
#include "view/leaves/leaves_view_prompts.h"
#include "view/settings/settings_view_prompts.h"
#include "view/tasks/tasks_view_prompts.h"
#include "widget/granular_date_picker_dialog.h"

#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/qt_file_dialogs.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/way_in_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QPointer>
#include <QTest>
#include <QTextStream>

#include <chrono>
#include <utility>

using namespace Qt::StringLiterals;
using namespace corvantile;

namespace testsupport {

namespace {

using Open = std::function<void(platform::Navigator &)>;

// The branches of the demo organisation, read once per visit: the pickers that list branches show them.
QList<BranchItem> demoBranches()
{
    // Waits for the reply, unlike run, which lets a task go on by itself; openOver signs in before
    // the first call.
    return awaitTask(BranchesApiService().fetchAllBranches()).items;
}

// Lets the prompt's task go on by itself: waiting here for its answer would hold up the audit,
// which looks at the overlay while it is unanswered.
template <typename T> void run(QCoro::Task<T> task)
{
    platform::detach(nullptr, std::move(task));
}

// Both keys are expected to close an overlay unless the visit says otherwise; false means that the
// overlay must stay open on that key.
OverlayVisit visit(const QString &name, Open open, bool enterCloses = true, bool escapeCloses = true)
{
    return {name, std::move(open), enterCloses, escapeCloses};
}

CommonViewPrompts &common()
{
    return CommonViewPrompts::instance();
}

// As int, the type dialogOfKind takes and keys its names by; a kind added here needs a name there,
// or its visit is called just " dialog".
QList<int> kindsOfDialog()
{
    return {int(CommonPrompts::DialogKind::info), int(CommonPrompts::DialogKind::warning),
        int(CommonPrompts::DialogKind::success), int(CommonPrompts::DialogKind::danger)};
}

// Callers must test the result: false means the application did not settle, and a layer read then
// could still change.
bool settled()
{
    return settleAfter([] { return true; }, u"/"_s, 15'000);
}

// What the visit shows: the open dialog or sheet, else a file dialog, else the snackbar.
QWidget *shownLayer(const platform::Navigator &navigator)
{
    // An overlay of the navigator wins even if a file dialog is open as well.
    if (QWidget *content = navigator.topOverlayContent())
        return content;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QFileDialog *>(window) && window->isVisible())
            return window;
    }
    // The snackbar is looked up last and by name; a hidden one counts as none, so the caller gets
    // null.
    QWidget *snackbar = navigator.view()->findChild<QWidget *>(u"snackbar"_s);
    return snackbar && snackbar->isVisible() ? snackbar : nullptr;
}

// Letters and digits stay and each other character becomes an underscore: "employee of the month's
// month picker" gives employee_of_the_month_s_month_picker.
QString slug(const QString &name)
{
    QString slugged;
    for (const QChar c : name)
        slugged += c.isLetterOrNumber() ? c : u'_';
    return slugged;
}

// The layer is one of the application's widgets, so it is valid only while app lives and the
// overlay is open; keep the whole struct, not just the pointer. A null layer tells that opening
// failed.
struct OpenedOverlay
{
    std::unique_ptr<WayInFixture> app;
    QWidget *layer = nullptr;
};

// Signs in as the organisation's manager, opens the branch workspace and the visit's overlay over it.
OpenedOverlay openOver(const DevServerFixture &server, const OverlayVisit &visit, bool kurdish)
{
    OpenedOverlay opened;
    opened.app = std::make_unique<WayInFixture>(
        server.baseUrl(), kurdish ? QLocale(QLocale::CentralKurdish) : QLocale(QLocale::Arabic));
    opened.app->api.signInAs(server, "org_admin");
    const QList<BranchItem> branches = demoBranches();
    // Here and below an early return leaves layer null, which the callers turn into a failure;
    // QVERIFY2 returns no value and so cannot stand in this function.
    if (branches.isEmpty())
        return opened;
    platform::Navigator &navigator = *opened.app->navigator;
    (void)navigator.replaceAll(routes::branchHome, QVariant::fromValue(branches.first()));
    if (!settled())
        return opened;
    visit.open(navigator);
    if (!settled())
        return opened;
    // Flushed before the layer is read, so the pointer kept is the one that stands after the
    // rebuilds.
    platform::View::flushPendingRebuilds();
    opened.layer = shownLayer(navigator);
    return opened;
}

// --- the visits ---

OverlayVisit dialogOfKind(int kind, bool titled)
{
    static const QHash<int, QString> names {{int(CommonPrompts::DialogKind::info), u"info"_s},
        {int(CommonPrompts::DialogKind::warning), u"warning"_s},
        {int(CommonPrompts::DialogKind::success), u"success"_s}, {int(CommonPrompts::DialogKind::danger), u"danger"_s}};
    // Kind info gives "info dialog with a title" and "info dialog". The name also goes into the
    // row, the route and the picture's file name, so two visits must not share one.
    return visit(u"%1 dialog%2"_s.arg(names.value(kind), titled ? u" with a title"_s : QString()),
        [kind, titled](platform::Navigator &) {
            run(common().showDialog(CommonPrompts::DialogKind(kind),
                u"تم حفظ بيانات الموظف أحمد عبد الله بنجاح، ويمكنك متابعة تعديل جدول دوامه من صفحة الإعدادات."_s,
                titled ? u"تم الحفظ"_s : QString()));
        });
}

} // namespace

QList<OverlayVisit> dialogVisits()
{
    QList<OverlayVisit> visits;
    for (const int kind : kindsOfDialog()) {
        visits << dialogOfKind(kind, true);
        visits << dialogOfKind(kind, false);
    }
    visits << visit(u"deletion confirmation"_s, [](platform::Navigator &) {
        run(common().confirmDeletion(u"حذف المهمة"_s,
            u"هل أنت متأكد من حذف مهمة «زيارة فرع الكرادة»؟ لا يمكن التراجع."_s, u"إلغاء"_s, u"حذف"_s));
    });
    visits << visit(u"question in a dialog"_s, [](platform::Navigator &) {
        run(common().confirmInDialog(
            u"هل تريد إرسال التنبيه إلى جميع موظفي الفرع؟"_s, u"إلغاء"_s, u"إرسال"_s, CommonPrompts::DialogKind::info));
    });
    visits << visit(u"notice"_s, [](platform::Navigator &) {
        common().showNotice(u"تنبيه"_s, u"انتهت صلاحية الجلسة، سجّل الدخول مرة أخرى للمتابعة."_s, u"حسناً"_s);
    });
    visits << visit(u"sign-in feedback"_s, [](platform::Navigator &) {
        run(AuthViewPrompts::instance().showFeedback(
            AuthPrompts::Feedback::failure, u"تعذر تسجيل الدخول"_s, u"البريد الإلكتروني أو كلمة المرور غير صحيحة."_s));
    });
    visits << visit(u"sign-out confirmation"_s, [](platform::Navigator &) {
        run(AuthViewPrompts::instance().confirmSignOut(u"هل تريد تسجيل الخروج؟"_s, u"إلغاء"_s, u"تسجيل الخروج"_s));
    });
    visits << visit(u"organisation deletion"_s, [](platform::Navigator &) {
        run(BranchViewPrompts::instance().confirmOrganizationDeletion(
            u"حذف المؤسسة"_s, u"سيتم حذف المؤسسة وجميع فروعها وموظفيها نهائياً."_s, u"إلغاء"_s, u"متابعة"_s));
    });
    // The last two arguments say that Enter closes it and Escape must not.
    visits << visit(
        u"current password"_s,
        [](platform::Navigator &) {
            run(BranchViewPrompts::instance().askCurrentPassword(
                u"تأكيد الهوية"_s, u"كلمة المرور الحالية"_s, u"إلغاء"_s, u"تأكيد"_s));
        },
        true, false);
    visits << visit(u"employee deletion"_s, [](platform::Navigator &) {
        run(EmployeesViewPrompts::instance().confirmEmployeeDeletion(u"أحمد عبد الله الجبوري"_s));
    });
    visits << visit(u"employee suspension"_s, [](platform::Navigator &) {
        run(EmployeesViewPrompts::instance().confirmEmployeeSuspension(u"أحمد عبد الله الجبوري"_s));
    });
    // A choice between two scopes: no button stands for the answer.
    visits << visit(
        u"recurring task scope"_s,
        [](platform::Navigator &) { run(TasksViewPrompts::instance().pickRecurringTaskScope(true, 12)); }, false);
    visits << visit(u"rule deletion"_s, [](platform::Navigator &) {
        run(SettingsViewPrompts::instance().askRuleDeletion(u"حذف القاعدة"_s, u"هل تريد حذف قاعدة التأخير الصباحي؟"_s));
    });
    return visits;
}

// The branch lists are read inside the open functions rather than here, because openOver has
// signed in by the time they run, while this function only builds the list.
QList<OverlayVisit> sheetAndPickerVisits()
{
    return {
        visit(u"month picker"_s, [](platform::Navigator &) { run(common().pickMonth(2026, 12, 2026)); }),
        // Opened as a dialog that must be answered, as the password one.
        visit(
            u"employee of the month's month picker"_s,
            [](platform::Navigator &) {
                run(SettingsViewPrompts::instance().pickEmployeeOfMonthMonth(2026, 11, CivilDate(2026, 12, 1)));
            },
            true, false),
        visit(u"time picker"_s, [](platform::Navigator &) { run(common().pickTime(QTime(8, 30))); }),
        visit(u"calendar"_s,
            [](platform::Navigator &) {
                run(common().pickDate(QDate(2026, 12, 14), QDate(2026, 1, 1), QDate(2027, 12, 31)));
            }),
        visit(u"period picker"_s,
            [](platform::Navigator &navigator) {
                run(GranularDatePickerDialog::show(navigator, 2026, 12, std::nullopt, 2026));
            }),
        visit(
            u"row chooser"_s,
            [](platform::Navigator &) {
                run(common().chooseRow(
                    u"نوع الإجازة"_s, {u"إجازة سنوية"_s, u"إجازة مرضية"_s, u"إجازة بدون راتب"_s}, u"إلغاء"_s, false));
            },
            false),
        visit(
            u"row chooser sheet"_s,
            [](platform::Navigator &) {
                run(common().chooseRow(
                    u"نوع الإجازة"_s, {u"إجازة سنوية"_s, u"إجازة مرضية"_s, u"إجازة بدون راتب"_s}, u"إلغاء"_s, true));
            },
            false),
        visit(u"choice sheet"_s,
            // It opens on its first choice, which Enter takes.
            [](platform::Navigator &) {
                run(common().pickFromSheet(
                    u"سبب الخصم"_s, {u"تأخير عن الدوام"_s, u"غياب بدون إذن"_s, u"مخالفة تعليمات العمل"_s}));
            }),
        visit(
            u"branch picker"_s,
            [](platform::Navigator &) {
                const QList<BranchItem> branches = demoBranches();
                // value(0) gives a default item instead of failing on an empty list, though
                // openOver has already stopped if it found no branches.
                BranchViewPrompts::instance().pickBranch(branches, branches.value(0).id, [](const BranchItem &) {});
            },
            false),
        visit(u"branch deletion sheet"_s,
            [](platform::Navigator &) {
                BranchesViewPrompts::instance().confirmBranchDelete(demoBranches().value(0), [] {});
            }),
        visit(
            u"employee transfer sheet"_s,
            [](platform::Navigator &) {
                // The co_return makes the empty callback a coroutine, which its return type calls
                // for: the transfer ends at once and without a request.
                run(EmployeesViewPrompts::instance().transferEmployee(
                    u"أحمد عبد الله الجبوري"_s, demoBranches(), [](BranchItem) -> QCoro::Task<> { co_return; }));
            },
            false),
        visit(
            u"leave employee picker"_s,
            [](platform::Navigator &) { run(LeavesViewPrompts::instance().pickEmployeeForLeave()); }, false),
        visit(
            u"leave employees picker"_s,
            [](platform::Navigator &) {
                run(LeavesViewPrompts::instance().pickEmployeesForLeave(std::nullopt, false, {}));
            },
            false),
        visit(u"paid leave question"_s,
            [](platform::Navigator &) {
                run(LeavesViewPrompts::instance().askLeavePaidOnApprove(u"أحمد عبد الله الجبوري"_s));
            }),
        // It opens with the focus in its reason, where Enter starts a new line.
        visit(
            u"leave rejection reason"_s,
            [](platform::Navigator &) {
                run(LeavesViewPrompts::instance().askLeaveRejectionReason(u"أحمد عبد الله الجبوري"_s));
            },
            false),
        visit(
            u"leave detail"_s,
            [](platform::Navigator &) {
                LeaveDetailViewData data;
                data.employeeName = u"أحمد عبد الله الجبوري"_s;
                data.jobTitle = u"محاسب"_s;
                data.kindLabel = u"إجازة سنوية"_s;
                data.dateLine = u"من 14 ديسمبر 2026 إلى 18 ديسمبر 2026"_s;
                data.note = u"سفر عائلي خارج المحافظة"_s;
                data.isPaid = true;
                data.statusLabel = u"بانتظار الموافقة"_s;
                run(LeavesViewPrompts::instance().showLeaveDetail(data));
            },
            false),
    };
}

QList<OverlayVisit> snackbarVisits()
{
    using namespace std::chrono_literals;
    // The alerts are given 600 s because auditOverlayRow looks the snackbar up again at each size
    // and fails if it has gone by then. No key is expected to close them.
    return {
        visit(
            u"alert snackbar"_s,
            [](platform::Navigator &) { showAlert(u"تعذر الاتصال بالخادم، حاول مرة أخرى بعد قليل."_s, 600s); }, false,
            false),
        visit(
            u"success snackbar"_s,
            [](platform::Navigator &) {
                showAlert(u"تم"_s, u"تم إرسال طلب البصمة الفورية إلى 12 موظفاً في فرع الكرادة."_s, 600s);
            },
            false, false),
    };
}

QList<OverlayVisit> fileDialogVisits()
{
    // Static because the detached tasks go on after this function has returned and may still use
    // the object; the lambdas reach it without a capture.
    static platform::QtFileDialogs dialogs;
    return {
        visit(
            u"report save dialog"_s,
            [](platform::Navigator &) { run(dialogs.saveFile("%PDF", u"financial_summary_2026_12.pdf"_s)); }, false,
            false),
        visit(
            u"file picker"_s,
            [](platform::Navigator &) {
                run(dialogs.pickFile({{u"صور"_s, {u"jpg"_s, u"png"_s}}}));
            },
            false, false),
    };
}

void addOverlayRows(const QList<OverlayVisit> &visits)
{
    addLanguageRows("visit", visits);
}

void auditOverlayRow(const DevServerFixture &server, AuditTally &tally)
{
    QFETCH(OverlayVisit, visit);
    QFETCH(bool, kurdish);
    // Holds the application for the whole row; the window and the layer are used only while it
    // lives.
    const OpenedOverlay opened = openOver(server, visit, kurdish);
    QVERIFY2(opened.layer, "the overlay did not open");
    QWidget *window = opened.app->navigator->view();
    const QString language = kurdish ? u"ckb"_s : u"ar"_s;
    const qreal scale = window->devicePixelRatioF();
    // The allow-list is asked under this name, so renaming a visit also changes what its entries
    // must say.
    const QString route = u"overlay:"_s + visit.name;
    QStringList failures;
    QHash<QString, QStringList> sizesOf;
    // Counted per size, unlike the failures: one allowed finding at three sizes adds 3.
    int allowed = 0;
    // As it opened, before a resize or a Tab moves the focus: counted with the first size.
    QList<AuditFinding> opening = auditOpeningFocus(opened.layer, true);
    for (const QSize &size : auditWindowSizes()) {
        window->resize(size);
        drainEvents();
        QVERIFY(settled());
        // Fetched anew, since the widget may be another after a resize, and null shows that the
        // overlay has gone.
        QWidget *layer = shownLayer(*opened.app->navigator);
        QVERIFY2(layer, "the overlay closed by itself");
        // 1280x720 at a scale of 1.5 gives 1280x720_x1.5; at 1 there is no suffix.
        const QString sized
            = u"%1x%2%3"_s.arg(size.width()).arg(size.height()).arg(scale > 1 ? u"_x%1"_s.arg(scale) : QString());
        saveScreenshot(window, u"audit_overlay_%1_%2_%3.png"_s.arg(slug(visit.name), language, sized));
        // The toolkit lays out a file dialog's own widgets; its place is the application's.
        const QList<AuditFinding> found = layer->isWindow()
            ? auditDialogWindow(layer) + std::exchange(opening, {})
            : auditWidgets(window, layer) + auditFocusMarks(window, layer) + std::exchange(opening, {});
        // The exchange hands over the opening findings at the first size and leaves the list
        // empty, so they are tallied once and the failure line names that size.
        for (const AuditFinding &finding : found) {
            const bool isAllowed = allowedBy(finding, route) != nullptr;
            tally.add(finding, isAllowed);
            if (isAllowed) {
                ++allowed;
                continue;
            }
            // The detail is left out of the key, so a finding whose numbers differ from size to
            // size is still one failure, told with its first detail.
            const QString key = ruleName(finding.rule) + finding.widget;
            if (!sizesOf.contains(key))
                failures << key + u'\t'
                        + u"[%1] %2: %3: %4"_s.arg(ruleName(finding.rule), language, finding.widget, finding.detail);
            sizesOf[key] << sized;
        }
    }
    // A file dialog is a window of its own; left open, it could be found by shownLayer in the next
    // row.
    if (auto *dialog = qobject_cast<QFileDialog *>(shownLayer(*opened.app->navigator)))
        dialog->reject();
    if (allowed > 0)
        qInfo("%d finding(s) held by the allow-list", allowed);
    QTextStream errors(stderr);
    for (const QString &failure : std::as_const(failures)) {
        errors << failure.section(u'\t', 1) << u" (at "_s << sizesOf.value(failure.section(u'\t', 0, 0)).join(u", "_s)
               << u")\n"_s;
    }
    errors.flush();
    // The number counts distinct pairs of rule and widget, not sizes.
    QVERIFY2(
        failures.isEmpty(), qPrintable(u"%1 finding(s) outside the allow-list, listed above"_s.arg(failures.size())));
}

void checkOverlayKeys(const DevServerFixture &server)
{
    QFETCH(OverlayVisit, visit);
    QFETCH(bool, kurdish);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        const bool closes = key == Qt::Key_Return ? visit.enterCloses : visit.escapeCloses;
        const OpenedOverlay opened = openOver(server, visit, kurdish);
        QVERIFY2(opened.layer, "the overlay did not open");
        platform::Navigator &navigator = *opened.app->navigator;
        // Kept to see that the key does not also reach the page below and change the stack of
        // pages.
        const QStringList pagesBefore = navigator.pageRoutes();
        // With no focus widget the key goes to the navigator's view, as keyClick needs a target.
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : navigator.view();
        // A QPointer, because the key may close the dialog and delete its button; it then reads
        // null, as it does when the focus is not on a button, and the wait below ends at once.
        const QPointer<QAbstractButton> pressed = qobject_cast<QAbstractButton *>(focused);
        QTest::keyClick(focused, key);
        // A focused button is pressed as a click shows, a moment long.
        QTRY_VERIFY(!pressed || !pressed->isDown());
        drainEvents();
        QVERIFY(settled());
        const char *keyName = key == Qt::Key_Return ? "Enter" : "Escape";
        // Closing is judged by topOverlayContent alone, so this check fits visits whose layer
        // comes from there, not snackbars or file dialogs; staying open means the very same layer
        // is still on top.
        if (closes)
            QVERIFY2(!navigator.topOverlayContent(), qPrintable(u"%1 left it open"_s.arg(QLatin1StringView(keyName))));
        else
            QVERIFY2(navigator.topOverlayContent() == opened.layer,
                qPrintable(u"%1 closed it"_s.arg(QLatin1StringView(keyName))));
        QCOMPARE(navigator.pageRoutes(), pagesBefore);
    }
}

} // namespace testsupport
