#include "rules/timed_leave_evaluation.h"

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

constexpr int kDayMinutes = 24 * 60;

TimedLeaveEvaluation evaluation(bool kurdish, qsizetype punches, const QString &messageAr, const QString &messageCkb,
    const QString &hintAr, const QString &hintCkb)
{
    TimedLeaveEvaluation out;
    out.punches = QList<LeavePunchPlan>(punches);
    out.message = kurdish ? messageCkb : messageAr;
    out.hint = kurdish ? hintCkb : hintAr;
    return out;
}

} // namespace

TimedLeaveEvaluation evaluateTimedLeave(bool kurdish, QTime leaveStart, QTime leaveEnd,
    const ShiftTimeText &shiftStartHhmm, const ShiftTimeText &shiftEndHhmm)
{
    const int shiftStart = hhmmToMinutes(shiftStartHhmm);
    const bool overnight = isOvernightShift(shiftStartHhmm, shiftEndHhmm);
    const int shiftEnd = hhmmToMinutes(shiftEndHhmm, 17) + (overnight ? kDayMinutes : 0);
    int start = leaveStart.hour() * 60 + leaveStart.minute();
    int end = leaveEnd.hour() * 60 + leaveEnd.minute();
    if (overnight) {
        if (start < shiftStart)
            start += kDayMinutes;
        if (end < shiftStart)
            end += kDayMinutes;
        if (end <= start)
            end += kDayMinutes;
    }
    const QString attendanceHintAr = u"يُعالَج الحضور حسب سياسة الإجازات الزمنية."_s;
    const QString attendanceHintCkb = u"هاتن بە گوێرەی سیاسەتی مۆڵەتی کاتی مامەڵە دەکرێت"_s;
    if (end <= start)
        return evaluation(kurdish, 0, u"وقت الإجازة غير صالح (النهاية يجب أن تكون بعد البداية)."_s,
            u"کاتی مۆڵەت دروست نییە (کۆتایی دەبێت دوای دەستپێک بێت)"_s, u"لم يتم التنفيذ."_s, u"جێبەجێ نەکرا"_s);
    if (start >= shiftEnd)
        return evaluation(kurdish, 0, u"وقت الإجازة بعد نهاية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة."_s,
            u"کاتی مۆڵەت دوای کۆتایی دەوامی فەرمییە؛ هیچ پەنجەیەک پێویست نییە"_s,
            u"عدّل أوقات الإجازة لتقع ضمن الدوام أو حتى نهايته."_s, u"کاتی مۆڵەت بگۆڕە بۆ ناو دەوام یان تا کۆتایی"_s);
    if (end <= shiftStart)
        return evaluation(kurdish, 0, u"وقت الإجازة قبل بداية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة."_s,
            u"کاتی مۆڵەت پێش دەستپێکی دەوامی فەرمییە؛ هیچ پەنجەیەک پێویست نییە"_s,
            u"عدّل أوقات الإجازة لتبدأ من بداية الدوام أو أثناءه."_s, u"کاتی مۆڵەت بگۆڕە بۆ دەستپێک یان ناو دەوام"_s);
    if (end >= shiftEnd)
        return evaluation(kurdish, 1, u"إجازة حتى نهاية الدوام: بصمة واحدة فقط."_s,
            u"مۆڵەت تا کۆتایی دەوام: تەنها یەک پەنجە"_s, u"لا يُحسب خصم على فترة بعد الإجازة لأنها نهاية الدوام."_s,
            u"هیچ کەمکردنەوەیەک بۆ ماوەی دوای مۆڵەت ناژمێردرێت چونکە کۆتایی دەوامە"_s);
    if (start <= shiftStart)
        return evaluation(kurdish, 1, u"إجازة من بداية الدوام: بصمة واحدة (دخول بعد الإجازة)."_s,
            u"مۆڵەت لە دەستپێکی دەوام: یەک پەنجە (هاتن دوای مۆڵەت)"_s, attendanceHintAr, attendanceHintCkb);
    return evaluation(kurdish, 2, u"إجازة أثناء الدوام: بصمتين (خروج/دخول)."_s,
        u"مۆڵەت لە ناو دەوام: دوو پەنجە (چوونەدەرەوە/هاتنەوە)"_s, attendanceHintAr, attendanceHintCkb);
}

} // namespace corvantile
