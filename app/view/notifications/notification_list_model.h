#pragma once

#include "model/notifications/notification_ui_item.h"

#include <QAbstractListModel>
#include <QList>

namespace corvantile {

// The cards of one inbox tab and, while a further page loads, one last row for its indicator. Rows appended at
// the end are inserted and a single card that leaves is removed, so that the list keeps its scroll position.
class NotificationListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationListModel)

public:
    enum Role { ItemRole = Qt::UserRole + 1, IdRole, IsIndicatorRole };

    explicit NotificationListModel(QObject *parent = nullptr);
    ~NotificationListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setItems(const QList<NotificationUiItem> &items);
    void setShowsIndicator(bool shows);
    [[nodiscard]] bool showsIndicator() const { return _indicator; }
    [[nodiscard]] const QList<NotificationUiItem> &items() const { return _items; }

private:
    QList<NotificationUiItem> _items;
    bool _indicator = false;
};

} // namespace corvantile

Q_DECLARE_METATYPE(corvantile::NotificationUiItem)
