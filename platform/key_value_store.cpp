/*
 * Holds a JSON object in memory under _mutex and rewrites the whole file when the change counter
 * has moved past the last written one. Blocking changes go through _put or remove and then run
 * _writeLatest on the caller's thread, while putStringLater changes the map at once and leaves
 * _writeLatest to a writer thread. _writeLatest copies the text under _mutex, writes it holding
 * only _fileMutex, and lets _settle record the outcome and answer the waiting futures. Where the
 * two are locked one after the other, _fileMutex comes first; the reverse order could deadlock.
 */
#include "platform/key_value_store.h"

#include "platform/clock.h"
#include "platform/json_depth.h"
#include "platform/owner_only_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcStore, "corvantile.store")

namespace platform {

namespace {

std::mutex &defaultBoxMutex()
{
    // A function-local static is built on first call, so the box can be used from the start-up
    // code of other statics too.
    static std::mutex mutex;
    return mutex;
}

// Read or assigned only with defaultBoxMutex held.
std::unique_ptr<KeyValueStore> &defaultBoxSlot()
{
    static std::unique_ptr<KeyValueStore> box;
    return box;
}

void finishDefaultBoxWrites()
{
    const std::scoped_lock lock(defaultBoxMutex());
    if (auto &box = defaultBoxSlot())
        box->flush();
}

// Opens the default box; the application object's end writes what it has pending, while the program can still
// log and before any other static is gone.
void openDefaultBox(const QString &path)
{
    // The caller holds defaultBoxMutex and has found the slot empty. The slot is never emptied
    // again, so the routine is registered once.
    defaultBoxSlot() = std::make_unique<KeyValueStore>(path);
    qAddPostRoutine(finishDefaultBoxWrites);
}

std::string utf8(const QString &key)
{
    return key.toStdString();
}

} // namespace

KeyValueStore::KeyValueStore(QString path)
    : _path(std::move(path))
{
    // Runs without a lock: no other thread can know the object yet.
    _load();
}

KeyValueStore::~KeyValueStore()
{
    {
        const std::scoped_lock lock(_mutex);
        // Set under _mutex, so that it cannot fall between the writer's check of its condition and
        // its going to sleep, which would lose the wake-up.
        _stopping = true;
    }
    _changed.notify_all();
    // Joined without _mutex, which the writer needs to finish a wanted write and leave. There is
    // no thread to join if putStringLater was never called.
    if (_writer.joinable())
        _writer.join();
}

KeyValueStore &KeyValueStore::defaultBox()
{
    const std::scoped_lock lock(defaultBoxMutex());
    auto &box = defaultBoxSlot();
    if (!box)
        openDefaultBox(defaultPath());
    return *box;
}

KeyValueStore &KeyValueStore::openDefault(const QString &path)
{
    const std::scoped_lock lock(defaultBoxMutex());
    auto &box = defaultBoxSlot();
    if (!box) {
        openDefaultBox(path);
        return *box;
    }
    // Has to come before the locks below: it takes both mutexes itself, and neither can be locked
    // twice by one thread.
    box->flush();
    // Takes both without risk of deadlock; with _fileMutex held, no write is under way while the
    // path changes.
    const std::scoped_lock boxLock(box->_fileMutex, box->_mutex);
    box->_path = path;
    box->_movedAsidePath.clear();
    // Emptied first because _load leaves _values alone when the file is absent or unusable.
    box->_values = nlohmann::ordered_json::object();
    box->_load();
    // What was just loaded counts as written, even if the flush above failed and left the counters
    // apart. _generation goes on rather than restarting.
    box->_writtenGeneration = box->_generation;
    return *box;
}

QString KeyValueStore::defaultPath()
{
    // This location contains the application's name, so the name has to be set before the default
    // box is first opened.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/store.json"_s;
}

QString KeyValueStore::movedAsidePath() const
{
    const std::scoped_lock lock(_mutex);
    return _movedAsidePath;
}

bool KeyValueStore::contains(const QString &key) const
{
    const std::scoped_lock lock(_mutex);
    return _find(key) != nullptr;
}

QStringList KeyValueStore::keys() const
{
    const std::scoped_lock lock(_mutex);
    QStringList result;
    // Keys come in the order they were first stored, which ordered_json keeps.
    for (const auto &[key, value] : _values.items())
        result.append(QString::fromStdString(key));
    return result;
}

std::optional<QString> KeyValueStore::getString(const QString &key) const
{
    const std::scoped_lock lock(_mutex);
    const auto *value = _find(key);
    if (!value || !value->is_string())
        return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

std::optional<bool> KeyValueStore::getBool(const QString &key) const
{
    const std::scoped_lock lock(_mutex);
    const auto *value = _find(key);
    if (!value || !value->is_boolean())
        return std::nullopt;
    return value->get<bool>();
}

std::optional<qint64> KeyValueStore::getInt(const QString &key) const
{
    const std::scoped_lock lock(_mutex);
    const auto *value = _find(key);
    if (!value || !value->is_number_integer())
        return std::nullopt;
    // Larger unsigned numbers would turn negative in the cast: 9223372036854775808 would read as
    // -9223372036854775808. A number written as 3.0 is a float and has already been turned down
    // above.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return value->get<qint64>();
}

std::optional<double> KeyValueStore::getDouble(const QString &key) const
{
    const std::scoped_lock lock(_mutex);
    const auto *value = _find(key);
    if (!value || !value->is_number())
        return std::nullopt;
    return value->get<double>();
}

std::optional<nlohmann::ordered_json> KeyValueStore::getJson(const QString &key) const
{
    const std::scoped_lock lock(_mutex);
    const auto *value = _find(key);
    if (!value)
        return std::nullopt;
    // A copy, since the stored value may change as soon as the lock is released.
    return *value;
}

bool KeyValueStore::putString(const QString &key, const QString &value)
{
    return _put(key, value.toStdString());
}

bool KeyValueStore::putBool(const QString &key, bool value)
{
    return _put(key, value);
}

bool KeyValueStore::putInt(const QString &key, qint64 value)
{
    return _put(key, value);
}

bool KeyValueStore::putDouble(const QString &key, double value)
{
    if (!std::isfinite(value)) {
        // JSON has no spelling for these; storing one would read back as null.
        qCWarning(lcStore) << "refused a non-finite number for" << key;
        return false;
    }
    return _put(key, value);
}

bool KeyValueStore::putJson(const QString &key, const nlohmann::ordered_json &value)
{
    return _put(key, value);
}

bool KeyValueStore::remove(const QString &key)
{
    return remove(QStringList {key});
}

bool KeyValueStore::remove(const QStringList &keys)
{
    bool changed = false;
    {
        const std::scoped_lock lock(_mutex);
        // The erase stands left of the ||, otherwise the first hit would keep the remaining keys
        // from being erased. The whole list counts as one change and costs one write.
        for (const QString &key : keys)
            changed = _values.erase(utf8(key)) > 0 || changed;
        if (changed)
            (void)_changedLocked();
    }
    // When no key was present, this succeeds without touching the disk.
    return !changed || _writeLatest();
}

QFuture<bool> KeyValueStore::putStringLater(const QString &key, const QString &value)
{
    QPromise<bool> promise;
    promise.start();
    QFuture<bool> future = promise.future();
    {
        const std::scoped_lock lock(_mutex);
        _values[utf8(key)] = value.toStdString();
        // The number is drawn and the entry appended under one lock, so _waiting stays sorted by
        // generation, which _settle relies on. Any write can answer the entry, including a
        // blocking one on another thread.
        _waiting.emplace_back(_changedLocked(), std::move(promise));
        _writeWanted = true;
        // Checked under _mutex, so two callers cannot both start a thread. The new thread blocks
        // on _mutex until this block ends.
        if (!_writer.joinable())
            _writer = std::thread([this] { _runWriter(); });
    }
    _changed.notify_one();
    return future;
}

bool KeyValueStore::flush()
{
    return _writeLatest();
}

// Takes no lock itself: the constructor needs none and openDefault holds both. Each early return
// leaves _values as it was, an empty object.
void KeyValueStore::_load()
{
    QFile file(_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStore) << "cannot read" << _path << "(" << file.errorString() << "), starting empty";
        return;
    }
    const QByteArray bytes = file.readAll();
    // Closed before _moveAside may rename it, as some systems refuse to rename an open file.
    file.close();
    // The same depth limit as server answers: copying and comparing a value recurse once per level.
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (jsonNestedDeeperThan(text, kMaxJsonDepth)) {
        _moveAside(u"nested too deep"_s);
        return;
    }
    // The last argument turns exceptions off, so bad text, an empty file included, gives a
    // discarded value instead.
    auto parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        _moveAside(u"not valid JSON"_s);
        return;
    }
    // Valid JSON such as [1, 2] must not get through: looking up a string key with [] in an array
    // throws.
    if (!parsed.is_object()) {
        _moveAside(u"not a JSON object"_s);
        return;
    }
    _values = std::move(parsed);
}

