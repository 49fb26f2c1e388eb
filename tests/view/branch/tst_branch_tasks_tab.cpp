#include "controller/branch/branch_home_controller.h"
#include "service_layer/branches_api_service.h"
#include "view/branch/branch_tasks_model.h"
#include "view/branch/branch_tasks_tab.h"
#include "view/branch/employee_delete_confirm_dialog.h"
#include "widget/employee_picker_sheet.h"
#include "widget/recurring_task_scope_dialog.h"
#include "widget/tap_tile.h"

#include "../way_in_fixture.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"

#include "platform/snackbar_queue.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

class TestBranchTasksTab final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { _server = std::make_unique<testsupport::DevServerFixture>(); }
    void cleanup()
    {
        platform::ControllerRegistry::instance().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cardsSelectionPickerAndDialogsInTheLanguage_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("selecting");
        QTest::newRow("Arabic") << false << u"ادارة المهام"_s << u"تحديد"_s;
        QTest::newRow("Kurdish") << true << u"بەڕێوەبردنی ئەرکەکان"_s << u"دیاریکردن"_s;
    }
    void cardsSelectionPickerAndDialogsInTheLanguage()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, title);
        QFETCH(QString, selecting);
        const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        BranchHomeController *c = nullptr;
        BranchTasksTab *tab = _openTab(app, &c);
        QVERIFY(tab);
        QAbstractItemModelTester tester(tab->model());
        c->setTaskPeriod(3);
        QVERIFY(tab->model()->tasks().size() > 0);
        QCOMPARE(tab->titleText(), title);
        testsupport::saveScreenshot(app.navigator->view(), u"tasks-tab-cards-%1.png"_s.arg(lang));

        // Selection: first long press selects, a tap toggles, a blank id does nothing, the last one leaves.
        const QString first = tab->model()->tasks().at(0).id;
        const QString second = tab->model()->tasks().at(1).id;
        tab->onCardLongPress(u"  "_s);
        QVERIFY(!tab->selectionMode());
        tab->onCardLongPress(first);
        tab->onCardTap(1);
        QCOMPARE(tab->selectedIds(), (QStringList {first, second}));
        testsupport::saveScreenshot(app.navigator->view(), u"tasks-tab-selection-%1.png"_s.arg(lang));
        tab->onCardTap(1);
        tab->onCardLongPress(first);
        QVERIFY(!tab->selectionMode());

        // The picker: a search that finds nobody, then closed: the employee filter is cleared.
        c->setTaskEmployeeFilter(u"someone"_s);
        QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
        auto picking = tab->pickEmployeeForTasks();
        QVERIFY(opened.count() == 1 || opened.wait(2000));
        auto *sheet = qobject_cast<EmployeePickerSheet *>(opened.last().first().value<QWidget *>());
        QVERIFY(sheet);
        QTRY_VERIFY_WITH_TIMEOUT(sheet->allRow() != nullptr, 10'000);
        QVERIFY(!sheet->shownRows().isEmpty());
        testsupport::saveScreenshot(app.navigator->view(), u"tasks-picker-%1.png"_s.arg(lang));
        sheet->searchField()->setText(u"zzzz"_s);
        QVERIFY(sheet->shownRows().isEmpty());
        QVERIFY(!sheet->messageText().isEmpty());
        sheet->closeButton()->click();
        awaitTask(std::move(picking));
        QCOMPARE(c->taskEmployeeFilterId.peek(), std::nullopt);

        // The empty result.
        c->setTaskFilter(3);
        c->taskPeriodAnchorDate.set({2020, 1, 1});
        QVERIFY(!tab->overlayText().isEmpty());
        testsupport::saveScreenshot(app.navigator->view(), u"tasks-tab-empty-%1.png"_s.arg(lang));

        for (const bool isDelete : {true, false}) {
            const qsizetype before = opened.count();
            auto asking = RecurringTaskScopeDialog::ask(*app.navigator, isDelete, 4);
            QVERIFY(opened.count() > before || opened.wait(2000));
            auto *dialog = qobject_cast<RecurringTaskScopeDialog *>(opened.last().first().value<QWidget *>());
            QVERIFY(dialog);
            testsupport::saveScreenshot(
                app.navigator->view(), u"tasks-scope-%1-%2.png"_s.arg(isDelete ? u"delete"_s : u"edit"_s, lang));
            dialog->cancelButton()->click();
            QCOMPARE(awaitTask(std::move(asking)), std::nullopt);
        }
    }

    // Three selected tasks, the second deletion refused by the server: the first stays deleted, the selection
    // keeps the failed and the untried ids, and a retry deletes those two and leaves selection mode on, empty.
    void multipleDeletionGoesOnFromTheFailedTask()
    {
        testsupport::DevServerFixture server(true, [](devserver::ServerOptions &options) {
            options.failingTaskDeletion = 2;
            options.recordRequests = true;
        });
        testsupport::WayInFixture app(server.baseUrl());
        BranchHomeController *c = nullptr;
        BranchTasksTab *tab = _openTab(app, &c, server);
        QVERIFY(tab);
        c->setTaskPeriod(3);
        QVERIFY(tab->model()->tasks().size() >= 3);
        const QStringList ids {
            tab->model()->tasks().at(0).id, tab->model()->tasks().at(1).id, tab->model()->tasks().at(2).id};
        tab->onCardLongPress(ids.at(0));
        tab->onCardTap(1);
        tab->onCardTap(2);
        QCOMPARE(tab->selectedIds(), ids);

        QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
        const auto answerDelete = [&opened] {
            if (opened.isEmpty() && !opened.wait(2000))
                return false;
            auto *dialog = qobject_cast<EmployeeDeleteConfirmDialog *>(opened.takeFirst().first().value<QWidget *>());
            if (!dialog)
                return false;
            dialog->deleteButton()->click();
            return true;
        };
        const auto loadedIds = [c] {
            QStringList loaded;
            for (const BranchTaskItem &item : c->tasks.peek())
                loaded.append(item.id);
            return loaded;
        };

        auto failing = tab->deleteSelectedTasks();
        QVERIFY(answerDelete());
        awaitTask(std::move(failing));
        QVERIFY(!tab->isDeleting());
        QVERIFY(tab->selectionMode());
        QCOMPARE(tab->selectedIds(), ids.mid(1));
        QCOMPARE(tab->titleText(), u"2 محدد"_s);
        QVERIFY(!loadedIds().contains(ids.at(0)));
        QVERIFY(loadedIds().contains(ids.at(1)));
        const std::optional<platform::Snackbar> refused = app.navigator->snackbars().current();
        QVERIFY(refused);
        QCOMPARE(refused->message, u"تعذر حذف المهمة"_s);
        app.navigator->snackbars().clear();

        auto retry = tab->deleteSelectedTasks();
        QVERIFY(answerDelete());
        awaitTask(std::move(retry));
        QVERIFY(tab->selectionMode());
        QVERIFY(tab->selectedIds().isEmpty());
        QCOMPARE(tab->titleText(), u"تحديد"_s);
        for (const QString &id : ids)
            QVERIFY(!loadedIds().contains(id));
        const std::optional<platform::Snackbar> done = app.navigator->snackbars().current();
        QVERIFY(done);
        QCOMPARE(done->message, u"تم حذف 2 مهمة"_s);

        // Deletions sent: the first, the refused second, then the second again and the third.
        QStringList deleted;
        for (const devserver::RecordedRequest &request : server.recordedRequests())
            if (request.method == "DELETE")
                deleted.append(QString::fromStdString(request.path).section(u'/', -1));
        QCOMPARE(deleted, (QStringList {ids.at(0), ids.at(1), ids.at(1), ids.at(2)}));
    }

private:
    BranchTasksTab *_openTab(testsupport::WayInFixture &app, BranchHomeController **out)
    {
        return _openTab(app, out, *_server);
    }
    BranchTasksTab *_openTab(
        testsupport::WayInFixture &app, BranchHomeController **out, testsupport::DevServerFixture &server)
    {
        app.api.signInAs(server, "org_admin");
        const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
        (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
        auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
        QSignalSpy finished(controller, &BranchHomeController::startupFinished);
        if (!finished.wait(10'000))
            return nullptr;
        controller->setNavIndex(2);
        if (!QTest::qWaitFor([controller] { return controller->tasksLoaded.peek(); }, 10'000))
            return nullptr;
        *out = controller;
        return app.page()->findChild<BranchTasksTab *>();
    }

    std::unique_ptr<testsupport::DevServerFixture> _server;
};

QTEST_MAIN(TestBranchTasksTab)
#include "tst_branch_tasks_tab.moc"
