/*
 * Holds the SQLite schema as SQL text that creates tables and indexes only when they are absent,
 * so running a constant again leaves stored rows alone, but an edited CHECK or default does not
 * reach a table that already exists. Most constants contain several statements and need a call
 * that executes them all. Rows hang off organizations through foreign keys, whose delete rules
 * work only while SQLite's foreign key enforcement is on. Flags are INTEGER 0 or 1, lists are JSON
 * text, and dates and times are TEXT, which sorts correctly only in one zero-padded form: '09:00'
 * comes before '17:00', '9:00' after it.
 */
#pragma once

// The stand-in's tables: what every migration creates, one constant per area, in the order the database
// and the module list create them. A module's migrate runs its own; a column a stored database may lack
// (added after the table first shipped) goes through addColumnIfMissing() in the module too.
namespace devserver::schema {

// What the database keeps for itself: the token secret, the demo seed's mark.
inline constexpr const char *meta = R"sql(
    CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)sql";

// The root of the ownership tree: with foreign keys enforced, deleting a row here also deletes its
// branches, users and employees through their ON DELETE CASCADE. The work times and weekdays are
// the organisation-wide values; employees carry their own columns for the same things, with
// uses_organization_default_work_times as the switch between them. working_weekdays is a JSON
// array in text, so SQL cannot compare single days without unpacking it.
inline constexpr const char *organizations = R"sql(
    CREATE TABLE IF NOT EXISTS organizations (
        id TEXT PRIMARY KEY,
        name TEXT NOT NULL,
        business_activity TEXT,
        email TEXT,
        work_start_time TEXT NOT NULL DEFAULT '09:00',
        work_end_time TEXT NOT NULL DEFAULT '17:00',
        working_weekdays TEXT NOT NULL DEFAULT '[7,1,2,3,4]',
        created_at TEXT NOT NULL
    );
)sql";

// Attendance modes are kept apart for ordinary employees, delegates and branch administrators, and
// the defaults differ: delegates start as 'hybrid', the other two as 'mobile'. The modes have no
// CHECK, so the table accepts any text and the writer has to validate it. Latitude, longitude and
// radius may each be null, so readers must handle a branch without a location. Employees,
// attendance, tasks and leave requests refer to a branch without a delete action, so a branch that
// still has such rows cannot be deleted directly while foreign keys are enforced.
inline constexpr const char *branches = R"sql(
    CREATE TABLE IF NOT EXISTS branches (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        name TEXT NOT NULL,
        address TEXT NOT NULL DEFAULT '',
        is_main INTEGER NOT NULL DEFAULT 0,
        is_active INTEGER NOT NULL DEFAULT 1,
        latitude REAL,
        longitude REAL,
        radius_meters REAL,
        employees_attendance_mode TEXT NOT NULL DEFAULT 'mobile',
        delegates_attendance_mode TEXT NOT NULL DEFAULT 'hybrid',
        branch_admins_attendance_mode TEXT NOT NULL DEFAULT 'mobile',
        terminal_punch_min_gap_minutes INTEGER NOT NULL DEFAULT 0,
        terminal_check_in_window_minutes INTEGER NOT NULL DEFAULT 0,
        terminal_check_out_window_minutes INTEGER NOT NULL DEFAULT 0,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS branches_org ON branches(org_id);
)sql";

