/*
 * Serves a fixed list of ranking rows to the view and makes the costly parts on demand. Resolved
 * photo addresses are worked out up front, chips at the first chipsAt call, and photos when
 * DecorationRole is first read. That read returns nothing while the photo loads; dataChanged then
 * makes the view ask again and find it in _photos.
 */
#include "view/settings/eom_ranking_list_model.h"

#include "core/network_image_cache.h"
#include "core/resolved_upload_url.h"
#include "utils/row_text.h"

#include "platform/detach.h"

#include <QPointer>

namespace corvantile {

EomRankingListModel::EomRankingListModel(QList<EmployeeMonthRankingRow> rows, QObject *parent)
    : QAbstractListModel(parent)
    , _rows(std::move(rows))
{
    _photoUrls.reserve(_rows.size());
    // Kept index for index with _rows; an empty string stands for a row without a photo address.
    for (const EmployeeMonthRankingRow &row : std::as_const(_rows))
        _photoUrls.append(resolvedUploadUrl(row.profileImageUrl).value_or(QString()));
}

EomRankingListModel::~EomRankingListModel() = default;

const QList<EomFigureChip> &EomRankingListModel::chipsAt(int row) const
{
    // Sized once, as _rows does not change after construction, so references handed out earlier
    // stay valid.
    if (_chips.size() != _rows.size())
        _chips.resize(_rows.size());
    std::optional<QList<EomFigureChip>> &chips = _chips[row];
    // The optional tells chips not made yet from a row whose list of chips is empty.
    if (!chips)
        chips = eomFigureChips(_rows.at(row));
    return *chips;
}

int EomRankingListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant EomRankingListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EmployeeMonthRankingRow &row = _rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.fullName;
    case Qt::AccessibleTextRole: {
        QStringList shown {QString::number(row.rank), row.fullName, row.jobTitle.value_or(QString())};
        for (const EomFigureChip &chip : chipsAt(index.row()))
            shown << chip.text();
        return rowText(shown);
    }
    case RowRole:
        return index.row();
    case PhotoUrlRole:
        return _photoUrls.at(index.row());
    case Qt::DecorationRole: {
        const QString &url = _photoUrls.at(index.row());
        if (url.isEmpty())
            return {};
        if (const auto found = _photos.constFind(url); found != _photos.constEnd())
            return found.value();
        _fetchPhoto(url);
        return {};
    }
    default:
        return {};
    }
}

void EomRankingListModel::_fetchPhoto(const QString &url) const
{
    if (_asked.contains(url))
        return;
    // Marked before the load starts, so repaints meanwhile do not start another. The mark stays
    // after a failure, so this model does not try that address again.
    _asked.insert(url);
    auto *self = const_cast<EomRankingListModel *>(this);
    // The lambda captures nothing and takes its arguments by value, because the coroutine outlives
    // both the lambda object and the caller's reference.
    const auto fetch = [](QPointer<EomRankingListModel> model, QString address) -> QCoro::Task<> {
        QImage image;
        try {
            image = co_await NetworkImageCache::instance().load(address);
        } catch (...) {
            co_return;
        }
        // The model may have been destroyed during the wait; the QPointer is then null.
        if (!model || image.isNull())
            co_return;
        model->_photos.insert(address, image);
        // Several rows can share one address, so the loop goes on after the first match.
        for (qsizetype i = 0; i < model->_photoUrls.size(); ++i)
            if (model->_photoUrls.at(i) == address)
                Q_EMIT model->dataChanged(
                    model->index(static_cast<int>(i)), model->index(static_cast<int>(i)), {Qt::DecorationRole});
    };
    platform::detach(self, fetch(QPointer(self), url));
}

} // namespace corvantile

#include "moc_eom_ranking_list_model.cpp"
