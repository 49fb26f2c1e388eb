#pragma once

#include <QHash>
#include <QList>

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>

namespace platform {

// What a list model does around each step of turning its rows into new ones: the begin/end calls of
// QAbstractItemModel, given as callbacks so that the model keeps them protected.
struct KeyedRowSink
{
    std::function<void(int first, int last)> beginRemove;
    std::function<void()> endRemove;
    std::function<void(int first, int last)> beginInsert;
    std::function<void()> endInsert;
    std::function<void(int row)> changed;
};

// How many runs of rows followKeyedRows() removes and inserts to turn rows into next, or nothing when it cannot:
// a key repeated in either list, or the keys both hold in another order. Each run costs a view a pass over its
// rows, so a model resets instead when there are many.
template <typename T, typename KeyOf>
[[nodiscard]] std::optional<int> keyedRowRuns(const QList<T> &rows, const QList<T> &next, KeyOf keyOf)
{
    using Key = std::decay_t<decltype(keyOf(rows.front()))>;
    QHash<Key, qsizetype> placeInNext;
    placeInNext.reserve(next.size());
    for (qsizetype index = 0; index < next.size(); ++index) {
        if (placeInNext.contains(keyOf(next.at(index))))
            return std::nullopt;
        placeInNext.insert(keyOf(next.at(index)), index);
    }
    QHash<Key, bool> inRows;
    inRows.reserve(rows.size());
    int runs = 0;
    bool inRemovedRun = false;
    qsizetype lastPlace = -1;
    for (const T &row : rows) {
        const Key key = keyOf(row);
        if (inRows.contains(key))
            return std::nullopt;
        inRows.insert(key, true);
        const auto place = placeInNext.constFind(key);
        const bool removed = place == placeInNext.cend();
        if (removed && !inRemovedRun)
            ++runs;
        inRemovedRun = removed;
        if (removed)
            continue;
        if (*place < lastPlace)
            return std::nullopt;
        lastPlace = *place;
    }
    bool inNewRun = false;
    for (const T &item : next) {
        const bool fresh = !inRows.contains(keyOf(item));
        if (fresh && !inNewRun)
            ++runs;
        inNewRun = fresh;
    }
    return runs;
}

// Turns rows into next by the fewest removals and insertions of runs of rows, telling the sink each step; rows
// whose key stays but whose value differs are replaced in place and reported as changed. The caller asks
// keyedRowRuns() first and resets its model instead when it gives nothing.
template <typename T, typename KeyOf>
void followKeyedRows(QList<T> &rows, const QList<T> &next, KeyOf keyOf, const KeyedRowSink &sink)
{
    using Key = std::decay_t<decltype(keyOf(rows.front()))>;
    QHash<Key, bool> inNext;
    inNext.reserve(next.size());
    for (const T &item : next)
        inNext.insert(keyOf(item), true);
    QHash<Key, bool> inRows;
    inRows.reserve(rows.size());
    for (const T &row : rows)
        inRows.insert(keyOf(row), true);

    qsizetype at = 0;
    qsizetype from = 0;
    while (at < rows.size() || from < next.size()) {
        qsizetype gone = 0;
        while (at + gone < rows.size() && !inNext.contains(keyOf(rows.at(at + gone))))
            ++gone;
        if (gone > 0) {
            sink.beginRemove(int(at), int(at + gone - 1));
            rows.remove(at, gone);
            sink.endRemove();
            continue;
        }
        qsizetype fresh = 0;
        while (from + fresh < next.size() && !inRows.contains(keyOf(next.at(from + fresh))))
            ++fresh;
        if (fresh > 0) {
            sink.beginInsert(int(at), int(at + fresh - 1));
            rows.insert(at, fresh, T {});
            std::copy(next.cbegin() + from, next.cbegin() + from + fresh, rows.begin() + at);
            sink.endInsert();
            at += fresh;
            from += fresh;
            continue;
        }
        if (!(rows.at(at) == next.at(from))) {
            rows[at] = next.at(from);
            sink.changed(int(at));
        }
        ++at;
        ++from;
    }
}

} // namespace platform
