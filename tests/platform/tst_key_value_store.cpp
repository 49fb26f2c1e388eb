/*
 * Exercises KeyValueStore on real files: types, whole-file replacement, permissions, corrupt
 * input, failed writes and delayed writes. Most tests change one store and then open another on
 * the same path, because the first answers from memory and would hide what never reached the disk.
 * Tests of failing writes lock the folder or put a plain file in its place. The program also
 * serves as its own child process: main runs putLaterAndQuit instead of the tests when it gets the
 * flag and a path.
 */
#include "platform/key_value_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::KeyValueStore;
using Json = nlohmann::ordered_json;
// A kind of value: its typed setter and the getters that answer for it.
struct ValueKind
{
    // Returns what the store's setter returned, so false means the value was not stored on disk.
    std::function<bool(KeyValueStore &, const QString &key, const Json &value)> put;
    bool readsAsText = false;
    bool readsAsFlag = false;
    bool readsAsInteger = false;
    bool readsAsNumber = false;
};
using namespace Qt::StringLiterals;

namespace {

// All zeros when the file can't be examined, so callers check the inode against 0 before trusting
// a comparison.
struct FileStat
{
    ino_t inode = 0;
    mode_t mode = 0;
};

FileStat statOf(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    // The mask drops the file type bits, so a mode can be compared directly with values such as
    // 0600.
    return {info.st_ino, mode_t(info.st_mode & 0777)};
}

// A file that can't be opened reads as empty bytes, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when the helper returns, so the bytes are flushed before a store opens the
// path.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Tries a real file because permission bits don't bind root. The probe is removed again so that it
// doesn't show up in the folder.
bool canCreateIn(const QString &dir)
{
    QFile probe(dir + u"/probe"_s);
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created)
        probe.remove();
    return created;
}

// Makes a folder refuse new files for as long as it lives: read-only for ordinary users, immutable for root
// (where the file system allows it).
class LockedFolder final
{
public:
    // Permissions come first, and the immutable flag is tried only if a file can still be created
    // after that.
    explicit LockedFolder(QString dir)
        : _dir(std::move(dir))
    {
        // Read and execute stay on, so existing files can still be opened while new ones are
        // refused.
        QFile::setPermissions(_dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (canCreateIn(_dir))
            _setImmutable(true);
    }
    ~LockedFolder()
    {
        // The immutable flag has to go first, because an immutable folder refuses the permission
        // change below and the temporary folder could then not be cleaned up.
        if (_immutable)
            _setImmutable(false);
        QFile::setPermissions(_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A copy would unlock the folder when it is destroyed, while the original still counts on the
    // lock.
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    // Probes again instead of relying on the constructor, since both ways of locking can fail
    // quietly. Tests skip themselves when this is false.
    [[nodiscard]] bool isLocked() const { return !canCreateIn(_dir); }

private:
    void _setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(_dir).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        // The current flags are read first so that just the immutable bit changes and the folder's
        // other attributes stay.
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0)
                _immutable = on;
        }
        ::close(fd);
    }

    QString _dir;
    // True only after the flag was really set, so the destructor doesn't try to undo a lock that
    // never happened.
    bool _immutable = false;
};

// Puts the value through the setter of its kind and reads it back through every getter.
struct Readings
{
    std::optional<QString> text;
    std::optional<bool> flag;
    std::optional<qint64> integer;
    std::optional<double> number;
    std::optional<Json> json;
};

// A getter that doesn't accept the stored type leaves its entry empty. The order of the calls must
// match the order of the fields in Readings.
Readings readAllKinds(const KeyValueStore &store, const QString &key)
{
    return {store.getString(key), store.getBool(key), store.getInt(key), store.getDouble(key), store.getJson(key)};
}

// Run as a child: the program's default box gets changes written later, and the program ends at once.
constexpr char kPutLaterAndQuit[] = "--put-later-and-quit";
// The parent test works out the expected last value from whether this number is even: change 20
// stores "ckb", change 19 "ar".
constexpr int kQuickChanges = 20;

// Returns without waiting for the futures or calling flush, so the values reach the disk only if
// the store writes them while the process shuts down. argv[2] is the path, and main has checked
// that it is there.
int putLaterAndQuit(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    KeyValueStore &box = KeyValueStore::openDefault(QString::fromLocal8Bit(argv[2]));
    for (int change = 1; change <= kQuickChanges; ++change)
        (void)box.putStringLater(u"app_locale"_s, change % 2 == 0 ? u"ckb"_s : u"ar"_s);
    (void)box.putStringLater(u"company_name"_s, u"شركة الرافدين"_s);
    return 0;
}

