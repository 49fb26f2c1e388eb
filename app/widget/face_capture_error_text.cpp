#include "widget/face_capture_error_text.h"

#include "l10n/app_l10n.h"
#include "l10n/app_localizations.h"

#include <QRegularExpression>

#include <initializer_list>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

bool containsAny(const QString &text, std::initializer_list<QString> needles)
{
    for (const QString &needle : needles) {
        if (text.contains(needle))
            return true;
    }
    return false;
}

} // namespace

QString humanizeFaceCaptureErrorL10n(const AppLocalizations &l10n, const QString &raw)
{
    QString text = raw.trimmed();
    const QString lower = text.toLower();
    QString generic
        = l10n.pick(u"تعذر التحقق من الوجه. حاول مرة أخرى."_s, u"ناتوانرێت ڕوو پشتڕاست بکرێت. دووبارە هەوڵ بدە."_s);
    if (text.isEmpty())
        return generic;
    if (lower.contains(u"no_face"_s) || containsAny(text, {u"لم يتم الكشف"_s, u"لم يُكتشف"_s, u"وضوح وجه"_s}))
        return l10n.pick(u"لم يُكتشف وجه واضح. ضع الوجه داخل الإطار مع إضاءة جيدة ثم أعد المحاولة."_s,
            u"ڕووی ڕوون نەدۆزرایەوە. ڕوو بخە ناو چوارچێوەکە لەگەڵ ڕووناکی باش پاشان دووبارە هەوڵ بدە."_s);
    if (lower.contains(u"empty_image"_s) || text.contains(u"صورة فارغة"_s))
        return l10n.pick(u"الصورة غير صالحة. أعد التقاط الصورة من جديد."_s, u"وێنەکە دروست نییە. دووبارە وێنە بگرە."_s);
    if (containsAny(lower, {u"timeout"_s, u"timed out"_s}))
        return l10n.pick(u"انتهت مهلة الاتصال. تحقق من الإنترنت ثم أعد المحاولة."_s,
            u"کاتی پەیوەندی تەواو بوو. ئینتەرنێت بپشکنە پاشان دووبارە هەوڵ بدە."_s);
    if (containsAny(lower, {u"socket"_s, u"connection"_s, u"network"_s, u"failed host"_s}))
        return l10n.pick(u"تعذر الاتصال بالخادم. تحقق من الإنترنت ثم أعد المحاولة."_s,
            u"ناتوانرێت پەیوەندی بە سێرڤەر بکرێت. ئینتەرنێت بپشکنە پاشان دووبارە هەوڵ بدە."_s);
    if (lower.contains(u"face_verified"_s) || containsAny(text, {u"لم يتم التحقق"_s, u"فشل التحقق"_s}))
        return l10n.pick(u"لم يتطابق الوجه مع البصمة المسجّلة. ثبّت الوجه أمام الكاميرا وأعد المحاولة."_s,
            u"ڕوو لەگەڵ پێچی تۆمارکراو هاوشێوە نییە. ڕوو بەرامبەر کامێرا ڕاگرتووە و دووبارە هەوڵ بدە."_s);
    if (containsAny(lower, {u"missing_opencv"_s, u"opencv"_s}))
        return l10n.pick(u"الخادم غير مهيأ لمعالجة الوجه حالياً. تواصل مع الدعم أو أعد المحاولة لاحقاً."_s,
            u"سێرڤەر ئامادە نییە بۆ پرۆسەی ڕوو ئێستا. پەیوەندی بە پشتگیری بکە یان دواتر هەوڵ بدە."_s);
    if (text.contains(u"يجب السماح"_s) || lower.contains(u"camera"_s))
        return l10n.pick(
            u"يلزم السماح بالكاميرا لإكمال العملية."_s, u"پێویستە ڕێگە بە کامێرا بدرێت بۆ تەواوکردنی پرۆسەکە"_s);
    static const QRegularExpression latinRun(u"[A-Za-z]{4,}"_s);
    if (latinRun.match(text).hasMatch())
        return generic;
    return text;
}

QString humanizeFaceCaptureError(const QString &raw)
{
    return humanizeFaceCaptureErrorL10n(appL10n(), raw);
}

QString noCameraFoundText(const AppLocalizations &l10n)
{
    return l10n.pick(u"لم يُعثر على كاميرا في هذا الحاسوب. صِل كاميرا ثم أعد فتحها."_s,
        u"هیچ کامێرایەک لەم کۆمپیوتەرە نەدۆزرایەوە. کامێرایەک ببەستە و دووبارە بیکەرەوە."_s);
}

} // namespace corvantile
