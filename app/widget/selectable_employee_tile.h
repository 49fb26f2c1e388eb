#pragma once

#include <QStyledItemDelegate>

namespace corvantile {

// One employee of a picker's open list, right to left: the 42-unit round avatar (the photo fading in over the
// initials on a pale circle, with an optional active dot), the name in bold over the job title, and the tick at the
// end. A ticked tile is tinted and framed in the primary colour. A press on the tile emits tapped with the employee id.
class SelectableEmployeeTile final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableEmployeeTile)

public:
    struct Options
    {
        // The green or grey dot of the employee's active flag on the avatar.
        bool showActiveDot = false;
    };
    static constexpr int kTileDesignHeight = 64;
    static constexpr int kGapDesignHeight = 8;

    explicit SelectableEmployeeTile(Options options, QObject *parent = nullptr);
    ~SelectableEmployeeTile() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    void tapped(const QString &employeeId);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

private:
    Options _options;
};

} // namespace corvantile
