#pragma once

#include <QByteArray>
#include <QString>

namespace corvantile {

class ReportProgress;
class ReportWorkbook;

// Encodes the workbook into the file named partialName, with its scratch files in scratchFolder; throws
// std::runtime_error when the encoder fails. Tells the progress, when given, how far the filling has come.
using WorkbookEncoder = void (*)(const ReportWorkbook &book, const QByteArray &partialName,
    const QByteArray &scratchFolder, ReportProgress *progress);

// The encoder lives in a library of its own (libxlsxwriter with the compression and cryptography libraries it pulls
// in), loaded on the first workbook, so that the client starts without them. Throws std::runtime_error when the
// library cannot be loaded.
[[nodiscard]] WorkbookEncoder workbookEncoder();

} // namespace corvantile

// The one symbol the encoder library exports.
extern "C" corvantile::WorkbookEncoder corvantile_workbook_encoder();
