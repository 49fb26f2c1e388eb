#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>

namespace platform {

// A small persistent map from keys to JSON values, kept in one file that is read once when the store
// opens and replaced atomically (owner-only) on every change. A file that cannot be read as a JSON
// object is moved aside and the store starts empty.
class KeyValueStore final
{
public:
    explicit KeyValueStore(QString path);
    KeyValueStore(const KeyValueStore &) = delete;
    KeyValueStore &operator=(const KeyValueStore &) = delete;

    // The program's one box, opened on first use in the user's data directory.
    [[nodiscard]] static KeyValueStore &defaultBox();
    // Reopens the default box from another file (tests); references taken before stay valid.
    static KeyValueStore &openDefault(const QString &path);
    [[nodiscard]] static QString defaultPath();

    [[nodiscard]] QString path() const { return _path; }
    // Where a corrupt file was moved when this store opened; empty when none was.
    [[nodiscard]] QString movedAsidePath() const;

    [[nodiscard]] bool contains(const QString &key) const;
    [[nodiscard]] QStringList keys() const;

    // Each getter answers nothing when the key is absent or holds a value of another type.
    [[nodiscard]] std::optional<QString> getString(const QString &key) const;
    [[nodiscard]] std::optional<bool> getBool(const QString &key) const;
    [[nodiscard]] std::optional<qint64> getInt(const QString &key) const;
    // Integers read as doubles too.
    [[nodiscard]] std::optional<double> getDouble(const QString &key) const;
    [[nodiscard]] std::optional<nlohmann::ordered_json> getJson(const QString &key) const;

    // Each change is written to disk before it returns; false (and a log line) when the file could not
    // be written; the value is kept in memory and the previous file stays as it was.
    bool putString(const QString &key, const QString &value);
    bool putBool(const QString &key, bool value);
    bool putInt(const QString &key, qint64 value);
    bool putDouble(const QString &key, double value);
    bool putJson(const QString &key, const nlohmann::ordered_json &value);
    bool remove(const QString &key);
    bool remove(const QStringList &keys);

private:
    void _load();
    void _moveAside(const QString &reason);
    bool _put(const QString &key, nlohmann::ordered_json value);
    bool _write() const;
    [[nodiscard]] const nlohmann::ordered_json *_find(const QString &key) const;

    QString _path;
    QString _movedAsidePath;
    nlohmann::ordered_json _values = nlohmann::ordered_json::object();
    mutable std::mutex _mutex;
};

} // namespace platform
