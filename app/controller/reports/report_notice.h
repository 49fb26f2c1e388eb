#pragma once

namespace corvantile {

class AppLocalizations;

// The plain snackbar (no title) of the report screens after an export: "تم تجهيز الملف" once the file was handed
// to the save dialog, saved or cancelled, else "فشل التصدير".
void showReportExportNotice(const AppLocalizations &l10n, bool handedOver);

} // namespace corvantile
