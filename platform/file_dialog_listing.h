#pragma once

#include "platform/file_dialog_texts.h"

#include <QIdentityProxyModel>

namespace platform {

// The toolkit file dialog's folder list with its headings, type and date columns in the interface language:
// "مجلد" rather than "Folder", and dates written 2026/03/09 14:05 rather than in the machine's own locale.
class FileDialogListing final : public QIdentityProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileDialogListing)

public:
    static constexpr int typeColumn = 2;
    static constexpr int dateColumn = 3;

    explicit FileDialogListing(FileDialogTexts texts, QObject *parent = nullptr);
    ~FileDialogListing() override = default;

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A date as the list writes it.
    [[nodiscard]] static QString dateText(const QDateTime &changed);

private:
    FileDialogTexts _texts;
};

} // namespace platform
