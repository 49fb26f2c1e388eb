#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QStyledItemDelegate>

#include <functional>

namespace corvantile {

// The cards of the leave pickers over a LeaveDirectoryModel. Single: a 44-unit photo square, name over role label
// and a chevron. Multi: a check box, a 40-unit photo square and the name over the role label, framed in the
// primary colour while ticked. Photos load through the network image cache; the person (or group) icon stands
// in until then and when one fails.
class LeaveDirectoryDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveDirectoryDelegate)

public:
    enum class Kind { Single, Multi };
    static constexpr int kSingleCardHeight = 68;
    static constexpr int kMultiCardHeight = 62;
    static constexpr int kGap = 10;

    struct MultiState
    {
        std::function<bool(const QString &id)> selected;
        std::function<bool()> enabled;
    };

    LeaveDirectoryDelegate(Kind kind, MultiState multi = {}, QObject *parent = nullptr);
    ~LeaveDirectoryDelegate() override;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    // A photo finished loading; the view repaints.
    void imageReady();

private:
    [[nodiscard]] const QImage *_image(const QString &url) const;
    void _paintSquare(QPainter *painter, const QRectF &square, const QString &url, const QString &icon) const;

    Kind _kind;
    MultiState _multi;
    mutable QHash<QString, QImage> _images;
    mutable QSet<QString> _requested;
};

} // namespace corvantile
