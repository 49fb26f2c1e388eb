/*
 * Reads the reasons of the seeded bonuses and deductions from the database and fetches each task
 * they quote over HTTP, so that a quoted id without a task is noticed.
 */
#include "database.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

using testsupport::DevServerHttp;

// Movements that a task caused quote that task's id of 24 hex digits, and the quoted task exists.
class TestDevServerFinanceTaskLink final : public QObject
{
    Q_OBJECT

private slots:
    void seededMovementsQuoteARealTask()
    {
        testsupport::DevServerFixture server;
        const DevServerHttp http(server);
        const std::string token = http.signInAs("org_admin");
        // Anchored at the end: the bracketed id has to close the reason. Group 1 is the bare id
        // without the spaces around it.
        const QRegularExpression suffix(u"\\(معرّف المهمة:\\s*([a-f0-9]{24})\\s*\\)$"_s);
        int linked = 0;
        devserver::Database db(server.dbPath().toStdString());
        for (const std::string table : {"finance_bonuses", "finance_deductions"}) {
            for (const auto &row : db.query("SELECT reason FROM " + table + " WHERE reason IS NOT NULL")) {
                const auto match = suffix.match(QString::fromStdString(row["reason"].get<std::string>()));
                // Movements with another cause quote no task and are passed over.
                if (!match.hasMatch())
                    continue;
                ++linked;
                QCOMPARE(http.get("/tasks/" + match.captured(1).toStdString(), token).status, 200);
            }
        }
        // Without a fixed count the test would also pass if no reason matched the pattern.
        QCOMPARE(linked, 3);
    }
};

QTEST_GUILESS_MAIN(TestDevServerFinanceTaskLink)
#include "tst_dev_server_finance_task_link.moc"
