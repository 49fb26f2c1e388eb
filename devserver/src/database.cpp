#include "database.h"
#include "schema.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace devserver {

namespace {

// Reads the connection's last error, so it must run before another SQLite call on that connection
// replaces it. The extended code is needed because the plain one does not tell UNIQUE from FOREIGN
// KEY.
[[noreturn]] void throwSqlite(sqlite3 *db, std::string_view what)
{
    const std::string message = sqlite3_errmsg(db);
    switch (sqlite3_extended_errcode(db)) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        throw ConstraintViolation(ConstraintViolation::Kind::Unique, message);
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        throw ConstraintViolation(ConstraintViolation::Kind::ForeignKey, message);
    default:
        throw std::runtime_error(std::string(what) + ": " + message);
    }
}

// Owns one prepared statement and finalizes it on scope exit, also when an exception passes.
// Callers declare it after their lock_guard, so it is finalized while the mutex is still held.
class Statement final
{
public:
    Statement(sqlite3 *db, std::string_view sql)
        : _db(db)
    {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr) != SQLITE_OK)
            throwSqlite(db, "prepare");
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(const SqlParams &params)
    {
        // SQLite treats an unbound placeholder as NULL, so a missing parameter would otherwise go
        // unnoticed.
        if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(_stmt))
            throw std::runtime_error("parameter count mismatch");
        int index = 1;
        for (const auto &param : params) {
            const Json &value = param.json();
            int rc = SQLITE_OK;
            if (value.is_null())
                rc = sqlite3_bind_null(_stmt, index);
            else if (value.is_number_integer())
                rc = sqlite3_bind_int64(_stmt, index, value.get<std::int64_t>());
            else if (value.is_number())
                rc = sqlite3_bind_double(_stmt, index, value.get<double>());
            else {
                // SqlParam leaves only null, numbers and text, so the value here is a string.
                // SQLITE_TRANSIENT makes SQLite take its own copy.
                const auto &text = value.get_ref<const std::string &>();
                rc = sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK)
                throwSqlite(_db, "bind");
            ++index;
        }
    }

    // True while a row is available.
    bool step()
    {
        const int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throwSqlite(_db, "step");
    }

    [[nodiscard]] sqlite3_stmt *handle() const { return _stmt; }

    Json row() const
    {
        Json row = Json::object();
        const int columns = sqlite3_column_count(_stmt);
        for (int i = 0; i < columns; ++i) {
            const char *name = sqlite3_column_name(_stmt, i);
            switch (sqlite3_column_type(_stmt, i)) {
            case SQLITE_INTEGER:
                // Columns are keyed by name, so when a join yields two with the same name the
                // later value replaces the earlier; give them aliases to keep both.
                row[name] = static_cast<std::int64_t>(sqlite3_column_int64(_stmt, i));
                break;
            case SQLITE_FLOAT:
                row[name] = sqlite3_column_double(_stmt, i);
                break;
            case SQLITE_NULL:
                row[name] = nullptr;
                break;
            default: {
                // Fetch the text before its byte count: the first call may convert the value, and
                // the count then describes the converted text. Blobs also take this path.
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(_stmt, i));
                row[name] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(_stmt, i)));
            }
            }
        }
        return row;
    }

private:
    sqlite3 *_db = nullptr;
    sqlite3_stmt *_stmt = nullptr;
};

// The database holds the token-signing secret and password hashes: the file is the owner's alone. SQLite gives the
// WAL and shared-memory files the database file's mode.
void restrictToOwner(const std::string &path)
{
    if (path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0)
        return;
    // Creating the file here, before SQLite does, gives it the owner-only mode from the start;
    // fchmod then covers a file that already existed with a wider mode.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return; // sqlite3_open_v2 reports why
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    // Side files left by an earlier run keep their old mode, so they are tightened too; the result
    // is ignored because they may not exist.
    for (const char *suffix : {"-wal", "-shm"})
        ::chmod((path + suffix).c_str(), S_IRUSR | S_IWUSR);
}

} // namespace

