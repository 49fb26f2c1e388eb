#include "service_layer/workbook_encoder.h"

#include <QCoreApplication>
#include <QLibrary>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

using EncoderEntry = WorkbookEncoder (*)();

WorkbookEncoder load(QString &failure)
{
    // Kept loaded for the life of the process.
    static QLibrary library;
    library.setFileName(workbookEncoderLibraryPath());
    const auto entry = reinterpret_cast<EncoderEntry>(library.resolve("corvantile_workbook_encoder"));
    if (!entry) {
        failure = library.errorString();
        return nullptr;
    }
    return entry();
}

} // namespace

WorkbookEncoder workbookEncoder()
{
    static QString failure;
    static const WorkbookEncoder encoder = load(failure);
    if (!encoder)
        throw std::runtime_error("the workbook encoder cannot be loaded: " + failure.toStdString());
    return encoder;
}

QString workbookEncoderLibraryPath()
{
    return QCoreApplication::applicationDirPath() + u"/../lib/libWorkbookEncoder.so"_s;
}

} // namespace corvantile
