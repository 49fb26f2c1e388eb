#include "service_layer/aiface_push_result.h"

#include "l10n/app_localizations.h"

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

QString aifacePushUserMessage(const AppLocalizations &l10n, const AifacePushResult &result)
{
    if (result.faceSent)
        return l10n.pick(u"تم إرسال بيانات الموظف وصورة الوجه إلى جهاز البصمة"_s,
            u"زانیاری فەرمانبەر و وێنەی ڕوو نێردرا بۆ ئامێری پەنجە"_s);
    // Sent without a face image: the queued-on-server text below would say the image went too.
    if (result.ok && result.userSent)
        return l10n.pick(u"تم إرسال بيانات الموظف إلى الجهاز. لم تُرفع الصورة عن بُعد على هذا الجهاز."_s,
            u"زانیاری فەرمانبەر نێردرا. وێنە لە دوورەوە بۆ ئەم ئامێرە بار نەکرا."_s);
    if (result.queuedOnServer)
        return l10n.pick(
            u"تم إرسال البيانات والصورة إلى السيرفر. سيتلقى جهاز البصمة الأوامر عند اتصاله بالإنترنت خلال دقائق."_s,
            u"زانیاری و وێنە نێردرا بۆ سێرڤەر. ئامێری پەنجە فەرمانەکان وەردەگرێت کاتێک بە ئینتەرنێت دەبەسترێتەوە."_s);
    if (result.skipReason == AifacePushSkipReason::invalidEnrollId)
        return l10n.pick(u"رقم الموظف يجب أن يكون رقماً ليتطابق مع الجهاز (enrollid)"_s,
            u"ژمارەی فەرمانبەر دەبێت ژمارە بێت بۆ گونجاندن لەگەڵ ئامێر (enrollid)"_s);
    if (result.skipReason == AifacePushSkipReason::noTerminalConfig)
        return l10n.pick(u"لم يُضبط جهاز البصمة لهذا الفرع (IP وكلمة المرور)"_s,
            u"ئامێری پەنجە بۆ ئەم لقە ڕێکخراو نییە (IP و وشەی نهێنی)"_s);
    return l10n.pick(
        u"تعذر الاتصال بجهاز البصمة. تأكد أن الهاتف والجهاز على نفس WiFi، وأن عنوان IP الجهاز محدّث في إعدادات جهاز البصمة للفرع."_s,
        u"پەیوەندی بە ئامێری پەنجە نەکرا. دڵنیابە مۆبایل و ئامێر لە هەمان WiFi‑دان و ناونیشانی IP لە ڕێکخستنی ئامێردا نوێکراوەتەوە."_s);
}

} // namespace corvantile
