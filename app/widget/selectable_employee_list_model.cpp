/*
 * Serves a flat list of employees with their tick state and photos to a view. A photo moves
 * through states keyed by its address, not by row: requestPicture puts the address in _loading,
 * and the download ends in _pictureArrived, which fills _pictures and _fading, or in
 * _pictureFailed, which fills _failed. Each change goes back to the view as dataChanged for the
 * rows that share the address. Since the state hangs on addresses, it outlives setEmployees, so a
 * new list reuses photos already loaded.
 */
#include "widget/selectable_employee_list_model.h"

#include "core/network_image_cache.h"
#include "core/resolved_upload_url.h"
#include "widget/cached_net_image.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QGuiApplication>
#include <QPointer>
#include <QVariantAnimation>

namespace corvantile {

namespace {

QString pictureUrlOf(const SelectableEmployee &employee)
{
    return resolvedUploadUrl(employee.profileImageUrl).value_or(QString());
}

// The parameters are taken by value because the coroutine's frame must keep its own copies across
// the co_await. The callbacks hold a plain pointer to the model, so they run only after the
// QPointer shows that the model still exists. A std::exception from the load becomes a call to
// failed.
QCoro::Task<> fetchPicture(QPointer<SelectableEmployeeListModel> model, QString url,
    std::function<void(const QString &, const QImage &)> arrived, std::function<void(const QString &)> failed)
{
    QImage image;
    try {
        image = co_await NetworkImageCache::instance().load(url);
    } catch (const std::exception &) {
        if (model)
            failed(url);
        co_return;
    }
    if (model)
        arrived(url, image);
}

} // namespace

SelectableEmployeeListModel::SelectableEmployeeListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

SelectableEmployeeListModel::~SelectableEmployeeListModel() = default;

int SelectableEmployeeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_employees.size());
}

QVariant SelectableEmployeeListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SelectableEmployee &employee = _employees.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return employee.fullName;
    case IdRole:
        return employee.id;
    case SelectedRole:
        return _selected.contains(employee.id);
    case PictureUrlRole:
        return pictureUrlOf(employee);
    case PictureRole: {
        const auto found = _pictures.constFind(pictureUrlOf(employee));
        return found == _pictures.cend() ? QVariant() : QVariant(*found);
    }
    // An address in _pictures but not in _fading has finished its fade and counts as 1.0; one with
    // no picture yet gives 0.0.
    case PictureOpacityRole: {
        const QString url = pictureUrlOf(employee);
        return _pictures.contains(url) ? _fading.value(url, 1.0) : 0.0;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> SelectableEmployeeListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, QByteArrayLiteral("id"));
    names.insert(SelectedRole, QByteArrayLiteral("selected"));
    names.insert(PictureRole, QByteArrayLiteral("picture"));
    names.insert(PictureUrlRole, QByteArrayLiteral("pictureUrl"));
    names.insert(PictureOpacityRole, QByteArrayLiteral("pictureOpacity"));
    return names;
}

void SelectableEmployeeListModel::setEmployees(const QList<SelectableEmployee> &employees)
{
    // An equal list causes no reset, since a reset makes the view drop its current item and
    // selection.
    if (employees == _employees)
        return;
    beginResetModel();
    _employees = employees;
    endResetModel();
}

void SelectableEmployeeListModel::setSelectedIds(const QStringList &ids)
{
    // As a set, the order and duplicates of the ids don't matter: {a, b, a} after {b, a} is no
    // change and emits nothing. Ids without a row are kept and take effect if a later list
    // contains them.
    QSet<QString> selected(ids.cbegin(), ids.cend());
    if (selected == _selected)
        return;
    _selected = std::move(selected);
    if (!_employees.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(_employees.size()) - 1), {SelectedRole});
}

void SelectableEmployeeListModel::requestPicture(int row) const
{
    if (row < 0 || row >= _employees.size())
        return;
    const QString url = pictureUrlOf(_employees.at(row));
    // Called repeatedly from painting, so an address already shown, under way or failed starts
    // nothing. A failed address stays in _failed and is not tried again by this model.
    if (url.isEmpty() || _pictures.contains(url) || _loading.contains(url) || _failed.contains(url))
        return;
    _loading.insert(url);
    auto *self = const_cast<SelectableEmployeeListModel *>(this);
    platform::detach(self,
        fetchPicture(
            QPointer(self), url, [self](const QString &u, const QImage &image) { self->_pictureArrived(u, image); },
            [self](const QString &u) { self->_pictureFailed(u); }));
}

void SelectableEmployeeListModel::_pictureArrived(const QString &url, const QImage &image)
{
    _loading.remove(url);
    const double ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The photo is scaled to device pixels: if px gives 42 and the ratio is 2, side is 84, and
    // setDevicePixelRatio then makes 84 pixels count as 42 units.
    const int side = qMax(1, static_cast<int>(platform::px(kAvatarDesignSize) * ratio));
    QPixmap pixmap
        = QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    _pictures.insert(url, pixmap);
    // The zero must be stored before the rows are touched; without an entry data() would report
    // 1.0 and the photo would flash at full strength before fading.
    _fading.insert(url, 0.0);
    _touchRowsWith(url, {PictureRole, PictureOpacityRole});
    QVariantAnimation *fade = CachedNetImage::startFadeIn(this, CachedNetImage::kFadeInMs, [this, url](double opacity) {
        _fading.insert(url, opacity);
        _touchRowsWith(url, {PictureOpacityRole});
    });
    // Removing the entry leaves the photo at the default opacity of 1.0. The animation has the
    // model as its context here and is deleted once done, so finished fades don't pile up.
    connect(fade, &QVariantAnimation::finished, this, [this, url, fade] {
        _fading.remove(url);
        fade->deleteLater();
    });
}

void SelectableEmployeeListModel::_pictureFailed(const QString &url)
{
    _loading.remove(url);
    _failed.insert(url);
    _touchRowsWith(url, {PictureRole});
}

// Several employees may share one address, so the whole list is searched and every match is
// announced. Rows are looked up afresh each time because the list may have changed since the load
// began.
void SelectableEmployeeListModel::_touchRowsWith(const QString &url, const QList<int> &roles)
{
    for (qsizetype i = 0; i < _employees.size(); ++i) {
        if (pictureUrlOf(_employees.at(i)) == url)
            Q_EMIT dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)), roles);
    }
}

} // namespace corvantile

#include "moc_selectable_employee_list_model.cpp"