// Blocks until the write has ended, then gives its outcome.
bool waitedResult(QFuture<bool> future)
{
    return future.result();
}

} // namespace

// Lets a ValueKind travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(ValueKind)

class KeyValueStoreTest final : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and deleted with the test object.
    QTemporaryDir _dir;
    int _serial = 0;

    // Gives box1/store.json, then box2/store.json and so on. Each test gets a folder of its own,
    // so locking or listing it doesn't touch another test. The folder is only named here, not
    // created.
    QString _freshPath() { return _dir.filePath(u"box%1/store.json"_s.arg(++_serial)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_dir.isValid()); }

    // Values are given as JSON text and parsed in the test. The flags after each setter follow the
    // field order of ValueKind: text, flag, integer, number.
    void valuesSurviveReopenWithTheirType_data()
    {
        QTest::addColumn<ValueKind>("kind");
        QTest::addColumn<QByteArray>("value");
        const ValueKind string {[](KeyValueStore &store, const QString &key, const Json &value) {
                                    return store.putString(key, QString::fromStdString(value.get<std::string>()));
                                },
            true};
        const ValueKind boolean {[](KeyValueStore &store, const QString &key, const Json &value) {
                                     return store.putBool(key, value.get<bool>());
                                 },
            false, true};
        // Integers read as doubles too, never the other way round.
        const ValueKind integer {[](KeyValueStore &store, const QString &key, const Json &value) {
                                     return store.putInt(key, value.get<qint64>());
                                 },
            false, false, true, true};
        const ValueKind decimal {[](KeyValueStore &store, const QString &key, const Json &value) {
                                     return store.putDouble(key, value.get<double>());
                                 },
            false, false, false, true};
        // No flags are set, so the four typed getters must all refuse a list or record and getJson
        // alone answers.
        const ValueKind json {
            [](KeyValueStore &store, const QString &key, const Json &value) { return store.putJson(key, value); }};
        QTest::newRow("arabic string") << string << QByteArray("\"مرحبا، كورفانتيل\"");
        QTest::newRow("empty string") << string << QByteArray("\"\"");
        QTest::newRow("bool true") << boolean << QByteArray("true");
        QTest::newRow("bool false") << boolean << QByteArray("false");
        QTest::newRow("negative integer") << integer << QByteArray("-42");
        // The top of the qint64 range. A detour through double would round it to one more than
        // this and lose the exact value.
        QTest::newRow("largest integer") << integer << QByteArray("9223372036854775807");
        QTest::newRow("milliseconds since epoch") << integer << QByteArray("1798761600123");
        QTest::newRow("double with fraction") << decimal << QByteArray("33.312805");
        // If this were written as 3, it would come back as an integer and getInt would answer for
        // it.
        QTest::newRow("whole double stays double") << decimal << QByteArray("3.0");
        QTest::newRow("cached record list")
            << json
            << QByteArray("[{\"id\":\"b2\",\"name\":\"فرع الكرادة\",\"radius\":150.0,\"is_main\":false},"
                          "{\"id\":\"b1\",\"name\":\"الفرع الرئيسي\",\"radius\":200,\"is_main\":true}]");
        // The key z stands before a, so a store that sorted keys would fail the text comparison.
        QTest::newRow("record with null field") << json << QByteArray("{\"z\":1,\"a\":null}");
    }

    void valuesSurviveReopenWithTheirType()
    {
        QFETCH(ValueKind, kind);
        QFETCH(QByteArray, value);
        const Json expected = Json::parse(value.toStdString());
        const QString path = _freshPath();
        const QString key = u"some_key"_s;
        {
            // The block ends the first store before the file is opened again, so the values below
            // can come only from disk.
            KeyValueStore store(path);
            QVERIFY(kind.put(store, key, expected));
        }

        const KeyValueStore reopened(path);
        QVERIFY(reopened.contains(key));
        const Readings got = readAllKinds(reopened, key);
        // Compares text because the JSON library treats 3 and 3.0 as equal numbers, while their
        // dumps differ. A missing value becomes "null" here and fails the comparison instead of
        // reading an empty optional.
        QCOMPARE(got.json.value_or(Json()).dump(), expected.dump());
        QCOMPARE(got.text.has_value(), kind.readsAsText);
        QCOMPARE(got.flag.has_value(), kind.readsAsFlag);
        QCOMPARE(got.integer.has_value(), kind.readsAsInteger);
        QCOMPARE(got.number.has_value(), kind.readsAsNumber);
        if (got.text)
            QCOMPARE(*got.text, QString::fromStdString(expected.get<std::string>()));
        if (got.flag)
            QCOMPARE(*got.flag, expected.get<bool>());
        if (got.integer)
            QCOMPARE(*got.integer, expected.get<qint64>());
        if (got.number)
            QCOMPARE(*got.number, expected.get<double>());
    }

    void removeForgetsKeysOnDisk()
    {
        const QString path = _freshPath();
        {
            KeyValueStore store(path);
            QVERIFY(store.putString(u"corvantile_access_token"_s, u"abc"_s));
            QVERIFY(store.putString(u"corvantile_user_role"_s, u"employee"_s));
            QVERIFY(store.putString(u"app_locale"_s, u"ckb"_s));
            // One call removes both keys. Removing a key that was never stored, as below, counts
            // as success too.
            QVERIFY(store.remove(QStringList {u"corvantile_access_token"_s, u"corvantile_user_role"_s}));
            QVERIFY(store.remove(u"never_stored"_s));
        }
        const KeyValueStore reopened(path);
        QCOMPARE(reopened.keys(), QStringList {u"app_locale"_s});
        QCOMPARE(reopened.getString(u"corvantile_access_token"_s), std::nullopt);
        QCOMPARE(reopened.getString(u"app_locale"_s), u"ckb"_s);
    }

    void everyWriteReplacesTheWholeFile()
    {
        const QString path = _freshPath();
        KeyValueStore store(path);
        QVERIFY(store.putString(u"first"_s, u"1"_s));
        const FileStat before = statOf(path);
        QVERIFY(before.inode != 0);
        QVERIFY(store.putInt(u"second"_s, 2));
        const FileStat after = statOf(path);
        // A new file renamed over the old one, never the old one rewritten in place.
        QVERIFY(after.inode != 0);
        // The new file is created while the old one still holds its inode, so the two numbers must
        // differ. Writing in place would keep the number.
        QVERIFY(after.inode != before.inode);
        const Json onDisk = Json::parse(readAll(path).toStdString());
        // Keys stay in the order they were first stored, without added spaces.
        QCOMPARE(onDisk.dump(), std::string("{\"first\":\"1\",\"second\":2}"));
        // Hidden files are listed too, so a temporary file left behind by a write would be
        // noticed.
        QCOMPARE(
            QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList {u"store.json"_s});
    }

    void fileIsOwnerOnlyWhateverTheUmask()
    {
        const QString path = _freshPath();
        // With no umask nothing narrows the mode from outside, so 0600 can come only from the
        // store itself.
        const mode_t previous = ::umask(0);
        KeyValueStore store(path);
        const bool written = store.putBool(u"hasSeenOnboarding"_s, true);
        ::umask(previous);
        // Checked after the umask is restored, because a failing check leaves the function and
        // would keep a zero umask for the tests that follow.
        QVERIFY(written);
        QCOMPARE(statOf(path).mode, mode_t(0600));

        // A file left readable by others is narrowed by the next write.
        QVERIFY(QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup));
        // Confirms that the file really was opened up, or the check after the next write would
        // prove nothing.
        QCOMPARE(statOf(path).mode, mode_t(0644));
        QVERIFY(store.putBool(u"hasSeenOnboarding"_s, false));
        QCOMPARE(statOf(path).mode, mode_t(0600));
    }

    void folderIsOwnerOnlyWhateverTheUmask()
    {
        const QString path = _freshPath();
        const QString folder = QFileInfo(path).absolutePath();
        const mode_t previous = ::umask(0);
        // The store is both built and written while the umask is zero, so the folder's mode is the
        // store's own choice whichever step creates it.
        KeyValueStore store(path);
        const bool written = store.putBool(u"hasSeenOnboarding"_s, true);
        ::umask(previous);
        QVERIFY(written);
        QCOMPARE(statOf(folder).mode, mode_t(0700));

        // A folder an older build left open to others is narrowed by the next write.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QVERIFY(store.putBool(u"hasSeenOnboarding"_s, false));
        QCOMPARE(statOf(folder).mode, mode_t(0700));
    }

    void corruptFileIsMovedAsideAndStoreStartsEmpty_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("half-written object") << QByteArray("{\"corvantile_access_token\": \"abc\", \"app_lo");
        QTest::newRow("array instead of object") << QByteArray("[\"app_locale\", \"ar\"]");
        QTest::newRow("bare number") << QByteArray("42");
        // The length is given because the first byte is zero, and without it the text would end
        // there and be empty.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe{\x01", 5);
        // An existing file without content counts as corrupt, unlike a missing file, which is
        // simply a new store.
        QTest::newRow("empty file") << QByteArray();
        // The brackets balance and the text is valid JSON, so depth is the sole reason to refuse
        // it. A parser that recursed once per level could run out of stack.
        QTest::newRow("a value nested 100,000 deep")
            << QByteArray("{\"app_locale\": ") + QByteArray(100000, '[') + QByteArray(100000, ']') + '}';
        // The object is one level and the 64 arrays make 65.
        QTest::newRow("a value nested 65 deep")
            << QByteArray("{\"app_locale\": ") + QByteArray(64, '[') + QByteArray(64, ']') + '}';
    }

    void corruptFileIsMovedAsideAndStoreStartsEmpty()
    {
        QFETCH(QByteArray, contents);
        const QString path = _freshPath();
        // _freshPath doesn't create the folder, and writeRaw needs it to exist.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        writeRaw(path, contents);

        // Must be announced before the constructor, which logs the warning. The test also fails if
        // the message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"moved it to .*store\\.json\\.corrupt-"_s));
        KeyValueStore store(path);
        QVERIFY(store.keys().isEmpty());
        QVERIFY(!store.movedAsidePath().isEmpty());
        QCOMPARE(readAll(store.movedAsidePath()), contents);
        // The bad file is moved, not copied, which leaves the path free for a new one.
        QVERIFY(!QFile::exists(path));

        QVERIFY(store.putString(u"app_locale"_s, u"ar"_s));
        const KeyValueStore reopened(path);
        // The second opening finds a valid file, so nothing is moved aside again.
        QVERIFY(reopened.movedAsidePath().isEmpty());
        QCOMPARE(reopened.getString(u"app_locale"_s), u"ar"_s);
        // The moved-aside copy is kept for a person to look at.
        QCOMPARE(readAll(store.movedAsidePath()), contents);
    }

    void secondCorruptFileDoesNotOverwriteTheFirstCopy()
    {
        const QString path = _freshPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QStringList aside;
        for (const QByteArray &junk : {QByteArray("{first"), QByteArray("{second")}) {
            // The previous round moved its file away and stored nothing, so this creates the file
            // anew.
            writeRaw(path, junk);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"moved it to"_s));
            const KeyValueStore store(path);
            aside.append(store.movedAsidePath());
        }
        // The two stores open within moments of each other, so the name needs more than a coarse
        // time stamp to stay unique.
        QVERIFY(aside[0] != aside[1]);
        QCOMPARE(readAll(aside[0]), QByteArray("{first"));
        QCOMPARE(readAll(aside[1]), QByteArray("{second"));
    }

    void failedWriteLeavesThePreviousFileWhole()
    {
        const QString path = _freshPath();
        KeyValueStore store(path);
        QVERIFY(store.putString(u"corvantile_access_token"_s, u"token-1"_s));
        QVERIFY(store.putString(u"app_locale"_s, u"ar"_s));
        const QByteArray good = readAll(path);
        {
            // The first writes have already created the folder. Replacing the file needs a new
            // file beside it, which the lock prevents.
            const LockedFolder locked(QFileInfo(path).absolutePath());
            if (!locked.isLocked())
                QSKIP("this file system lets every write through");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot write"_s));
            // A false result speaks of the disk only: the new value stays in memory and is what
            // getString returns next.
            QVERIFY(!store.putString(u"app_locale"_s, u"ckb"_s));
            QCOMPARE(store.getString(u"app_locale"_s), u"ckb"_s);
        }
        // Compared after the lock is gone: the file still holds the old token and "ar", byte for
        // byte.
        QCOMPARE(readAll(path), good);
        QCOMPARE(KeyValueStore(path).getString(u"app_locale"_s), u"ar"_s);
        // The next write that can go through stores the value kept in memory.
        QVERIFY(store.putBool(u"hasSeenOnboarding"_s, true));
        // Only the onboarding flag was set, but each write carries the whole store, so the earlier
        // "ckb" goes with it.
        QCOMPARE(KeyValueStore(path).getString(u"app_locale"_s), u"ckb"_s);
    }

    void failedWriteIsReportedAndKeptInMemory()
    {
        // The folder cannot be made: its parent is a plain file.
        const QString blocker = _dir.filePath(u"blocker"_s);
        writeRaw(blocker, "x");
        KeyValueStore store(blocker + u"/store.json"_s);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot"_s));
        QVERIFY(!store.putString(u"app_locale"_s, u"ckb"_s));
        QCOMPARE(store.getString(u"app_locale"_s), u"ckb"_s);
    }

    void nonFiniteDoubleIsRefused()
    {
        const QString path = _freshPath();
        KeyValueStore store(path);
        QVERIFY(store.putDouble(u"last_location_lat"_s, 33.3));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"non-finite"_s));
        // JSON has no form for NaN, so it is turned away before it can replace the stored 33.3.
        QVERIFY(!store.putDouble(u"last_location_lat"_s, std::numeric_limits<double>::quiet_NaN()));
        QCOMPARE(KeyValueStore(path).getDouble(u"last_location_lat"_s), 33.3);
    }

    void laterChangeReadsBackAtOnceAndReachesTheDisk()
    {
        const QString path = _freshPath();
        KeyValueStore store(path);
        QVERIFY(store.putString(u"corvantile_access_token"_s, u"token-1"_s));
        const QFuture<bool> written = store.putStringLater(u"app_locale"_s, u"ckb"_s);
        // Read before waiting for the future: the change counts in memory at once, whether or not
        // it is on disk yet.
        QCOMPARE(store.getString(u"app_locale"_s), u"ckb"_s);
        QVERIFY(waitedResult(written));
        const KeyValueStore reopened(path);
        QCOMPARE(reopened.getString(u"app_locale"_s), u"ckb"_s);
        QCOMPARE(reopened.getString(u"corvantile_access_token"_s), u"token-1"_s);
        // Delayed writes must keep to the same owner-only mode as direct ones.
        QCOMPARE(statOf(path).mode, mode_t(0600));
    }

    void quickChangesEndWithTheLastValueOnDisk()
    {
        const QString path = _freshPath();
        KeyValueStore store(path);
        // Each future must report success, even for a value that a later change replaced before it
        // was written.
        QList<QFuture<bool>> writes;
        for (int change = 1; change <= kQuickChanges; ++change) {
            writes.append(store.putStringLater(u"app_locale"_s, u"value-%1"_s.arg(change)));
            // A change written at once in between is kept too, and carries the later ones made before it.
            if (change == kQuickChanges / 2)
                QVERIFY(store.putBool(u"hasSeenOnboarding"_s, true));
        }
        for (const QFuture<bool> &write : std::as_const(writes))
            QVERIFY(waitedResult(write));
        const KeyValueStore reopened(path);
        // After 20 changes "value-20" must be on disk. A slower, older write finishing last would
        // leave an earlier value there.
        QCOMPARE(reopened.getString(u"app_locale"_s), u"value-%1"_s.arg(kQuickChanges));
        QCOMPARE(reopened.getBool(u"hasSeenOnboarding"_s), true);
    }

    void failedLaterWriteIsReportedAndKeptInMemory()
    {
        // The name differs from the one in the direct-write test because both files lie in the
        // shared temporary folder.
        const QString blocker = _dir.filePath(u"later-blocker"_s);
        writeRaw(blocker, "x");
        KeyValueStore store(blocker + u"/store.json"_s);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot"_s));
        // The failure arrives through the future, since putStringLater itself returns before the
        // outcome is known.
        QVERIFY(!waitedResult(store.putStringLater(u"app_locale"_s, u"ckb"_s)));
        QCOMPARE(store.getString(u"app_locale"_s), u"ckb"_s);
    }

    void failedLaterWriteLeavesThePreviousFileWhole()
    {
        const QString path = _freshPath();
        KeyValueStore store(path);
        QVERIFY(store.putString(u"app_locale"_s, u"ar"_s));
        const QByteArray good = readAll(path);
        {
            const LockedFolder locked(QFileInfo(path).absolutePath());
            if (!locked.isLocked())
                QSKIP("this file system lets every write through");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot write"_s));
            // Waits while the folder is still locked. Otherwise the write could run after the
            // unlock and succeed.
            QVERIFY(!waitedResult(store.putStringLater(u"app_locale"_s, u"ckb"_s)));
        }
        QCOMPARE(readAll(path), good);
        // What is still pending goes with the next write that can.
        QVERIFY(store.flush());
        QCOMPARE(KeyValueStore(path).getString(u"app_locale"_s), u"ckb"_s);
    }

    void pendingChangesAreWrittenWhenTheStoreCloses()
    {
        const QString path = _freshPath();
        {
            KeyValueStore store(path);
            // The futures are dropped and nothing waits, so the destructor at the end of the block
            // has to write the last value.
            for (int change = 1; change <= kQuickChanges; ++change)
                (void)store.putStringLater(u"app_locale"_s, u"value-%1"_s.arg(change));
        }
        QCOMPARE(KeyValueStore(path).getString(u"app_locale"_s), u"value-%1"_s.arg(kQuickChanges));
    }

    void pendingChangesAreWrittenBeforeTheProgramEnds()
    {
        const QString path = _freshPath();
        QProcess child;
        // The child's warnings appear in this test's output, which helps when it fails.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // Starts this same executable. main sees the flag and runs putLaterAndQuit, so a real
        // process end is tested and not just a destructor call.
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kPutLaterAndQuit), path});
        QVERIFY(child.waitForFinished(30000));
        // A crash must not pass as a normal end, so the kind of exit is checked apart from its
        // code.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const KeyValueStore reopened(path);
        QCOMPARE(reopened.getString(u"app_locale"_s), kQuickChanges % 2 == 0 ? u"ckb"_s : u"ar"_s);
        // Queued last and under another key, so the final write must hold more than the repeatedly
        // changed one.
        QCOMPARE(reopened.getString(u"company_name"_s), u"شركة الرافدين"_s);
    }

    void reopeningTheDefaultBoxWritesWhatIsPendingToTheOldFile()
    {
        const QString first = _freshPath();
        KeyValueStore &box = KeyValueStore::openDefault(first);
        (void)box.putStringLater(u"app_locale"_s, u"ckb"_s);
        const QString second = _freshPath();
        // The same box object now stands for the second file, so the reference taken above reads
        // from there and no longer sees "ckb".
        KeyValueStore::openDefault(second);
        QCOMPARE(box.getString(u"app_locale"_s), std::nullopt);
        QCOMPARE(KeyValueStore(first).getString(u"app_locale"_s), u"ckb"_s);
        // The pending change went to the first file alone, and opening a path doesn't create a
        // file by itself.
        QVERIFY(!QFile::exists(second));
    }

    void defaultBoxLivesInTheDataFolderAndCanBeReopenedElsewhere()
    {
        // Points the standard paths at a test location, away from the user's real data.
        QStandardPaths::setTestModeEnabled(true);
        // The added slash keeps a sibling folder whose name merely begins the same from matching.
        QVERIFY(KeyValueStore::defaultPath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/'));

        const QString first = _freshPath();
        KeyValueStore &box = KeyValueStore::openDefault(first);
        QCOMPARE(&KeyValueStore::defaultBox(), &box);
        QVERIFY(box.putString(u"company_name"_s, u"شركة الرافدين"_s));

        const QString second = _freshPath();
        // Reopening changes the file behind the one default box and not its address, so references
        // held elsewhere stay valid.
        QCOMPARE(&KeyValueStore::openDefault(second), &box);
        QCOMPARE(box.path(), second);
        QCOMPARE(box.getString(u"company_name"_s), std::nullopt);

        KeyValueStore::openDefault(first);
        // Switching back reads the first file again, so its values were kept while the box pointed
        // elsewhere.
        QCOMPARE(box.getString(u"company_name"_s), u"شركة الرافدين"_s);
    }
};

// Written by hand because the child mode has to be recognised before the test runner reads the
// arguments.
int main(int argc, char *argv[])
{
    // The count is checked first, so argv[1] and argv[2] exist. The child creates its own
    // QCoreApplication, so this branch comes before the one below.
    if (argc == 3 && qstrcmp(argv[1], kPutLaterAndQuit) == 0)
        return putLaterAndQuit(argc, argv);
    QCoreApplication application(argc, argv);
    KeyValueStoreTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_key_value_store.moc"
