/*
 * Asks the encoder's library for its function on the first call and hands that out, or throws with
 * the kept reason; a null result is kept too, so later calls throw without another load.
 */
#include "service_layer/workbook_encoder.h"

#include "platform/client_library.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

using EncoderEntry = WorkbookEncoder (*)();

WorkbookEncoder load(QString &failure)
{
    const platform::ClientLibraryEntry loaded
        = platform::loadClientLibrary(u"libWorkbookEncoder.so"_s, "corvantile_workbook_encoder");
    if (!loaded.entry) {
        failure = loaded.failure;
        return nullptr;
    }
    return reinterpret_cast<EncoderEntry>(loaded.entry)();
}

} // namespace

WorkbookEncoder workbookEncoder()
{
    // Declared before the encoder because load() writes the reason into it while the encoder is
    // initialised.
    static QString failure;
    static const WorkbookEncoder encoder = load(failure);
    if (!encoder)
        throw std::runtime_error("the workbook encoder cannot be loaded: " + failure.toStdString());
    return encoder;
}

} // namespace corvantile
