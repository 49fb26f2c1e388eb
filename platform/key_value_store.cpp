#include "platform/key_value_store.h"

#include "platform/clock.h"
#include "platform/json_depth.h"
#include "platform/owner_only_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcStore, "corvantile.store")

namespace platform {

namespace {

std::mutex &defaultBoxMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unique_ptr<KeyValueStore> &defaultBoxSlot()
{
    static std::unique_ptr<KeyValueStore> box;
    return box;
}

std::string utf8(const QString &key)
{
    return key.toStdString();
}

} // namespace

KeyValueStore::KeyValueStore(QString path)
    : _path(std::move(path))
{
    _load();
}

KeyValueStore &KeyValueStore::defaultBox()
{
    const std::scoped_lock lock(defaultBoxMutex());
    auto &box = defaultBoxSlot();
    if (!box)
        box = std::make_unique<KeyValueStore>(defaultPath());
    return *box;
}

KeyValueStore &KeyValueStore::openDefault(const QString &path)
{
    const std::scoped_lock lock(defaultBoxMutex());
    auto &box = defaultBoxSlot();
    if (!box) {
        box = std::make_unique<KeyValueStore>(path);
        return *box;
    }
    const std::scoped_lock boxLock(box->_mutex);
    box->_path = path;
    box->_movedAsidePath.clear();
    box->_values = nlohmann::ordered_json::object();
    box->_load();
    return *box;
}

QString KeyValueStore::defaultPath()
{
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
    const std::scoped_lock lock(_mutex);
    bool changed = false;
    for (const QString &key : keys)
        changed = _values.erase(utf8(key)) > 0 || changed;
    return !changed || _write();
}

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
    file.close();
    // The same depth limit as server answers: copying and comparing a value recurse once per level.
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (jsonNestedDeeperThan(text, kMaxJsonDepth)) {
        _moveAside(u"nested too deep"_s);
        return;
    }
    auto parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        _moveAside(u"not valid JSON"_s);
        return;
    }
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
    const std::scoped_lock lock(_mutex);
    _values[utf8(key)] = std::move(value);
    return _write();
}

bool KeyValueStore::_write() const
{
    const QFileInfo info(_path);
    if (!makeOwnerOnlyFolder(info.absolutePath())) {
        qCWarning(lcStore) << "cannot create the folder of" << _path;
        return false;
    }
    QSaveFile file(_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcStore) << "cannot write" << _path << "(" << file.errorString() << ")";
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const std::string text = _values.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        qCWarning(lcStore) << "cannot write" << _path << "(" << file.errorString() << ")";
        return false;
    }
    return true;
}

const nlohmann::ordered_json *KeyValueStore::_find(const QString &key) const
{
    const auto it = _values.find(utf8(key));
    return it == _values.end() ? nullptr : &*it;
}

} // namespace platform
