/*
 * Serves pictures by URL to painting code without making it wait. picture() returns what has
 * arrived or a null image, and the first call for an address starts a coroutine that loads it. On
 * arrival the image is stored and an animation raises its opacity from 0 to 1, emitting
 * changed(url) on the way so that the view repaints and asks again. An address stays in _asked
 * even when its load fails, so this object does not try it a second time.
 */
#include "view/tasks/task_reading_pictures.h"

#include "core/network_image_cache.h"
#include "widget/cached_net_image.h"

#include "platform/detach.h"

#include <QPointer>
#include <QVariantAnimation>

#include <qcoro/qcorotask.h>

#include <exception>

namespace corvantile {

TaskReadingPictures::TaskReadingPictures(QObject *parent)
    : QObject(parent)
{ }

TaskReadingPictures::~TaskReadingPictures() = default;

QImage TaskReadingPictures::picture(const QString &url)
{
    if (url.isEmpty())
        return {};
    if (const auto found = _pictures.constFind(url); found != _pictures.constEnd())
        return *found;
    if (_asked.contains(url))
        return {};
    // Marked before the load starts, so repaints during the wait do not ask again.
    _asked.insert(url);
    // The lambda captures nothing on purpose: parameters are copied into the coroutine's frame,
    // while captures would die with the lambda when picture() returns.
    auto load = [](QPointer<TaskReadingPictures> self, QString address) -> QCoro::Task<> {
        QImage image;
        try {
            image = co_await NetworkImageCache::instance().load(address);
        } catch (const std::exception &) {
            co_return; // the person icon stays
        }
        // The list may have been closed during the wait; the QPointer is null then and nothing may
        // be touched.
        if (!self)
            co_return;
        self->_pictures.insert(address, image);
        self->_fadeIn(address);
    };
    platform::detach(this, load(QPointer<TaskReadingPictures>(this), url));
    return {};
}

double TaskReadingPictures::opacity(const QString &url) const
{
    return _opacities.value(url, 0.0);
}

void TaskReadingPictures::_fadeIn(const QString &url)
{
    _opacities.insert(url, 0.0);
    auto *fade = new QVariantAnimation(this);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Takes the default from the image widget's options, so a change there applies here too.
    fade->setDuration(CachedNetImage::Options {}.fadeInMs);
    connect(fade, &QVariantAnimation::valueChanged, this, [this, url](const QVariant &value) {
        _opacities.insert(url, value.toDouble());
        Q_EMIT changed(url);
    });
    Q_EMIT changed(url);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace corvantile

#include "moc_task_reading_pictures.cpp"
