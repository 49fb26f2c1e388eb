#pragma once

namespace corvantile {

// The plain snackbar (no title) of the report screens after an export: "تم تجهيز الملف" once the file was handed
// to the save dialog, saved or cancelled, else "فشل التصدير".
void showReportExportNotice(bool handedOver);

} // namespace corvantile
