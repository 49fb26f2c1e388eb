/*
 * Writes payroll test data straight into the dev server's database instead of going through its
 * HTTP interface. A ledger is bound to one employee: one constructor inserts a new one, the other
 * clears and re-salaries one that exists, and later writes attach their rows to that id.
 * Organisation and branch are read once at construction and reused. Payouts, bonuses and
 * deductions return their new ids, so a payout has to be written before a movement that is to be
 * linked to it.
 */
#pragma once

#include "crypto.h"
#include "database.h"
#include "support/dev_server_fixture.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <string>

namespace testsupport {

// An instant on the organisation's wall clock (Baghdad, UTC+3) as the stand-in stores it.
inline std::string orgWall(const QDate &date, const char *time = "10:00")
{
    // The wall time is read as if it were UTC and then moved back three hours, so 10:00 on 1
    // January 2025 is stored as 2025-01-01T07:00:00.000Z. A time before 03:00 falls on the
    // previous UTC date.
    return QDateTime(date, QTime::fromString(QString::fromLatin1(time), u"HH:mm"), Qt::UTC)
        .addSecs(-3 * 3600)
        .toString(u"yyyy-MM-ddTHH:mm:ss.zzzZ")
        .toStdString();
}

// Rows of one fresh employee in the stand-in's database.
class PayrollLedger
{
public:
    PayrollLedger(const DevServerFixture &server, double salary, const char *type)
        : _db(server.dbPath().toStdString())
    {
        // The new employee joins the organisation and branch of whichever non-proxy employee the
        // query returns, so at least one must exist already.
        const auto any = _db.queryOne("SELECT org_id, branch_id FROM employees WHERE is_branch_admin_proxy = 0");
        _org = any.value()["org_id"].get<std::string>();
        _branch = any.value()["branch_id"].get<std::string>();
        id = devserver::crypto::newId();
        _db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, job_title, salary, salary_type, "
                    "created_at) VALUES (?, ?, ?, 'سارا أحمد', 'محاسبة', ?, ?, ?)",
            {id, _org, _branch, salary, type, orgWall(QDate(2025, 1, 1))});
    }
    // An employee that exists already (the signed-in one), with this salary and without movements, payouts or
    // attendance.
    PayrollLedger(const DevServerFixture &server, const std::string &existingId, double salary, const char *type)
        : _db(server.dbPath().toStdString())
    {
        // existingId must name a stored employee, because the row is used directly.
        const auto row = _db.queryOne("SELECT org_id, branch_id FROM employees WHERE id = ?", {existingId});
        _org = (*row)["org_id"].get<std::string>();
        _branch = (*row)["branch_id"].get<std::string>();
        id = existingId;
        // Movements go before the payouts they may point at. A placeholder cannot bind a table
        // name, hence the concatenation from this fixed list.
        for (const char *table : {"finance_bonuses", "finance_deductions", "salary_payouts", "attendance"})
            _db.execute(std::string("DELETE FROM ") + table + " WHERE employee_id = ?", {id});
        _db.execute("UPDATE employees SET salary = ?, salary_type = ? WHERE id = ?", {salary, type, id});
    }
    // An empty periodStart is stored as NULL. A cancelled payout gets its creation time as
    // cancelled_at too.
    std::string payout(
        double amount, const std::string &created, const std::string &periodStart = {}, bool cancelled = false)
    {
        const std::string payoutId = devserver::crypto::newId();
        _db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, period_start, cancelled_at, "
                    "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {payoutId, _org, id, amount,
                periodStart.empty() ? devserver::SqlParam(nullptr) : devserver::SqlParam(periodStart),
                cancelled ? devserver::SqlParam(created) : devserver::SqlParam(nullptr), created});
        return payoutId;
    }
    std::string bonus(
        double amount, const std::string &created, const std::string &payoutId = {}, const std::string &reason = "سبب")
    {
        return _movement("finance_bonuses", amount, created, payoutId, reason);
    }
    std::string deduction(
        double amount, const std::string &created, const std::string &payoutId = {}, const std::string &reason = "سبب")
    {
        return _movement("finance_deductions", amount, created, payoutId, reason);
    }
    // A check-in and a check-out on each of the first count days of the month.
    void completeDays(int year, int month, int count)
    {
        // A count of 2 writes four rows, at 08:00 and 16:00 wall time (05:00Z and 13:00Z) on the
        // 1st and the 2nd. The count must not exceed the length of the month, or the date becomes
        // invalid.
        for (int day = 1; day <= count; ++day) {
            const QDate date(year, month, day);
            const std::string text = date.toString(Qt::ISODate).toStdString();
            for (const char *type : {"check_in", "check_out"})
                _db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                            "work_date, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {devserver::crypto::newId(), _org, _branch, id, type,
                        orgWall(date, std::string(type) == "check_in" ? "08:00" : "16:00"), text, orgWall(date)});
        }
    }
    void remove() { _db.execute("DELETE FROM employees WHERE id = ?", {id}); }

    std::string id;

private:
    // Bonuses and deductions share these columns, so only the table name differs; it goes into the
    // SQL as text and must stay a fixed name. An empty payoutId is stored as NULL, which leaves
    // the movement unsettled.
    std::string _movement(const char *table, double amount, const std::string &created, const std::string &payoutId,
        const std::string &reason)
    {
        const std::string movementId = devserver::crypto::newId();
        _db.execute(std::string("INSERT INTO ") + table
                + " (id, org_id, employee_id, amount, reason, salary_payout_id, created_at) VALUES (?, ?, ?, ?, "
                  "?, ?, ?)",
            {movementId, _org, id, amount, reason,
                payoutId.empty() ? devserver::SqlParam(nullptr) : devserver::SqlParam(payoutId), created});
        return movementId;
    }

    devserver::Database _db;
    std::string _org;
    std::string _branch;
};

} // namespace testsupport
