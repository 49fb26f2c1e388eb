/*
 * Keeps report files in one temporary folder, made on the first call to directory() and shared by
 * every later one, and writes them so that a failed write leaves the earlier file in place.
 */
#include "service_layer/report_files.h"

#include "platform/owner_only_folder.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

QString ReportFiles::directory()
{
    // QTemporaryDir makes the folder with mode 0700 under a random name; it goes when the program ends.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto made = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/corvantile-reports-XXXXXX"_s);
        if (made->isValid() && !platform::makeOwnerOnlyFolder(made->path()))
            made->remove();
        return made;
    }();
    // Checked on each call, since the folder may have been removed above or since then. The static
    // is made once only, so a failed folder is not tried again.
    if (!folder->isValid() || !QDir(folder->path()).exists())
        throw std::runtime_error("no temporary directory for reports");
    return folder->path();
}

QString ReportFiles::pathFor(const QString &fileName)
{
    return directory() + QLatin1Char('/') + fileName;
}

void ReportFiles::writeAtomically(const QString &path, const QByteArray &bytes)
{
    // Without a commit, QSaveFile drops its temporary file when destroyed and the target keeps its
    // old content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace corvantile