// Users are the sign-in accounts (every role); employees are the staff rows that carry attendance and pay.
// An employee account has one employee row (user_id); a branch administrator has a proxy employee row.
inline constexpr const char *accounts = R"sql(
    CREATE TABLE IF NOT EXISTS users (
        id TEXT PRIMARY KEY,
        org_id TEXT REFERENCES organizations(id) ON DELETE CASCADE,
        role TEXT NOT NULL CHECK (role IN ('org_admin', 'branch_admin', 'employee', 'app_admin')),
        email TEXT COLLATE NOCASE UNIQUE,
        password_hash TEXT NOT NULL,
        full_name TEXT NOT NULL DEFAULT '',
        phone TEXT,
        job_title TEXT,
        notes TEXT,
        profile_image_url TEXT,
        push_manager_notifications_enabled INTEGER NOT NULL DEFAULT 1,
        push_employee_notifications_enabled INTEGER NOT NULL DEFAULT 1,
        is_active INTEGER NOT NULL DEFAULT 1,
        credentials_revision INTEGER NOT NULL DEFAULT 0,
        can_manage_leaves INTEGER NOT NULL DEFAULT 0,
        attendance_enabled INTEGER NOT NULL DEFAULT 1,
        tasks_enabled INTEGER NOT NULL DEFAULT 1,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS users_org ON users(org_id);

    CREATE TABLE IF NOT EXISTS branch_admin_branches (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,
        PRIMARY KEY (user_id, branch_id)
    );

    CREATE TABLE IF NOT EXISTS employees (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        branch_id TEXT NOT NULL REFERENCES branches(id),
        user_id TEXT UNIQUE REFERENCES users(id) ON DELETE SET NULL,
        full_name TEXT NOT NULL,
        job_title TEXT,
        employee_number TEXT UNIQUE,
        phone TEXT,
        notes TEXT,
        salary REAL,
        salary_type TEXT NOT NULL DEFAULT 'monthly' CHECK (salary_type IN ('monthly', 'daily')),
        work_start_time TEXT,
        work_end_time TEXT,
        working_weekdays TEXT NOT NULL DEFAULT '[7,1,2,3,4]',
        uses_organization_default_work_times INTEGER NOT NULL DEFAULT 1,
        allowed_late_minutes INTEGER DEFAULT 0,
        allowed_early_checkout_minutes INTEGER DEFAULT 0,
        monthly_paid_daily_leave_quota INTEGER DEFAULT 0,
        monthly_paid_timed_leave_quota INTEGER DEFAULT 0,
        is_active INTEGER NOT NULL DEFAULT 1,
        is_delegate INTEGER NOT NULL DEFAULT 0,
        is_branch_admin_proxy INTEGER NOT NULL DEFAULT 0,
        face_encoding_saved INTEGER NOT NULL DEFAULT 0,
        profile_image_url TEXT,
        first_work_day TEXT,
        first_salary_payout_at TEXT,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS employees_branch ON employees(branch_id);
    CREATE INDEX IF NOT EXISTS employees_org ON employees(org_id);
)sql";

// CHECK (id = 1) together with the primary key makes privacy_policy a table of at most one row: an
// insert with id 2 fails the CHECK, and a second insert with id 1 fails the key. New text
// therefore has to update or replace that row. In app_settings the value may be null, so a key
// stored with null differs from a key that is absent.
inline constexpr const char *app = R"sql(
    CREATE TABLE IF NOT EXISTS app_settings (key TEXT PRIMARY KEY, value TEXT);
    CREATE TABLE IF NOT EXISTS privacy_policy (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        title TEXT NOT NULL,
        body TEXT NOT NULL,
        updated_at TEXT NOT NULL
    );
)sql";

// Each punch is a row of its own, and nothing pairs a check_in with a check_out or limits their
// number per day; readers have to do the matching. work_date is stored apart from timestamp, which
// lets a check-out at 00:30 belong to the working day before. branch_id is also stored on the
// punch, so changing employees.branch_id does not by itself move earlier punches. In the last
// index the column order matters: a fixed employee_id, then a range of work_date, then times
// already sorted within each day.
inline constexpr const char *attendance = R"sql(
    CREATE TABLE IF NOT EXISTS attendance (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        branch_id TEXT NOT NULL REFERENCES branches(id),
        employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
        attendance_type TEXT NOT NULL CHECK (attendance_type IN ('check_in', 'check_out')),
        timestamp TEXT NOT NULL,
        work_date TEXT NOT NULL,
        latitude REAL,
        longitude REAL,
        face_verified INTEGER NOT NULL DEFAULT 0,
        source TEXT NOT NULL DEFAULT 'mobile',
        created_by TEXT,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS attendance_employee_date ON attendance(employee_id, work_date);
    CREATE INDEX IF NOT EXISTS attendance_branch_date ON attendance(branch_id, work_date);
    -- Covers the punches of a staff over a month, read in day and time order without the table.
    CREATE INDEX IF NOT EXISTS attendance_employee_day_times
        ON attendance(employee_id, work_date, timestamp, attendance_type);
)sql";