void KeyValueStore::_moveAside(const QString &reason)
{
    const QString stamp = Clock::nowUtc().toString(u"yyyyMMdd-HHmmss"_s);
    QString target = _path + u".corrupt-"_s + stamp;
    // QFile::rename does not overwrite, so a taken name needs a suffix. For a stamp S the names
    // tried are store.json.corrupt-S, then store.json.corrupt-S-2, then -3.
    for (int attempt = 2; QFileInfo::exists(target); ++attempt)
        target = _path + u".corrupt-"_s + stamp + u'-' + QString::number(attempt);
    if (QFile::rename(_path, target)) {
        _movedAsidePath = target;
        qCWarning(lcStore) << "store file" << _path << "is" << reason << "- moved it to" << target
                           << "and started empty";
    } else {
        qCWarning(lcStore) << "store file" << _path << "is" << reason << "- could not move it aside; started empty";
    }
}

bool KeyValueStore::_put(const QString &key, nlohmann::ordered_json value)
{
    {
        const std::scoped_lock lock(_mutex);
        // Adds or replaces without comparing, so storing an equal value still counts as a change
        // and rewrites the file.
        _values[utf8(key)] = std::move(value);
        (void)_changedLocked();
    }
    return _writeLatest();
}

// The caller holds _mutex. The number returned identifies the change, so that _settle can tell
// whether a write carried it.
quint64 KeyValueStore::_changedLocked()
{
    return ++_generation;
}

