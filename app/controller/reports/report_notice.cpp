#include "controller/reports/report_notice.h"

#include "l10n/app_localizations.h"

#include "platform/navigator.h"
#include "platform/snackbar.h"

namespace corvantile {

void showReportExportNotice(const AppLocalizations &l10n, bool handedOver)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::Snackbar notice;
    notice.message = handedOver
        ? l10n.pick(QStringLiteral("تم تجهيز الملف"), QStringLiteral("فایل ئامادە کرا"))
        : l10n.pick(QStringLiteral("فشل التصدير"), QStringLiteral("هەناردەکردن سەرکەوتوو نەبوو"));
    navigator->showSnackbar(notice);
}

} // namespace corvantile