// Status is stored as given; "overdue" is derived from due_date by readers.
inline constexpr const char *tasks = R"sql(
    CREATE TABLE IF NOT EXISTS tasks (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        branch_id TEXT NOT NULL REFERENCES branches(id),
        employee_id TEXT REFERENCES employees(id) ON DELETE SET NULL,
        title TEXT NOT NULL,
        description TEXT,
        due_date TEXT NOT NULL,
        status TEXT NOT NULL DEFAULT 'pending'
            CHECK (status IN ('pending', 'in_progress', 'completed', 'overdue')),
        kind TEXT NOT NULL DEFAULT 'general' CHECK (kind IN ('general', 'visit')),
        is_pool INTEGER NOT NULL DEFAULT 0,
        reward_mode TEXT NOT NULL DEFAULT 'none' CHECK (reward_mode IN ('none', 'amount', 'points')),
        reward_amount_iqd REAL,
        reward_points REAL,
        deduction_amount REAL NOT NULL DEFAULT 0,
        visit_locations TEXT NOT NULL DEFAULT '[]',
        visited_location_ids TEXT NOT NULL DEFAULT '[]',
        completion_note TEXT,
        completion_image_url TEXT,
        completed_at TEXT,
        completed_late INTEGER NOT NULL DEFAULT 0,
        recurring_series_id TEXT,
        created_by TEXT,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS tasks_branch_due ON tasks(branch_id, due_date);
    CREATE INDEX IF NOT EXISTS tasks_employee ON tasks(employee_id);
)sql";

// leave_kind is free text here, unlike the fixed list in employee_leaves; the CHECK only refuses
// blanks, so '  ' trims to length 0 and fails while 'daily' passes. A request starts as 'pending'
// with the decision columns null, and the table does not force decided_by or decided_at to be
// filled when the status changes. The two quota columns are separate from those on the employee
// row and may be null. One index serves an employee's requests by start date, the other a branch's
// requests by status.
inline constexpr const char *leaveRequests = R"sql(
    CREATE TABLE IF NOT EXISTS leave_requests (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        branch_id TEXT NOT NULL REFERENCES branches(id),
        employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
        leave_kind TEXT NOT NULL CHECK (length(trim(leave_kind)) > 0),
        start_date TEXT NOT NULL,
        end_date TEXT NOT NULL,
        start_time TEXT,
        end_time TEXT,
        is_paid INTEGER NOT NULL DEFAULT 0,
        reason TEXT,
        note TEXT,
        attachment_url TEXT,
        status TEXT NOT NULL DEFAULT 'pending'
            CHECK (status IN ('pending', 'approved', 'rejected', 'cancelled')),
        rejection_reason TEXT,
        decided_by TEXT,
        decided_at TEXT,
        monthly_paid_daily_leave_quota INTEGER,
        monthly_paid_timed_leave_quota INTEGER,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS leave_requests_employee ON leave_requests(employee_id, start_date);
    CREATE INDEX IF NOT EXISTS leave_requests_branch ON leave_requests(branch_id, status);
)sql";