// Writes the values as they are now, unless the file already holds them.
bool KeyValueStore::_writeLatest()
{
    // A caller arriving during a write waits here, then often finds its change already carried and
    // returns without writing. After a failed write the counters still differ, so the next call
    // tries again.
    const std::scoped_lock fileLock(_fileMutex);
    Snapshot snapshot;
    {
        const std::scoped_lock lock(_mutex);
        if (_writtenGeneration == _generation)
            return true;
        snapshot.path = _path;
        // The replace handler puts a substitute character for invalid UTF-8, where the default
        // would throw.
        snapshot.text = _values.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        // With _generation 5 and _writtenGeneration 3, this write carries changes 4 and 5. A
        // change made meanwhile becomes 6 and stays unwritten, because _settle moves the mark only
        // to 5.
        snapshot.generation = _generation;
    }
    const bool written = _writeFile(snapshot);
    _settle(snapshot.generation, written);
    return written;
}

// Works from the snapshot alone, so it needs no _mutex and readers do not wait for the disk.
bool KeyValueStore::_writeFile(const Snapshot &snapshot)
{
    const QFileInfo info(snapshot.path);
    if (!makeOwnerOnlyFolder(info.absolutePath())) {
        qCWarning(lcStore) << "cannot create the folder of" << snapshot.path;
        return false;
    }
    // Writes to a temporary file that replaces the real one only in commit(); every earlier return
    // leaves the old file in place.
    QSaveFile file(snapshot.path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStore) << "cannot write" << snapshot.path << "(" << file.errorString() << ")";
        return false;
    }
    // Asked for while the temporary file is still empty, before any stored text goes in.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const std::string &text = snapshot.text;
    // A short write counts as a failure, and commit() is then not reached.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        qCWarning(lcStore) << "cannot write" << snapshot.path << "(" << file.errorString() << ")";
        return false;
    }
    return true;
}

// Answers the later changes that the write of the given generation carried.
void KeyValueStore::_settle(quint64 generation, bool written)
{
    // Promises are collected under _mutex and answered after its release, so a continuation run on
    // this thread can read the store.
    std::vector<std::pair<quint64, QPromise<bool>>> carried;
    {
        const std::scoped_lock lock(_mutex);
        if (written)
            _writtenGeneration = std::max(_writtenGeneration, generation);
        // Finds the end of the carried part. With 4, 5 and 6 waiting and generation 5, entries 4
        // and 5 are answered and 6 stays. A failed write answers them false, though their values
        // remain in memory for the next write.
        const auto end = std::find_if(
            _waiting.begin(), _waiting.end(), [generation](const auto &entry) { return entry.first > generation; });
        std::move(_waiting.begin(), end, std::back_inserter(carried));
        _waiting.erase(_waiting.begin(), end);
    }
    for (auto &entry : carried) {
        entry.second.addResult(written);
        entry.second.finish();
    }
}

void KeyValueStore::_runWriter()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _writeWanted || _stopping; });
        // Tests _writeWanted and not _stopping, so a write requested before the shutdown is still
        // done.
        if (!_writeWanted)
            return;
        // Cleared before the write: a putStringLater during it sets the flag again and gets
        // another round.
        _writeWanted = false;
        // _writeLatest locks _mutex itself, so it must be free here.
        lock.unlock();
        (void)_writeLatest();
        lock.lock();
    }
}

// The caller holds _mutex, and the pointer may be used only until it is released or the map
// changes.
const nlohmann::ordered_json *KeyValueStore::_find(const QString &key) const
{
    const auto it = _values.find(utf8(key));
    return it == _values.end() ? nullptr : &*it;
}

} // namespace platform
