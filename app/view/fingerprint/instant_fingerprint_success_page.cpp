/*
 * Fills the shared success screen for a sent batch: the constructor has the static bodyText put
 * the three numbers into one sentence, which works before the base exists, and passes a callback
 * that leads to the branch home.
 */
#include "view/fingerprint/instant_fingerprint_success_page.h"

#include "controller/continue_to_branch_home.h"

namespace corvantile {

/* TRANSLATOR corvantile::InstantFingerprintSuccessPage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

InstantFingerprintSuccessPage::InstantFingerprintSuccessPage(
    int created, int notified, int durationMinutes, QWidget *parent)
    : SuccessPage(
        {.icon = u"center_focus"_s,
            .iconSize = 44,
            .rings = {{2.05, 0.08}, {1.65, 0.14}},
            .title = tr("تم إرسال البصمة الفورية"),
            .titleSize = 26,
            .titleWeight = QFont::Black,
            .lowerBlobDesignDrop = 120},
        bodyText(created, notified, durationMinutes), [] { continueToBranchHome(); }, parent)
{
    setObjectName(u"instantFingerprintSuccessPage"_s);
}

InstantFingerprintSuccessPage::~InstantFingerprintSuccessPage() = default;

QString InstantFingerprintSuccessPage::bodyText(int created, int notified, int durationMinutes)
{
    // The three-argument arg() fills its markers in one pass: 12, 10 and 5 give 12 asked, 10
    // notified and a limit of 5 minutes.
    return tr("طُلبت البصمة من %1 موظفاً، ووصل إشعار لـ %2 منهم. المهلة %3 دقيقة.")
        .arg(QString::number(created), QString::number(notified), QString::number(durationMinutes));
}

} // namespace corvantile

#include "moc_instant_fingerprint_success_page.cpp"