// salary_payouts comes first because bonuses and deductions point to it. A null salary_payout_id
// means the row is linked to no payout, and deleting a payout sets the link back to null.
// Cancelling through cancelled_at is only an update, so it does not trigger that rule and the
// links stay until code clears them. The payout also lists the settled ids as JSON, which no
// foreign key keeps in step. Amounts are positive in both tables, so the table and not the sign
// tells a bonus from a deduction: 5 is accepted, 0 and -5 are refused.
inline constexpr const char *finance = R"sql(
    CREATE TABLE IF NOT EXISTS salary_payouts (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
        amount_paid REAL NOT NULL,
        period_start TEXT,
        period_end TEXT,
        note TEXT,
        settled_bonus_ids TEXT NOT NULL DEFAULT '[]',
        settled_deduction_ids TEXT NOT NULL DEFAULT '[]',
        cancelled_at TEXT,
        cancel_reason TEXT,
        created_by TEXT,
        created_at TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS finance_bonuses (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
        amount REAL NOT NULL CHECK (amount > 0),
        reason TEXT,
        salary_payout_id TEXT REFERENCES salary_payouts(id) ON DELETE SET NULL,
        created_by TEXT,
        created_at TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS finance_deductions (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
        amount REAL NOT NULL CHECK (amount > 0),
        reason TEXT,
        salary_payout_id TEXT REFERENCES salary_payouts(id) ON DELETE SET NULL,
        created_by TEXT,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS finance_bonuses_employee ON finance_bonuses(employee_id, created_at);
    CREATE INDEX IF NOT EXISTS finance_deductions_employee ON finance_deductions(employee_id, created_at);
    CREATE INDEX IF NOT EXISTS salary_payouts_employee ON salary_payouts(employee_id, created_at);
)sql";

// A notification has exactly one recipient, so telling three users takes three rows, and is_read
// is tracked for each of them separately. org_id may be null, as it may on users, which leaves
// room for accounts outside an organisation. The index finds one recipient's notifications in
// order of creation.
inline constexpr const char *notifications = R"sql(
    CREATE TABLE IF NOT EXISTS notifications (
        id TEXT PRIMARY KEY,
        org_id TEXT REFERENCES organizations(id) ON DELETE CASCADE,
        recipient_user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        title TEXT NOT NULL,
        body TEXT NOT NULL DEFAULT '',
        is_read INTEGER NOT NULL DEFAULT 0,
        created_by TEXT,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS notifications_recipient ON notifications(recipient_user_id, created_at);
)sql";

// The primary key of procedure_rule_deductions allows one row per employee, day and kind: an
// arrival and a departure row can share a day, but a second arrival row is refused, so the same
// delay is not recorded twice. Deleting a rule only sets rule_id to null, and the row goes on
// blocking its key. Deleting the linked deduction removes the row and frees the key again. Because
// deduction_id points to finance_deductions, the finance tables must exist before rows are written
// here.
inline constexpr const char *procedureRules = R"sql(
    CREATE TABLE IF NOT EXISTS procedure_rules (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,
        kind TEXT NOT NULL CHECK (kind IN ('arrival', 'departure')),
        title TEXT NOT NULL,
        delay_minutes INTEGER NOT NULL,
        deduction_amount REAL NOT NULL,
        is_enabled INTEGER NOT NULL DEFAULT 1,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS procedure_rules_branch ON procedure_rules(branch_id, kind);
    CREATE TABLE IF NOT EXISTS procedure_rule_deductions (
        employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
        work_date TEXT NOT NULL,
        kind TEXT NOT NULL,
        rule_id TEXT REFERENCES procedure_rules(id) ON DELETE SET NULL,
        deduction_id TEXT REFERENCES finance_deductions(id) ON DELETE CASCADE,
        PRIMARY KEY (employee_id, work_date, kind)
    );
)sql";

// A request starts as 'pending' and ends as 'completed' or 'missed'. Nothing in the table reacts
// to expires_at, so a row past its expiry stays 'pending' until code updates it, and readers
// should compare the time as well as the status. expires_at is stored beside duration_minutes
// without a constraint tying them together, so a change to one must be carried to the other.
// fixed_deduction_amount may be null, which is distinct from an amount of 0.
inline constexpr const char *instantFingerprint = R"sql(
    CREATE TABLE IF NOT EXISTS instant_fingerprint_requests (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        branch_id TEXT NOT NULL REFERENCES branches(id) ON DELETE CASCADE,
        employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
        duration_minutes INTEGER NOT NULL,
        fixed_deduction_amount REAL,
        status TEXT NOT NULL DEFAULT 'pending' CHECK (status IN ('pending', 'completed', 'missed')),
        work_date TEXT NOT NULL,
        created_at TEXT NOT NULL,
        expires_at TEXT NOT NULL,
        completed_at TEXT,
        created_by TEXT
    );
    CREATE INDEX IF NOT EXISTS instant_fingerprint_branch_day
        ON instant_fingerprint_requests(branch_id, work_date);
    CREATE INDEX IF NOT EXISTS instant_fingerprint_employee
        ON instant_fingerprint_requests(employee_id, status);
)sql";

// UNIQUE on branch_id allows one terminal per branch, and UNIQUE on serial_number allows a device
// once across all organisations. Both count inactive rows too: a terminal with is_active 0 still
// occupies its branch and serial number, so a replacement needs that row updated or deleted first.
// terminal_commands has no status column, so a command is either present or gone, and deleting a
// terminal drops its commands.
inline constexpr const char *fingerprintTerminals = R"sql(
    CREATE TABLE IF NOT EXISTS fingerprint_terminals (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        branch_id TEXT NOT NULL UNIQUE REFERENCES branches(id) ON DELETE CASCADE,
        name TEXT NOT NULL,
        serial_number TEXT NOT NULL UNIQUE,
        vendor TEXT NOT NULL DEFAULT 'aiface',
        lan_ip TEXT,
        api_password TEXT,
        last_seen_at TEXT,
        is_active INTEGER NOT NULL DEFAULT 1,
        created_at TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS terminal_commands (
        id TEXT PRIMARY KEY,
        terminal_id TEXT NOT NULL REFERENCES fingerprint_terminals(id) ON DELETE CASCADE,
        command TEXT NOT NULL,
        created_at TEXT NOT NULL
    );
)sql";

// Leave granted by a manager, one row per period (daily over whole days, or timed within one day).
inline constexpr const char *employeeLeaves = R"sql(
    CREATE TABLE IF NOT EXISTS employee_leaves (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
        leave_kind TEXT NOT NULL CHECK (leave_kind IN ('daily', 'daily_paid', 'daily_unpaid', 'timed')),
        start_date TEXT NOT NULL,
        end_date TEXT NOT NULL,
        start_time TEXT,
        end_time TEXT,
        is_paid INTEGER,
        note TEXT NOT NULL DEFAULT '',
        attachment_url TEXT,
        leave_request_id TEXT,
        created_by TEXT,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS employee_leaves_employee ON employee_leaves(employee_id, start_date);
)sql";

// The composite key stores a pair of user and employee at most once, and because user_id leads, it
// also serves as the index for finding all employees delegated to a user. Deleting either side
// removes the pair. The table is not tied to users.can_manage_leaves, so changing that flag leaves
// the pairs in place.
inline constexpr const char *accountPermissions = R"sql(
    CREATE TABLE IF NOT EXISTS leave_manage_delegations (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        employee_id TEXT NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
        PRIMARY KEY (user_id, employee_id)
    );
)sql";

// Entries carry their own copies of the actor's email and name and of the entity's label, and
// actor_user_id and entity_id have no foreign keys. An entry therefore stays readable after the
// user or the entity is deleted or renamed; only deleting the organisation removes it. entity_id
// must be read together with entity_type, since it can point to different tables. before_json and
// after_json may each be null, which suits actions with only one side, such as a creation or a
// deletion.
inline constexpr const char *audit = R"sql(
    CREATE TABLE IF NOT EXISTS branch_admin_actions (
        id TEXT PRIMARY KEY,
        org_id TEXT NOT NULL REFERENCES organizations(id) ON DELETE CASCADE,
        actor_user_id TEXT,
        actor_email TEXT NOT NULL,
        actor_name TEXT,
        action TEXT NOT NULL,
        entity_type TEXT NOT NULL,
        entity_id TEXT NOT NULL,
        entity_label TEXT,
        employee_number TEXT,
        employee_name TEXT,
        before_json TEXT,
        after_json TEXT,
        created_at TEXT NOT NULL
    );
    CREATE INDEX IF NOT EXISTS branch_admin_actions_org ON branch_admin_actions(org_id, created_at);
)sql";

} // namespace devserver::schema
