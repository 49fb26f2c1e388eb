#pragma once

#include <QAbstractListModel>

namespace corvantile {

// A list model of the loaded rows and, while a next page loads, one more row at the end that stands for it.
class PagedListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PagedListModel)

public:
    explicit PagedListModel(QObject *parent = nullptr);
    ~PagedListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const final;
    void setLoadingMore(bool on);
    [[nodiscard]] bool isLoadingMore() const { return _loadingMore; }
    [[nodiscard]] bool isLoadingMoreRow(int row) const { return _loadingMore && row == loadedRowCount(); }

protected:
    [[nodiscard]] virtual int loadedRowCount() const = 0;
    // Within a model reset: the loading row goes with the rest.
    void dropLoadingMoreRow() { _loadingMore = false; }

private:
    bool _loadingMore = false;
};

} // namespace corvantile
