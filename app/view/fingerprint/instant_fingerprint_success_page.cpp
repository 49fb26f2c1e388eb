#include "view/fingerprint/instant_fingerprint_success_page.h"

#include "controller/continue_to_branch_home.h"

namespace corvantile {

using namespace Qt::StringLiterals;

InstantFingerprintSuccessPage::InstantFingerprintSuccessPage(
    int created, int notified, int durationMinutes, QWidget *parent)
    : SuccessPage(
        {.icon = u"center_focus"_s,
            .iconSize = 44,
            .rings = {{2.05, 0.08}, {1.65, 0.14}},
            .title = u"تم إرسال البصمة الفورية"_s,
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
    return u"طُلبت البصمة من "_s + QString::number(created) + u" موظفاً، ووصل إشعار لـ "_s + QString::number(notified)
        + u" منهم. المهلة "_s + QString::number(durationMinutes) + u" دقيقة."_s;
}

} // namespace corvantile
