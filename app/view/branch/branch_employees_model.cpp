/*
 * Keeps the roster rows and a store of decoded pictures, and reports the smallest change it can so
 * that the list need not start again. Pictures are keyed by their resolved URL, not by row, so
 * they outlive a new list. A request puts the URL in _loading; when the load ends it moves to
 * _pictures or _failed, and the rows that use it are told to repaint. A URL is therefore in at
 * most one of the three.
 */
#include "view/branch/branch_employees_model.h"

#include "controller/branch/branch_employee_presence_label.h"
#include "core/network_image_cache.h"
#include "core/resolved_upload_url.h"
#include "utils/row_text.h"

#include "platform/detach.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace corvantile {

namespace {

// An employee without a usable picture gives an empty string, which requestPicture() turns away.
QString pictureUrlOf(const BranchEmployeeItem &item)
{
    return resolvedUploadUrl(item.profileImageUrl).value_or(QString());
}

// The parameters are taken by value because they must live on in the coroutine while the load is
// suspended. The callbacks hold a bare pointer to the model, so the guarded one has to be tested
// after the wait and before either is called.
QCoro::Task<> fetchPicture(QPointer<BranchEmployeesModel> model, QString url, int side,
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
    if (!model)
        co_return;
    // Expanding makes the shorter side fill the target: an image of 400 × 200 with side 56 becomes
    // 112 × 56.
    arrived(url, image.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
}

} // namespace

BranchEmployeesModel::BranchEmployeesModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

BranchEmployeesModel::~BranchEmployeesModel() = default;

int BranchEmployeesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_items.size());
}

QVariant BranchEmployeesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BranchEmployeeItem &item = _items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return item.name;
    case Qt::AccessibleTextRole:
        return rowText({item.name, item.jobTitle, branchEmployeePresenceLabel(item.presence), item.timeLabel});
    case IdRole:
        return item.id;
    case PictureUrlRole:
        return pictureUrlOf(item);
    // An invalid variant covers both a picture still to come and one that failed; pictureFailed()
    // tells them apart.
    case PictureRole: {
        const auto found = _pictures.constFind(pictureUrlOf(item));
        return found == _pictures.cend() ? QVariant() : QVariant(*found);
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> BranchEmployeesModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, QByteArrayLiteral("employeeId"));
    names.insert(PictureRole, QByteArrayLiteral("picture"));
    names.insert(PictureUrlRole, QByteArrayLiteral("pictureUrl"));
    return names;
}

// A reset would cost the view its selection and current row, so it is kept for lists of another
// length or order. If row 4 alone differs in a list of 30, one dataChanged() for row 4 is sent; if
// nothing differs, no signal is sent.
void BranchEmployeesModel::setEmployees(const QList<BranchEmployeeItem> &items)
{
    const std::optional<QList<int>> changed = _changedRows(items);
    if (!changed) {
        beginResetModel();
        _items = items;
        endResetModel();
        return;
    }
    // Row by row, so that rows not shared with another list are written where they stand.
    for (const int row : *changed)
        _items[row] = items.at(row);
    _tellChangedRuns(*changed);
}

// Rows that are not named are neither compared nor copied, so the caller must name each one that
// changed. The length is checked first, which makes one range check enough for both lists.
void BranchEmployeesModel::replaceRows(const QList<BranchEmployeeItem> &items, const QList<qsizetype> &rows)
{
    const bool samePlaces = items.size() == _items.size()
        && std::all_of(rows.cbegin(), rows.cend(),
            [&](qsizetype row) { return row >= 0 && row < items.size() && items.at(row).id == _items.at(row).id; });
    if (!samePlaces) {
        setEmployees(items);
        return;
    }
    QList<int> changed;
    for (const qsizetype row : rows) {
        if (items.at(row).sameAs(_items.at(row)))
            continue;
        _items[row] = items.at(row);
        changed.append(static_cast<int>(row));
    }
    _tellChangedRuns(changed);
}

std::optional<QList<int>> BranchEmployeesModel::_changedRows(const QList<BranchEmployeeItem> &items) const
{
    if (items.size() != _items.size())
        return std::nullopt;
    QList<int> changed;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const BranchEmployeeItem &next = items.at(i);
        const BranchEmployeeItem &shown = _items.at(i);
        if (next.sameAs(shown))
            continue;
        // Another id in this place means a row was moved, added or removed, which dataChanged()
        // cannot express.
        if (next.id != shown.id)
            return std::nullopt;
        changed.append(static_cast<int>(i));
    }
    return changed;
}

// Rows 2, 3, 4, 7 give two signals, 2 to 4 and 7 alone. The loop runs one step past the end to
// close the last run, and an empty list sends nothing.
void BranchEmployeesModel::_tellChangedRuns(const QList<int> &rows)
{
    qsizetype first = 0;
    for (qsizetype i = 1; i <= rows.size(); ++i) {
        if (i < rows.size() && rows.at(i) == rows.at(i - 1) + 1)
            continue;
        Q_EMIT dataChanged(index(rows.at(first)), index(rows.at(i - 1)));
        first = i;
    }
}

// A ratio of 1.5 gives 84, and a ratio of 5 would give 280 and is held at 256.
int BranchEmployeesModel::pictureDecodeSide(double devicePixelRatio)
{
    const auto side = static_cast<int>(std::lround(kPictureDesignSize * devicePixelRatio));
    return std::clamp(side, kPictureDesignSize, 256);
}

// Called while painting, so it has to be cheap to repeat and const. A URL that failed stays in
// _failed and is not tried again by this model.
void BranchEmployeesModel::requestPicture(int row) const
{
    if (row < 0 || row >= _items.size())
        return;
    const QString url = pictureUrlOf(_items.at(row));
    if (url.isEmpty() || _pictures.contains(url) || _loading.contains(url) || _failed.contains(url))
        return;
    // Marked before the load starts: a load that ended at once would otherwise remove the mark
    // before it was set, and the URL would count as loading for good.
    _loading.insert(url);
    auto *self = const_cast<BranchEmployeesModel *>(this);
    platform::detach(self,
        fetchPicture(
            QPointer(self), url, pictureDecodeSide(_devicePixelRatio),
            [self](const QString &u, const QImage &image) { self->_pictureArrived(u, image); },
            [self](const QString &u) { self->_pictureFailed(u); }));
}

void BranchEmployeesModel::_pictureArrived(const QString &url, const QImage &image)
{
    _loading.remove(url);
    QPixmap pixmap = QPixmap::fromImage(image);
    // With the ratio set, 84 device pixels at 1.5 measure 56 units, the size at which the row
    // draws them.
    pixmap.setDevicePixelRatio(_devicePixelRatio);
    _pictures.insert(url, pixmap);
    _touchRowsWith(url);
}

// The repaint is needed here too, as the placeholder changes from its loading look to its final
// one.
void BranchEmployeesModel::_pictureFailed(const QString &url)
{
    _loading.remove(url);
    _failed.insert(url);
    _touchRowsWith(url);
}

// Several employees may share one picture, so the search does not stop at the first match.
void BranchEmployeesModel::_touchRowsWith(const QString &url)
{
    for (qsizetype i = 0; i < _items.size(); ++i) {
        if (pictureUrlOf(_items.at(i)) == url)
            Q_EMIT dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)), {PictureRole});
    }
}

} // namespace corvantile

#include "moc_branch_employees_model.cpp"
