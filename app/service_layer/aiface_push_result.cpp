/*
 * Builds push outcomes and turns them into the text shown to the user. A queued result sets the
 * success flags, takes the face flag from its caller and has no reason; a skipped one clears every
 * flag and carries a reason. The message function tests the flags first and the skip reason last,
 * and the first match wins, so the order of its tests decides the text.
 */
#include "service_layer/aiface_push_result.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

AifacePushResult AifacePushResult::queued(bool faceSent)
{
    return AifacePushResult {true, true, faceSent, true, std::nullopt};
}

AifacePushResult AifacePushResult::skipped(AifacePushSkipReason reason)
{
    return AifacePushResult {false, false, false, false, reason};
}

QString aifacePushUserMessage(const AifacePushResult &result)
{
    if (result.faceSent)
        return QCoreApplication::translate("AifacePushResult", "تم إرسال بيانات الموظف وصورة الوجه إلى جهاز البصمة");
    // Sent without a face image: the queued-on-server text below would say the image went too.
    if (result.ok && result.userSent)
        return QCoreApplication::translate(
            "AifacePushResult", "تم إرسال بيانات الموظف إلى الجهاز. لم تُرفع الصورة عن بُعد على هذا الجهاز.");
    if (result.queuedOnServer)
        return QCoreApplication::translate("AifacePushResult",
            "تم إرسال البيانات والصورة إلى السيرفر. سيتلقى جهاز البصمة الأوامر عند اتصاله بالإنترنت خلال دقائق.");
    if (result.skipReason == AifacePushSkipReason::invalidEnrollId)
        return QCoreApplication::translate(
            "AifacePushResult", "رقم الموظف يجب أن يكون رقماً ليتطابق مع الجهاز (enrollid)");
    if (result.skipReason == AifacePushSkipReason::noTerminalConfig)
        return QCoreApplication::translate("AifacePushResult", "لم يُضبط جهاز البصمة لهذا الفرع (IP وكلمة المرور)");
    // A deviceError reason ends here, as does a result with neither flags nor reason.
    return QCoreApplication::translate("AifacePushResult",
        "تعذر الاتصال بجهاز البصمة. تأكد أن الهاتف والجهاز على نفس WiFi، وأن عنوان IP الجهاز محدّث في إعدادات جهاز "
        "البصمة للفرع.");
}

} // namespace corvantile
