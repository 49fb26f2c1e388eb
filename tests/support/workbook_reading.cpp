/*
 * Runs a Python script on the workbook in a separate process and parses the JSON it prints.
 */
#include "support/workbook_reading.h"

#include <QDebug>
#include <QJsonDocument>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace testsupport {

QJsonObject readWorkbook(const QString &path)
{
    QProcess reader;
    // The system's interpreter, where the setup script installs openpyxl.
    reader.start(u"/usr/bin/python3"_s, {QString::fromUtf8(CORVANTILE_WORKBOOK_READER), path});
    // A reader that cannot start or needs over 30 seconds fails the first test, a crash the
    // second, an error exit the third.
    if (!reader.waitForFinished(30'000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        qWarning().noquote() << "the workbook reader failed:" << reader.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

} // namespace testsupport
