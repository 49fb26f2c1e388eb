#include "platform/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QSaveFile>

#include <qcoro/qcorosignal.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

struct DialogDeleter
{
    void operator()(QFileDialog *dialog) const { dialog->deleteLater(); }
};

std::unique_ptr<QFileDialog, DialogDeleter> makeDialog()
{
    // Owned here alone, so that no window closing under it can delete it while it is awaited.
    std::unique_ptr<QFileDialog, DialogDeleter> dialog(new QFileDialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setLayoutDirection(QApplication::layoutDirection());
    return dialog;
}

QString firstSelected(const QFileDialog &dialog)
{
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

QStringList QtFileDialogs::nameFilters(const QList<FileFilter> &filters)
{
    QStringList result;
    for (const FileFilter &filter : filters) {
        QStringList patterns;
        for (const QString &extension : filter.extensions)
            patterns.append(u"*."_s + extension);
        result.append(u"%1 (%2)"_s.arg(filter.label, patterns.join(u' ')));
    }
    return result;
}

QCoro::Task<std::optional<QString>> QtFileDialogs::pickFile(QList<FileFilter> filters)
{
    auto dialog = makeDialog();
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (!filters.isEmpty())
        dialog->setNameFilters(nameFilters(filters));
    dialog->open();
    const int result = co_await qCoro(dialog.get(), &QDialog::finished);
    const QString path = firstSelected(*dialog);
    if (result != QDialog::Accepted || path.isEmpty())
        co_return std::nullopt;
    co_return path;
}

QCoro::Task<QStringList> QtFileDialogs::pickFiles(QList<FileFilter> filters)
{
    auto dialog = makeDialog();
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    if (!filters.isEmpty())
        dialog->setNameFilters(nameFilters(filters));
    dialog->open();
    const int result = co_await qCoro(dialog.get(), &QDialog::finished);
    if (result != QDialog::Accepted)
        co_return QStringList();
    co_return dialog->selectedFiles();
}

QCoro::Task<std::optional<QString>> QtFileDialogs::saveFile(QByteArray bytes, QString suggestedName)
{
    auto dialog = makeDialog();
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(suggestedName);
    dialog->open();
    const int result = co_await qCoro(dialog.get(), &QDialog::finished);
    const QString path = firstSelected(*dialog);
    if (result != QDialog::Accepted || path.isEmpty())
        co_return std::nullopt;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    co_return path;
}

} // namespace platform
