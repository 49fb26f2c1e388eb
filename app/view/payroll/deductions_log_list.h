#pragma once

#include <QHash>
#include <QList>
#include <QListView>
#include <QPointer>

#include <functional>

namespace corvantile {

class DeductionsLogEntry;
class DeductionsLogModel;
struct FinanceMovement;

// The deductions log's list over a DeductionsLogModel. A row is as high as a card of its reason's lines, with a
// gap to the next; only the rows in and near the viewport hold a live DeductionsLogEntry, so a long log costs
// what its visible part costs. While a next page loads, the last row holds a busy ring. nearEnd() reports a scroll that
// reaches kNearEndPixels from the end.
class DeductionsLogList final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeductionsLogList)

public:
    static constexpr int kNearEndPixels = 240;
    static constexpr int kGap = 10;
    // Rows above and below the viewport that keep their entry.
    static constexpr int kOverscanRows = 3;
    static constexpr int kLoadingMoreRowHeight = 40;

    using EntryFactory = std::function<DeductionsLogEntry *(const FinanceMovement &movement)>;

    explicit DeductionsLogList(DeductionsLogModel *model, EntryFactory factory, QWidget *parent = nullptr);
    ~DeductionsLogList() override;

    // A row's card: one height, and a line more for a reason that wraps.
    [[nodiscard]] int rowHeight(int row) const;
    // The row under the deductions that stands for a next page on its way.
    [[nodiscard]] bool isLoadingMoreRow(int row) const;
    // The live entry of a row, nullptr when the row is out of reach.
    [[nodiscard]] DeductionsLogEntry *entryAt(int row) const;
    [[nodiscard]] int liveEntryCount() const;
    // Makes the entries of the rows in reach now instead of after the next event loop turn.
    void syncEntries();

Q_SIGNALS:
    void nearEnd();
    void entryCreated(corvantile::DeductionsLogEntry *entry);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _scheduleSync();
    void _measure();
    void _placeLoadingMoreRing(int row);

    DeductionsLogModel *_model = nullptr;
    EntryFactory _factory;
    QHash<int, QPointer<DeductionsLogEntry>> _live;
    int _cardHeight = 0;
    int _titleLine = 0;
    int _titleWidth = 0;
    // Per row: whether its reason takes a second line; -1 until asked.
    mutable QList<qint8> _extraLines;
    int _measuredWidth = -1;
    // px() of a design length when the live cards were made, which tells a change of scale.
    static constexpr int kScaleProbe = 1000;
    int _entryScale = -1;
    bool _syncPending = false;
};

} // namespace corvantile
