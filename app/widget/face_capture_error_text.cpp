/*
 * Maps a raw failure text to one the user can act on by looking for known words in it. The tests
 * run from top to bottom and the first match wins, so their order is part of the result. What
 * matches nothing is judged by its script: Latin words give the generic text, other text is
 * returned trimmed.
 */
#include "widget/face_capture_error_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <initializer_list>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// The comparison is case-sensitive, so Latin needles must be lower case and go with the lowered
// text.
bool containsAny(const QString &text, std::initializer_list<QString> needles)
{
    for (const QString &needle : needles) {
        if (text.contains(needle))
            return true;
    }
    return false;
}

} // namespace

QString humanizeFaceCaptureErrorL10n(const QString &raw)
{
    QString text = raw.trimmed();
    const QString lower = text.toLower();
    QString generic = QCoreApplication::translate("FaceCaptureErrorText", "تعذر التحقق من الوجه. حاول مرة أخرى.");
    if (text.isEmpty())
        return generic;
    if (lower.contains(u"no_face"_s) || containsAny(text, {u"لم يتم الكشف"_s, u"لم يُكتشف"_s, u"وضوح وجه"_s}))
        return QCoreApplication::translate(
            "FaceCaptureErrorText", "لم يُكتشف وجه واضح. ضع الوجه داخل الإطار مع إضاءة جيدة ثم أعد المحاولة.");
    if (lower.contains(u"empty_image"_s) || text.contains(u"صورة فارغة"_s))
        return QCoreApplication::translate("FaceCaptureErrorText", "الصورة غير صالحة. أعد التقاط الصورة من جديد.");
    // Comes before the connection test: "connection timeout" contains words of both and is
    // reported as a timeout.
    if (containsAny(lower, {u"timeout"_s, u"timed out"_s}))
        return QCoreApplication::translate(
            "FaceCaptureErrorText", "انتهت مهلة الاتصال. تحقق من الإنترنت ثم أعد المحاولة.");
    if (containsAny(lower, {u"socket"_s, u"connection"_s, u"network"_s, u"failed host"_s}))
        return QCoreApplication::translate(
            "FaceCaptureErrorText", "تعذر الاتصال بالخادم. تحقق من الإنترنت ثم أعد المحاولة.");
    if (lower.contains(u"face_verified"_s) || containsAny(text, {u"لم يتم التحقق"_s, u"فشل التحقق"_s}))
        return QCoreApplication::translate(
            "FaceCaptureErrorText", "لم يتطابق الوجه مع البصمة المسجّلة. ثبّت الوجه أمام الكاميرا وأعد المحاولة.");
    if (containsAny(lower, {u"missing_opencv"_s, u"opencv"_s}))
        return QCoreApplication::translate(
            "FaceCaptureErrorText", "الخادم غير مهيأ لمعالجة الوجه حالياً. تواصل مع الدعم أو أعد المحاولة لاحقاً.");
    if (text.contains(u"يجب السماح"_s) || lower.contains(u"camera"_s))
        return QCoreApplication::translate("FaceCaptureErrorText", "يلزم السماح بالكاميرا لإكمال العملية.");
    // Four Latin letters in a row mark a technical message: "HTTP 500" gives the generic text,
    // while a text whose longest Latin run is "SSL" stays. This must follow the tests above, whose
    // Latin codes it would otherwise swallow.
    static const QRegularExpression latinRun(u"[A-Za-z]{4,}"_s);
    if (latinRun.match(text).hasMatch())
        return generic;
    return text;
}

QString humanizeFaceCaptureError(const QString &raw)
{
    return humanizeFaceCaptureErrorL10n(raw);
}

QString noCameraFoundText()
{
    return QCoreApplication::translate(
        "FaceCaptureErrorText", "لم يُعثر على كاميرا في هذا الحاسوب. صِل كاميرا ثم أعد فتحها.");
}

} // namespace corvantile
