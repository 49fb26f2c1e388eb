/*
 * Supplies the shared SuccessPage with the icon, rings, texts and continue action for a sent
 * alert; the base does the rest.
 */
#include "view/notifications/send_alert_success_page.h"

#include "controller/continue_to_branch_home.h"

/* TRANSLATOR corvantile::SendAlertSuccessPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

// tr() is static, so it can be used here before the page itself is constructed. The continue
// action captures nothing and so does not depend on the page's lifetime.
SendAlertSuccessPage::SendAlertSuccessPage(QWidget *parent)
    : SuccessPage(
        {.icon = u"check"_s,
            .iconSize = 50,
            .rings = {{2.05, 0.08}, {1.65, 0.14}, {1.28, 0.20}},
            .title = tr("تم إرسال التنبيه!"),
            .titleSize = 28,
            .titleWeight = QFont::ExtraBold,
            .lowerBlobDesignDrop = 0},
        tr("تم إرسال الرسالة بنجاح إلى الموظفين المحددين."), [] { continueToBranchHome(); }, parent)
{
    setObjectName(u"sendAlertSuccessPage"_s);
}

SendAlertSuccessPage::~SendAlertSuccessPage() = default;

} // namespace corvantile

#include "moc_send_alert_success_page.cpp"
