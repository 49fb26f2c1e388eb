#include "rules/timed_leave_evaluation.h"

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
    const QString attendanceHintAr = QStringLiteral("يُعالَج الحضور حسب سياسة الإجازات الزمنية.");
    const QString attendanceHintCkb = QStringLiteral("هاتن بە گوێرەی سیاسەتی مۆڵەتی کاتی مامەڵە دەکرێت");
    if (end <= start)
        return evaluation(kurdish, 0, QStringLiteral("وقت الإجازة غير صالح (النهاية يجب أن تكون بعد البداية)."),
            QStringLiteral("کاتی مۆڵەت دروست نییە (کۆتایی دەبێت دوای دەستپێک بێت)"), QStringLiteral("لم يتم التنفيذ."),
            QStringLiteral("جێبەجێ نەکرا"));
    if (start >= shiftEnd)
        return evaluation(kurdish, 0,
            QStringLiteral("وقت الإجازة بعد نهاية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة."),
            QStringLiteral("کاتی مۆڵەت دوای کۆتایی دەوامی فەرمییە؛ هیچ پەنجەیەک پێویست نییە"),
            QStringLiteral("عدّل أوقات الإجازة لتقع ضمن الدوام أو حتى نهايته."),
            QStringLiteral("کاتی مۆڵەت بگۆڕە بۆ ناو دەوام یان تا کۆتایی"));
    if (end <= shiftStart)
        return evaluation(kurdish, 0,
            QStringLiteral("وقت الإجازة قبل بداية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة."),
            QStringLiteral("کاتی مۆڵەت پێش دەستپێکی دەوامی فەرمییە؛ هیچ پەنجەیەک پێویست نییە"),
            QStringLiteral("عدّل أوقات الإجازة لتبدأ من بداية الدوام أو أثناءه."),
            QStringLiteral("کاتی مۆڵەت بگۆڕە بۆ دەستپێک یان ناو دەوام"));
    if (end >= shiftEnd)
        return evaluation(kurdish, 1, QStringLiteral("إجازة حتى نهاية الدوام: بصمة واحدة فقط."),
            QStringLiteral("مۆڵەت تا کۆتایی دەوام: تەنها یەک پەنجە"),
            QStringLiteral("لا يُحسب خصم على فترة بعد الإجازة لأنها نهاية الدوام."),
            QStringLiteral("هیچ کەمکردنەوەیەک بۆ ماوەی دوای مۆڵەت ناژمێردرێت چونکە کۆتایی دەوامە"));
    if (start <= shiftStart)
        return evaluation(kurdish, 1, QStringLiteral("إجازة من بداية الدوام: بصمة واحدة (دخول بعد الإجازة)."),
            QStringLiteral("مۆڵەت لە دەستپێکی دەوام: یەک پەنجە (هاتن دوای مۆڵەت)"), attendanceHintAr,
            attendanceHintCkb);
    return evaluation(kurdish, 2, QStringLiteral("إجازة أثناء الدوام: بصمتين (خروج/دخول)."),
        QStringLiteral("مۆڵەت لە ناو دەوام: دوو پەنجە (چوونەدەرەوە/هاتنەوە)"), attendanceHintAr, attendanceHintCkb);
}

} // namespace corvantile