SqlParam::SqlParam(const Json &value)
{
    // Booleans become 1 or 0, and arrays and objects become their JSON text, which leaves only the
    // kinds that Statement::bind handles.
    if (value.is_boolean())
        _json = value.get<bool>() ? 1 : 0;
    else if (value.is_null() || value.is_number() || value.is_string())
        _json = value;
    else
        _json = value.dump();
}

Database::Database(const std::string &path)
{
    restrictToOwner(path);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed; it is null only when memory ran out.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open database " + path + ": " + message);
    }
    // A statement that meets another connection's lock retries for up to 5 seconds before it fails
    // as busy.
    sqlite3_busy_timeout(_db, 5000);
    script("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL;");
    script(schema::meta);
}

Database::~Database()
{
    sqlite3_close(_db);
}

Json Database::query(std::string_view sql, const SqlParams &params)
{
    std::lock_guard lock(_mutex);
    Statement statement(_db, sql);
    statement.bind(params);
    Json rows = Json::array();
    while (statement.step())
        rows.push_back(statement.row());
    return rows;
}

std::string_view SqlRow::text(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(_statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)))
                : std::string_view();
}

void Database::forEachRow(
    std::string_view sql, const SqlParams &params, const std::function<void(const SqlRow &)> &visit)
{
    std::lock_guard lock(_mutex);
    Statement statement(_db, sql);
    statement.bind(params);
    // The same row object serves every visit, because it reads whatever row the statement
    // currently stands on. The mutex stays held throughout, so a slow visitor blocks other
    // threads.
    const SqlRow row(statement.handle());
    while (statement.step())
        visit(row);
}

std::optional<Json> Database::queryOne(std::string_view sql, const SqlParams &params)
{
    // All matching rows are read and built before the first is returned, so a broad query costs
    // its full size.
    Json rows = query(sql, params);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::int64_t Database::execute(std::string_view sql, const SqlParams &params)
{
    std::lock_guard lock(_mutex);
    Statement statement(_db, sql);
    statement.bind(params);
    while (statement.step()) { }
    // Counts rows the statement changed directly, not those changed by triggers or foreign-key
    // actions.
    return sqlite3_changes64(_db);
}

void Database::script(const std::string &sql)
{
    std::lock_guard lock(_mutex);
    char *error = nullptr;
    if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        sqlite3_free(error);
        throwSqlite(_db, "sql");
    }
}

bool Database::hasColumn(const std::string &table, const std::string &column)
{
    return queryOne("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column}).has_value();
}

void Database::addColumnIfMissing(const std::string &table, const std::string &column, const std::string &declaration)
{
    // Held across both steps, so no other thread using this object can add the column between the
    // check and the ALTER; the inner calls lock the recursive mutex again.
    std::lock_guard lock(_mutex);
    // Names come from module code, never from a request.
    if (!hasColumn(table, column))
        script("ALTER TABLE " + table + " ADD COLUMN " + column + " " + declaration);
}

std::optional<std::string> Database::meta(const std::string &key)
{
    if (auto row = queryOne("SELECT value FROM meta WHERE key = ?", {key}))
        return (*row)["value"].get<std::string>();
    return std::nullopt;
}

void Database::setMeta(const std::string &key, const std::string &value)
{
    execute("INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        {key, value});
}

void Database::_begin()
{
    // IMMEDIATE takes the write lock at the start, so a transaction that reads first cannot fail
    // later when it turns to writing. Nested calls only raise the depth and join the open
    // transaction.
    if (_transactionDepth++ == 0)
        script("BEGIN IMMEDIATE");
}

void Database::_commit()
{
    if (_transactionDepth == 1)
        script("COMMIT"); // on failure the depth stays, so the caller's rollback still runs
    --_transactionDepth;
}

void Database::_rollback()
{
    // An inner level undoes nothing itself: at depth 2 this only drops to 1, and the rethrown
    // exception brings the outermost level here to roll back everything.
    if (--_transactionDepth == 0)
        script("ROLLBACK");
}

} // namespace devserver
