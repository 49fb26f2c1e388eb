#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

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
    // Writes what is still pending.
    ~KeyValueStore();

    // The program's one box, opened on first use in the user's data directory; what is pending in it is
    // written when the application object goes.
    [[nodiscard]] static KeyValueStore &defaultBox();
    // Reopens the default box from another file (tests), once what is pending has gone to the old one;
    // references taken before stay valid.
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

    // Reads back at once, but is written on the store's own thread, so that the caller's thread never waits
    // for the disk. Changes made while a write runs go to disk together in the next one, the last value of a
    // key winning. The answer is false (and a log line) when the write that carried this change failed.
    QFuture<bool> putStringLater(const QString &key, const QString &value);
    // Waits until every change made so far is on disk; false when the last write failed.
    bool flush();

private:
    struct Snapshot
    {
        QString path;
        std::string text;
        quint64 generation = 0;
    };

    void _load();
    void _moveAside(const QString &reason);
    bool _put(const QString &key, nlohmann::ordered_json value);
    [[nodiscard]] quint64 _changedLocked();
    bool _writeLatest();
    [[nodiscard]] static bool _writeFile(const Snapshot &snapshot);
    void _settle(quint64 generation, bool written);
    void _runWriter();
    [[nodiscard]] const nlohmann::ordered_json *_find(const QString &key) const;

    QString _path;
    QString _movedAsidePath;
    nlohmann::ordered_json _values = nlohmann::ordered_json::object();
    // Counts the changes; the changes up to _writtenGeneration are on disk.
    quint64 _generation = 0;
    quint64 _writtenGeneration = 0;
    bool _writeWanted = false;
    bool _stopping = false;
    std::vector<std::pair<quint64, QPromise<bool>>> _waiting;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    // Held for a whole write, so that files are replaced in the order their contents were taken.
    std::mutex _fileMutex;
    std::thread _writer;
};

} // namespace platform
