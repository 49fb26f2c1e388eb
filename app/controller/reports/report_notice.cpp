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
    //: The notice of a report whose file was made and handed over.
    const QString ready = QCoreApplication::translate("ReportNotice", "تم تجهيز الملف");
    //: The notice of a report whose export failed.
    const QString failed = QCoreApplication::translate("ReportNotice", "فشل التصدير");
    notice.message = handedOver ? ready : failed;
    navigator->showSnackbar(notice);
}

} // namespace corvantile
