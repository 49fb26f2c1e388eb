#pragma once

#include <QJsonObject>
#include <QString>

namespace testsupport {

// What a spreadsheet program reads from the xlsx file at path (openpyxl, outside our own code): {"sheets": [{
// "title", "rightToLeft", "frozen" (the first scrolling cell, "A2", or null), "widths" (column number from 1 to
// width), "rows": [[{"value", "type" ("s" text, "n" number), "format", "bold"}]]}]}. An empty object, with the
// reader's complaint as a warning, when the file cannot be read.
[[nodiscard]] QJsonObject readWorkbook(const QString &path);

} // namespace testsupport
