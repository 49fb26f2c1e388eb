#include "view/tasks/task_reading_pictures.h"

#include "core/network_image_cache.h"

#include "platform/detach.h"

#include <QPointer>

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
    _asked.insert(url);
    auto load = [](QPointer<TaskReadingPictures> self, QString address) -> QCoro::Task<> {
        QImage image;
        try {
            image = co_await NetworkImageCache::instance().load(address);
        } catch (const std::exception &) {
            co_return; // the person icon stays
        }
        if (!self)
            co_return;
        self->_pictures.insert(address, image);
        Q_EMIT self->arrived(address);
    };
    platform::detach(this, load(QPointer<TaskReadingPictures>(this), url));
    return {};
}

} // namespace corvantile
