#pragma once

#include "model/employees/selectable_employee.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QStringList>

namespace corvantile {

// The rows of an employee picker's open list with their ticks. Pictures come through the network image cache,
// once per address, decoded at the avatar's size, and fade in as CachedNetImage's do.
class SelectableEmployeeListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableEmployeeListModel)

public:
    // PictureOpacityRole: 0..1, how far the arrived picture has faded in.
    enum Role { IdRole = Qt::UserRole + 1, SelectedRole, PictureRole, PictureUrlRole, PictureOpacityRole };
    static constexpr int kAvatarDesignSize = 42;

    explicit SelectableEmployeeListModel(QObject *parent = nullptr);
    ~SelectableEmployeeListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setEmployees(const QList<SelectableEmployee> &employees);
    void setSelectedIds(const QStringList &ids);
    [[nodiscard]] const SelectableEmployee &employeeAt(int row) const { return _employees.at(row); }
    // Starts loading the row's picture once; the row is redrawn when it arrives.
    void requestPicture(int row) const;
    [[nodiscard]] bool pictureFailed(const QString &url) const { return _failed.contains(url); }

private:
    void _pictureArrived(const QString &url, const QImage &image);
    void _pictureFailed(const QString &url);
    void _touchRowsWith(const QString &url, const QList<int> &roles);

    QList<SelectableEmployee> _employees;
    QSet<QString> _selected;
    QHash<QString, QPixmap> _pictures;
    // Pictures still fading in; the others are fully shown.
    QHash<QString, double> _fading;
    mutable QSet<QString> _loading;
    QSet<QString> _failed;
};

} // namespace corvantile
