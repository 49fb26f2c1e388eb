/*
 * Sits between a file system model and its view and replaces only the display text of the headings
 * and the date and type columns. Every other role and column passes through unchanged, as does
 * everything but the headings when the source is not a QFileSystemModel.
 */
#include "platform/file_dialog_listing.h"

#include <QFileSystemModel>

using namespace Qt::StringLiterals;

namespace platform {

FileDialogListing::FileDialogListing(FileDialogTexts texts, QObject *parent)
    : QIdentityProxyModel(parent)
    , _texts(std::move(texts))
{ }

QVariant FileDialogListing::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (!files || role != Qt::DisplayRole || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // The file model knows only its own indexes, so the proxy's index is mapped before it is
    // asked.
    const QModelIndex source = mapToSource(index);
    if (index.column() == dateColumn)
        return dateText(files->lastModified(source));
    if (index.column() == typeColumn) {
        const QFileInfo info = files->fileInfo(source);
        if (info.isDir())
            return _texts.folder;
        // A file without a suffix falls through to the model's own type text.
        if (!info.suffix().isEmpty())
            return _texts.fileOfType(info.suffix());
    }
    return QIdentityProxyModel::data(index, role);
}

QVariant FileDialogListing::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < _texts.columns.size())
        return _texts.columns.at(section);
    return QIdentityProxyModel::headerData(section, orientation, role);
}

QString FileDialogListing::dateText(const QDateTime &changed)
{
    // The C locale keeps Western digits whatever the machine's settings; an invalid date gives an
    // empty text.
    return changed.isValid() ? QLocale::c().toString(changed, u"yyyy/MM/dd HH:mm"_s) : QString();
}

} // namespace platform

#include "moc_file_dialog_listing.cpp"
