#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

using Json = nlohmann::ordered_json;

// One value bound to a "?" placeholder. Implicit on purpose: db.query(sql, {id, name, 3}).
class SqlParam final
{
public:
    SqlParam(std::nullptr_t) { }
    SqlParam(int value)
        : _json(value)
    { }
    SqlParam(long value)
        : _json(static_cast<std::int64_t>(value))
    { }
    SqlParam(long long value)
        : _json(static_cast<std::int64_t>(value))
    { }
    SqlParam(bool value)
        : _json(value ? 1 : 0)
    { }
    SqlParam(double value)
        : _json(value)
    { }
    SqlParam(const char *value)
        : _json(std::string(value))
    { }
    SqlParam(std::string_view value)
        : _json(std::string(value))
    { }
    SqlParam(const std::string &value)
        : _json(value)
    { }
    template <typename T> SqlParam(const std::optional<T> &value)
    {
        if (value)
            *this = SqlParam(*value);
    }
    // A JSON scalar (null, boolean, number or text).
    SqlParam(const Json &value);

    [[nodiscard]] const Json &json() const { return _json; }

private:
    Json _json; // null, integer, real or text
};

using SqlParams = std::vector<SqlParam>;

// A statement refused by a UNIQUE or FOREIGN KEY constraint; what() keeps SQLite's message, which names the
// columns of a UNIQUE one ("UNIQUE constraint failed: employees.employee_number").
class ConstraintViolation final : public std::runtime_error
{
public:
    enum class Kind { Unique, ForeignKey };

    ConstraintViolation(Kind kind, const std::string &message)
        : std::runtime_error(message)
        , _kind(kind)
    { }

    [[nodiscard]] Kind kind() const { return _kind; }

private:
    Kind _kind;
};

// One row of a statement being stepped, valid only while the visitor that received it runs.
class SqlRow final
{
public:
    explicit SqlRow(sqlite3_stmt *statement)
        : _statement(statement)
    { }

    // The column as text; empty for NULL.
    [[nodiscard]] std::string_view text(int column) const;

private:
    sqlite3_stmt *_statement = nullptr;
};

// The server's SQLite database: one connection, serialised by a recursive mutex so that a
// transaction can run several statements (and helpers that query) on the same thread.
// Rows come back as JSON objects keyed by column name (INTEGER, REAL, TEXT, NULL kept as such).
class Database final
{
public:
    explicit Database(const std::string &path);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    Json query(std::string_view sql, const SqlParams &params = {});
    std::optional<Json> queryOne(std::string_view sql, const SqlParams &params = {});
    // Hands each row to visit without building JSON, for reads of many rows.
    void forEachRow(std::string_view sql, const SqlParams &params, const std::function<void(const SqlRow &)> &visit);
    // Runs a statement that returns no rows; gives the number of changed rows.
    std::int64_t execute(std::string_view sql, const SqlParams &params = {});
    // Runs several statements without parameters (migrations).
    void script(const std::string &sql);

    // Runs f inside BEGIN IMMEDIATE ... COMMIT; any exception rolls back and is rethrown.
    template <typename F> auto transaction(F &&f) -> decltype(f())
    {
        std::lock_guard lock(_mutex);
        _begin();
        try {
            if constexpr (std::is_void_v<decltype(f())>) {
                f();
                _commit();
            } else {
                auto result = f();
                _commit();
                return result;
            }
        } catch (...) {
            _rollback();
            throw;
        }
    }

    [[nodiscard]] bool hasColumn(const std::string &table, const std::string &column);
    // For modules that grow a table after databases already exist: ALTER TABLE ... ADD COLUMN.
    void addColumnIfMissing(const std::string &table, const std::string &column, const std::string &declaration);

    [[nodiscard]] std::optional<std::string> meta(const std::string &key);
    void setMeta(const std::string &key, const std::string &value);

private:
    void _begin();
    void _commit();
    void _rollback();

    std::recursive_mutex _mutex;
    sqlite3 *_db = nullptr;
    int _transactionDepth = 0;
};

} // namespace devserver
