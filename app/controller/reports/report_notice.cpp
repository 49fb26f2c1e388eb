#include "controller/reports/report_notice.h"

#include "platform/navigator.h"
#include "platform/snackbar.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

void showReportExportNotice(bool handedOver)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::Snackbar notice;
    notice.message = handedOver ? QCoreApplication::translate("ReportNotice", "تم تجهيز الملف")
                                : QCoreApplication::translate("ReportNotice", "فشل التصدير");
    navigator->showSnackbar(notice);
}

} // namespace corvantile
