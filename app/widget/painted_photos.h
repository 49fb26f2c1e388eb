#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QAbstractItemView;
class QPainter;
class QPainterPath;
class QRectF;
class QTimer;

namespace corvantile {

// The pictures a list's delegate paints itself: each address (an upload path or a URL) fetched once through the
// network image cache and faded in over CachedNetImage::kFadeInMs. The caller's placeholder shows while a picture
// loads, when it fails and when there is no address.
class PaintedPhotos final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaintedPhotos)

public:
    enum class State { none, loading, shown, failed };
    // Told whether the picture is loading (none, loading or failed).
    using Placeholder = std::function<void(QPainter &, State)>;

    // Repaints the view's viewport as pictures arrive and fade in.
    explicit PaintedPhotos(QAbstractItemView *view);
    ~PaintedPhotos() override;

    // The picture covering frame inside clip, over the placeholder until it is fully in; starts the fetch.
    void paint(QPainter &painter, const QRectF &frame, const QPainterPath &clip, const std::optional<QString> &address,
        const Placeholder &placeholder);
    [[nodiscard]] State state(const std::optional<QString> &address) const;
    // A turning progress ring (stroke 2) for a placeholder of a loading picture; the view repaints while any loads.
    void paintLoadingRing(QPainter &painter, const QRectF &box, const QColor &colour) const;

private:
    struct Photo
    {
        QImage image;
        QImage scaled;
        double opacity = 0;
        bool failed = false;
        bool loading = true;
    };

    void _fetch(const QString &url);
    void _arrived(const QString &url, const QImage &image, bool failed);
    [[nodiscard]] static const QImage &_scaled(Photo &photo, const QSize &size);
    void _repaint() const;

    QPointer<QAbstractItemView> _view;
    QHash<QString, Photo> _photos;
    QTimer *_spin = nullptr;
    QElapsedTimer _spinClock;
};

} // namespace corvantile
