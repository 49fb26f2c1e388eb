/*
 * Checks that a list model can go from one list of keyed rows to another by removals, insertions
 * and changes alone, without a reset. RowModel::follow() first asks keyedRowRuns() whether that is
 * possible and in how many runs, then has followKeyedRows() edit its rows while a sink turns the
 * steps into model signals. Rows are written as short texts such as "a b=1 c", which rowsOf()
 * reads.
 */
#include "platform/keyed_rows.h"

#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A key and a value: rows with the same key are the same row, perhaps changed.
struct Row
{
    QString key;
    int value = 0;
    // Both fields count, so two rows with one key and different values are unequal although they
    // are the same row.
    friend bool operator==(const Row &, const Row &) = default;
};

// "a b=2" gives {a, 0} and {b, 2}: a part without "=" has the value 0. An empty text gives no
// rows, since empty parts are skipped.
QList<Row> rowsOf(const QString &keys)
{
    QList<Row> rows;
    for (const QString &part : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList keyAndValue = part.split(u'=');
        rows.append({keyAndValue.at(0), keyAndValue.value(1, u"0"_s).toInt()});
    }
    return rows;
}

class RowModel final : public QAbstractListModel
{
public:
    explicit RowModel(QList<Row> rows)
        : _rows(std::move(rows))
    { }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        const Row &row = _rows.at(index.row());
        return u"%1=%2"_s.arg(row.key).arg(row.value);
    }

    // Returns false before any signal goes out when keyedRowRuns() finds no way, which leaves a
    // reset to the caller.
    bool follow(const QList<Row> &next)
    {
        const auto keyOf = [](const Row &row) { return row.key; };
        const std::optional<int> runs = platform::keyedRowRuns(_rows, next, keyOf);
        if (!runs)
            return false;
        _runs = *runs;
        platform::KeyedRowSink sink;
        // QAbstractItemModel requires the begin call before the rows change and the end call after
        // it, so the sink has to be called around each edit of _rows. Both row numbers are
        // inclusive.
        sink.beginRemove = [this](int first, int last) { beginRemoveRows({}, first, last); };
        sink.endRemove = [this] { endRemoveRows(); };
        sink.beginInsert = [this](int first, int last) { beginInsertRows({}, first, last); };
        sink.endInsert = [this] { endInsertRows(); };
        sink.changed = [this](int row) { Q_EMIT dataChanged(index(row), index(row)); };
        platform::followKeyedRows(_rows, next, keyOf, sink);
        return true;
    }

    QString shown() const
    {
        QStringList parts;
        for (int row = 0; row < rowCount(); ++row)
            parts.append(data(index(row), Qt::DisplayRole).toString());
        return parts.join(u' ');
    }

    int runs() const { return _runs; }

private:
    QList<Row> _rows;
    // Stays -1 until follow() succeeds, because 0 is a real result when only values change.
    int _runs = -1;
};

} // namespace

class TestKeyedRows final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The counts are signals, one for each run of neighbouring rows. From "a b c d e" to "b d",
    // the rows a, c and e go in three removals, while appending c and d takes a single insertion.
    void followsByRemovingInsertingAndChanging_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("removals");
        QTest::addColumn<int>("insertions");
        QTest::addColumn<int>("changes");
        QTest::newRow("a filter keeps every other row") << u"a b c d e"_s << u"b d"_s << 3 << 0 << 0;
        QTest::newRow("the filter taken off again") << u"b d"_s << u"a b c d e"_s << 0 << 3 << 0;
        QTest::newRow("a page appended") << u"a b"_s << u"a b c d"_s << 0 << 1 << 0;
        QTest::newRow("rows before and after the kept ones") << u"b"_s << u"a b c"_s << 0 << 2 << 0;
        QTest::newRow("a value changed in place") << u"a b=1 c"_s << u"a b=2 c"_s << 0 << 0 << 1;
        QTest::newRow("everything replaced") << u"a b"_s << u"c d"_s << 1 << 1 << 0;
        QTest::newRow("from nothing") << u""_s << u"a b"_s << 0 << 1 << 0;
        QTest::newRow("to nothing") << u"a b"_s << u""_s << 1 << 0 << 0;
        QTest::newRow("removed, changed and inserted at once") << u"a b c=1 d"_s << u"x c=2 d y"_s << 1 << 2 << 1;
    }
    void followsByRemovingInsertingAndChanging()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        RowModel model(rowsOf(from));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        QVERIFY(model.follow(rowsOf(to)));
        // The target goes through a model too, because shown() prints "a" as "a=0" and would not
        // match the text of the data row.
        RowModel expected(rowsOf(to));
        QCOMPARE(model.shown(), expected.shown());
        QTEST(int(removed.size()), "removals");
        QTEST(int(inserted.size()), "insertions");
        QTEST(int(changed.size()), "changes");
        QCOMPARE(reset.size(), 0);
        // Only removals and insertions make up the runs; changes are left out.
        QCOMPARE(model.runs(), int(removed.size() + inserted.size()));
    }

    // A swap keeps all keys but changes their order, and a repeated key leaves no single row to
    // match.
    void refusesWhatOnlyAResetCanShow_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("two rows swapped") << u"a b c"_s << u"a c b"_s;
        QTest::newRow("a key twice in the new rows") << u"a b"_s << u"a b b"_s;
        QTest::newRow("a key twice in the old rows") << u"a a"_s << u"a"_s;
    }
    void refusesWhatOnlyAResetCanShow()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        RowModel model(rowsOf(from));
        RowModel before(rowsOf(from));
        QVERIFY(!model.follow(rowsOf(to)));
        QCOMPARE(model.shown(), before.shown());
    }
};

// Models and signals need no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestKeyedRows)
#include "tst_keyed_rows.moc"
