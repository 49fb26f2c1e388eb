/*
 * Loads one picture asynchronously and paints according to the state the load has reached. The
 * constructor starts a coroutine that waits for the cache, then records either a failure, with the
 * optional error element, or the image, with a fade whose steps write _opacity and ask for a
 * repaint. paintEvent only reads these fields. The load runs once per widget, and stateChanged
 * follows after the new state is stored.
 */
#include "widget/cached_net_image.h"

#include "core/network_image_cache.h"

#include "platform/detach.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace corvantile {

CachedNetImage::CachedNetImage(QString url, QSize size, Options options, QWidget *parent)
    : QWidget(parent)
    , _url(std::move(url))
    , _size(size)
    , _options(std::move(options))
{
    setObjectName(u"cachedNetImage"_s);
    setFixedSize(_size);
    _start();
}

CachedNetImage::~CachedNetImage() = default;

void CachedNetImage::_start()
{
    // The pointer and the address are parameters, not captures: a coroutine keeps its parameters
    // in its own frame, while captures would go with the lambda when _start returns.
    auto run = [](QPointer<CachedNetImage> self, QString url) -> QCoro::Task<> {
        QImage image;
        bool ok = true;
        try {
            image = co_await NetworkImageCache::instance().load(url);
        } catch (...) {
            ok = false;
        }
        // The widget may have been destroyed during the wait, so this check comes before any use
        // of self.
        if (!self)
            co_return;
        if (!ok) {
            self->_state = State::Failed;
            if (self->_options.errorElement) {
                auto *layout = new QVBoxLayout(self);
                layout->setContentsMargins(0, 0, 0, 0);
                layout->addWidget(self->_options.errorElement(self), 0, Qt::AlignCenter);
            }
            self->update();
            Q_EMIT self->stateChanged();
            co_return;
        }
        self->_image = image;
        self->_state = State::Shown;
        // The raw pointer holds for as long as the animation runs, because the widget owns the
        // animation and is the context of its connection.
        self->_fade = startFadeIn(self, self->_options.fadeInMs, [w = self.get()](double opacity) {
            w->_opacity = opacity;
            w->update();
        });
        Q_EMIT self->stateChanged();
    };
    platform::detach(this, run(QPointer(this), _url));
}

QVariantAnimation *CachedNetImage::startFadeIn(QObject *owner, int durationMs, std::function<void(double)> step)
{
    auto *fade = new QVariantAnimation(owner);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(durationMs);
    connect(fade, &QVariantAnimation::valueChanged, owner,
        [step = std::move(step)](const QVariant &value) { step(value.toDouble()); });
    fade->start();
    return fade;
}

void CachedNetImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = rect();
    if (_state == State::Loading) {
        const double side = _options.progressSize;
        // Inset by half the pen's width on each side: for a side of 22 the arc's box is 20, and
        // the stroke reaches out to 22.
        const QRectF ring(box.center().x() - side / 2 + 1, box.center().y() - side / 2 + 1, side - 2, side - 2);
        painter.setPen(QPen(_options.ringColor, 2, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree and negative spans run clockwise, so the arc goes
        // from the top round to the left and leaves the upper left quarter open.
        painter.drawArc(ring, 90 * 16, -270 * 16);
        return;
    }
    if (_state != State::Shown || _image.isNull())
        return;
    QPainterPath clip;
    if (_options.circular)
        clip.addEllipse(box);
    else
        clip.addRoundedRect(box, _options.cornerRadius, _options.cornerRadius);
    painter.setClipPath(clip);
    painter.setOpacity(_opacity);
    QSizeF drawn = QSizeF(_image.size());
    // A 200 by 100 image in a 50 by 50 box becomes 100 by 50 with Cover, its sides cut by the
    // clip, and 50 by 25 with Contain.
    drawn.scale(box.size(), _options.fit == Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target(
        box.center().x() - drawn.width() / 2, box.center().y() - drawn.height() / 2, drawn.width(), drawn.height());
    painter.drawImage(target, _image);
}

} // namespace corvantile

#include "moc_cached_net_image.cpp"
