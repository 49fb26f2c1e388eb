#pragma once

#include "model/branch/branch_employee_item.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSet>

#include <optional>

namespace corvantile {

// The rows of the employees tab. A new list of the same ids in the same order replaces and reports only the rows
// whose item changed (a presence patch), in the model's own list; any other list resets the model. Pictures are
// decoded once at the row's size.
class BranchEmployeesModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchEmployeesModel)

public:
    enum Role { IdRole = Qt::UserRole + 1, PictureRole, PictureUrlRole };
    static constexpr int kPictureDesignSize = 56;

    explicit BranchEmployeesModel(QObject *parent = nullptr);
    ~BranchEmployeesModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setEmployees(const QList<BranchEmployeeItem> &items);
    // The rows given of items replace the shown ones, when items is as long and each of those rows keeps its id;
    // otherwise as setEmployees().
    void replaceRows(const QList<BranchEmployeeItem> &items, const QList<qsizetype> &rows);
    [[nodiscard]] const QList<BranchEmployeeItem> &employees() const { return _items; }
    [[nodiscard]] const BranchEmployeeItem &itemAt(int row) const { return _items.at(row); }
    // The side in device pixels: 56 units × the device pixel ratio, rounded, within 56..256.
    [[nodiscard]] static int pictureDecodeSide(double devicePixelRatio);
    void setDevicePixelRatio(double ratio) { _devicePixelRatio = ratio; }
    // Starts loading the picture of the row once; the row is redrawn when it arrives.
    void requestPicture(int row) const;
    [[nodiscard]] bool pictureFailed(const QString &url) const { return _failed.contains(url); }

private:
    // The rows whose item differs when items holds the shown ids in the shown order; nothing otherwise.
    [[nodiscard]] std::optional<QList<int>> _changedRows(const QList<BranchEmployeeItem> &items) const;
    // One dataChanged() per run of adjacent rows.
    void _tellChangedRuns(const QList<int> &rows);
    void _pictureArrived(const QString &url, const QImage &image);
    void _pictureFailed(const QString &url);
    void _touchRowsWith(const QString &url);

    QList<BranchEmployeeItem> _items;
    QHash<QString, QPixmap> _pictures;
    mutable QSet<QString> _loading;
    QSet<QString> _failed;
    double _devicePixelRatio = 1.0;
};

} // namespace corvantile
