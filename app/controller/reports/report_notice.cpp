#include "controller/reports/report_notice.h"

#include "l10n/app_localizations.h"

#include "platform/navigator.h"
#include "platform/snackbar.h"

using namespace Qt::StringLiterals;

namespace corvantile {

void showReportExportNotice(const AppLocalizations &l10n, bool handedOver)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::Snackbar notice;
    notice.message = handedOver ? l10n.pick(u"تم تجهيز الملف"_s, u"فایل ئامادە کرا"_s)
                                : l10n.pick(u"فشل التصدير"_s, u"هەناردەکردن سەرکەوتوو نەبوو"_s);
    navigator->showSnackbar(notice);
}

} // namespace corvantile
