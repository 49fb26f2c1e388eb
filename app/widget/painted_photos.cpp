/*
 * Draws pictures for list rows from a hash of entries keyed by resolved URL, which the methods
 * share. The first paint() of a URL inserts a loading entry and starts a coroutine; its result
 * lands in _arrived(), which starts the fade, and each step updates the viewport so that paint()
 * runs again with the new opacity. A timer keeps the viewport updating while at least one entry
 * loads. Entries stay for the life of the object, so a failed URL is not fetched again.
 */
#include "widget/painted_photos.h"

#include "core/network_image_cache.h"
#include "core/resolved_upload_url.h"
#include "widget/cached_net_image.h"

#include "platform/detach.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

namespace corvantile {

namespace {

constexpr int kSpinFrameMs = 40;
constexpr int kSpinTurnMs = 1000;

} // namespace

PaintedPhotos::PaintedPhotos(QAbstractItemView *view)
    : QObject(view)
    , _view(view)
    , _spin(new QTimer(this))
{
    _spin->setInterval(kSpinFrameMs);
    connect(_spin, &QTimer::timeout, this, &PaintedPhotos::_repaint);
    _spinClock.start();
}

PaintedPhotos::~PaintedPhotos() = default;

PaintedPhotos::State PaintedPhotos::state(const std::optional<QString> &address) const
{
    const std::optional<QString> url = resolvedUploadUrl(address);
    if (!url)
        return State::none;
    // A URL that was never painted also reports loading, although state() itself starts no fetch.
    const auto found = _photos.constFind(*url);
    if (found == _photos.cend() || found->loading)
        return State::loading;
    return found->failed ? State::failed : State::shown;
}

void PaintedPhotos::paint(QPainter &painter, const QRectF &frame, const QPainterPath &clip,
    const std::optional<QString> &address, const Placeholder &placeholder)
{
    const std::optional<QString> url = resolvedUploadUrl(address);
    Photo *photo = nullptr;
    if (url) {
        const auto found = _photos.find(*url);
        if (found == _photos.end())
            _fetch(*url);
        else if (!found->loading && !found->failed)
            photo = &*found;
    }
    const double opacity = photo ? photo->opacity : 0.0;
    // A loading or failed picture has opacity 0 and leaves only the placeholder; at 0.4 the
    // picture lies over it at 40 %, and from 1.0 on the placeholder is skipped.
    if (opacity < 1.0)
        placeholder(painter, photo ? State::shown : state(address));
    if (!photo || opacity <= 0.0)
        return;
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setOpacity(painter.opacity() * opacity);
    // Scaling works in device pixels: a 40 x 40 frame at ratio 2 needs an 80 x 80 image.
    const QSize side = frame.size().toSize() * painter.device()->devicePixelRatioF();
    painter.drawImage(frame, _scaled(*photo, side));
    painter.restore();
}

const QImage &PaintedPhotos::_scaled(Photo &photo, const QSize &size)
{
    // One scaled copy is kept per picture, so painting the same URL in two sizes by turns scales
    // it each time.
    if (photo.scaled.size() != size) {
        // A 200 x 100 image for 80 x 80 becomes 160 x 80, and the copy starts at x = 40, cutting
        // equal strips off both sides.
        const QImage covered = photo.image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        photo.scaled = covered.copy(
            (covered.width() - size.width()) / 2, (covered.height() - size.height()) / 2, size.width(), size.height());
    }
    return photo.scaled;
}

void PaintedPhotos::paintLoadingRing(QPainter &painter, const QRectF &box, const QColor &colour) const
{
    painter.save();
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // 250 ms into a turn give 90 degrees. drawArc() counts sixteenths of a degree anticlockwise,
    // hence the factor 16 and the minus for a clockwise turn.
    const int turned = int(_spinClock.elapsed() % kSpinTurnMs * 360 / kSpinTurnMs);
    painter.drawArc(box.adjusted(1, 1, -1, -1), -turned * 16, 270 * 16);
    painter.restore();
}

void PaintedPhotos::_fetch(const QString &url)
{
    // The entry goes in before the request, so a repaint during the load finds it and does not
    // fetch again.
    _photos.insert(url, Photo {});
    _spin->start();
    // The pointer and the URL are parameters, not captures: the coroutine frame keeps parameters
    // across the co_await, while captures would go with the temporary lambda.
    platform::detach(this, [](QPointer<PaintedPhotos> into, QString address) -> QCoro::Task<> {
        QImage image;
        bool failed = false;
        try {
            image = co_await NetworkImageCache::instance().load(address);
        } catch (const std::exception &) {
            failed = true;
        }
        if (into)
            into->_arrived(address, image, failed || image.isNull());
    }(QPointer(this), url));
}

void PaintedPhotos::_arrived(const QString &url, const QImage &image, bool failed)
{
    Photo &photo = _photos[url];
    photo.loading = false;
    if (std::none_of(_photos.cbegin(), _photos.cend(), [](const Photo &other) { return other.loading; }))
        _spin->stop();
    photo.failed = failed;
    photo.image = image;
    _repaint();
    if (failed)
        return;
    QVariantAnimation *fade = CachedNetImage::startFadeIn(this, CachedNetImage::kFadeInMs, [this, url](double step) {
        // Looked up anew at each step, because a later insert can rehash the table and move the
        // entries.
        if (const auto found = _photos.find(url); found != _photos.end())
            found->opacity = step;
        _repaint();
    });
    connect(fade, &QVariantAnimation::finished, this, [this, url, fade] {
        if (const auto found = _photos.find(url); found != _photos.end())
            found->opacity = 1.0;
        _repaint();
        fade->deleteLater();
    });
}

void PaintedPhotos::_repaint() const
{
    if (_view)
        _view->viewport()->update();
}

} // namespace corvantile

#include "moc_painted_photos.cpp"
