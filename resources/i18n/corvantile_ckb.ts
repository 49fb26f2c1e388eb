<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ku" sourcelanguage="ar">
<context>
    <name>AifacePushResult</name>
    <message>
        <source>تم إرسال بيانات الموظف وصورة الوجه إلى جهاز البصمة</source>
        <translation>زانیاری فەرمانبەر و وێنەی ڕوو نێردرا بۆ ئامێری پەنجە</translation>
    </message>
    <message>
        <source>تم إرسال بيانات الموظف إلى الجهاز. لم تُرفع الصورة عن بُعد على هذا الجهاز.</source>
        <translation>زانیاری فەرمانبەر نێردرا. وێنە لە دوورەوە بۆ ئەم ئامێرە بار نەکرا.</translation>
    </message>
    <message>
        <source>تم إرسال البيانات والصورة إلى السيرفر. سيتلقى جهاز البصمة الأوامر عند اتصاله بالإنترنت خلال دقائق.</source>
        <translation>زانیاری و وێنە نێردرا بۆ سێرڤەر. ئامێری پەنجە فەرمانەکان وەردەگرێت کاتێک بە ئینتەرنێت دەبەسترێتەوە.</translation>
    </message>
    <message>
        <source>رقم الموظف يجب أن يكون رقماً ليتطابق مع الجهاز (enrollid)</source>
        <translation>ژمارەی فەرمانبەر دەبێت ژمارە بێت بۆ گونجاندن لەگەڵ ئامێر (enrollid)</translation>
    </message>
    <message>
        <source>لم يُضبط جهاز البصمة لهذا الفرع (IP وكلمة المرور)</source>
        <translation>ئامێری پەنجە بۆ ئەم لقە ڕێکخراو نییە (IP و وشەی نهێنی)</translation>
    </message>
    <message>
        <source>تعذر الاتصال بجهاز البصمة. تأكد أن الهاتف والجهاز على نفس WiFi، وأن عنوان IP الجهاز محدّث في إعدادات جهاز البصمة للفرع.</source>
        <translation>پەیوەندی بە ئامێری پەنجە نەکرا. دڵنیابە مۆبایل و ئامێر لە هەمان WiFi‑دان و ناونیشانی IP لە ڕێکخستنی ئامێردا نوێکراوەتەوە.</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تسجيل بصمة حضور الموظفين وتسجيل بصمة حضور مدير الفرع يتمان عبر تطبيق الجوال فقط، بما في ذلك تسجيل الحضور والانصراف اليومي.</source>
        <translation>تسجيل بصمة حضور الموظفين وتسجيل بصمة حضور مدير الفرع يتمان عبر تطبيق الجوال فقط، بما في ذلك تسجيل الحضور والانصراف اليومي.</translation>
    </message>
    <message>
        <source>تسجيل بصمة الحضور</source>
        <translation>تسجيل بصمة الحضور</translation>
    </message>
</context>
<context>
    <name>AppTimeFormat</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>ص</source>
        <extracomment>The mark of a morning hour (AM) after a time of day.</extracomment>
        <translation>ص</translation>
    </message>
    <message>
        <source>م</source>
        <extracomment>The mark of an afternoon hour (PM) after a time of day.</extracomment>
        <translation>م</translation>
    </message>
</context>
<context>
    <name>AttendanceCardParts</name>
    <message>
        <source>في الموقع</source>
        <extracomment>A text of the attendance card parts.</extracomment>
        <translation>لە شوێندایە</translation>
    </message>
    <message>
        <source>لست في الموقع</source>
        <translation>لە شوێن نیت</translation>
    </message>
    <message>
        <source>لا نطاق محدد للفرع</source>
        <translation>سنووری دیاریکراوی لق نییە</translation>
    </message>
    <message>
        <source>فعّل الموقع للتحقق</source>
        <translation>شوێن چالاک بکە بۆ پشکنین</translation>
    </message>
    <message>
        <source>تعذر التحقق من الموقع</source>
        <translation>ناتوانرێت شوێن پشتڕاست بکرێت</translation>
    </message>
    <message>
        <source>إذا كان الموقع معطّلاً وفعّلته للتو، انتظر نحو 15 ثانية حتى يُحدّد التطبيق موقعك بدقة.</source>
        <translation>ئەگەر شوێن کوژاوە بوو و ئێستا چالاکت کرد، نزیکەی ١٥ چرکە چاوەڕێ بکە تا ئەپ شوێنەکەت بە دروستی دیاری بکات.</translation>
    </message>
    <message>
        <source>أنا في الموقع</source>
        <translation>من لە شوێنم</translation>
    </message>
    <message>
        <source>أحسنت!</source>
        <extracomment>A label of the attendance card parts.</extracomment>
        <translation>باش کارت کرد!</translation>
    </message>
    <message>
        <source>اكتمل تسجيل الحضور والانصراف لهذا اليوم.</source>
        <translation>تۆمارکردنی ئامادەبوون و چوونەدەرەوە بۆ ئەمڕۆ تەواو بوو.</translation>
    </message>
    <message>
        <source>مدة الدوام المسجّلة: </source>
        <translation>ماوەی دەوامی تۆمارکراو: </translation>
    </message>
    <message>
        <source>في موقع المهمة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>في موقع المهمة</translation>
    </message>
    <message>
        <source>لست في موقع المهمة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لست في موقع المهمة</translation>
    </message>
    <message>
        <source>موقع المهمة غير مضبوط</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>موقع المهمة غير مضبوط</translation>
    </message>
</context>
<context>
    <name>AttendanceCompactTotal</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>اجمالي: لا يوجد</source>
        <translation>اجمالي: لا يوجد</translation>
    </message>
    <message>
        <source>اجمالي: %1 س، %2 د</source>
        <translation>اجمالي: %1 س، %2 د</translation>
    </message>
</context>
<context>
    <name>AttendanceLogDays</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>لا توجد أيام مجاز مسجّلة في هذا الشهر.</source>
        <translation>لا توجد أيام مجاز مسجّلة في هذا الشهر.</translation>
    </message>
    <message>
        <source>لا توجد أيام فيها تسجيل دخول دون التحقق من الوجه في هذا الشهر.</source>
        <translation>لا توجد أيام فيها تسجيل دخول دون التحقق من الوجه في هذا الشهر.</translation>
    </message>
    <message>
        <source>لا توجد عناصر مطابقة للتصفية.</source>
        <translation>لا توجد عناصر مطابقة للتصفية.</translation>
    </message>
    <message>
        <source>يناير</source>
        <extracomment>January, in the month title of the attendance log.</extracomment>
        <translation>يناير</translation>
    </message>
    <message>
        <source>فبراير</source>
        <extracomment>February, in the month title of the attendance log.</extracomment>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>مارس</source>
        <extracomment>March, in the month title of the attendance log.</extracomment>
        <translation>مارس</translation>
    </message>
    <message>
        <source>أبريل</source>
        <extracomment>April, in the month title of the attendance log.</extracomment>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>مايو</source>
        <extracomment>May, in the month title of the attendance log.</extracomment>
        <translation>مايو</translation>
    </message>
    <message>
        <source>يونيو</source>
        <extracomment>June, in the month title of the attendance log.</extracomment>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>يوليو</source>
        <extracomment>July, in the month title of the attendance log.</extracomment>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>أغسطس</source>
        <extracomment>August, in the month title of the attendance log.</extracomment>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>سبتمبر</source>
        <extracomment>September, in the month title of the attendance log.</extracomment>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>أكتوبر</source>
        <extracomment>October, in the month title of the attendance log.</extracomment>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>نوفمبر</source>
        <extracomment>November, in the month title of the attendance log.</extracomment>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>ديسمبر</source>
        <extracomment>December, in the month title of the attendance log.</extracomment>
        <translation>ديسمبر</translation>
    </message>
</context>
<context>
    <name>AttendanceReportExport</name>
    <message>
        <source>نسبة الحضور</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>ڕێژەی ئامادەبوون</translation>
    </message>
    <message>
        <source>إجازة</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>مۆڵەت</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>غیاب</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source>في الوقت</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>لە کاتی خۆیدا</translation>
    </message>
    <message>
        <source>أيام الحضور</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>ڕۆژی ئامادەبوون</translation>
    </message>
    <message>
        <source>أيام العمل</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>ڕۆژی کار</translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>ڕۆژ</translation>
    </message>
    <message>
        <source>الحالة</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>دۆخ</translation>
    </message>
    <message>
        <source>الحضور</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>ئامادەبوون</translation>
    </message>
    <message>
        <source>الانصراف</source>
        <extracomment>A text of the attendance report export.</extracomment>
        <translation>دەرچوون</translation>
    </message>
    <message>
        <source>تقرير الحضور الشهري</source>
        <translation>ڕاپۆرتی مانگانەی ئامادەبوون</translation>
    </message>
    <message>
        <source>تفاصيل الحضور الشهرية</source>
        <translation>وردەکاری مانگانەی ئامادەبوون</translation>
    </message>
    <message>
        <source>الموظف</source>
        <extracomment>A text of the attendance report export. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الموظف</translation>
    </message>
    <message>
        <source>التقرير</source>
        <extracomment>A text of the attendance report export. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>التقرير</translation>
    </message>
</context>
<context>
    <name>AttendanceSummary</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تم تسجيل الانصراف</source>
        <translation>تم تسجيل الانصراف</translation>
    </message>
    <message>
        <source>على الوقت</source>
        <extracomment>The status of an employee who arrived on time, in the day&apos;s attendance summary.</extracomment>
        <translation>على الوقت</translation>
    </message>
    <message>
        <source>انصراف متأخر %1 د</source>
        <translation>انصراف متأخر %1 د</translation>
    </message>
    <message>
        <source>انصراف متأخر</source>
        <extracomment>A text of the attendance summary employee.</extracomment>
        <translation>انصراف متأخر</translation>
    </message>
    <message>
        <source>متأخر %1 دقائق</source>
        <translation>متأخر %1 دقائق</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the attendance summary employee.</extracomment>
        <translation>متأخر</translation>
    </message>
    <message>
        <source>لم يُسجَّل انصراف</source>
        <translation>لم يُسجَّل انصراف</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>The status of an absent employee, in the day&apos;s attendance summary.</extracomment>
        <translation>غائب</translation>
    </message>
    <message>
        <source>مجاز</source>
        <extracomment>A text of the attendance summary employee.</extracomment>
        <translation>مجاز</translation>
    </message>
    <message>
        <source>مندوب — لا يُطلب انصراف</source>
        <translation>مندوب — لا يُطلب انصراف</translation>
    </message>
    <message>
        <source>مندوب — حضر</source>
        <translation>مندوب — حضر</translation>
    </message>
    <message>
        <source>معلق</source>
        <extracomment>A text of the attendance summary employee.</extracomment>
        <translation>معلق</translation>
    </message>
</context>
<context>
    <name>AuthLogout</name>
    <message>
        <source>هل تريد تسجيل الخروج من الحساب؟</source>
        <translation>دەتەوێت لە هەژمارەکەت بچیتە دەرەوە؟</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A text of the auth logout.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>تسجيل الخروج</source>
        <extracomment>The button of the sign-out prompt that signs out.</extracomment>
        <translation>چوونەدەرەوە</translation>
    </message>
</context>
<context>
    <name>BranchDashboardInsights</name>
    <message>
        <source>لا يوجد</source>
        <extracomment>A text of the branch dashboard insights.</extracomment>
        <translation>هیچ نییە</translation>
    </message>
    <message>
        <source>متأخرة</source>
        <extracomment>A text of the branch dashboard insights.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source>لاحقاً</source>
        <extracomment>A text of the branch dashboard insights.</extracomment>
        <translation>دواتر</translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the branch dashboard insights.</extracomment>
        <translation>ئەمڕۆ</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the branch dashboard insights.</extracomment>
        <translation>نەهاتوو</translation>
    </message>
    <message>
        <source>مكتمل</source>
        <extracomment>A text of the branch dashboard insights.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the branch dashboard insights.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source> متأخرين</source>
        <extracomment>A text of the branch dashboard insights.</extracomment>
        <translation> کەس دواکەوتوو</translation>
    </message>
</context>
<context>
    <name>BranchDashboardWording</name>
    <message>
        <source>لا توجد مهام غير منجزة</source>
        <translation>هیچ ئەرکی نەکۆتایی نەهاتوو نییە</translation>
    </message>
    <message>
        <source>لا مهام غير منجزة مستحقة اليوم · إجمالي غير المكتملة: </source>
        <translation>هیچ ئەرکی نەکۆتایی نەهاتوو بۆ ئەمڕۆ نییە · کۆی نەکۆتاییەکان: </translation>
    </message>
    <message>
        <source>اليوم: </source>
        <extracomment>A text of the branch dashboard wording.</extracomment>
        <translation>ئەمڕۆ: </translation>
    </message>
    <message>
        <source> مهمة غير منجزة</source>
        <translation> ئەرکی نەکۆتایی نەهاتوو</translation>
    </message>
    <message>
        <source> غير منجزة · إجمالي غير المكتملة: </source>
        <translation> نەکۆتایی نەهاتوو · کۆی نەکۆتاییەکان: </translation>
    </message>
    <message>
        <source>لا يوجد متأخرون اليوم</source>
        <translation>ئەمڕۆ هیچ دواکەوتوو نییە</translation>
    </message>
    <message>
        <source>لا توجد رواتب مستحقة اليوم</source>
        <translation>ئەمڕۆ هیچ مووچەی پێویست نییە</translation>
    </message>
    <message>
        <source>%1، %2</source>
        <extracomment>A text of the branch dashboard wording.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1، %2 و %3 آخرين</source>
        <translation>%1، %2 و %3 کەسی تر</translation>
    </message>
    <message>
        <source>لديك %1 رواتب مستحقة للدفع</source>
        <translation>%1 مووچەی پێویستت هەیە بۆ پارەدان</translation>
    </message>
</context>
<context>
    <name>BranchEmployeePresenceLabel</name>
    <message>
        <source>حاضر</source>
        <extracomment>A text of the branch employee presence label.</extracomment>
        <translation>ئامادە</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the branch employee presence label.</extracomment>
        <translation>نەهاتوو</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the branch employee presence label.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source>مجاز</source>
        <extracomment>A text of the branch employee presence label.</extracomment>
        <translation>لە مۆڵەت</translation>
    </message>
    <message>
        <source>معلق</source>
        <extracomment>A text of the branch employee presence label.</extracomment>
        <translation>ڕاگرتوو</translation>
    </message>
</context>
<context>
    <name>BranchHomeKeys</name>
    <message>
        <source>ارسال تنبيه</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>ناردنی ئاگادارکردنەوە</translation>
    </message>
    <message>
        <source>اضافة موظف</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>زیادکردنی فەرمانبەر</translation>
    </message>
    <message>
        <source>اضافة مهمة</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>زیادکردنی ئەرک</translation>
    </message>
    <message>
        <source>موظف الشهر</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>کارمەندی مانگ</translation>
    </message>
    <message>
        <source>خصم راتب</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>کەمکردنەوە لە مووچە</translation>
    </message>
    <message>
        <source>صرف مكافأة</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>پاداشت دراو</translation>
    </message>
    <message>
        <source>المهام غير المنجزة</source>
        <translation>ئەرکی تەواو نەکراو</translation>
    </message>
    <message>
        <source>المتأخرين اليوم</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>دواکەوتووانی ئەمڕۆ</translation>
    </message>
    <message>
        <source>الرواتب المستحقة</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>مووچەی پێویست</translation>
    </message>
    <message>
        <source>ادارة الفروع</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>بەڕێوەبردنی لقەکان</translation>
    </message>
    <message>
        <source>ادارة مدراء الفروع</source>
        <translation>بەڕێوەبردنی بەڕێوەبەرانی لقەکان</translation>
    </message>
    <message>
        <source>الادارة المالية</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>بەڕێوەبەرایەتی دارایی</translation>
    </message>
    <message>
        <source>الاجازات</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>مۆڵەتەکان</translation>
    </message>
    <message>
        <source>اوقات الدوام</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>کاتەکانی دەوام</translation>
    </message>
    <message>
        <source>قواعد الاجراءات</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>یاساکانی ڕێکارەکان</translation>
    </message>
    <message>
        <source>تخصيص النقاط</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>ڕێکخستنی خاڵەکان</translation>
    </message>
    <message>
        <source>سجل الخصومات</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>تۆماری کەمکردنەوەکان</translation>
    </message>
    <message>
        <source>سجل الحضور</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>تۆماری ئامادەبوون</translation>
    </message>
    <message>
        <source>سجل المهام</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>تۆماری ئەرکەکان</translation>
    </message>
    <message>
        <source>سجل الاجازات</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>تۆماری مۆڵەتەکان</translation>
    </message>
    <message>
        <source>سجل حركات المدراء</source>
        <translation>تۆماری جوڵەی بەڕێوەبەران</translation>
    </message>
    <message>
        <source>المعلومات الشخصية</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>زانیاری کەسی</translation>
    </message>
    <message>
        <source>تغيير كلمة المرور</source>
        <translation>گۆڕینی وشەی نهێنی</translation>
    </message>
    <message>
        <source>الإشعارات</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>ئاگادارکردنەوەکان</translation>
    </message>
    <message>
        <source>دليل الاستخدام</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>ڕێنمای بەکارهێنان</translation>
    </message>
    <message>
        <source>تواصل معنا</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>پەیوەندیمان پێوە بکە</translation>
    </message>
    <message>
        <source>شروط الخصوصية</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>مەرجەکانی تایبەتمەندی</translation>
    </message>
    <message>
        <source>الادارة</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>بەڕێوەبەرایەتی</translation>
    </message>
    <message>
        <source>السجلات</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>تۆمارەکان</translation>
    </message>
    <message>
        <source>الحساب</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>هەژمار</translation>
    </message>
    <message>
        <source>المساعدة والدعم</source>
        <extracomment>A text of the branch home keys.</extracomment>
        <translation>یارمەتی و پاڵپشتی</translation>
    </message>
    <message>
        <source>بصمة فورية</source>
        <extracomment>A text of the branch home keys. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>بصمة فورية</translation>
    </message>
    <message>
        <source>إعدادات الحضور</source>
        <extracomment>A text of the branch home keys. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إعدادات الحضور</translation>
    </message>
</context>
<context>
    <name>ConnectionFailures</name>
    <message>
        <source>الخادم يتأخر في الرد. حاول مرة أخرى</source>
        <translation>سێرڤەر درەنگ وەڵام دەداتەوە. دووبارە هەوڵ بدە</translation>
    </message>
    <message>
        <source>تعذّر الوصول إلى الخادم. تحقّق من الاتصال</source>
        <translation>ناتوانرێت بگەیت بە سێرڤەر. پەیوەندییەکەت بپشکنە</translation>
    </message>
</context>
<context>
    <name>DailySummaryCharts</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the daily summary charts.</extracomment>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>DailySummaryFrame</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>ملخص اليوم</source>
        <extracomment>A label of the daily summary frame.</extracomment>
        <translation>ملخص اليوم</translation>
    </message>
</context>
<context>
    <name>DeductionsLogDialogs</name>
    <message>
        <source>تصفية السجل</source>
        <extracomment>A title of the deductions log dialogs.</extracomment>
        <translation>فلتەرکردنی تۆمار</translation>
    </message>
    <message>
        <source>الموظف</source>
        <extracomment>A text of the deductions log dialogs.
----------
A title of the deductions log dialogs.</extracomment>
        <translation>کارمەند</translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>A text of the deductions log dialogs.</extracomment>
        <translation>هەموو</translation>
    </message>
    <message>
        <source>تصفية حسب التاريخ</source>
        <translation>فلتەرکردن بە ڕێکەوت</translation>
    </message>
    <message>
        <source>كل الفترات</source>
        <extracomment>A text of the deductions log dialogs.</extracomment>
        <translation>هەموو ماوەکان</translation>
    </message>
    <message>
        <source>نتائج: </source>
        <extracomment>A chip of the deductions log dialogs.</extracomment>
        <translation>ئەنجامەکان: </translation>
    </message>
    <message>
        <source>اختر الفترة</source>
        <extracomment>A label of the deductions log dialogs.</extracomment>
        <translation>ماوە هەڵبژێرە</translation>
    </message>
    <message>
        <source>عرض الكل</source>
        <extracomment>A text of the deductions log dialogs.</extracomment>
        <translation>پیشاندانی هەموو</translation>
    </message>
    <message>
        <source>بحث عن موظف أو مدير فرع</source>
        <translation>گەڕان بەدوای کارمەند یان بەڕێوەبەری لق</translation>
    </message>
</context>
<context>
    <name>DeductionsLogParts</name>
    <message>
        <source>ملخص الفترة</source>
        <extracomment>A label of the deductions log parts.</extracomment>
        <translation>پوختەی ماوە</translation>
    </message>
    <message>
        <source>عدد الخصومات</source>
        <extracomment>A text of the deductions log parts.</extracomment>
        <translation>ژمارەی کەمکردنەوەکان</translation>
    </message>
    <message>
        <source>الفترة: </source>
        <extracomment>A label of the deductions log parts.</extracomment>
        <translation>ماوە: </translation>
    </message>
    <message>
        <source>إزالة تصفية التقويم</source>
        <translation>لابردنی فلتەری ڕۆژژمێر</translation>
    </message>
</context>
<context>
    <name>DialogCloseButton</name>
    <message>
        <source>إغلاق</source>
        <extracomment>A text of the dialog close button.</extracomment>
        <translation>داخستن</translation>
    </message>
</context>
<context>
    <name>EmployeeActivationAlert</name>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the employee profile screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A notice&apos;s title of the employee profile screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>EmployeeBulkApplyMarks</name>
    <message>
        <source>تطبيق التعديل</source>
        <extracomment>A text of the employee bulk apply marks.</extracomment>
        <translation>جێبەجێکردنی دەستکاری</translation>
    </message>
    <message>
        <source>مفعّل</source>
        <extracomment>The pill of a setting that is on, in the summary of a bulk change to the chosen employees.</extracomment>
        <translation>چالاک</translation>
    </message>
    <message>
        <source>غير مفعّل</source>
        <extracomment>The pill of a setting that is off, in the summary of a bulk change to the chosen employees.</extracomment>
        <translation>ناچالاک</translation>
    </message>
</context>
<context>
    <name>EmployeeMonthAttendance</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الاثنين</source>
        <extracomment>Monday, the weekday of a day row of an employee&apos;s month of attendance.</extracomment>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>الثلاثاء</source>
        <extracomment>Tuesday, the weekday of a day row of an employee&apos;s month of attendance.</extracomment>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>الأربعاء</source>
        <extracomment>Wednesday, the weekday of a day row of an employee&apos;s month of attendance.</extracomment>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>الخميس</source>
        <extracomment>Thursday, the weekday of a day row of an employee&apos;s month of attendance.</extracomment>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>الجمعة</source>
        <extracomment>Friday, the weekday of a day row of an employee&apos;s month of attendance.</extracomment>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>السبت</source>
        <extracomment>Saturday, the weekday of a day row of an employee&apos;s month of attendance.</extracomment>
        <translation>السبت</translation>
    </message>
    <message>
        <source>الأحد</source>
        <extracomment>Sunday, the weekday of a day row of an employee&apos;s month of attendance.</extracomment>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>%1، %2</source>
        <extracomment>A text of the employee month attendance stats.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>لا يوجد</source>
        <extracomment>A text of the employee month attendance stats.</extracomment>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>إجازة</source>
        <extracomment>A text of the employee month attendance stats.</extracomment>
        <translation>إجازة</translation>
    </message>
    <message>
        <source>لا تسجيل دخول</source>
        <translation>لا تسجيل دخول</translation>
    </message>
    <message>
        <source>لم يُسجَّل انصراف</source>
        <translation>لم يُسجَّل انصراف</translation>
    </message>
    <message>
        <source>وصول متأخر</source>
        <extracomment>The status of a late arrival on a day row of an employee&apos;s month of attendance.</extracomment>
        <translation>وصول متأخر</translation>
    </message>
    <message>
        <source>على الوقت</source>
        <extracomment>The status of an arrival on time on a day row of an employee&apos;s month of attendance.</extracomment>
        <translation>على الوقت</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the employee month attendance stats.</extracomment>
        <translation>غائب</translation>
    </message>
</context>
<context>
    <name>EmployeeOfMonthFormat</name>
    <message>
        <source> من </source>
        <extracomment>A text of the employee of month format.</extracomment>
        <translation> لە </translation>
    </message>
    <message>
        <source>النقاط</source>
        <extracomment>A text of the employee of month format.</extracomment>
        <translation>خاڵەکان</translation>
    </message>
    <message>
        <source>الحضور</source>
        <extracomment>A text of the employee of month format.</extracomment>
        <translation>ئامادەبوون</translation>
    </message>
    <message>
        <source>الالتزام بالموعد</source>
        <extracomment>A text of the employee of month format.</extracomment>
        <translation>لە کاتدا</translation>
    </message>
    <message>
        <source>ساعات العمل</source>
        <extracomment>A text of the employee of month format.</extracomment>
        <translation>کاتژمێری کار</translation>
    </message>
    <message>
        <source>المهام</source>
        <extracomment>A text of the employee of month format.</extracomment>
        <translation>ئەرکەکان</translation>
    </message>
    <message>
        <source>أيام تأخير: </source>
        <extracomment>A text of the employee of month format.</extracomment>
        <translation>ڕۆژی دواکەوتن: </translation>
    </message>
    <message>
        <source>أيام غياب: </source>
        <extracomment>A text of the employee of month format.</extracomment>
        <translation>ڕۆژی غیاب: </translation>
    </message>
    <message>
        <source>مهام متأخرة: </source>
        <extracomment>A text of the employee of month format.</extracomment>
        <translation>ئەرکی دواکەوتوو: </translation>
    </message>
    <message>
        <source>البصمة الفورية</source>
        <extracomment>A text of the employee of month format. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>البصمة الفورية</translation>
    </message>
    <message>
        <source>تجاهل %1 بصمة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تجاهل %1 بصمة</translation>
    </message>
</context>
<context>
    <name>EmployeeProfileParts</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>عرض السجل</source>
        <extracomment>A column heading of the employee profile parts.</extracomment>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <source>شهري</source>
        <extracomment>A text of the employee profile parts.</extracomment>
        <translation>شهري</translation>
    </message>
</context>
<context>
    <name>EmployeeProfilePhoneActions</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>اتصال</source>
        <extracomment>A text of the employee profile phone actions.</extracomment>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>نسخ الرقم</source>
        <extracomment>A text of the employee profile phone actions.</extracomment>
        <translation>نسخ الرقم</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the employee profile phone actions.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تم نسخ الرقم</source>
        <translation>تم نسخ الرقم</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A notice&apos;s title of the employee profile phone actions.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>تعذّر فتح تطبيق الاتصال</source>
        <translation>تعذّر فتح تطبيق الاتصال</translation>
    </message>
</context>
<context>
    <name>EmployeeTaskDueLine</name>
    <message>
        <source>يستحق اليوم</source>
        <extracomment>A text of the employee task due line.</extracomment>
        <translation>ئەمڕۆ کاتی تەواوکردنە</translation>
    </message>
    <message>
        <source>يستحق غداً</source>
        <extracomment>A text of the employee task due line.</extracomment>
        <translation>سبەینێ کاتی تەواوکردنە</translation>
    </message>
    <message>
        <source>متأخرة</source>
        <extracomment>A text of the employee task due line.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source>يستحق %1</source>
        <extracomment>A text of the employee task due line.</extracomment>
        <translation>کاتی تەواوکردنە %1</translation>
    </message>
</context>
<context>
    <name>EmployeeTaskSections</name>
    <message>
        <source>متأخرة</source>
        <extracomment>A text of the employee task sections.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the employee task sections.</extracomment>
        <translation>ئەمڕۆ</translation>
    </message>
    <message>
        <source>غداً</source>
        <extracomment>A text of the employee task sections.</extracomment>
        <translation>سبەینێ</translation>
    </message>
    <message>
        <source>لاحقاً</source>
        <extracomment>A text of the employee task sections.</extracomment>
        <translation>دواتر</translation>
    </message>
</context>
<context>
    <name>FaceCaptureErrorText</name>
    <message>
        <source>تعذر التحقق من الوجه. حاول مرة أخرى.</source>
        <translation>ناتوانرێت ڕوو پشتڕاست بکرێت. دووبارە هەوڵ بدە.</translation>
    </message>
    <message>
        <source>لم يُكتشف وجه واضح. ضع الوجه داخل الإطار مع إضاءة جيدة ثم أعد المحاولة.</source>
        <translation>ڕووی ڕوون نەدۆزرایەوە. ڕوو بخە ناو چوارچێوەکە لەگەڵ ڕووناکی باش پاشان دووبارە هەوڵ بدە.</translation>
    </message>
    <message>
        <source>الصورة غير صالحة. أعد التقاط الصورة من جديد.</source>
        <translation>وێنەکە دروست نییە. دووبارە وێنە بگرە.</translation>
    </message>
    <message>
        <source>انتهت مهلة الاتصال. تحقق من الإنترنت ثم أعد المحاولة.</source>
        <translation>کاتی پەیوەندی تەواو بوو. ئینتەرنێت بپشکنە پاشان دووبارە هەوڵ بدە.</translation>
    </message>
    <message>
        <source>تعذر الاتصال بالخادم. تحقق من الإنترنت ثم أعد المحاولة.</source>
        <translation>ناتوانرێت پەیوەندی بە سێرڤەر بکرێت. ئینتەرنێت بپشکنە پاشان دووبارە هەوڵ بدە.</translation>
    </message>
    <message>
        <source>لم يتطابق الوجه مع البصمة المسجّلة. ثبّت الوجه أمام الكاميرا وأعد المحاولة.</source>
        <translation>ڕوو لەگەڵ پێچی تۆمارکراو هاوشێوە نییە. ڕوو بەرامبەر کامێرا ڕاگرتووە و دووبارە هەوڵ بدە.</translation>
    </message>
    <message>
        <source>الخادم غير مهيأ لمعالجة الوجه حالياً. تواصل مع الدعم أو أعد المحاولة لاحقاً.</source>
        <translation>سێرڤەر ئامادە نییە بۆ پرۆسەی ڕوو ئێستا. پەیوەندی بە پشتگیری بکە یان دواتر هەوڵ بدە.</translation>
    </message>
    <message>
        <source>يلزم السماح بالكاميرا لإكمال العملية.</source>
        <translation>پێویستە ڕێگە بە کامێرا بدرێت بۆ تەواوکردنی پرۆسەکە</translation>
    </message>
    <message>
        <source>لم يُعثر على كاميرا في هذا الحاسوب. صِل كاميرا ثم أعد فتحها.</source>
        <translation>هیچ کامێرایەک لەم کۆمپیوتەرە نەدۆزرایەوە. کامێرایەک ببەستە و دووبارە بیکەرەوە.</translation>
    </message>
</context>
<context>
    <name>FileDialogTexts</name>
    <message>
        <source>حفظ</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>پاشەکەوتکردن</translation>
    </message>
    <message>
        <source>فتح</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>کردنەوە</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>البحث في:</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>گەڕان لە:</translation>
    </message>
    <message>
        <source>اسم الملف:</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>ناوی فایل:</translation>
    </message>
    <message>
        <source>نوع الملف:</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>جۆری فایل:</translation>
    </message>
    <message>
        <source>مجلد</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>بوخچە</translation>
    </message>
    <message>
        <source>كل الملفات (*)</source>
        <translation>هەموو فایلەکان (*)</translation>
    </message>
    <message>
        <source>الاسم</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>ناو</translation>
    </message>
    <message>
        <source>الحجم</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>قەبارە</translation>
    </message>
    <message>
        <source>النوع</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>جۆر</translation>
    </message>
    <message>
        <source>تاريخ التعديل</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>ڕێکەوتی گۆڕان</translation>
    </message>
    <message>
        <source>ملف %1</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>فایلی %1</translation>
    </message>
    <message>
        <source>مستند PDF</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>بەڵگەنامەی PDF</translation>
    </message>
    <message>
        <source>جدول Excel</source>
        <extracomment>A text of the file dialog texts.</extracomment>
        <translation>خشتەی Excel</translation>
    </message>
</context>
<context>
    <name>FinanceEntryForm</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>مكافأة راتب</source>
        <extracomment>A text of the finance entry form.</extracomment>
        <translation>مكافأة راتب</translation>
    </message>
    <message>
        <source>مقدار المكافأة</source>
        <extracomment>The label of the amount field of the new bonus form.</extracomment>
        <translation>مقدار المكافأة</translation>
    </message>
    <message>
        <source>سبب المكافأة</source>
        <extracomment>A text of the finance entry form.</extracomment>
        <translation>سبب المكافأة</translation>
    </message>
    <message>
        <source>حدد سبب المكافأة</source>
        <translation>حدد سبب المكافأة</translation>
    </message>
    <message>
        <source>صف سبب المكافأة كتابياً (مطلوب عند «غير ذلك»)</source>
        <translation>صف سبب المكافأة كتابياً (مطلوب عند «غير ذلك»)</translation>
    </message>
    <message>
        <source>رسالة تقدير (اختياري)</source>
        <translation>رسالة تقدير (اختياري)</translation>
    </message>
    <message>
        <source>يمكنك وصف سبب المكافأة، او ارسال رسالة تقدير لتحفيز الموظف على تقديم المزيد</source>
        <translation>يمكنك وصف سبب المكافأة، او ارسال رسالة تقدير لتحفيز الموظف على تقديم المزيد</translation>
    </message>
    <message>
        <source>تطبيق المكافأة</source>
        <extracomment>A text of the finance entry form.</extracomment>
        <translation>تطبيق المكافأة</translation>
    </message>
    <message>
        <source>تاريخ المكافأة</source>
        <extracomment>A text of the finance entry form.</extracomment>
        <translation>تاريخ المكافأة</translation>
    </message>
    <message>
        <source>وقت المكافأة</source>
        <extracomment>The label of the time field of the new bonus form.</extracomment>
        <translation>وقت المكافأة</translation>
    </message>
    <message>
        <source>تأكيد المكافأة</source>
        <extracomment>A text of the finance entry form.</extracomment>
        <translation>تأكيد المكافأة</translation>
    </message>
    <message>
        <source>خصم راتب</source>
        <extracomment>A text of the finance entry form.</extracomment>
        <translation>خصم راتب</translation>
    </message>
    <message>
        <source>مقدار الخصم</source>
        <extracomment>The label of the amount field of the new deduction form.</extracomment>
        <translation>مقدار الخصم</translation>
    </message>
    <message>
        <source>سبب الاجراء</source>
        <extracomment>The label of the reason field of the new deduction form.</extracomment>
        <translation>سبب الاجراء</translation>
    </message>
    <message>
        <source>حدد سبب الخصم</source>
        <translation>حدد سبب الخصم</translation>
    </message>
    <message>
        <source>صف سبب الخصم كتابياً (مطلوب عند «غير ذلك»)</source>
        <translation>صف سبب الخصم كتابياً (مطلوب عند «غير ذلك»)</translation>
    </message>
    <message>
        <source>الوصف (اختياري)</source>
        <extracomment>A text of the finance entry form.</extracomment>
        <translation>الوصف (اختياري)</translation>
    </message>
    <message>
        <source>يمكنك وصف سبب الخصم لغرض الشفافية والتدقيق (ينصح به)</source>
        <translation>يمكنك وصف سبب الخصم لغرض الشفافية والتدقيق (ينصح به)</translation>
    </message>
    <message>
        <source>تطبيق الاجراء</source>
        <extracomment>A text of the finance entry form.</extracomment>
        <translation>تطبيق الاجراء</translation>
    </message>
    <message>
        <source>سبب الخصم</source>
        <extracomment>The reason row of the confirmation of the new deduction form.</extracomment>
        <translation>سبب الخصم</translation>
    </message>
    <message>
        <source>تاريخ الخصم</source>
        <extracomment>The label of the date field of the new deduction form.</extracomment>
        <translation>تاريخ الخصم</translation>
    </message>
    <message>
        <source>وقت الخصم</source>
        <extracomment>A text of the finance entry form.</extracomment>
        <translation>وقت الخصم</translation>
    </message>
    <message>
        <source>تأكيد الخصم</source>
        <extracomment>The button of the new deduction form that records the deduction.</extracomment>
        <translation>تأكيد الخصم</translation>
    </message>
    <message>
        <source>تحديد الموظف</source>
        <extracomment>A label of the finance entry form.</extracomment>
        <translation>تحديد الموظف</translation>
    </message>
    <message>
        <source>حدد الموظف المعني</source>
        <translation>حدد الموظف المعني</translation>
    </message>
    <message>
        <source>المعرف:# %1</source>
        <extracomment>A label of the finance entry form.</extracomment>
        <translation>المعرف:# %1</translation>
    </message>
    <message>
        <source>د.ع</source>
        <extracomment>A label of the finance entry form.</extracomment>
        <translation>د.ع</translation>
    </message>
    <message>
        <source>اكتب السبب</source>
        <extracomment>A label of the finance entry form.</extracomment>
        <translation>اكتب السبب</translation>
    </message>
    <message>
        <source>تفاصيل المكافأة</source>
        <extracomment>A label of the finance entry form.</extracomment>
        <translation>تفاصيل المكافأة</translation>
    </message>
    <message>
        <source> د.ع</source>
        <extracomment>A text of the finance entry form.</extracomment>
        <translation> د.ع</translation>
    </message>
    <message>
        <source>الغاء والرجوع</source>
        <extracomment>A button of the finance entry form.</extracomment>
        <translation>الغاء والرجوع</translation>
    </message>
</context>
<context>
    <name>FinanceEntryPerson</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A text of the finance entry person.</extracomment>
        <translation>مدير فرع</translation>
    </message>
</context>
<context>
    <name>FinanceEntryTexts</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the finance entry screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>حدد سبب المكافأة</source>
        <translation>حدد سبب المكافأة</translation>
    </message>
    <message>
        <source>تحقيق هدف</source>
        <extracomment>A reason to choose on the new bonus form: a target reached.</extracomment>
        <translation>تحقيق هدف</translation>
    </message>
    <message>
        <source>أداء متميز</source>
        <extracomment>A reason to choose on the new bonus form: outstanding work.</extracomment>
        <translation>أداء متميز</translation>
    </message>
    <message>
        <source>انضباط عالي</source>
        <extracomment>A reason to choose on the new bonus form: strict discipline.</extracomment>
        <translation>انضباط عالي</translation>
    </message>
    <message>
        <source>يرجى إدخال مقدار المكافأة</source>
        <translation>يرجى إدخال مقدار المكافأة</translation>
    </message>
    <message>
        <source>يرجى تحديد سبب المكافأة</source>
        <translation>يرجى تحديد سبب المكافأة</translation>
    </message>
    <message>
        <source>مقدار المكافأة غير صالح</source>
        <translation>مقدار المكافأة غير صالح</translation>
    </message>
    <message>
        <source>يرجى إدخال سبب المكافأة</source>
        <translation>يرجى إدخال سبب المكافأة</translation>
    </message>
    <message>
        <source>تم تسجيل المكافأة</source>
        <translation>تم تسجيل المكافأة</translation>
    </message>
    <message>
        <source>حدد سبب الخصم</source>
        <translation>حدد سبب الخصم</translation>
    </message>
    <message>
        <source>تأخير</source>
        <extracomment>A reason to choose on the new deduction form: coming late.</extracomment>
        <translation>تأخير</translation>
    </message>
    <message>
        <source>غياب</source>
        <extracomment>A reason to choose on the new deduction form: an absence.</extracomment>
        <translation>غياب</translation>
    </message>
    <message>
        <source>مخالفة الانضباط</source>
        <extracomment>A reason to choose on the new deduction form: a breach of discipline.</extracomment>
        <translation>مخالفة الانضباط</translation>
    </message>
    <message>
        <source>يرجى إدخال مقدار الخصم</source>
        <translation>يرجى إدخال مقدار الخصم</translation>
    </message>
    <message>
        <source>يرجى تحديد سبب الخصم</source>
        <translation>يرجى تحديد سبب الخصم</translation>
    </message>
    <message>
        <source>مقدار الخصم غير صالح</source>
        <translation>مقدار الخصم غير صالح</translation>
    </message>
    <message>
        <source>يرجى إدخال سبب الخصم</source>
        <translation>يرجى إدخال سبب الخصم</translation>
    </message>
    <message>
        <source>تم تسجيل الخصم</source>
        <translation>تم تسجيل الخصم</translation>
    </message>
    <message>
        <source>غير ذلك</source>
        <extracomment>A text of the finance entry screen.</extracomment>
        <translation>غير ذلك</translation>
    </message>
    <message>
        <source>لا يوجد موظفون في هذا الفرع</source>
        <translation>لا يوجد موظفون في هذا الفرع</translation>
    </message>
    <message>
        <source>يرجى تحديد الموظف</source>
        <translation>يرجى تحديد الموظف</translation>
    </message>
    <message>
        <source>عند اختيار «غير ذلك» يرجى كتابة السبب في الحقل المخصص</source>
        <translation>عند اختيار «غير ذلك» يرجى كتابة السبب في الحقل المخصص</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A text of the finance entry screen.</extracomment>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>FinanceMovement</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>%1 د.ع</source>
        <extracomment>A text of the finance movement.</extracomment>
        <translation>%1 د.ع</translation>
    </message>
</context>
<context>
    <name>FinanceMovementActions</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>المكافأة</source>
        <extracomment>A bonus, named in the prompts and notices about one bonus of the finance log (deleting it, a failure).</extracomment>
        <translation>المكافأة</translation>
    </message>
    <message>
        <source>الخصم</source>
        <extracomment>A deduction, named in the prompts and notices about one deduction of the finance log (deleting it, a failure).</extracomment>
        <translation>الخصم</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the finance movement actions.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>تعذر حذف %1: المعرّف غير متوفر</source>
        <translation>تعذر حذف %1: المعرّف غير متوفر</translation>
    </message>
    <message>
        <source>تأكيد الحذف</source>
        <extracomment>A text of the finance movement actions.</extracomment>
        <translation>تأكيد الحذف</translation>
    </message>
    <message>
        <source>هل أنت متأكد من حذف هذا %1؟</source>
        <translation>هل أنت متأكد من حذف هذا %1؟</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>The cancel button of the prompt that deletes one bonus or deduction.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>The delete button of the prompt that deletes one bonus or deduction.</extracomment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A text of the finance movement actions.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تم حذف %1</source>
        <translation>تم حذف %1</translation>
    </message>
</context>
<context>
    <name>FinancialReportExport</name>
    <message>
        <source>الراتب</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>موچە</translation>
    </message>
    <message>
        <source>المكافآت</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>پاداشت</translation>
    </message>
    <message>
        <source>الخصومات</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>لێبڕین</translation>
    </message>
    <message>
        <source>صرف مستحقات الشهر السابق (مرجع)</source>
        <translation>پارەدانی مانگی پێشوو (سەرچاوە)</translation>
    </message>
    <message>
        <source>المصروف لمستحقات هذا الشهر</source>
        <translation>پارەدراو بۆ ئەم مانگە</translation>
    </message>
    <message>
        <source>المتبقي</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>ماوە</translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>ڕۆژ</translation>
    </message>
    <message>
        <source>الحضور</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>ئامادەبوون</translation>
    </message>
    <message>
        <source>مصروف</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>پارەدراو</translation>
    </message>
    <message>
        <source>صافي اليوم</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>پوختەی ڕۆژ</translation>
    </message>
    <message>
        <source>ملاحظات</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>تێبینی</translation>
    </message>
    <message>
        <source>حضور كامل</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>ئامادەبوونی تەواو</translation>
    </message>
    <message>
        <source>حضور جزئي</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>ئامادەبوونی بەشێکی</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the financial report export.</extracomment>
        <translation>غیاب</translation>
    </message>
    <message>
        <source>التقرير المالي</source>
        <extracomment>A title of the financial report export.</extracomment>
        <translation>ڕاپۆرتی دارایی</translation>
    </message>
    <message>
        <source>من %1 إلى %2</source>
        <translation>لە %1 بۆ %2</translation>
    </message>
    <message>
        <source>الموظف</source>
        <extracomment>A text of the financial report export. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الموظف</translation>
    </message>
    <message>
        <source>دورة الراتب</source>
        <extracomment>A text of the financial report export. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>دورة الراتب</translation>
    </message>
    <message>
        <source>التقرير</source>
        <extracomment>A text of the financial report export. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>التفاصيل</source>
        <extracomment>A text of the financial report export. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>التفاصيل</translation>
    </message>
</context>
<context>
    <name>GranularDatePicker</name>
    <message>
        <source>سنة %1</source>
        <extracomment>The date picker&apos;s choice of a whole year: the year, then its number.</extracomment>
        <translation>ساڵی %1</translation>
    </message>
</context>
<context>
    <name>LeaveDirectory</name>
    <message>
        <source>موظف (دور افتراضي)</source>
        <translation>فەرمانبەر (ڕۆڵی بنەڕەتی)</translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A text of the leave directory.</extracomment>
        <translation>بەڕێوەبەری لق</translation>
    </message>
</context>
<context>
    <name>LeaveLogUi</name>
    <message>
        <source>يوم إجازة مسجّل في النظام</source>
        <translation>ڕۆژی مۆڵەت تۆمار کراوە لە سیستەم</translation>
    </message>
    <message>
        <source>إجازة يومية</source>
        <extracomment>A text of the leave log ui.</extracomment>
        <translation>مۆڵەتی ڕۆژانە</translation>
    </message>
    <message>
        <source>إجازة زمنية</source>
        <extracomment>A text of the leave log ui.</extracomment>
        <translation>مۆڵەتی کاتی</translation>
    </message>
    <message>
        <source>مرفوض</source>
        <extracomment>A text of the leave log ui.</extracomment>
        <translation>ڕەتکراوە</translation>
    </message>
    <message>
        <source>ملغاة</source>
        <extracomment>A text of the leave log ui.</extracomment>
        <translation>هەڵوەشاوە</translation>
    </message>
    <message>
        <source>مقبول</source>
        <extracomment>A text of the leave log ui.</extracomment>
        <translation>پەسەندکراو</translation>
    </message>
    <message>
        <source>إجازة من %1 إلى %2</source>
        <translation>مۆڵەت لە %1 بۆ %2</translation>
    </message>
</context>
<context>
    <name>LeaveRequestsApiService</name>
    <message>
        <source>فشل تحميل الطلبات</source>
        <translation>شکستی بارکردنی داواکارییەکان</translation>
    </message>
    <message>
        <source>فشل الموافقة</source>
        <extracomment>A text of the leave requests api service.</extracomment>
        <translation>شکستی پەسەندکردن</translation>
    </message>
    <message>
        <source>فشل الرفض</source>
        <extracomment>A text of the leave requests api service.</extracomment>
        <translation>شکستی ڕەتکردنەوە</translation>
    </message>
</context>
<context>
    <name>LoadFailure</name>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the load failure.
----------
A button of the not current bar.</extracomment>
        <translation>دووبارە هەوڵبدەرەوە</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>كورفانتيل — المؤسسة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>كورفانتيل — المؤسسة</translation>
    </message>
</context>
<context>
    <name>ManagerAttendanceActions</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>إضافة حضور</source>
        <extracomment>A text of the manager attendance actions.</extracomment>
        <translation>إضافة حضور</translation>
    </message>
    <message>
        <source>إلغاء حضور</source>
        <extracomment>A text of the manager attendance actions.</extracomment>
        <translation>إلغاء حضور</translation>
    </message>
    <message>
        <source>إضافة انصراف</source>
        <extracomment>A text of the manager attendance actions.</extracomment>
        <translation>إضافة انصراف</translation>
    </message>
    <message>
        <source>إلغاء انصراف</source>
        <extracomment>A text of the manager attendance actions.</extracomment>
        <translation>إلغاء انصراف</translation>
    </message>
    <message>
        <source>إجراءات</source>
        <extracomment>A tooltip of the manager attendance actions.</extracomment>
        <translation>إجراءات</translation>
    </message>
    <message>
        <source>تأكيد إضافة سجل لـ %1</source>
        <translation>تأكيد إضافة سجل لـ %1</translation>
    </message>
    <message>
        <source>وقت التسجيل</source>
        <extracomment>A label of the manager attendance actions.</extracomment>
        <translation>وقت التسجيل</translation>
    </message>
    <message>
        <source>إضافة</source>
        <extracomment>A button of the manager attendance actions.</extracomment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the manager attendance actions.
----------
A text of the manager attendance actions.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>تأكيد الإلغاء</source>
        <extracomment>A text of the manager attendance actions.</extracomment>
        <translation>تأكيد الإلغاء</translation>
    </message>
    <message>
        <source>هل تريد إلغاء سجل %1 لهذا اليوم؟</source>
        <translation>هل تريد إلغاء سجل %1 لهذا اليوم؟</translation>
    </message>
    <message>
        <source>تم بنجاح</source>
        <extracomment>A title of the manager attendance actions helper.</extracomment>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>تمت إضافة السجل لـ %1</source>
        <translation>تمت إضافة السجل لـ %1</translation>
    </message>
    <message>
        <source>تم إلغاء السجل لـ %1</source>
        <translation>تم إلغاء السجل لـ %1</translation>
    </message>
</context>
<context>
    <name>ManagerAttendanceLog</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>اجمالي: %1 س، %2 د</source>
        <translation>اجمالي: %1 س، %2 د</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>%1 د.ع</source>
        <extracomment>A text of the money format.</extracomment>
        <translation>%1 د.ع</translation>
    </message>
</context>
<context>
    <name>NetworkImagePreview</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تعذر عرض الصورة</source>
        <translation>تعذر عرض الصورة</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <extracomment>A tooltip of the network image preview dialog.</extracomment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>NotCurrentBar</name>
    <message>
        <source>ليست آخر البيانات: %1</source>
        <translation>ئەمە دوایین زانیاری نییە: %1</translation>
    </message>
</context>
<context>
    <name>PaymentDueChip</name>
    <message>
        <source>الكل</source>
        <extracomment>A text of the payment due chip.</extracomment>
        <translation>هەموو</translation>
    </message>
    <message>
        <source>دفعة مستحقة</source>
        <extracomment>A text of the payment due chip.</extracomment>
        <translation>پارەدان پێویستە</translation>
    </message>
    <message>
        <source>دفعة غير مستحقة</source>
        <translation>پارەدانێکی ناپێویست</translation>
    </message>
    <message>
        <source>معلق</source>
        <extracomment>A text of the payment due chip.</extracomment>
        <translation>ڕاگیراو</translation>
    </message>
    <message>
        <source>دفعة مستحقة قريباً</source>
        <translation>پارەدان بەزوویی پێویست دەبێت</translation>
    </message>
    <message>
        <source>دفعة مستحقة بعد يوم</source>
        <translation>پارەدان دوای یەک ڕۆژ پێویست دەبێت</translation>
    </message>
    <message>
        <source>بعد %1 أيام</source>
        <translation>دوای %1 ڕۆژ</translation>
    </message>
    <message>
        <source>مستحق</source>
        <extracomment>The chip of a day&apos;s wage that is due and not paid yet.</extracomment>
        <translation>پێویست</translation>
    </message>
    <message>
        <source>تم الصرف</source>
        <extracomment>The chip of a day&apos;s wage that was paid out.</extracomment>
        <translation>پارەکە دراوە</translation>
    </message>
    <message>
        <source>دفعة مستحقة</source>
        <comment>filter</comment>
        <extracomment>A text of the payment due chip.</extracomment>
        <translation>پارەدانێکی پێویست</translation>
    </message>
</context>
<context>
    <name>PhoneValidation</name>
    <message>
        <source>رقم الهاتف يجب أن يكون 11 رقم</source>
        <translation>ژمارەی مۆبایل دەبێت 11 ژمارە بێت</translation>
    </message>
    <message>
        <source>رقم الهاتف يجب أن يبدأ بـ 07</source>
        <translation>ژمارەی مۆبایل دەبێت بە 07 دەست پێ بکات</translation>
    </message>
</context>
<context>
    <name>ProcedureRuleInput</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>%1 د.ع</source>
        <extracomment>A text of the procedure rule input.</extracomment>
        <translation>%1 د.ع</translation>
    </message>
</context>
<context>
    <name>ProfileAvatar</name>
    <message>
        <source>تغيير الصورة</source>
        <extracomment>A name a screen reader reads of the profile avatar.</extracomment>
        <translation>گۆڕینی وێنە</translation>
    </message>
    <message>
        <source>لا توجد صورة شخصية</source>
        <translation>وێنەی پرۆفایل نییە</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <extracomment>A tooltip of the profile avatar. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ProfileTaskMonth</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>لا مهام مُستحقة هذا الشهر بعد</source>
        <translation>لا مهام مُستحقة هذا الشهر بعد</translation>
    </message>
    <message>
        <source>مكتملة %1 / %2</source>
        <translation>مكتملة %1 / %2</translation>
    </message>
    <message>
        <source>لا توجد مهام مُسجَّلة لهذا الشهر حتى الآن.</source>
        <translation>لا توجد مهام مُسجَّلة لهذا الشهر حتى الآن.</translation>
    </message>
    <message>
        <source>أداء قوي هذا الشهر؛ استمر على هذا الإيقاع لإغلاق المهام المتبقية.</source>
        <translation>أداء قوي هذا الشهر؛ استمر على هذا الإيقاع لإغلاق المهام المتبقية.</translation>
    </message>
    <message>
        <source>يوجد مهام متأخرة تستحق المتابعة لرفع نسبة الإنجاز.</source>
        <translation>يوجد مهام متأخرة تستحق المتابعة لرفع نسبة الإنجاز.</translation>
    </message>
    <message>
        <source>تقدم جيد؛ ركّز على إنهاء المهام المفتوحة قبل مواعيدها.</source>
        <translation>تقدم جيد؛ ركّز على إنهاء المهام المفتوحة قبل مواعيدها.</translation>
    </message>
    <message>
        <source>ابدأ بإغلاق المهام الأقرب استحقاقاً لتحسين مؤشر الإنجاز الشهري.</source>
        <translation>ابدأ بإغلاق المهام الأقرب استحقاقاً لتحسين مؤشر الإنجاز الشهري.</translation>
    </message>
</context>
<context>
    <name>ReportNotice</name>
    <message>
        <source>تم تجهيز الملف</source>
        <extracomment>The notice of a report whose file was made and handed over.</extracomment>
        <translation>فایل ئامادە کرا</translation>
    </message>
    <message>
        <source>فشل التصدير</source>
        <extracomment>The notice of a report whose export failed.</extracomment>
        <translation>هەناردەکردن سەرکەوتوو نەبوو</translation>
    </message>
</context>
<context>
    <name>ReportViewParts</name>
    <message>
        <source>اختر الشهر</source>
        <extracomment>A label of the report view parts.
----------
A button of the report view parts.</extracomment>
        <translation>مانگ هەڵبژێرە</translation>
    </message>
    <message>
        <source>تصدير</source>
        <extracomment>The app bar button of a report that exports it to a file.</extracomment>
        <translation>هەناردەکردن</translation>
    </message>
    <message>
        <source>الشهر السابق</source>
        <extracomment>A text of the report view parts.</extracomment>
        <translation>مانگی پێشوو</translation>
    </message>
    <message>
        <source>الشهر التالي</source>
        <extracomment>A text of the report view parts.</extracomment>
        <translation>مانگی دواتر</translation>
    </message>
</context>
<context>
    <name>RewardPointPrice</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>10 نقاط = %1 د.ع</source>
        <translation>10 نقاط = %1 د.ع</translation>
    </message>
</context>
<context>
    <name>Roles</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>مدير المؤسسة</source>
        <extracomment>A text of the user roles.</extracomment>
        <translation>مدير المؤسسة</translation>
    </message>
    <message>
        <source>مدير الفرع</source>
        <extracomment>A text of the user roles.</extracomment>
        <translation>مدير الفرع</translation>
    </message>
    <message>
        <source>موظف</source>
        <extracomment>A text of the user roles.</extracomment>
        <translation>موظف</translation>
    </message>
</context>
<context>
    <name>RowText</name>
    <message>
        <source>جاري التحميل...</source>
        <extracomment>A text of the row text.</extracomment>
        <translation>بارکردن...</translation>
    </message>
</context>
<context>
    <name>SalaryLogPeriod</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>The period chip of the salary log that shows today&apos;s payouts.</extracomment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>اخر 3 ايام</source>
        <extracomment>The period chip of the salary log that shows the last three days&apos; payouts.</extracomment>
        <translation>اخر 3 ايام</translation>
    </message>
    <message>
        <source>هذا الاسبوع</source>
        <extracomment>The period chip of the salary log that shows this week&apos;s payouts.</extracomment>
        <translation>هذا الاسبوع</translation>
    </message>
    <message>
        <source>هذا الشهر</source>
        <extracomment>The period chip of the salary log that shows this month&apos;s payouts.</extracomment>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>The period chip of the salary log that shows all payouts.</extracomment>
        <translation>الكل</translation>
    </message>
    <message>
        <source>سنة %1</source>
        <extracomment>A text of the salary log period labels.</extracomment>
        <translation>سنة %1</translation>
    </message>
    <message>
        <source>كل الفترات</source>
        <extracomment>A text of the salary log period labels.</extracomment>
        <translation>كل الفترات</translation>
    </message>
    <message>
        <source>نتائج: %1</source>
        <extracomment>A text of the salary log period labels.</extracomment>
        <translation>نتائج: %1</translation>
    </message>
    <message>
        <source>لا توجد مكافآت أو خصومات ضمن %1.</source>
        <translation>لا توجد مكافآت أو خصومات ضمن %1.</translation>
    </message>
    <message>
        <source>لا توجد مكافآت أو خصومات في فلتر «الكل».</source>
        <translation>لا توجد مكافآت أو خصومات في فلتر «الكل».</translation>
    </message>
    <message>
        <source>لا توجد مكافآت أو خصومات ضمن %1 وفلتر «%2».</source>
        <translation>لا توجد مكافآت أو خصومات ضمن %1 وفلتر «%2».</translation>
    </message>
</context>
<context>
    <name>SalaryMonth</name>
    <message>
        <source>يناير</source>
        <extracomment>January, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>کانوونی دووەم</translation>
    </message>
    <message>
        <source>فبراير</source>
        <extracomment>February, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>شوبات</translation>
    </message>
    <message>
        <source>مارس</source>
        <extracomment>March, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>ئازار</translation>
    </message>
    <message>
        <source>أبريل</source>
        <extracomment>April, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>نیسان</translation>
    </message>
    <message>
        <source>مايو</source>
        <extracomment>May, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>ئایار</translation>
    </message>
    <message>
        <source>يونيو</source>
        <extracomment>June, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>حوزەیران</translation>
    </message>
    <message>
        <source>يوليو</source>
        <extracomment>July, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>تەممووز</translation>
    </message>
    <message>
        <source>أغسطس</source>
        <extracomment>August, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>ئاب</translation>
    </message>
    <message>
        <source>سبتمبر</source>
        <extracomment>September, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>ئەیلوول</translation>
    </message>
    <message>
        <source>أكتوبر</source>
        <extracomment>October, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>تشرینی یەکەم</translation>
    </message>
    <message>
        <source>نوفمبر</source>
        <extracomment>November, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>تشرینی دووەم</translation>
    </message>
    <message>
        <source>ديسمبر</source>
        <extracomment>December, in the month of a salary, a payout or the employee of the month.</extracomment>
        <translation>کانوونی یەکەم</translation>
    </message>
</context>
<context>
    <name>ServerFailures</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>فشل جلب شروط الخصوصية</source>
        <translation>فشل جلب شروط الخصوصية</translation>
    </message>
    <message>
        <source>فشل حفظ شروط الخصوصية</source>
        <translation>فشل حفظ شروط الخصوصية</translation>
    </message>
    <message>
        <source>فشل حذف شروط الخصوصية</source>
        <translation>فشل حذف شروط الخصوصية</translation>
    </message>
    <message>
        <source>فشل جلب رقم دعم التطبيق</source>
        <translation>فشل جلب رقم دعم التطبيق</translation>
    </message>
    <message>
        <source>فشل جلب سجلات الحضور</source>
        <translation>فشل جلب سجلات الحضور</translation>
    </message>
    <message>
        <source>فشل تسجيل الحضور</source>
        <translation>فشل تسجيل الحضور</translation>
    </message>
    <message>
        <source>فشل إضافة السجل</source>
        <translation>فشل إضافة السجل</translation>
    </message>
    <message>
        <source>فشل إلغاء السجل</source>
        <translation>فشل إلغاء السجل</translation>
    </message>
    <message>
        <source>مرّر البريد أو معرف الموظف (واحد فقط)</source>
        <translation>مرّر البريد أو معرف الموظف (واحد فقط)</translation>
    </message>
    <message>
        <source>فشل تسجيل الدخول</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message>
        <source>فشل التحقق من البريد</source>
        <translation>فشل التحقق من البريد</translation>
    </message>
    <message>
        <source>فشل إنشاء الحساب</source>
        <translation>فشل إنشاء الحساب</translation>
    </message>
    <message>
        <source>فشل جلب الملف الشخصي</source>
        <translation>فشل جلب الملف الشخصي</translation>
    </message>
    <message>
        <source>فشل حفظ التعديلات</source>
        <translation>فشل حفظ التعديلات</translation>
    </message>
    <message>
        <source>فشل حفظ إعدادات الإشعارات</source>
        <translation>فشل حفظ إعدادات الإشعارات</translation>
    </message>
    <message>
        <source>فشل تغيير كلمة المرور</source>
        <translation>فشل تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>فشل رفع الصورة</source>
        <translation>فشل رفع الصورة</translation>
    </message>
    <message>
        <source>فشل جلب سجل الحركات</source>
        <translation>فشل جلب سجل الحركات</translation>
    </message>
    <message>
        <source>فشل جلب مدراء الفروع</source>
        <translation>فشل جلب مدراء الفروع</translation>
    </message>
    <message>
        <source>فشل إضافة مدير فرع</source>
        <translation>فشل إضافة مدير فرع</translation>
    </message>
    <message>
        <source>فشل تعديل مدير فرع</source>
        <translation>فشل تعديل مدير فرع</translation>
    </message>
    <message>
        <source>فشل حذف مدير فرع</source>
        <translation>فشل حذف مدير فرع</translation>
    </message>
    <message>
        <source>فشل جلب إعدادات الحضور</source>
        <translation>فشل جلب إعدادات الحضور</translation>
    </message>
    <message>
        <source>فشل تحديث إعدادات الحضور</source>
        <translation>فشل تحديث إعدادات الحضور</translation>
    </message>
    <message>
        <source>فشل جلب إعدادات المهام</source>
        <translation>فشل جلب إعدادات المهام</translation>
    </message>
    <message>
        <source>فشل جلب الصلاحيات</source>
        <translation>فشل جلب الصلاحيات</translation>
    </message>
    <message>
        <source>فشل حفظ الصلاحيات</source>
        <translation>فشل حفظ الصلاحيات</translation>
    </message>
    <message>
        <source>فشل جلب الفروع</source>
        <translation>فشل جلب الفروع</translation>
    </message>
    <message>
        <source>فشل جلب بيانات الفرع</source>
        <translation>فشل جلب بيانات الفرع</translation>
    </message>
    <message>
        <source>فشل إنشاء الفرع</source>
        <translation>فشل إنشاء الفرع</translation>
    </message>
    <message>
        <source>فشل تحديث الفرع</source>
        <translation>فشل تحديث الفرع</translation>
    </message>
    <message>
        <source>فشل حذف الفرع</source>
        <translation>فشل حذف الفرع</translation>
    </message>
    <message>
        <source>فشل جلب ملخص لوحة الفرع</source>
        <translation>فشل جلب ملخص لوحة الفرع</translation>
    </message>
    <message>
        <source>فشل جلب ملخص الرواتب</source>
        <translation>فشل جلب ملخص الرواتب</translation>
    </message>
    <message>
        <source>فشل جلب ملخص المهام</source>
        <translation>فشل جلب ملخص المهام</translation>
    </message>
    <message>
        <source>فشل جلب ترتيب موظف الشهر</source>
        <translation>فشل جلب ترتيب موظف الشهر</translation>
    </message>
    <message>
        <source>فشل جلب حضور الموظفين</source>
        <translation>فشل جلب حضور الموظفين</translation>
    </message>
    <message>
        <source>فشل جلب قائمة الموظفين</source>
        <translation>فشل جلب قائمة الموظفين</translation>
    </message>
    <message>
        <source>فشل جلب ملخص الحضور</source>
        <translation>فشل جلب ملخص الحضور</translation>
    </message>
    <message>
        <source>فشل جلب إجازات الفرع</source>
        <translation>فشل جلب إجازات الفرع</translation>
    </message>
    <message>
        <source>فشل جلب الموظفين</source>
        <translation>فشل جلب الموظفين</translation>
    </message>
    <message>
        <source>فشل جلب بيانات الموظف</source>
        <translation>فشل جلب بيانات الموظف</translation>
    </message>
    <message>
        <source>فشل التحقق من معرف الموظف</source>
        <translation>فشل التحقق من معرف الموظف</translation>
    </message>
    <message>
        <source>فشل حذف الموظف</source>
        <translation>فشل حذف الموظف</translation>
    </message>
    <message>
        <source>فشل رفع المستمسك</source>
        <translation>فشل رفع المستمسك</translation>
    </message>
    <message>
        <source>فشل حذف المستمسك</source>
        <translation>فشل حذف المستمسك</translation>
    </message>
    <message>
        <source>فشل تطبيق التعديل</source>
        <translation>فشل تطبيق التعديل</translation>
    </message>
    <message>
        <source>فشل إضافة الموظف</source>
        <translation>فشل إضافة الموظف</translation>
    </message>
    <message>
        <source>فشل تحديث بيانات الموظف</source>
        <translation>فشل تحديث بيانات الموظف</translation>
    </message>
    <message>
        <source>فشل جلب فترات الإجازة</source>
        <translation>فشل جلب فترات الإجازة</translation>
    </message>
    <message>
        <source>معرف الموظف أو الإجازة غير صالح</source>
        <translation>معرف الموظف أو الإجازة غير صالح</translation>
    </message>
    <message>
        <source>فشل تعديل الإجازة</source>
        <translation>فشل تعديل الإجازة</translation>
    </message>
    <message>
        <source>فشل إلغاء الإجازة</source>
        <translation>فشل إلغاء الإجازة</translation>
    </message>
    <message>
        <source>فشل جلب الإجازات</source>
        <translation>فشل جلب الإجازات</translation>
    </message>
    <message>
        <source>فشل تسجيل الإجازة</source>
        <translation>فشل تسجيل الإجازة</translation>
    </message>
    <message>
        <source>فشل تسجيل الإجازات</source>
        <translation>فشل تسجيل الإجازات</translation>
    </message>
    <message>
        <source>لا يوجد موظفون لتسجيل الإجازة</source>
        <translation>لا يوجد موظفون لتسجيل الإجازة</translation>
    </message>
    <message>
        <source>سُجّلت الإجازة لـ %1 من أصل %2 موظفين قبل التوقف</source>
        <translation>سُجّلت الإجازة لـ %1 من أصل %2 موظفين قبل التوقف</translation>
    </message>
    <message>
        <source>فشل تحميل السجل</source>
        <translation>فشل تحميل السجل</translation>
    </message>
    <message>
        <source>فشل تحميل الخصومات</source>
        <translation>فشل تحميل الخصومات</translation>
    </message>
    <message>
        <source>فشل تسجيل المكافأة</source>
        <translation>فشل تسجيل المكافأة</translation>
    </message>
    <message>
        <source>فشل تسجيل الخصم</source>
        <translation>فشل تسجيل الخصم</translation>
    </message>
    <message>
        <source>فشل حذف المكافأة</source>
        <translation>فشل حذف المكافأة</translation>
    </message>
    <message>
        <source>فشل حذف الخصم</source>
        <translation>فشل حذف الخصم</translation>
    </message>
    <message>
        <source>فشل حذف الخصومات</source>
        <translation>فشل حذف الخصومات</translation>
    </message>
    <message>
        <source>فشل تحميل المدفوعات</source>
        <translation>فشل تحميل المدفوعات</translation>
    </message>
    <message>
        <source>فشل تسجيل الصرف</source>
        <translation>فشل تسجيل الصرف</translation>
    </message>
    <message>
        <source>معرّف الصرف غير صالح</source>
        <translation>معرّف الصرف غير صالح</translation>
    </message>
    <message>
        <source>فشل تعديل الصرف</source>
        <translation>فشل تعديل الصرف</translation>
    </message>
    <message>
        <source>فشل إلغاء الصرف</source>
        <translation>فشل إلغاء الصرف</translation>
    </message>
    <message>
        <source>فشل تحميل التقرير</source>
        <translation>فشل تحميل التقرير</translation>
    </message>
    <message>
        <source>فشل جلب أجهزة البصمة</source>
        <translation>فشل جلب أجهزة البصمة</translation>
    </message>
    <message>
        <source>معرّف الفرع غير صالح</source>
        <translation>معرّف الفرع غير صالح</translation>
    </message>
    <message>
        <source>فشل ربط جهاز البصمة</source>
        <translation>فشل ربط جهاز البصمة</translation>
    </message>
    <message>
        <source>استجابة غير متوقعة من السيرفر</source>
        <translation>استجابة غير متوقعة من السيرفر</translation>
    </message>
    <message>
        <source>فشل جلب إعدادات جهاز البصمة</source>
        <translation>فشل جلب إعدادات جهاز البصمة</translation>
    </message>
    <message>
        <source>فشل إرسال البصمة الفورية</source>
        <translation>فشل إرسال البصمة الفورية</translation>
    </message>
    <message>
        <source>فشل جلب البصمة الفورية</source>
        <translation>فشل جلب البصمة الفورية</translation>
    </message>
    <message>
        <source>فشل التحقق من البصمة</source>
        <translation>فشل التحقق من البصمة</translation>
    </message>
    <message>
        <source>فشل جلب الإشعارات</source>
        <translation>فشل جلب الإشعارات</translation>
    </message>
    <message>
        <source>فشل جلب عدد الإشعارات</source>
        <translation>فشل جلب عدد الإشعارات</translation>
    </message>
    <message>
        <source>فشل تعليم الإشعار كمقروء</source>
        <translation>فشل تعليم الإشعار كمقروء</translation>
    </message>
    <message>
        <source>فشل إرسال الإشعار</source>
        <translation>فشل إرسال الإشعار</translation>
    </message>
    <message>
        <source>فشل جلب أوقات الدوام</source>
        <translation>فشل جلب أوقات الدوام</translation>
    </message>
    <message>
        <source>فشل حفظ أوقات الدوام</source>
        <translation>فشل حفظ أوقات الدوام</translation>
    </message>
    <message>
        <source>فشل جلب إعدادات النقاط</source>
        <translation>فشل جلب إعدادات النقاط</translation>
    </message>
    <message>
        <source>فشل حفظ إعدادات النقاط</source>
        <translation>فشل حفظ إعدادات النقاط</translation>
    </message>
    <message>
        <source>فشل حذف الحساب</source>
        <translation>فشل حذف الحساب</translation>
    </message>
    <message>
        <source>فشل جلب قواعد الإجراءات</source>
        <translation>فشل جلب قواعد الإجراءات</translation>
    </message>
    <message>
        <source>فشل إنشاء القاعدة</source>
        <translation>فشل إنشاء القاعدة</translation>
    </message>
    <message>
        <source>فشل تحديث القاعدة</source>
        <translation>فشل تحديث القاعدة</translation>
    </message>
    <message>
        <source>فشل حذف القاعدة</source>
        <translation>فشل حذف القاعدة</translation>
    </message>
    <message>
        <source>فشل جلب المهام</source>
        <translation>فشل جلب المهام</translation>
    </message>
    <message>
        <source>فشل جلب المهمة</source>
        <translation>فشل جلب المهمة</translation>
    </message>
    <message>
        <source>فشل إنشاء المهمة</source>
        <translation>فشل إنشاء المهمة</translation>
    </message>
    <message>
        <source>فشل إنشاء المهام المكررة</source>
        <translation>فشل إنشاء المهام المكررة</translation>
    </message>
    <message>
        <source>لا توجد حقول للتحديث</source>
        <translation>لا توجد حقول للتحديث</translation>
    </message>
    <message>
        <source>فشل تحديث المهمة</source>
        <translation>فشل تحديث المهمة</translation>
    </message>
    <message>
        <source>فشل حذف المهمة</source>
        <translation>فشل حذف المهمة</translation>
    </message>
    <message>
        <source>استجابة غير صالحة من الخادم</source>
        <translation>استجابة غير صالحة من الخادم</translation>
    </message>
    <message>
        <source>فشل تسجيل الوصول</source>
        <translation>فشل تسجيل الوصول</translation>
    </message>
    <message>
        <source>استجابة غير صالحة من الخادم: نص غير صالح بترميز %1</source>
        <translation>استجابة غير صالحة من الخادم: نص غير صالح بترميز %1</translation>
    </message>
    <message>
        <source>استجابة غير صالحة من الخادم: ترميز غير معروف %1</source>
        <translation>استجابة غير صالحة من الخادم: ترميز غير معروف %1</translation>
    </message>
    <message>
        <source>معرّف فارغ: لا يمكن إرسال الطلب</source>
        <translation>معرّف فارغ: لا يمكن إرسال الطلب</translation>
    </message>
    <message>
        <source>تعذّرت قراءة الملف: %1</source>
        <translation>تعذّرت قراءة الملف: %1</translation>
    </message>
    <message>
        <source>استجابة غير صالحة من الخادم: حجم الاستجابة أكبر من المسموح</source>
        <translation>استجابة غير صالحة من الخادم: حجم الاستجابة أكبر من المسموح</translation>
    </message>
    <message>
        <source>يجب أن يكون رقماً</source>
        <translation>يجب أن يكون رقماً</translation>
    </message>
    <message>
        <source>يجب أن يكون قائمة</source>
        <translation>يجب أن يكون قائمة</translation>
    </message>
    <message>
        <source>يجب أن يكون قيمة منطقية</source>
        <translation>يجب أن يكون قيمة منطقية</translation>
    </message>
    <message>
        <source>يجب أن يكون كائناً</source>
        <translation>يجب أن يكون كائناً</translation>
    </message>
    <message>
        <source>يجب أن تكون عناصره كائنات</source>
        <translation>يجب أن تكون عناصره كائنات</translation>
    </message>
    <message>
        <source>خارج المدى المقبول</source>
        <translation>خارج المدى المقبول</translation>
    </message>
    <message>
        <source>%1: الحقل &quot;%2&quot; %3</source>
        <translation>%1: الحقل &quot;%2&quot; %3</translation>
    </message>
    <message>
        <source>%1: تداخل أعمق من المسموح</source>
        <translation>%1: تداخل أعمق من المسموح</translation>
    </message>
    <message>
        <source>%1: المتوقع كائن JSON</source>
        <translation>%1: المتوقع كائن JSON</translation>
    </message>
    <message>
        <source>استجابة غير صالحة من الخادم: تاريخ غير مقروء في &quot;%1&quot;: %2</source>
        <translation>استجابة غير صالحة من الخادم: تاريخ غير مقروء في &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>SettingsViewPrompts</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A text of the settings view prompts.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>A text of the settings view prompts.</extracomment>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ShowAlert</name>
    <message>
        <source>تنبيه</source>
        <extracomment>A notice&apos;s title of the show alert.</extracomment>
        <translation>ئاگادارکردنەوە</translation>
    </message>
</context>
<context>
    <name>SignupBusinessActivityLabel</name>
    <message>
        <source>تجارة تجزئة</source>
        <extracomment>A business activity to choose on the sign-up form: retail trade.</extracomment>
        <translation>بازرگانی فرۆشتنی کۆتایی (خردەفرۆشی)</translation>
    </message>
    <message>
        <source>تجارة جملة</source>
        <extracomment>A business activity to choose on the sign-up form: wholesale trade.</extracomment>
        <translation>بازرگانی بە کۆمەڵ (کۆڵەک)</translation>
    </message>
    <message>
        <source>خدمات</source>
        <extracomment>A business activity to choose on the sign-up form: services.</extracomment>
        <translation>خزمەتگوزاری</translation>
    </message>
    <message>
        <source>صناعة</source>
        <extracomment>A business activity to choose on the sign-up form: industry.</extracomment>
        <translation>پیشەسازی</translation>
    </message>
    <message>
        <source>تقنية ومعلومات</source>
        <extracomment>A business activity to choose on the sign-up form: information technology.</extracomment>
        <translation>تەکنەلۆجیا و زانیاری</translation>
    </message>
    <message>
        <source>تعليم وتدريب</source>
        <extracomment>A business activity to choose on the sign-up form: education and training.</extracomment>
        <translation>فێرکردن و ڕاهێنان</translation>
    </message>
    <message>
        <source>صحة ورعاية</source>
        <extracomment>A business activity to choose on the sign-up form: health and care.</extracomment>
        <translation>تەندروستی و چاودێری</translation>
    </message>
    <message>
        <source>مقاولات</source>
        <extracomment>A business activity to choose on the sign-up form: contracting.</extracomment>
        <translation>پڕۆژەسازی</translation>
    </message>
    <message>
        <source>أخرى</source>
        <extracomment>A business activity to choose on the sign-up form: other, for an activity not in the list.</extracomment>
        <translation>تر</translation>
    </message>
</context>
<context>
    <name>SignupCodeChecker</name>
    <message>
        <source>التحقق من البريد برمز غير متاح حالياً: الخادم لا يدعم إرسال الرموز</source>
        <translation>پشتڕاستکردنەوەی ئیمەیڵ بە کۆد ئێستا بەردەست نییە: سێرڤەر ناردنی کۆد پشتگیری ناکات</translation>
    </message>
</context>
<context>
    <name>SupportChatLink</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the support chat link.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>لم يُضبط رقم واتساب أو هاتف لدعم التطبيق على الخادم.</source>
        <translation>لم يُضبط رقم واتساب أو هاتف لدعم التطبيق على الخادم.</translation>
    </message>
    <message>
        <source>تعذر فتح واتساب.</source>
        <translation>تعذر فتح واتساب.</translation>
    </message>
</context>
<context>
    <name>TaskPeriodSummary</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the task period summary.</extracomment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>اخر 3 ايام</source>
        <translation>اخر 3 ايام</translation>
    </message>
    <message>
        <source>هذا الاسبوع</source>
        <extracomment>A text of the task period summary.</extracomment>
        <translation>هذا الاسبوع</translation>
    </message>
    <message>
        <source>هذا الشهر</source>
        <extracomment>A text of the task period summary.</extracomment>
        <translation>هذا الشهر</translation>
    </message>
    <message>
        <source>لا مهام في الفترة المحددة</source>
        <translation>لا مهام في الفترة المحددة</translation>
    </message>
    <message>
        <source>مكتملة %1 / %2</source>
        <translation>مكتملة %1 / %2</translation>
    </message>
    <message>
        <source>لا توجد مهام ضمن الفترة المختارة.</source>
        <translation>لا توجد مهام ضمن الفترة المختارة.</translation>
    </message>
    <message>
        <source>إنجاز مرتفع في هذه الفترة؛ حافظ على وتيرة الإغلاق.</source>
        <translation>إنجاز مرتفع في هذه الفترة؛ حافظ على وتيرة الإغلاق.</translation>
    </message>
    <message>
        <source>راجع المهام المتأخرة أولاً لتحسين مؤشر الإنجاز.</source>
        <translation>راجع المهام المتأخرة أولاً لتحسين مؤشر الإنجاز.</translation>
    </message>
    <message>
        <source>ركّز على المهام الأقرب استحقاقاً لرفع نسبة الإنجاز.</source>
        <translation>ركّز على المهام الأقرب استحقاقاً لرفع نسبة الإنجاز.</translation>
    </message>
    <message>
        <source>تقدم ملحوظ؛ أكمل المهام المفتوحة قبل نهاية الفترة.</source>
        <translation>تقدم ملحوظ؛ أكمل المهام المفتوحة قبل نهاية الفترة.</translation>
    </message>
</context>
<context>
    <name>TaskReadingParts</name>
    <message>
        <source>تسليم متأخر</source>
        <extracomment>A chip of the task reading parts. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تسليم متأخر</translation>
    </message>
</context>
<context>
    <name>TaskStatusRules</name>
    <message>
        <source>في الانتظار</source>
        <extracomment>A text of the task status rules.</extracomment>
        <translation>چاوەڕێ</translation>
    </message>
    <message>
        <source>قيد التنفيذ</source>
        <extracomment>A text of the task status rules.</extracomment>
        <translation>لە جێبەجێکردندایە</translation>
    </message>
    <message>
        <source>مكتمل</source>
        <extracomment>A text of the task status rules.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>متأخرة</source>
        <extracomment>A text of the task status rules.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
</context>
<context>
    <name>TerminalMinutes</name>
    <message>
        <source>أدخل عدداً صحيحاً من الدقائق بين 0 و1440</source>
        <translation>ژمارەیەکی تەواوی خولەک لە نێوان 0 و 1440 بنووسە</translation>
    </message>
</context>
<context>
    <name>TimedLeaveEvaluation</name>
    <message>
        <source>يُعالَج الحضور حسب سياسة الإجازات الزمنية.</source>
        <translation>هاتن بە گوێرەی سیاسەتی مۆڵەتی کاتی مامەڵە دەکرێت</translation>
    </message>
    <message>
        <source>وقت الإجازة غير صالح (النهاية يجب أن تكون بعد البداية).</source>
        <translation>کاتی مۆڵەت دروست نییە (کۆتایی دەبێت دوای دەستپێک بێت)</translation>
    </message>
    <message>
        <source>لم يتم التنفيذ.</source>
        <translation>جێبەجێ نەکرا</translation>
    </message>
    <message>
        <source>وقت الإجازة بعد نهاية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة.</source>
        <translation>کاتی مۆڵەت دوای کۆتایی دەوامی فەرمییە؛ هیچ پەنجەیەک پێویست نییە</translation>
    </message>
    <message>
        <source>عدّل أوقات الإجازة لتقع ضمن الدوام أو حتى نهايته.</source>
        <translation>کاتی مۆڵەت بگۆڕە بۆ ناو دەوام یان تا کۆتایی</translation>
    </message>
    <message>
        <source>وقت الإجازة قبل بداية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة.</source>
        <translation>کاتی مۆڵەت پێش دەستپێکی دەوامی فەرمییە؛ هیچ پەنجەیەک پێویست نییە</translation>
    </message>
    <message>
        <source>عدّل أوقات الإجازة لتبدأ من بداية الدوام أو أثناءه.</source>
        <translation>کاتی مۆڵەت بگۆڕە بۆ دەستپێک یان ناو دەوام</translation>
    </message>
    <message>
        <source>إجازة حتى نهاية الدوام: بصمة واحدة فقط.</source>
        <translation>مۆڵەت تا کۆتایی دەوام: تەنها یەک پەنجە</translation>
    </message>
    <message>
        <source>لا يُحسب خصم على فترة بعد الإجازة لأنها نهاية الدوام.</source>
        <translation>هیچ کەمکردنەوەیەک بۆ ماوەی دوای مۆڵەت ناژمێردرێت چونکە کۆتایی دەوامە</translation>
    </message>
    <message>
        <source>إجازة من بداية الدوام: بصمة واحدة (دخول بعد الإجازة).</source>
        <translation>مۆڵەت لە دەستپێکی دەوام: یەک پەنجە (هاتن دوای مۆڵەت)</translation>
    </message>
    <message>
        <source>إجازة أثناء الدوام: بصمتين (خروج/دخول).</source>
        <translation>مۆڵەت لە ناو دەوام: دوو پەنجە (چوونەدەرەوە/هاتنەوە)</translation>
    </message>
</context>
<context>
    <name>TokenStorage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تعذّر حفظ بيانات الجلسة على الجهاز</source>
        <translation>تعذّر حفظ بيانات الجلسة على الجهاز</translation>
    </message>
</context>
<context>
    <name>TypedEntryGuard</name>
    <message>
        <source>لم تحفظ ما كتبته بعد. هل تريد الخروج وتجاهل ما كتبته؟</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لم تحفظ ما كتبته بعد. هل تريد الخروج وتجاهل ما كتبته؟</translation>
    </message>
    <message>
        <source>متابعة الكتابة</source>
        <extracomment>A text of the typed entry guard. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>متابعة الكتابة</translation>
    </message>
    <message>
        <source>خروج دون حفظ</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>خروج دون حفظ</translation>
    </message>
</context>
<context>
    <name>UsageGuideTopic</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تسجيل الدخول والبدء</source>
        <translation>تسجيل الدخول والبدء</translation>
    </message>
    <message>
        <source>كيف تسجّل دخولك وتبدأ باستخدام النظام</source>
        <translation>كيف تسجّل دخولك وتبدأ باستخدام النظام</translation>
    </message>
    <message>
        <source>افتح التطبيق ثم سجّل الدخول كبريد المؤسسة (للإدارة) أو بمعرّف الموظف (للموظف).</source>
        <translation>افتح التطبيق ثم سجّل الدخول كبريد المؤسسة (للإدارة) أو بمعرّف الموظف (للموظف).</translation>
    </message>
    <message>
        <source>بعد تسجيل الدخول سيتم تحميل بيانات حسابك تلقائياً.</source>
        <translation>بعد تسجيل الدخول سيتم تحميل بيانات حسابك تلقائياً.</translation>
    </message>
    <message>
        <source>الحضور والانصراف</source>
        <extracomment>A text of the usage guide topic.</extracomment>
        <translation>الحضور والانصراف</translation>
    </message>
    <message>
        <source>تسجيل حضور الموظفين ومراجعة السجلات</source>
        <translation>تسجيل حضور الموظفين ومراجعة السجلات</translation>
    </message>
    <message>
        <source>اذهب إلى قسم الحضور من الصفحة الرئيسية.</source>
        <translation>اذهب إلى قسم الحضور من الصفحة الرئيسية.</translation>
    </message>
    <message>
        <source>يمكن للمدير مراجعة سجل الحضور لكل موظف حسب التاريخ.</source>
        <translation>يمكن للمدير مراجعة سجل الحضور لكل موظف حسب التاريخ.</translation>
    </message>
    <message>
        <source>للموظف: راجع سجلك من “سجل الحضور والانصراف”.</source>
        <translation>للموظف: راجع سجلك من “سجل الحضور والانصراف”.</translation>
    </message>
    <message>
        <source>الموظفين</source>
        <extracomment>A text of the usage guide topic.</extracomment>
        <translation>الموظفين</translation>
    </message>
    <message>
        <source>إضافة موظف وتعديل بياناته وإدارة ملفه</source>
        <translation>إضافة موظف وتعديل بياناته وإدارة ملفه</translation>
    </message>
    <message>
        <source>من تبويب الموظفين اختر “إضافة موظف”.</source>
        <translation>من تبويب الموظفين اختر “إضافة موظف”.</translation>
    </message>
    <message>
        <source>املأ البيانات الأساسية ثم احفظ.</source>
        <translation>املأ البيانات الأساسية ثم احفظ.</translation>
    </message>
    <message>
        <source>يمكنك تعديل بيانات الموظف من ملفه الشخصي داخل التطبيق.</source>
        <translation>يمكنك تعديل بيانات الموظف من ملفه الشخصي داخل التطبيق.</translation>
    </message>
    <message>
        <source>مدراء الفروع</source>
        <extracomment>A text of the usage guide topic.</extracomment>
        <translation>مدراء الفروع</translation>
    </message>
    <message>
        <source>إضافة مدير فرع وتعديل بياناته ومراجعة حركات المدراء</source>
        <translation>إضافة مدير فرع وتعديل بياناته ومراجعة حركات المدراء</translation>
    </message>
    <message>
        <source>اذهب إلى “المزيد → ادارة مدراء الفروع”.</source>
        <translation>اذهب إلى “المزيد → ادارة مدراء الفروع”.</translation>
    </message>
    <message>
        <source>اضغط “إضافة” ثم اختر الفرع وحدد بيانات المدير (الاسم/الهاتف/البريد/كلمة المرور إن لزم).</source>
        <translation>اضغط “إضافة” ثم اختر الفرع وحدد بيانات المدير (الاسم/الهاتف/البريد/كلمة المرور إن لزم).</translation>
    </message>
    <message>
        <source>بعد الحفظ يمكن للمدير تسجيل الدخول وإدارة الفرع حسب الصلاحيات.</source>
        <translation>بعد الحفظ يمكن للمدير تسجيل الدخول وإدارة الفرع حسب الصلاحيات.</translation>
    </message>
    <message>
        <source>لتعديل بيانات مدير فرع: افتح ملفه ثم عدّل المعلومات واحفظ.</source>
        <translation>لتعديل بيانات مدير فرع: افتح ملفه ثم عدّل المعلومات واحفظ.</translation>
    </message>
    <message>
        <source>لتعطيل/تفعيل مدير فرع (إن كانت متاحة): غيّر حالة الحساب من ملفه.</source>
        <translation>لتعطيل/تفعيل مدير فرع (إن كانت متاحة): غيّر حالة الحساب من ملفه.</translation>
    </message>
    <message>
        <source>لمتابعة تغييرات المدراء وسجل الحركات: استخدم “سجل حركات المدراء” من قسم السجلات.</source>
        <translation>لمتابعة تغييرات المدراء وسجل الحركات: استخدم “سجل حركات المدراء” من قسم السجلات.</translation>
    </message>
    <message>
        <source>المهام</source>
        <extracomment>A text of the usage guide topic.</extracomment>
        <translation>المهام</translation>
    </message>
    <message>
        <source>إنشاء مهمة وتعيينها ومتابعة الإنجاز</source>
        <translation>إنشاء مهمة وتعيينها ومتابعة الإنجاز</translation>
    </message>
    <message>
        <source>اذهب إلى قسم المهام ثم اختر “إضافة مهمة”.</source>
        <translation>اذهب إلى قسم المهام ثم اختر “إضافة مهمة”.</translation>
    </message>
    <message>
        <source>حدد الموظف/الموظفين المستهدفين وموعد الاستحقاق.</source>
        <translation>حدد الموظف/الموظفين المستهدفين وموعد الاستحقاق.</translation>
    </message>
    <message>
        <source>تابع سجل المهام لمعرفة المكتمل والمتأخر.</source>
        <translation>تابع سجل المهام لمعرفة المكتمل والمتأخر.</translation>
    </message>
    <message>
        <source>المهام (للموظف)</source>
        <extracomment>A text of the usage guide topic.</extracomment>
        <translation>المهام (للموظف)</translation>
    </message>
    <message>
        <source>استلام المهام وتنفيذها وتحديث حالتها</source>
        <translation>استلام المهام وتنفيذها وتحديث حالتها</translation>
    </message>
    <message>
        <source>اذهب إلى صفحة “المهام” من القائمة الرئيسية.</source>
        <translation>اذهب إلى صفحة “المهام” من القائمة الرئيسية.</translation>
    </message>
    <message>
        <source>ستجد المهام المطلوبة منك مرتّبة حسب الأحدث أو حسب تاريخ الاستحقاق.</source>
        <translation>ستجد المهام المطلوبة منك مرتّبة حسب الأحدث أو حسب تاريخ الاستحقاق.</translation>
    </message>
    <message>
        <source>اضغط على المهمة لفتح التفاصيل: الوصف، المرفقات (إن وجدت)، ووقت الاستحقاق.</source>
        <translation>اضغط على المهمة لفتح التفاصيل: الوصف، المرفقات (إن وجدت)، ووقت الاستحقاق.</translation>
    </message>
    <message>
        <source>ابدأ التنفيذ ثم حدّث حالة المهمة حسب الخيارات المتاحة (مثل: قيد التنفيذ / مكتملة).</source>
        <translation>ابدأ التنفيذ ثم حدّث حالة المهمة حسب الخيارات المتاحة (مثل: قيد التنفيذ / مكتملة).</translation>
    </message>
    <message>
        <source>إذا كانت المهمة تتطلب تأكيداً من الإدارة، ستظهر حالتها بانتظار المراجعة حتى اعتمادها.</source>
        <translation>إذا كانت المهمة تتطلب تأكيداً من الإدارة، ستظهر حالتها بانتظار المراجعة حتى اعتمادها.</translation>
    </message>
    <message>
        <source>استخدم سجل المهام لمراجعة مهامك السابقة ومعرفة ما تم إنجازه.</source>
        <translation>استخدم سجل المهام لمراجعة مهامك السابقة ومعرفة ما تم إنجازه.</translation>
    </message>
</context>
<context>
    <name>VisitLocation</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>موقع %1</source>
        <extracomment>A text of the visit location.</extracomment>
        <translation>موقع %1</translation>
    </message>
</context>
<context>
    <name>WorkWeekHours</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الأحد</source>
        <extracomment>A text of the work week hours.</extracomment>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>الاثنين</source>
        <extracomment>A text of the work week hours.</extracomment>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>الثلاثاء</source>
        <extracomment>A text of the work week hours.</extracomment>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>الاربعاء</source>
        <extracomment>A text of the work week hours.</extracomment>
        <translation>الاربعاء</translation>
    </message>
    <message>
        <source>الخميس</source>
        <extracomment>A text of the work week hours.</extracomment>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>الجمعة</source>
        <extracomment>Friday, a day row of the work week hours of a new employee.</extracomment>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>السبت</source>
        <extracomment>A text of the work week hours.</extracomment>
        <translation>السبت</translation>
    </message>
    <message>
        <source>%1 ساعة</source>
        <extracomment>A text of the work week hours.</extracomment>
        <translation>%1 ساعة</translation>
    </message>
</context>
<context>
    <name>corvantile::AccountSalaryCard</name>
    <message>
        <source>ملخص الراتب (من السجل)</source>
        <translation>کورتەی مووچە (لە تۆمار)</translation>
    </message>
    <message>
        <source>الراتب الأساسي</source>
        <extracomment>A text of the account salary card.</extracomment>
        <translation>مووچەی بنەڕەتی</translation>
    </message>
    <message>
        <source>الراتب المستحق</source>
        <extracomment>A text of the account salary card.</extracomment>
        <translation>مووچەی پێویست</translation>
    </message>
</context>
<context>
    <name>corvantile::AccountSalaryCardController</name>
    <message>
        <source>لم يُعثر على ملف الموظف لحسابك.</source>
        <translation>فایلەکەی فەرمانبەر بۆ هەژمارەکەت نەدۆزرایەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::AddBranchAdminController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the add branch admin screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>تعديل مدير فرع</source>
        <translation>تعديل مدير فرع</translation>
    </message>
    <message>
        <source>إضافة مدير فرع</source>
        <translation>إضافة مدير فرع</translation>
    </message>
    <message>
        <source>كلمة مرور جديدة (اختياري)</source>
        <translation>كلمة مرور جديدة (اختياري)</translation>
    </message>
    <message>
        <source>كلمة المرور</source>
        <extracomment>The label of the password field of the new branch admin form.</extracomment>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>حفظ التعديلات</source>
        <extracomment>A text of the add branch admin screen.</extracomment>
        <translation>حفظ التعديلات</translation>
    </message>
    <message>
        <source>إضافة مدير الفرع</source>
        <translation>إضافة مدير الفرع</translation>
    </message>
    <message>
        <source>الاسم مطلوب</source>
        <extracomment>A text of the add branch admin screen.</extracomment>
        <translation>الاسم مطلوب</translation>
    </message>
    <message>
        <source>البريد مطلوب</source>
        <extracomment>A text of the add branch admin screen.</extracomment>
        <translation>البريد مطلوب</translation>
    </message>
    <message>
        <source>أدخل بريد صحيح</source>
        <translation>أدخل بريد صحيح</translation>
    </message>
    <message>
        <source>البريد مستخدم مسبقاً</source>
        <translation>البريد مستخدم مسبقاً</translation>
    </message>
    <message>
        <source>كلمة المرور يجب أن تكون 6 أحرف على الأقل</source>
        <translation>كلمة المرور يجب أن تكون 6 أحرف على الأقل</translation>
    </message>
    <message>
        <source>مقدار الراتب مطلوب</source>
        <translation>مقدار الراتب مطلوب</translation>
    </message>
    <message>
        <source>أدخل مقدار راتب صحيح</source>
        <translation>أدخل مقدار راتب صحيح</translation>
    </message>
    <message>
        <source>تاريخ اول صرف مطلوب للراتب الشهري</source>
        <translation>تاريخ اول صرف مطلوب للراتب الشهري</translation>
    </message>
    <message>
        <source>صور</source>
        <extracomment>A text of the add branch admin screen.</extracomment>
        <translation>صور</translation>
    </message>
    <message>
        <source>تعذر اختيار الصورة</source>
        <translation>تعذر اختيار الصورة</translation>
    </message>
    <message>
        <source>اختر فرع واحد على الأقل</source>
        <translation>اختر فرع واحد على الأقل</translation>
    </message>
    <message>
        <source>تم الحفظ لكن فشل رفع الصورة: %1</source>
        <translation>تم الحفظ لكن فشل رفع الصورة: %1</translation>
    </message>
    <message>
        <source>تم إضافة مدير الفرع</source>
        <translation>تم إضافة مدير الفرع</translation>
    </message>
    <message>
        <source>تم حفظ التعديل</source>
        <translation>تم حفظ التعديل</translation>
    </message>
</context>
<context>
    <name>corvantile::AddEditBranchAdminPage</name>
    <message>
        <source>اختيار صورة</source>
        <extracomment>A name a screen reader reads of the add edit branch admin page.</extracomment>
        <translation>هەڵبژاردنی وێنە</translation>
    </message>
    <message>
        <source>شهري</source>
        <extracomment>A chip of the add edit branch admin page.</extracomment>
        <translation>مانگانە</translation>
    </message>
    <message>
        <source>يومي</source>
        <extracomment>A chip of the add edit branch admin page.</extracomment>
        <translation>ڕۆژانە</translation>
    </message>
    <message>
        <source>مقدار الراتب الشهري</source>
        <translation>بڕی مووچەی مانگانە</translation>
    </message>
    <message>
        <source>مقدار الأجر اليومي</source>
        <translation>بڕی کرێی ڕۆژانە</translation>
    </message>
    <message>
        <source>تاريخ اول صرف</source>
        <translation>بەرواری یەکەم پارەدان</translation>
    </message>
    <message>
        <source>اضغط لاختيار التاريخ</source>
        <translation>کرتە بکە بۆ هەڵبژاردنی بەروار</translation>
    </message>
    <message>
        <source>وقت الوصول</source>
        <extracomment>A text of the add edit branch admin page.</extracomment>
        <translation>کاتی هاتن</translation>
    </message>
    <message>
        <source>وقت المغادرة</source>
        <extracomment>A text of the add edit branch admin page.</extracomment>
        <translation>کاتی چوونەدەرەوە</translation>
    </message>
    <message>
        <source>إذا طابقت هذه الأوقات «أوقات الدوام العامة» للمؤسسة، يُحفظ الموظف دون وقت خاص ويُطبَّق الافتراض العام</source>
        <translation>ئەگەر ئەم کاتانە لەگەڵ «کاتە گشتییەکانی دەوام» یەکسان بن، فەرمانبەر بەبێ کاتی تایبەت پاشەکەوت دەکرێت و ڕێکخستنی گشتی جێبەجێ دەبێت</translation>
    </message>
    <message>
        <source>إضافة مدير فرع</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إضافة مدير فرع</translation>
    </message>
    <message>
        <source>البيانات الشخصية</source>
        <extracomment>A text of the add edit branch admin page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>البيانات الشخصية</translation>
    </message>
    <message>
        <source>المالية والحضور</source>
        <extracomment>A text of the add edit branch admin page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>المالية والحضور</translation>
    </message>
    <message>
        <source>الحساب والفروع</source>
        <extracomment>A text of the add edit branch admin page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الحساب والفروع</translation>
    </message>
    <message>
        <source>صورة (اختياري)</source>
        <extracomment>A text of the add edit branch admin page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>صورة (اختياري)</translation>
    </message>
    <message>
        <source>الاسم</source>
        <extracomment>A label of the add edit branch admin page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>اسم مدير الفرع</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اسم مدير الفرع</translation>
    </message>
    <message>
        <source>رقم الهاتف</source>
        <extracomment>A label of the add edit branch admin page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>تفعيل حضور مدير الفرع</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تفعيل حضور مدير الفرع</translation>
    </message>
    <message>
        <source>عند التفعيل يُنشأ حساب حضور مرتبط ويُسجّل من الموبايل</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>عند التفعيل يُنشأ حساب حضور مرتبط ويُسجّل من الموبايل</translation>
    </message>
    <message>
        <source>البريد الإلكتروني</source>
        <extracomment>A label of the add edit branch admin page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>متاح</source>
        <extracomment>A text of the add edit branch admin page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>متاح</translation>
    </message>
    <message>
        <source>غير متاح (مستخدم مسبقاً)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>غير متاح (مستخدم مسبقاً)</translation>
    </message>
    <message>
        <source>الفروع المسموح بها</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الفروع المسموح بها</translation>
    </message>
    <message>
        <source>لا توجد فروع.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لا توجد فروع.</translation>
    </message>
</context>
<context>
    <name>corvantile::AddEditBranchController</name>
    <message>
        <source>تنبيه</source>
        <extracomment>A notice&apos;s title of the add edit branch screen.</extracomment>
        <translation>ئاگادارکردنەوە</translation>
    </message>
    <message>
        <source>يرجى إدخال اسم الفرع</source>
        <translation>تکایە ناوی لق داخل بکە</translation>
    </message>
    <message>
        <source>يرجى تحديد موقع الفرع</source>
        <translation>تکایە شوێنی لق دیاری بکە</translation>
    </message>
    <message>
        <source>يجب تسجيل الدخول لإدارة الفروع</source>
        <translation>پێویستە بچیتە ژوورەوە بۆ بەڕێوەبردنی لقەکان</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A text of the add edit branch screen.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>تم تحديث الفرع</source>
        <translation>لق نوێکرایەوە</translation>
    </message>
    <message>
        <source>تمت إضافة الفرع</source>
        <translation>لق زیادکرا</translation>
    </message>
</context>
<context>
    <name>corvantile::AddEditBranchPage</name>
    <message>
        <source>تعديل فرع</source>
        <extracomment>The title of the branch form when it edits a branch.</extracomment>
        <translation>دەستکاری لق</translation>
    </message>
    <message>
        <source>اضافة فرع</source>
        <extracomment>The title of the branch form when it adds a branch.</extracomment>
        <translation>زیادکردنی لق</translation>
    </message>
    <message>
        <source>اسم فرع الشركة</source>
        <translation>ناوی لقی کۆمپانیا</translation>
    </message>
    <message>
        <source>مثال: الفرع الرئيسي، فرع بغداد...</source>
        <translation>نموونە: لقی سەرەکی، لقی بەغدا...</translation>
    </message>
    <message>
        <source>حدد موقع الفرع</source>
        <translation>شوێنی لق دیاری بکە</translation>
    </message>
    <message>
        <source>اضغط لتحديد موقع الفرع الخاص بك</source>
        <translation>کرتە بکە بۆ دیاریکردنی شوێنی لق</translation>
    </message>
    <message>
        <source>تعديل الموقع</source>
        <extracomment>A name a screen reader reads of the add edit branch page.</extracomment>
        <translation>دەستکاریکردنی شوێن</translation>
    </message>
    <message>
        <source>الموقع المحدد</source>
        <extracomment>A text of the add edit branch page.</extracomment>
        <translation>شوێنی دیاریکراو</translation>
    </message>
    <message>
        <source>تعديل</source>
        <extracomment>A label of the add edit branch page.</extracomment>
        <translation>دەستکاری</translation>
    </message>
    <message>
        <source>نصف القطر</source>
        <extracomment>A text of the add edit branch page.</extracomment>
        <translation>نیوپێوان (ڕەدیا)</translation>
    </message>
    <message>
        <source>5m</source>
        <extracomment>A text of the add edit branch page.</extracomment>
        <translation>5 مەتر</translation>
    </message>
    <message>
        <source>500m</source>
        <extracomment>A text of the add edit branch page.</extracomment>
        <translation>500 مەتر</translation>
    </message>
    <message>
        <source>حفظ</source>
        <extracomment>The button of the branch form that saves an edited branch.</extracomment>
        <translation>پاشەکەوتکردن</translation>
    </message>
    <message>
        <source>اضافة</source>
        <extracomment>The button of the branch form that adds the new branch.</extracomment>
        <translation>زیادکردن</translation>
    </message>
</context>
<context>
    <name>corvantile::AddEmployeeController</name>
    <message>
        <source>غير متاح (مستخدم مسبقاً)</source>
        <translation>بەردەست نییە (پێشتر بەکارهاتووە)</translation>
    </message>
    <message>
        <source>صور</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>وێنەکان</translation>
    </message>
    <message>
        <source>متاح</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>بەردەستە</translation>
    </message>
    <message>
        <source>تعديل بيانات الموظف</source>
        <translation>دەستکاری زانیارییەکانی فەرمانبەر</translation>
    </message>
    <message>
        <source>إضافة موظف (من نسخة)</source>
        <translation>زیادکردنی فەرمانبەر (لە کۆپی)</translation>
    </message>
    <message>
        <source>اضافة موظف</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>زیادکردنی فەرمانبەر</translation>
    </message>
    <message>
        <source>الأحد</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>یەکشەممە</translation>
    </message>
    <message>
        <source>الإثنين</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>دووشەممە</translation>
    </message>
    <message>
        <source>الثلاثاء</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>سێشەممە</translation>
    </message>
    <message>
        <source>الأربعاء</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>چوارشەممە</translation>
    </message>
    <message>
        <source>الخميس</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>پێنجشەممە</translation>
    </message>
    <message>
        <source>الجمعة</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>هەینی</translation>
    </message>
    <message>
        <source>السبت</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>شەممە</translation>
    </message>
    <message>
        <source>فعّل الوقت ويوماً واحداً على الأقل عند تفعيل البصمة التلقائية</source>
        <translation>کاتێک چالاکە: کات و لانیکەم یەک ڕۆژ دیاری بکە</translation>
    </message>
    <message>
        <source>تعذر اختيار الصورة</source>
        <translation>نەتوانرا وێنەکە هەڵبژێردرێت</translation>
    </message>
    <message>
        <source>تعذر اختيار الملفات</source>
        <translation>نەتوانرا فایلەکان هەڵبژێردرێن</translation>
    </message>
    <message>
        <source>أدخل عدد ساعات الدوام (من 0.5 إلى 24) عند تفعيل مرونة الساعات</source>
        <translation>ژمارەی کاتژمێرەکانی دەوام بنووسە (لە 0.5 تا 24) کاتێک نەرمی کاتژمێر چالاکە</translation>
    </message>
    <message>
        <source>يحدد بداية دورة التقرير المالي (شهر من هذا التاريخ)</source>
        <translation>دەستپێکی سووڕی ڕاپۆرتی دارایی (مانگێک لەم ڕۆژەوە)</translation>
    </message>
    <message>
        <source>يرجى اختيار تاريخ أول صرف للراتب الشهري</source>
        <translation>تکایە بەرواری یەکەم پارەدانی مووچەی مانگانە هەڵبژێرە</translation>
    </message>
    <message>
        <source>يرجى إدخال اسم الموظف</source>
        <translation>تکایە ناوی فەرمانبەر داخل بکە</translation>
    </message>
    <message>
        <source>رقم الهاتف يجب أن يكون 11 رقم ويبدأ بـ 07</source>
        <translation>ژمارەی مۆبایل دەبێت 11 ژمارە بێت و بە 07 دەست پێ بکات</translation>
    </message>
    <message>
        <source>يرجى إدخال المسمى الوظيفي</source>
        <translation>تکایە ناونیشانی پیشەیی داخل بکە</translation>
    </message>
    <message>
        <source>يرجى إدخال معرف الموظف</source>
        <translation>تکایە ناسنامەی فەرمانبەر داخل بکە</translation>
    </message>
    <message>
        <source>معرف الموظف غير متاح (مستخدم مسبقاً)</source>
        <translation>ناسنامەی فەرمانبەر بەردەست نییە (پێشتر بەکارهاتووە)</translation>
    </message>
    <message>
        <source>كلمة المرور يجب أن لا تقل عن 6 أحرف</source>
        <translation>وشەی نهێنی نابێت کەمتر لە 6 پیت بێت</translation>
    </message>
    <message>
        <source>يجب تسجيل الدخول أولاً</source>
        <translation>پێویستە سەرەتا بچیتە ژوورەوە</translation>
    </message>
    <message>
        <source>لم يتم تحديد الفرع</source>
        <translation>لق دیاری نەکراوە</translation>
    </message>
    <message>
        <source>تعذر تحديد الفرع. أعد فتح التعديل من لوحة الفرع.</source>
        <translation>نەتوانرا لق دیاری بکرێت. دەستکارییەکە لە داشبۆردی لقەوە دووبارە بکەرەوە</translation>
    </message>
    <message>
        <source>كلمة المرور الجديدة يجب ألا تقل عن 6 أحرف أو اترك الحقل فارغاً</source>
        <translation>وشەی نهێنی نوێ نابێت کەمتر لە 6 پیت بێت یان خانەکە بەتاڵ بهێڵە</translation>
    </message>
    <message>
        <source>تم الحفظ — يمكنك إضافة موظف آخر</source>
        <translation>پاشەکەوتکرا — دەتوانیت فەرمانبەرێکی تر زیاد بکەیت</translation>
    </message>
    <message>
        <source>تم حفظ بيانات الموظف</source>
        <translation>زانیارییەکانی فەرمانبەر پاشەکەوتکران</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>تم حفظ الموظف لكن فشل رفع الصورة: </source>
        <translation>فەرمانبەر پاشەکەوتکرا بەڵام بارکردنی وێنە سەرنەکەوت: </translation>
    </message>
    <message>
        <source>تم حفظ الموظف لكن فشل رفع أحد المستمسكات: </source>
        <translation>فەرمانبەر پاشەکەوتکرا بەڵام بارکردنی یەکێک لە بەڵگەنامەکان سەرنەکەوت: </translation>
    </message>
    <message>
        <source>تم حفظ البيانات لكن فشل رفع الصورة: </source>
        <translation>زانیارییەکان پاشەکەوتکران بەڵام بارکردنی وێنە سەرنەکەوت: </translation>
    </message>
    <message>
        <source>تم حفظ البيانات لكن فشل حذف مستمسك: </source>
        <translation>زانیارییەکان پاشەکەوتکران بەڵام سڕینەوەی بەڵگەنامەیەک سەرنەکەوت: </translation>
    </message>
    <message>
        <source>تم حفظ البيانات لكن فشل رفع مستمسك: </source>
        <translation>زانیارییەکان پاشەکەوتکران بەڵام بارکردنی بەڵگەنامەیەک سەرنەکەوت: </translation>
    </message>
    <message>
        <source>خطأ</source>
        <extracomment>A text of the add employee screen.</extracomment>
        <translation>هەڵە</translation>
    </message>
    <message>
        <source>مفعّل</source>
        <extracomment>A setting that is on, in the summary of what a bulk change applies to the chosen employees.</extracomment>
        <translation>چالاک</translation>
    </message>
    <message>
        <source>غير مفعّل</source>
        <extracomment>A setting that is off, in the summary of what a bulk change applies to the chosen employees.</extracomment>
        <translation>ناچالاک</translation>
    </message>
    <message>
        <source>أدخل قيمة صالحة قبل التطبيق</source>
        <translation>پێش جێبەجێکردن بەهایەکی دروست بنووسە</translation>
    </message>
    <message>
        <source>تاريخ أول يوم مباشرة</source>
        <translation>یەکەم ڕۆژی دەستپێکردن</translation>
    </message>
    <message>
        <source>تاريخ اول صرف</source>
        <translation>بەرواری یەکەم پارەدان</translation>
    </message>
    <message>
        <source>مقدار الراتب الشهري</source>
        <translation>بڕی مووچەی مانگانە</translation>
    </message>
    <message>
        <source>مقدار الأجر اليومي</source>
        <translation>بڕی کرێی ڕۆژانە</translation>
    </message>
    <message>
        <source>عدد الإجازات اليومية (شهرياً)</source>
        <translation>ژمارەی مۆڵەتی ڕۆژانە (مانگانە)</translation>
    </message>
    <message>
        <source>عدد الإجازات الزمنية (شهرياً)</source>
        <translation>ژمارەی مۆڵەتی کاتژمێری (مانگانە)</translation>
    </message>
    <message>
        <source>خصم التأخير بالدقيقة (حضور)</source>
        <translation>لێبڕینی دواکەوتن بە خولەک (حاضربوون)</translation>
    </message>
    <message>
        <source>خصم المغادرة بالدقيقة (انصراف)</source>
        <translation>لێبڕینی چوونەدەرەوەی زوو بە خولەک (دەرچوون)</translation>
    </message>
    <message>
        <source>وقت الدوام</source>
        <extracomment>A text of the employee bulk apply screen.</extracomment>
        <translation>کاتی دەوام</translation>
    </message>
    <message>
        <source>أيام عمل الموظف</source>
        <translation>ڕۆژەکانی کاری فەرمانبەر</translation>
    </message>
    <message>
        <source>التأخر المسموح (دقيقة)</source>
        <translation>دواکەوتنی ڕێگەپێدراو (خولەک)</translation>
    </message>
    <message>
        <source>الانصراف المبكر المسموح (دقيقة)</source>
        <translation>دەرچوونی پێشوەختەی ڕێگەپێدراو (خولەک)</translation>
    </message>
    <message>
        <source>خصم الغياب الكامل (راتب اليوم)</source>
        <translation>لێبڕینی تەواوی غیاب (مووچەی ڕۆژ)</translation>
    </message>
    <message>
        <source>دوام بمرونة الساعات</source>
        <translation>کاتی کار بە نەرمی کاتژمێر</translation>
    </message>
    <message>
        <source>بصمة فورية تلقائية</source>
        <translation>پەنجەمۆری خێرای خۆکار</translation>
    </message>
    <message>
        <source>شهري</source>
        <extracomment>A monthly salary, in the summary of what a bulk change applies to the chosen employees.</extracomment>
        <translation>مانگانە</translation>
    </message>
    <message>
        <source>يومي</source>
        <extracomment>A daily wage, in the summary of what a bulk change applies to the chosen employees.</extracomment>
        <translation>ڕۆژانە</translation>
    </message>
    <message>
        <source>، </source>
        <extracomment>A text of the employee bulk apply screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>corvantile::AddEmployeePage</name>
    <message>
        <source>المعلومات الشخصية</source>
        <extracomment>The tab of the new employee form with the personal details.</extracomment>
        <translation>زانیاریی کەسی</translation>
    </message>
    <message>
        <source>التفاصيل المالية</source>
        <extracomment>The tab of the new employee form with the salary and pay details.</extracomment>
        <translation>وردەکارییە داراییەکان</translation>
    </message>
    <message>
        <source>تفاصيل الدخول</source>
        <extracomment>The tab of the new employee form with the sign-in details.</extracomment>
        <translation>وردەکارییەکانی چوونەژوورەوە</translation>
    </message>
    <message>
        <source>الصورة الشخصية (اختياري)</source>
        <translation>وێنەی پرۆفایل (هەڵبژاردەیی)</translation>
    </message>
    <message>
        <source>ما اسم الموظف؟</source>
        <translation>ناوی فەرمانبەر چییە؟</translation>
    </message>
    <message>
        <source>اسم الموظف</source>
        <extracomment>A label of the add employee page.</extracomment>
        <translation>ناوی فەرمانبەر</translation>
    </message>
    <message>
        <source>رقم الهاتف</source>
        <extracomment>A label of the add employee page.</extracomment>
        <translation>ژمارەی مۆبایل</translation>
    </message>
    <message>
        <source>اضف دور الموظف داخل الشركة</source>
        <translation>ڕۆڵی فەرمانبەر لە ناو کۆمپانیا زیاد بکە</translation>
    </message>
    <message>
        <source>يحدد بداية دورة التقرير المالي (شهر من هذا التاريخ)</source>
        <translation>دەستپێکی سووڕی ڕاپۆرتی دارایی (مانگێک لەم ڕۆژەوە)</translation>
    </message>
    <message>
        <source>المسمى الوظيفي</source>
        <extracomment>A label of the add employee page.</extracomment>
        <translation>ناونیشانی پیشەیی</translation>
    </message>
    <message>
        <source>تاريخ أول يوم مباشرة</source>
        <translation>یەکەم ڕۆژی دەستپێکردن</translation>
    </message>
    <message>
        <source>صور المستمسكات</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>وێنەکانی بەڵگەنامەکان</translation>
    </message>
    <message>
        <source>اختياري — يمكنك اختيار أكثر من صورة</source>
        <translation>هەڵبژاردەیی — دەتوانیت زیاتر لە یەک وێنە هەڵبژێریت</translation>
    </message>
    <message>
        <source>لم تُضف أي صورة بعد</source>
        <translation>هێشتا هیچ وێنەیەک زیاد نەکراوە</translation>
    </message>
    <message>
        <source>إضافة صور</source>
        <extracomment>A button of the add employee page.</extracomment>
        <translation>زیادکردنی وێنەکان</translation>
    </message>
    <message>
        <source>اختياري — ضمن دورة الراتب. ما يتجاوز العدد يُحسب بدون راتب تلقائياً عند الموافقة.</source>
        <translation>ئارەزوومەندانە — لە ناو دورەی مووچەدا. زیاتر لەم ژمارەیە بەبێ مووچە دادەنرێت لە کاتی پەسەندکردندا.</translation>
    </message>
    <message>
        <source>اتركه فارغاً لعدم التحديد</source>
        <translation>بە بەتاڵی بهێڵە بۆ نەناساندن</translation>
    </message>
    <message>
        <source>عدد الإجازات اليومية (شهرياً)</source>
        <translation>ژمارەی مۆڵەتی ڕۆژانە (مانگانە)</translation>
    </message>
    <message>
        <source>عدد الإجازات الزمنية (شهرياً)</source>
        <translation>ژمارەی مۆڵەتی کاتژمێری (مانگانە)</translation>
    </message>
    <message>
        <source>اختياري (د.ع) — يُخصم كل نوع على حدة حسب دقائق التأخر أو المغادرة المبكرة؛ عند تعبئة أي حقل لا تُطبَّق قواعد الإجراءات لذلك النوع</source>
        <translation>ئارەزوومەندانە (د.ع) — هەر جۆرێک جیا لێدەدرێت بەپێی خولەکی دواکەوتن یان چوونەدەرەوەی زوو؛ ئەگەر هەر خانەیەک پڕ بکرێت یاساکانی ڕێکار بۆ ئەو جۆرە جێبەجێ نابن</translation>
    </message>
    <message>
        <source>خصم التأخير بالدقيقة (حضور)</source>
        <translation>لێبڕینی دواکەوتن بە خولەک (حاضربوون)</translation>
    </message>
    <message>
        <source>خصم المغادرة بالدقيقة (انصراف)</source>
        <translation>لێبڕینی چوونەدەرەوەی زوو بە خولەک (دەرچوون)</translation>
    </message>
    <message>
        <source>خصم الغياب الكامل (راتب اليوم)</source>
        <translation>لێبڕینی تەواوی غیاب (مووچەی ڕۆژ)</translation>
    </message>
    <message>
        <source>عند الغياب بدون حضور: يُخصم راتب يوم كامل تلقائياً بعد نهاية الدوام. إيقافه يوقف الخصم التلقائي لهذا الموظف فقط.</source>
        <translation>لە غیابدا بەبێ حضور: مووچەی تەواوی ڕۆژەکە دوای کۆتایی دەوام خۆکارانە لێدەبرێت. کوژاندنەوە تەنها بۆ ئەم فەرمانبەرە دەوام نادات.</translation>
    </message>
    <message>
        <source>نوع الراتب</source>
        <extracomment>A label of the add employee page.</extracomment>
        <translation>جۆری مووچە</translation>
    </message>
    <message>
        <source>شهري</source>
        <extracomment>A chip of the add employee page.</extracomment>
        <translation>مانگانە</translation>
    </message>
    <message>
        <source>يومي</source>
        <extracomment>A chip of the add employee page.</extracomment>
        <translation>ڕۆژانە</translation>
    </message>
    <message>
        <source>مقدار الراتب الشهري</source>
        <translation>بڕی مووچەی مانگانە</translation>
    </message>
    <message>
        <source>مقدار الأجر اليومي</source>
        <translation>بڕی کرێی ڕۆژانە</translation>
    </message>
    <message>
        <source>اضغط لاختيار التاريخ</source>
        <translation>کرتە بکە بۆ هەڵبژاردنی بەروار</translation>
    </message>
    <message>
        <source>تاريخ اول صرف</source>
        <translation>بەرواری یەکەم پارەدان</translation>
    </message>
    <message>
        <source>دوام بمرونة الساعات</source>
        <translation>کاتی کار بە نەرمی کاتژمێر</translation>
    </message>
    <message>
        <source>عند التفعيل لا تحدد وقت حضور/انصراف ثابت؛ أدخل عدد ساعات الدوام المطلوبة يومياً. الخصم يكون على نقص الساعات فقط عند الانصراف.</source>
        <translation>کاتێک چالاک بێت کاتی هاتن/دەرچوونی جێگیر دیاری ناکرێت؛ ژمارەی کاتژمێرەکانی دەوامی ڕۆژانە بنووسە. لێبڕین تەنها بۆ کەمی کاتژمێرەکانە لە دەرچووندا.</translation>
    </message>
    <message>
        <source>مثال: 8</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>نموونە: 8</translation>
    </message>
    <message>
        <source>عدد ساعات الدوام</source>
        <translation>ژمارەی کاتژمێرەکانی دەوام</translation>
    </message>
    <message>
        <source>مثال: 10</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>نموونە: 10</translation>
    </message>
    <message>
        <source>اختياري — عند الوصول: لا يُخصم خلال هذه الدقائق؛ يُحسب الخصم من الدقيقة التالية فقط</source>
        <translation>ئارەزوومەندانە — لە کاتی هاتندا: لەم خولەکانەدا لێبڕین نییە؛ لێبڕین لە دوای ئەم ماوەیە دەژمێردرێت</translation>
    </message>
    <message>
        <source>التأخر المسموح (دقيقة)</source>
        <translation>دواکەوتنی ڕێگەپێدراو (خولەک)</translation>
    </message>
    <message>
        <source>اختياري — عند الانصراف: لا يُخصم خلال هذه الدقائق قبل نهاية الدوام؛ يُحسب الخصم من الدقيقة التالية فقط</source>
        <translation>ئارەزوومەندانە — لە کاتی دەرچووندا: لەم خولەکانە پێش کۆتایی کاردا لێبڕین نییە</translation>
    </message>
    <message>
        <source>الانصراف المبكر المسموح (دقيقة)</source>
        <translation>دەرچوونی پێشوەختەی ڕێگەپێدراو (خولەک)</translation>
    </message>
    <message>
        <source>وقت الدوام</source>
        <extracomment>A label of the add employee page.</extracomment>
        <translation>کاتی دەوام</translation>
    </message>
    <message>
        <source>وقت الوصول</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>کاتی هاتن</translation>
    </message>
    <message>
        <source>وقت المغادرة</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>کاتی چوونەدەرەوە</translation>
    </message>
    <message>
        <source>إذا طابقت هذه الأوقات «أوقات الدوام العامة» للمؤسسة، يُحفظ الموظف دون وقت خاص ويُطبَّق الافتراض العام</source>
        <translation>ئەگەر ئەم کاتانە لەگەڵ «کاتە گشتییەکانی دەوام» یەکسان بن، فەرمانبەر بەبێ کاتی تایبەت پاشەکەوت دەکرێت و ڕێکخستنی گشتی جێبەجێ دەبێت</translation>
    </message>
    <message>
        <source>مع مرونة الساعات لا يُحدد وقت حضور وانصراف للموظف؛ يكفي إدخال عدد ساعات الدوام المطلوبة.</source>
        <translation>لەگەڵ نەرمی کاتژمێر کاتی هاتن و دەرچوون بۆ فەرمانبەر دیاری ناکرێت؛ تەنها ژمارەی کاتژمێرەکانی دەوام بەسە.</translation>
    </message>
    <message>
        <source>أيام عمل الموظف</source>
        <translation>ڕۆژەکانی کاری فەرمانبەر</translation>
    </message>
    <message>
        <source>عند التفعيل: تُرسل بصمة فورية تلقائياً للموظف في الوقت والأيام المحددة.</source>
        <translation>کاتێک چالاک بێت: پەنجەمۆری خێرا خۆکارانە لە کات و ڕۆژە دیاریکراوەکاندا دەنێردرێت.</translation>
    </message>
    <message>
        <source>مفعّل</source>
        <extracomment>The pill of the new employee form&apos;s instant fingerprint section when it is on.</extracomment>
        <translation>چالاک</translation>
    </message>
    <message>
        <source>غير مفعّل</source>
        <extracomment>The pill of the new employee form&apos;s instant fingerprint section when it is off.</extracomment>
        <translation>ناچالاک</translation>
    </message>
    <message>
        <source>بصمة فورية تلقائية</source>
        <translation>پەنجەمۆری خێرای خۆکار</translation>
    </message>
    <message>
        <source>وقت الإرسال</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>کاتی ناردن</translation>
    </message>
    <message>
        <source>أيام الإرسال</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>ڕۆژەکانی ناردن</translation>
    </message>
    <message>
        <source>مدة الاستجابة (دقائق)</source>
        <translation>ماوەی وەڵامدانەوە (خولەک)</translation>
    </message>
    <message>
        <source>مهلة استجابة الموظف للبصمة؛ عند انتهائها دون تسجيل البصمة يُطبَّق الخصم حسب إعداد «مبلغ الخصم» أدناه.</source>
        <translation>ماوەی وەڵامدانەوەی فەرمانبەر؛ کاتێک بەبێ تۆمارکردنی پەنجەمۆر تەواو بوو، کەمکردنەوە بەپێی «بڕی کەمکردنەوە» لە خوارەوە جێبەجێ دەکرێت.</translation>
    </message>
    <message>
        <source>مبلغ الخصم (اختياري)</source>
        <translation>بڕی کەمکردنەوە (هەڵبژاردەیی)</translation>
    </message>
    <message>
        <source>0 — لا يُخصم أي مبلغ، حتى عند انتهاء المهلة.</source>
        <translation>0 — هیچ بڕێک لێنادرێت، تەنانەت کاتێک ماوەکە تەواو دەبێت.</translation>
    </message>
    <message>
        <source>مبلغ محدد — يُخصم هذا المبلغ مرة واحدة عند انتهاء المهلة.</source>
        <translation>بڕی دیاریکراو — ئەو بڕە یەکجار لێدەدرێت کاتێک ماوەکە تەواو دەبێت.</translation>
    </message>
    <message>
        <source>فارغ — عند انتهاء المهلة: (خصم الحضور/الدقيقة × مدة الاستجابة) دفعة واحدة.</source>
        <translation>بەتاڵ — کاتێک ماوەکە تەواو دەبێت: (کەمکردنەوەی حضور/خولەک × ماوەی وەڵام) یەکجار.</translation>
    </message>
    <message>
        <source>معرف الموظف</source>
        <extracomment>A label of the add employee page.</extracomment>
        <translation>ناسنامەی فەرمانبەر</translation>
    </message>
    <message>
        <source>مثال: EMP123</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>نموونە: EMP123</translation>
    </message>
    <message>
        <source>كلمة المرور (جديدة — اختياري)</source>
        <translation>وشەی نهێنی (نوێ — هەڵبژاردەیی)</translation>
    </message>
    <message>
        <source>كلمة المرور</source>
        <extracomment>The label of the password field of the new employee form&apos;s sign-in tab.</extracomment>
        <translation>وشەی نهێنی</translation>
    </message>
    <message>
        <source>اترك الحقل فارغاً إن لم ترد تغيير كلمة مرور تسجيل دخول الموظف.</source>
        <translation>ئەم خانەیە بەتاڵ بهێڵە ئەگەر ناتەوێت وشەی نهێنی بگۆڕیت</translation>
    </message>
    <message>
        <source>جارٍ التحقق...</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>پشکنین بەردەوامە...</translation>
    </message>
    <message>
        <source>كلمة مرور جديدة (اختياري)</source>
        <translation>وشەی نهێنی نوێ (هەڵبژاردەیی)</translation>
    </message>
    <message>
        <source>اضف كلمة مرور</source>
        <translation>وشەی نهێنی زیاد بکە</translation>
    </message>
    <message>
        <source>حفظ التغييرات</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>پاشەکەوتکردنی گۆڕانکارییەکان</translation>
    </message>
    <message>
        <source>حفظ &amp;&amp; اضافة اخر</source>
        <translation>پاشەکەوتکردن و زیادکردنی یەکێکی تر</translation>
    </message>
    <message>
        <source>حفظ</source>
        <extracomment>A button of the add employee page.</extracomment>
        <translation>پاشەکەوتکردن</translation>
    </message>
    <message>
        <source>د.ع</source>
        <extracomment>A label of the add employee page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>د.ع</translation>
    </message>
    <message>
        <source>نوع الموظف</source>
        <extracomment>A text of the add employee page. Stays Arabic in the Kurdish interface too.
----------
A label of the add employee page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>نوع الموظف</translation>
    </message>
    <message>
        <source>مندوب — الحضور عبر المهام فقط</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مندوب — الحضور عبر المهام فقط</translation>
    </message>
    <message>
        <source>عادي — حضور/انصراف</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>عادي — حضور/انصراف</translation>
    </message>
    <message>
        <source>بصمة فورية</source>
        <extracomment>A text of the add employee page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>بصمة فورية</translation>
    </message>
    <message>
        <source>مثال: 5000</source>
        <extracomment>A text of the add employee page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مثال: 5000</translation>
    </message>
    <message>
        <source>اختيار صورة</source>
        <extracomment>A text of the add employee page.</extracomment>
        <translation>هەڵبژاردنی وێنە</translation>
    </message>
</context>
<context>
    <name>corvantile::AddTaskController</name>
    <message>
        <source>اضافة مهمة</source>
        <extracomment>A text of the add task screen.</extracomment>
        <translation>زیادکردنی ئەرک</translation>
    </message>
    <message>
        <source>وقت غير صالح</source>
        <translation>کات دروست نییە</translation>
    </message>
    <message>
        <source>لا يمكن اختيار موعد تسليم في الماضي. اختر تاريخ اليوم أو لاحقاً، ووقتاً بعد الوقت الحالي عندما يكون التاريخ هو اليوم.</source>
        <translation>ناتوانرێت وادەیەک لە ڕابردوو هەڵبژێردرێت. بەرواری ئەمڕۆ یان دواتر هەڵبژێرە، و کاتێک دوای کاتی ئێستا ئەگەر بەروارەکە ئەمڕۆ بێت</translation>
    </message>
    <message>
        <source>حسناً</source>
        <extracomment>A text of the add task screen.</extracomment>
        <translation>باشە</translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A title of the add task screen.</extracomment>
        <translation>بەڕێوەبەری لق</translation>
    </message>
    <message>
        <source>يرجى إدخال عنوان المهمة</source>
        <translation>تکایە ناونیشانی ئەرک داخل بکە</translation>
    </message>
    <message>
        <source>يرجى إدخال مبلغ الخصم بشكل صحيح (مثال: 5000 أو 15000 أو 25,000)</source>
        <translation>تکایە بڕی کەمکردنەوە بە دروستی داخل بکە (نموونە: 5000 یان 15000 یان 25,000)</translation>
    </message>
    <message>
        <source>يرجى إدخال مقدار المكافأة</source>
        <translation>تکایە بڕی پاداشت داخل بکە</translation>
    </message>
    <message>
        <source>يرجى إدخال عدد النقاط</source>
        <translation>تکایە ژمارەی خاڵ داخل بکە</translation>
    </message>
    <message>
        <source>لا يوجد موظفون في هذا الفرع</source>
        <translation>لەم لقەدا هیچ فەرمانبەرێک نییە</translation>
    </message>
    <message>
        <source>يرجى اختيار موظف</source>
        <translation>تکایە فەرمانبەرێک هەڵبژێرە</translation>
    </message>
    <message>
        <source>اختر يوماً واحداً على الأقل من أيام الأسبوع، أو اضغط «تحديد الكل».</source>
        <translation>لانیکەم یەک ڕۆژ لە ڕۆژەکانی هەفتە هەڵبژێرە یان «هەڵبژاردنی هەموو» دابگرە</translation>
    </message>
    <message>
        <source>لا توجد مواعيد صالحة ضمن الأيام المختارة. جرّب تغيير الموعد أو الأيام.</source>
        <translation>هیچ وادەیەکی دروست لە ناو ڕۆژە هەڵبژێردراوەکاندا نییە. هەوڵ بدە وادە یان ڕۆژەکان بگۆڕیت</translation>
    </message>
    <message>
        <source>تم تحديث %1 مهمة من السلسلة</source>
        <translation>%1 ئەرک لە زنجیرەکە نوێکرایەوە</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the add task screen.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>تعديل المهمة</source>
        <extracomment>A text of the add task screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تعديل المهمة</translation>
    </message>
    <message>
        <source>موقع %1</source>
        <extracomment>A text of the add task screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>موقع %1</translation>
    </message>
    <message>
        <source>لا يمكن تعديل مهمة مكتملة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لا يمكن تعديل مهمة مكتملة</translation>
    </message>
    <message>
        <source>أضف موقع زيارة واحداً على الأقل</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>أضف موقع زيارة واحداً على الأقل</translation>
    </message>
    <message>
        <source>تم حفظ التعديلات</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم حفظ التعديلات</translation>
    </message>
</context>
<context>
    <name>corvantile::AddTaskPage</name>
    <message>
        <source>عنوان المهمة</source>
        <extracomment>A label of the add task page.</extracomment>
        <translation>ناونیشانی ئەرک</translation>
    </message>
    <message>
        <source>مثال: اكمال جرد المخزون</source>
        <translation>نموونە: تەواوکردنی ژماردنی کەلوپەل</translation>
    </message>
    <message>
        <source>وصف المهمة</source>
        <extracomment>A label of the add task page.</extracomment>
        <translation>وەسفی ئەرک</translation>
    </message>
    <message>
        <source>موعد التسليم</source>
        <extracomment>A label of the add task page.</extracomment>
        <translation>کاتی تەسلیمکردن</translation>
    </message>
    <message>
        <source>حدد الموظف المعني</source>
        <translation>فەرمانبەری پەیوەندیدار هەڵبژێرە</translation>
    </message>
    <message>
        <source>صف متطلبات المهمة والمخرجات المتوقعة من الموظف</source>
        <translation>داواکارییەکانی ئەرک و ئەنجامە چاوەڕوانکراوەکان بنووسە</translation>
    </message>
    <message>
        <source>تفعيل الخصم عند التأخر</source>
        <translation>چالاککردنی کەمکردنەوە لە کاتی دواکەوتن</translation>
    </message>
    <message>
        <source>مقدار الخصم (دينار) — مثال: 5000 أو 25,000</source>
        <translation>بڕی کەمکردنەوە (دینار) — نموونە: 5000 یان 25,000</translation>
    </message>
    <message>
        <source>نطاق: %1 م</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>نطاق: %1 م</translation>
    </message>
    <message>
        <source>حذف الموقع</source>
        <extracomment>A tooltip of the add task page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حذف الموقع</translation>
    </message>
    <message>
        <source>نوع المهمة</source>
        <extracomment>A column heading of the add task page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>نوع المهمة</translation>
    </message>
    <message>
        <source>مهمة عامة</source>
        <extracomment>A chip of the add task page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مهمة عامة</translation>
    </message>
    <message>
        <source>زيارة مندوب</source>
        <extracomment>A chip of the add task page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>زيارة مندوب</translation>
    </message>
    <message>
        <source>مواقع الزيارة</source>
        <extracomment>A column heading of the add task page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مواقع الزيارة</translation>
    </message>
    <message>
        <source>أضف موقعاً واحداً أو أكثر على الخريطة — يجب على المندوب زيارة كل موقع لإكمال المهمة.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>أضف موقعاً واحداً أو أكثر على الخريطة — يجب على المندوب زيارة كل موقع لإكمال المهمة.</translation>
    </message>
    <message>
        <source>إضافة موقع على الخريطة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إضافة موقع على الخريطة</translation>
    </message>
    <message>
        <source>إضافة موقع آخر</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إضافة موقع آخر</translation>
    </message>
</context>
<context>
    <name>corvantile::AppDialogCard</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>حسناً</source>
        <extracomment>A button of the app dialog card.</extracomment>
        <translation>حسناً</translation>
    </message>
</context>
<context>
    <name>corvantile::AttendanceCard</name>
    <message>
        <source>فعّل الموقع ثم ادخل ضمن نطاق العمل لتسجيل الدخول</source>
        <translation>شوێن چالاک بکە پاشان بچۆ ناو سنووری کار بۆ چوونەژوورەوە</translation>
    </message>
    <message>
        <source>يمكنك تسجيل حضورك الآن</source>
        <translation>دەتوانیت ئێستا ئامادەبوونت تۆمار بکەیت</translation>
    </message>
    <message>
        <source>يرجى الدخول ضمن نطاق العمل لتسجيل الدخول</source>
        <translation>تکایە بچۆ ناو سنووری کار بۆ چوونەژوورەوە</translation>
    </message>
    <message>
        <source>يمكنك تسجيل الانصراف بالبصمة في أي وقت ضمن نطاق عملك.</source>
        <translation>دەتوانیت هەر کاتێک لە ناو سنووری کارەکەتدا بە ڕوو چوونەدەرەوە تۆمار بکەیت</translation>
    </message>
    <message>
        <source>يرجى الدخول ضمن نطاق العمل لتفعيل بصمة الانصراف (مع تفعيل الموقع إن طُلب).</source>
        <translation>تکایە بچۆ ناو سنووری کار بۆ چالاککردنی ڕوو تۆمارکردنی چوونەدەرەوە (لەگەڵ چالاککردنی شوێن ئەگەر پێویست بوو)</translation>
    </message>
    <message>
        <source>حضورك مسجّل اليوم</source>
        <translation>ئامادەبوونت بۆ ئەمڕۆ تۆمارکراوە</translation>
    </message>
    <message>
        <source>يوم عمل مكتمل</source>
        <translation>ڕۆژی کار تەواوە</translation>
    </message>
    <message>
        <source>لا حاجة لمزيد من التسجيل اليوم. نراك غداً بإذن الله.</source>
        <translation>پێویست بە هیچ تۆمارێکی تر نییە بۆ ئەمڕۆ. سبەینێ دەبینینت، بە خوا.</translation>
    </message>
    <message>
        <source>تسجيل الحضور</source>
        <extracomment>A text of the attendance card.</extracomment>
        <translation>تۆمارکردنی ئامادەبوون</translation>
    </message>
    <message>
        <source>اضغط لتسجيل الحضور</source>
        <translation>کرتە بکە بۆ تۆمارکردنی ئامادەبوون</translation>
    </message>
    <message>
        <source>اضغط لتسجيل الانصراف</source>
        <translation>کرتە بکە بۆ تۆمارکردنی چوونەدەرەوە</translation>
    </message>
    <message>
        <source>فعّل الموقع واسمح بالوصول إليه للتحقق من أنك داخل نطاق العمل.</source>
        <translation>شوێن چالاک بکە و ڕێگە بدە بۆ دەستگەیشتن پێی بۆ پشتڕاستکردنەوەی ناو سنووری کار</translation>
    </message>
    <message>
        <source>يرجى الدخول ضمن نطاق العمل لتسجيل الدخول.</source>
        <translation>تکایە بچۆ ناو سنووری کار بۆ چوونەژوورەوە</translation>
    </message>
    <message>
        <source>يجب أن تكون داخل نطاق العمل لتسجيل الانصراف.</source>
        <translation>دەبێت لە ناو سنووری کار بیت بۆ چوونەدەرەوە</translation>
    </message>
    <message>
        <source>أنت في موقع المهمة — اضغط لتسجيل الحضور</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>أنت في موقع المهمة — اضغط لتسجيل الحضور</translation>
    </message>
    <message>
        <source>أنت لست في موقع المهمة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>أنت لست في موقع المهمة</translation>
    </message>
    <message>
        <source>جاري التحقق من موقع المهمة...</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>جاري التحقق من موقع المهمة...</translation>
    </message>
    <message>
        <source>يمكنك متابعة مهام الزيارة الأخرى اليوم.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>يمكنك متابعة مهام الزيارة الأخرى اليوم.</translation>
    </message>
    <message>
        <source>تم تسجيل حضورك في الفرع لهذا اليوم.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تسجيل حضورك في الفرع لهذا اليوم.</translation>
    </message>
    <message>
        <source>تسجيل الحضور من المهمة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تسجيل الحضور من المهمة</translation>
    </message>
</context>
<context>
    <name>corvantile::AttendanceFaceCapturePage</name>
    <message>
        <source>تسجيل الحضور</source>
        <extracomment>The title of the face capture page when it records an arrival.</extracomment>
        <translation>تۆمارکردنی ئامادەبوون</translation>
    </message>
    <message>
        <source>تسجيل الانصراف</source>
        <extracomment>The title of the face capture page when it records a departure.</extracomment>
        <translation>تۆمارکردنی چوونەدەرەوە</translation>
    </message>
    <message>
        <source>تم تسجيل الحضور مع التحقق من الوجه والموقع</source>
        <translation>ئامادەبوون تۆمارکرا لەگەڵ پشتڕاستکردنەوەی ڕوو و شوێن</translation>
    </message>
    <message>
        <source>تم تسجيل الحضور مع التحقق من الوجه</source>
        <translation>ئامادەبوون تۆمارکرا لەگەڵ پشتڕاستکردنەوەی ڕوو</translation>
    </message>
    <message>
        <source>تم تسجيل الانصراف مع التحقق من الوجه والموقع</source>
        <translation>چوونەدەرەوە تۆمارکرا لەگەڵ پشتڕاستکردنەوەی ڕوو و شوێن</translation>
    </message>
    <message>
        <source>تم تسجيل الانصراف مع التحقق من الوجه</source>
        <translation>چوونەدەرەوە تۆمارکرا لەگەڵ پشتڕاستکردنەوەی ڕوو</translation>
    </message>
    <message>
        <source>ضع وجهك داخل الإطار مع إضاءة جيدة ثم اضغط </source>
        <translation>ڕووەکەت بخە ناو چوارچێوەکە لەگەڵ ڕووناکی باش پاشان کرتە بکە </translation>
    </message>
</context>
<context>
    <name>corvantile::AttendanceLogPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>سجل الحضور</source>
        <extracomment>A title of the attendance log page.</extracomment>
        <translation>سجل الحضور</translation>
    </message>
    <message>
        <source>بحث عن موظف أو مدير فرع</source>
        <translation>بحث عن موظف أو مدير فرع</translation>
    </message>
    <message>
        <source>تحديث</source>
        <extracomment>A tooltip of the attendance log page.</extracomment>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>لا غياب</source>
        <extracomment>A text of the attendance log page.</extracomment>
        <translation>لا غياب</translation>
    </message>
    <message>
        <source>يوم غياب</source>
        <extracomment>A text of the attendance log page.</extracomment>
        <translation>يوم غياب</translation>
    </message>
    <message>
        <source>%1 أيام غياب</source>
        <translation>%1 أيام غياب</translation>
    </message>
    <message>
        <source>قائمة الحضور (%1)</source>
        <translation>قائمة الحضور (%1)</translation>
    </message>
    <message>
        <source>لا توجد نتائج</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>قائمة الحضور</source>
        <extracomment>The attendance log&apos;s heading before its first answer, without the count.</extracomment>
        <translation>قائمة الحضور</translation>
    </message>
</context>
<context>
    <name>corvantile::AttendanceMonthCalendarGrid</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>عطلة المؤسسة</source>
        <extracomment>A text of the attendance log widgets.</extracomment>
        <translation>عطلة المؤسسة</translation>
    </message>
    <message>
        <source>عطلة الموظف</source>
        <extracomment>A text of the attendance log widgets.</extracomment>
        <translation>عطلة الموظف</translation>
    </message>
    <message>
        <source>إجازة</source>
        <extracomment>A text of the attendance log widgets.</extracomment>
        <translation>إجازة</translation>
    </message>
    <message>
        <source>الأحد</source>
        <extracomment>Sunday, a weekday heading of the attendance log&apos;s month calendar.</extracomment>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>الاثنين</source>
        <extracomment>Monday, a weekday heading of the attendance log&apos;s month calendar.</extracomment>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>الثلاثاء</source>
        <extracomment>Tuesday, a weekday heading of the attendance log&apos;s month calendar.</extracomment>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>الأربعاء</source>
        <extracomment>Wednesday, a weekday heading of the attendance log&apos;s month calendar.</extracomment>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>الخميس</source>
        <extracomment>Thursday, a weekday heading of the attendance log&apos;s month calendar.</extracomment>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>الجمعة</source>
        <extracomment>Friday, a weekday heading of the attendance log&apos;s month calendar.</extracomment>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>السبت</source>
        <extracomment>Saturday, a weekday heading of the attendance log&apos;s month calendar.</extracomment>
        <translation>السبت</translation>
    </message>
</context>
<context>
    <name>corvantile::AttendanceMonthlyReportPage</name>
    <message>
        <source>تقرير الحضور الشهري</source>
        <translation>ڕاپۆرتی مانگانەی ئامادەبوون</translation>
    </message>
    <message>
        <source>لا توجد بيانات لهذا الشهر</source>
        <translation>هیچ داتایەک نییە بۆ ئەم مانگە</translation>
    </message>
    <message>
        <source>متوسط الحضور</source>
        <extracomment>A chip of the attendance monthly report page.</extracomment>
        <translation>تێکڕای ئامادەبوون</translation>
    </message>
    <message>
        <source>أيام الحضور</source>
        <extracomment>A chip of the attendance monthly report page.
----------
A label of the attendance monthly report page.</extracomment>
        <translation>ڕۆژی ئامادەبوون</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A chip of the attendance monthly report page.
----------
A label of the attendance monthly report page.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A chip of the attendance monthly report page.
----------
A text of the attendance monthly report page.
----------
A label of the attendance monthly report page.</extracomment>
        <translation>غیاب</translation>
    </message>
    <message>
        <source>الموظف</source>
        <extracomment>A text of the attendance monthly report page.</extracomment>
        <translation>فەرمانبەر</translation>
    </message>
    <message>
        <source>نسبة الحضور</source>
        <extracomment>The column of the monthly attendance report with each employee&apos;s attendance rate.</extracomment>
        <translation>ڕێژەی ئامادەبوون</translation>
    </message>
    <message>
        <source>في الوقت</source>
        <extracomment>A label of the attendance monthly report page.</extracomment>
        <translation>لە کاتی خۆیدا</translation>
    </message>
    <message>
        <source>إجازة</source>
        <extracomment>A label of the attendance monthly report page.</extracomment>
        <translation>مۆڵەت</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminActionsLogBody</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>A text of the branch admin actions log body.</extracomment>
        <translation>الكل</translation>
    </message>
    <message>
        <source>لا توجد حركات</source>
        <translation>لا توجد حركات</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminActionsLogController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>إضافة</source>
        <extracomment>A text of the branch admin actions log screen.</extracomment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>تعديل</source>
        <extracomment>A text of the branch admin actions log screen.</extracomment>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>A text of the branch admin actions log screen.</extracomment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A text of the branch admin actions log screen.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>موظف</source>
        <extracomment>A text of the branch admin actions log screen.</extracomment>
        <translation>موظف</translation>
    </message>
    <message>
        <source>مهمة</source>
        <extracomment>A text of the branch admin actions log screen.</extracomment>
        <translation>مهمة</translation>
    </message>
    <message>
        <source>صرف راتب</source>
        <extracomment>A text of the branch admin actions log screen.</extracomment>
        <translation>صرف راتب</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminActionsLogPage</name>
    <message>
        <source>تاريخ</source>
        <extracomment>A tooltip of the branch admin actions log page.</extracomment>
        <translation>بەروار</translation>
    </message>
    <message>
        <source>سجل حركات المدراء</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>سجل حركات المدراء</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminAttendanceController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>لا أيام عمل في الفترة المعتمدة</source>
        <translation>لا أيام عمل في الفترة المعتمدة</translation>
    </message>
    <message>
        <source>حضور أو إجازة ‎%1 / %2</source>
        <translation>حضور أو إجازة ‎%1 / %2</translation>
    </message>
    <message>
        <source>معرّف الموظف غير متوفر.</source>
        <translation>معرّف الموظف غير متوفر.</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminAttendanceRecordCompact</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تسجيل الحضور</source>
        <extracomment>A text of the branch admin attendance record compact.</extracomment>
        <translation>تسجيل الحضور</translation>
    </message>
    <message>
        <source>تسجيل الانصراف</source>
        <extracomment>A text of the branch admin attendance record compact.</extracomment>
        <translation>تسجيل الانصراف</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminAttendanceSection</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تسجيل الحضور مؤخراً</source>
        <translation>تسجيل الحضور مؤخراً</translation>
    </message>
    <message>
        <source>عرض السجل ›</source>
        <translation>عرض السجل ›</translation>
    </message>
    <message>
        <source>عرض سجل الحضور الكامل</source>
        <translation>عرض سجل الحضور الكامل</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the branch admin attendance section.</extracomment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>نسبة الحضور أو الإجازة (شهري)</source>
        <translation>نسبة الحضور أو الإجازة (شهري)</translation>
    </message>
    <message>
        <source>حاضر</source>
        <extracomment>A text of the branch admin attendance section.</extracomment>
        <translation>حاضر</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the branch admin attendance section.</extracomment>
        <translation>متأخر</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the branch admin attendance section.</extracomment>
        <translation>غائب</translation>
    </message>
    <message>
        <source>إجازة</source>
        <extracomment>A text of the branch admin attendance section.</extracomment>
        <translation>إجازة</translation>
    </message>
    <message>
        <source>لا توجد تسجيلات في هذا الشهر بعد</source>
        <translation>لا توجد تسجيلات في هذا الشهر بعد</translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A text of the branch admin attendance section.</extracomment>
        <translation>مدير فرع</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminCard</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الفروع: %1</source>
        <extracomment>A text of the branch admin card.</extracomment>
        <translation>الفروع: %1</translation>
    </message>
    <message>
        <source>فعال</source>
        <extracomment>The pill of a branch admin&apos;s card whose account is active.</extracomment>
        <translation>فعال</translation>
    </message>
    <message>
        <source>معلّق</source>
        <extracomment>The pill of a branch admin&apos;s card whose account is suspended.</extracomment>
        <translation>معلّق</translation>
    </message>
    <message>
        <source>خيارات</source>
        <extracomment>A tooltip of the branch admin card.</extracomment>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>تعديل</source>
        <extracomment>A text of the branch admin card.</extracomment>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>تعديل الصلاحيات</source>
        <extracomment>A text of the branch admin card.</extracomment>
        <translation>تعديل الصلاحيات</translation>
    </message>
    <message>
        <source>تعليق</source>
        <extracomment>A text of the branch admin card.</extracomment>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>تفعيل</source>
        <extracomment>A text of the branch admin card.</extracomment>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>حذف نهائي</source>
        <extracomment>A text of the branch admin card.</extracomment>
        <translation>حذف نهائي</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminFilterCard</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>مدير الفرع</source>
        <extracomment>A label of the branch admin filter card.</extracomment>
        <translation>مدير الفرع</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminFinanceSection</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>صرف راتب جديد</source>
        <translation>صرف راتب جديد</translation>
    </message>
    <message>
        <source>ملخص أجر الشهر (يوميات)</source>
        <translation>ملخص أجر الشهر (يوميات)</translation>
    </message>
    <message>
        <source>ملخص الراتب الشهري</source>
        <translation>ملخص الراتب الشهري</translation>
    </message>
    <message>
        <source>عرض السجل</source>
        <extracomment>A button of the branch admin finance section.</extracomment>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <source>أجر اليوميات (دخول وخروج)</source>
        <translation>أجر اليوميات (دخول وخروج)</translation>
    </message>
    <message>
        <source>الراتب الاساسي</source>
        <extracomment>The row of a branch admin&apos;s month of pay that shows the base salary.</extracomment>
        <translation>الراتب الاساسي</translation>
    </message>
    <message>
        <source>%1 يوم × %2</source>
        <translation>%1 يوم × %2</translation>
    </message>
    <message>
        <source>اجمالي الخصومات (هذا الشهر)</source>
        <translation>اجمالي الخصومات (هذا الشهر)</translation>
    </message>
    <message>
        <source>اجمالي المكافآت (هذا الشهر)</source>
        <translation>اجمالي المكافآت (هذا الشهر)</translation>
    </message>
    <message>
        <source>المبلغ الصافي (هذا الشهر)</source>
        <translation>المبلغ الصافي (هذا الشهر)</translation>
    </message>
    <message>
        <source>المدفوع (هذا الشهر)</source>
        <translation>المدفوع (هذا الشهر)</translation>
    </message>
    <message>
        <source>المتبقي (هذا الشهر)</source>
        <translation>المتبقي (هذا الشهر)</translation>
    </message>
    <message>
        <source>الخصومات والمكافآت</source>
        <extracomment>A label of the branch admin finance section.</extracomment>
        <translation>الخصومات والمكافآت</translation>
    </message>
    <message>
        <source>عرض الكل</source>
        <extracomment>A button of the branch admin finance section.</extracomment>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>لا توجد مكافآت أو خصومات مسجّلة بعد.</source>
        <translation>لا توجد مكافآت أو خصومات مسجّلة بعد.</translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A text of the branch admin finance section.</extracomment>
        <translation>مدير فرع</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminLogCard</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>خيارات</source>
        <extracomment>A tooltip of the branch admin log card.</extracomment>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>تفاصيل</source>
        <extracomment>The menu item of a branch admin log card that opens its details.</extracomment>
        <translation>تفاصيل</translation>
    </message>
    <message>
        <source>المدير: %1</source>
        <extracomment>A text of the branch admin log card.</extracomment>
        <translation>المدير: %1</translation>
    </message>
    <message>
        <source>الموظف: %1</source>
        <extracomment>A label of the branch admin log card.</extracomment>
        <translation>الموظف: %1</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminPeriodTabs</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the branch admin period tabs.</extracomment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>هذا الأسبوع</source>
        <extracomment>The period tab of a branch admin&apos;s log that shows this week.</extracomment>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>هذا الشهر</source>
        <extracomment>The period tab of a branch admin&apos;s log that shows this month.</extracomment>
        <translation>هذا الشهر</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminPersonalTab</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تعديل المعلومات</source>
        <extracomment>A button of the branch admin personal tab.</extracomment>
        <translation>تعديل المعلومات</translation>
    </message>
    <message>
        <source>الاسم</source>
        <extracomment>A text of the branch admin personal tab.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>البريد</source>
        <extracomment>A text of the branch admin personal tab.</extracomment>
        <translation>البريد</translation>
    </message>
    <message>
        <source>الهاتف</source>
        <extracomment>A text of the branch admin personal tab.</extracomment>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>الدور</source>
        <extracomment>A text of the branch admin personal tab.</extracomment>
        <translation>الدور</translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>The role shown on a branch admin&apos;s personal tab.</extracomment>
        <translation>مدير فرع</translation>
    </message>
    <message>
        <source>الحالة</source>
        <extracomment>The label of the status row of a branch admin&apos;s personal tab.</extracomment>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>فعال</source>
        <extracomment>A text of the branch admin personal tab. The status on a branch admin&apos;s personal tab of an active account.</extracomment>
        <translation>فعال</translation>
    </message>
    <message>
        <source>معلق</source>
        <extracomment>The status on a branch admin&apos;s personal tab of a suspended account.</extracomment>
        <translation>معلق</translation>
    </message>
    <message>
        <source>الفروع</source>
        <extracomment>A text of the branch admin personal tab.</extracomment>
        <translation>الفروع</translation>
    </message>
    <message>
        <source>تاريخ الإنشاء</source>
        <extracomment>A text of the branch admin personal tab.</extracomment>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>تفعيل حضور مدير الفرع</source>
        <translation>تفعيل حضور مدير الفرع</translation>
    </message>
    <message>
        <source>مفعّل — يمكنه تسجيل حضوره لنفسه فقط</source>
        <translation>مفعّل — يمكنه تسجيل حضوره لنفسه فقط</translation>
    </message>
    <message>
        <source>غير مفعّل</source>
        <extracomment>The note on a branch admin&apos;s personal tab that the admin&apos;s own attendance is off.</extracomment>
        <translation>غير مفعّل</translation>
    </message>
    <message>
        <source>وقت الحضور</source>
        <extracomment>A text of the branch admin personal tab.</extracomment>
        <translation>وقت الحضور</translation>
    </message>
    <message>
        <source>وقت الانصراف</source>
        <extracomment>A text of the branch admin personal tab.</extracomment>
        <translation>وقت الانصراف</translation>
    </message>
    <message>
        <source>تم تسجيل البصمة</source>
        <translation>تم تسجيل البصمة</translation>
    </message>
    <message>
        <source>لا يوجد بصمة حضور</source>
        <translation>لا يوجد بصمة حضور</translation>
    </message>
    <message>
        <source>تم تسجيل بصمة المدير، اضغط لتغييرها</source>
        <translation>تم تسجيل بصمة المدير، اضغط لتغييرها</translation>
    </message>
    <message>
        <source>اضغط لإضافة بصمة حضور مدير الفرع</source>
        <translation>اضغط لإضافة بصمة حضور مدير الفرع</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminPickerDialog</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>اختيار مدير فرع</source>
        <translation>اختيار مدير فرع</translation>
    </message>
    <message>
        <source>بحث عن مدير فرع</source>
        <translation>بحث عن مدير فرع</translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A text of the branch admin picker dialog.</extracomment>
        <translation>مدير فرع</translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>A text of the branch admin picker dialog.</extracomment>
        <translation>الكل</translation>
    </message>
    <message>
        <source>عرض كل مدراء الفروع</source>
        <translation>عرض كل مدراء الفروع</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminProfileController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تمت تهيئة سجل مدير الفرع بنجاح.</source>
        <translation>تمت تهيئة سجل مدير الفرع بنجاح.</translation>
    </message>
    <message>
        <source>تعذّرت التهيئة حالياً، جرّب مرة أخرى.</source>
        <translation>تعذّرت التهيئة حالياً، جرّب مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminProfilePage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>ملف مدير الفرع</source>
        <translation>ملف مدير الفرع</translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A label of the branch admin profile page.</extracomment>
        <translation>مدير فرع</translation>
    </message>
    <message>
        <source>ملف شخصي</source>
        <extracomment>A tab of the branch admin profile page.</extracomment>
        <translation>ملف شخصي</translation>
    </message>
    <message>
        <source>الادارة المالية</source>
        <extracomment>A tab of the branch admin profile page.</extracomment>
        <translation>الادارة المالية</translation>
    </message>
    <message>
        <source>سجل الحضور</source>
        <extracomment>A tab of the branch admin profile page.
----------
A text of the branch admin profile page.</extracomment>
        <translation>سجل الحضور</translation>
    </message>
    <message>
        <source>تعذر فتح الإدارة المالية الآن</source>
        <translation>تعذر فتح الإدارة المالية الآن</translation>
    </message>
    <message>
        <source>الحضور مفعّل لكن سجل مدير الفرع المرتبط غير مهيأ. اضغط تهيئة الآن.</source>
        <translation>الحضور مفعّل لكن سجل مدير الفرع المرتبط غير مهيأ. اضغط تهيئة الآن.</translation>
    </message>
    <message>
        <source>لا يوجد سجل حضور متاح حتى الآن. يمكنك تهيئة السجل الآن.</source>
        <translation>لا يوجد سجل حضور متاح حتى الآن. يمكنك تهيئة السجل الآن.</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminRepairCard</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>جاري التهيئة...</source>
        <extracomment>The button of the branch admin repair card while it sets the admin&apos;s record up.</extracomment>
        <translation>جاري التهيئة...</translation>
    </message>
    <message>
        <source>تهيئة سجل المدير</source>
        <extracomment>The button of the branch admin repair card that sets the admin&apos;s record up.</extracomment>
        <translation>تهيئة سجل المدير</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminSelfAttendanceCard</name>
    <message>
        <source>تسجيل الحضور</source>
        <extracomment>A text of the branch admin self attendance card.</extracomment>
        <translation>تۆمارکردنی ئامادەبوون</translation>
    </message>
    <message>
        <source>يمكنك تسجيل الحضور والانصراف عبر تطبيق الموبايل.</source>
        <translation>دەتوانیت ئامادەبوون و دەرچوون لە ڕێگەی ئەپی مۆبایل تۆمار بکەیت.</translation>
    </message>
    <message>
        <source>حضور مدير الفرع يُسجَّل عبر جهاز البصمة في الفرع.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حضور مدير الفرع يُسجَّل عبر جهاز البصمة في الفرع.</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminsController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>هل تريد تفعيل حساب مدير الفرع (%1)؟</source>
        <translation>هل تريد تفعيل حساب مدير الفرع (%1)؟</translation>
    </message>
    <message>
        <source>هل تريد تعليق حساب مدير الفرع (%1)؟</source>
        <translation>هل تريد تعليق حساب مدير الفرع (%1)؟</translation>
    </message>
    <message>
        <source>تفعيل</source>
        <extracomment>The button of the prompt that activates a branch admin&apos;s account.</extracomment>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>تعليق</source>
        <extracomment>The button of the prompt that suspends a branch admin&apos;s account.</extracomment>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A text of the branch admins screen.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>تم تفعيل الحساب</source>
        <translation>تم تفعيل الحساب</translation>
    </message>
    <message>
        <source>تم تعليق الحساب</source>
        <translation>تم تعليق الحساب</translation>
    </message>
    <message>
        <source>حذف نهائي: هل تريد حذف مدير الفرع (%1)؟
لن يمكن استرجاع الحساب بعد الحذف.</source>
        <translation>حذف نهائي: هل تريد حذف مدير الفرع (%1)؟
لن يمكن استرجاع الحساب بعد الحذف.</translation>
    </message>
    <message>
        <source>حذف نهائي</source>
        <extracomment>The button of the prompt that deletes a branch admin for good.</extracomment>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>تم حذف مدير الفرع</source>
        <translation>تم حذف مدير الفرع</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAdminsPage</name>
    <message>
        <source>إضافة مدير فرع</source>
        <translation>زیادکردنی بەڕێوەبەری لق</translation>
    </message>
    <message>
        <source>إدارة مدراء الفروع</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إدارة مدراء الفروع</translation>
    </message>
    <message>
        <source>لا يوجد مدراء فروع</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لا يوجد مدراء فروع</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAttendanceLogController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A label of the branch attendance log screen.</extracomment>
        <translation>مدير فرع</translation>
    </message>
    <message>
        <source>تعذر تحديد الفرع. افتح هذه الصفحة من لوحة الفرع.</source>
        <translation>تعذر تحديد الفرع. افتح هذه الصفحة من لوحة الفرع.</translation>
    </message>
    <message>
        <source>موظف</source>
        <extracomment>A label of the branch attendance log screen.</extracomment>
        <translation>موظف</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAttendanceSettingsController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>معرّف الفرع غير صالح</source>
        <translation>معرّف الفرع غير صالح</translation>
    </message>
    <message>
        <source>تم الحفظ</source>
        <extracomment>A title of the branch attendance settings screen.</extracomment>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>تم تحديث إعدادات الحضور للفرع</source>
        <translation>تم تحديث إعدادات الحضور للفرع</translation>
    </message>
    <message>
        <source>خطأ</source>
        <extracomment>A notice&apos;s title of the branch attendance settings screen.</extracomment>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchAttendanceSettingsPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تطبيق الموبايل</source>
        <extracomment>A text of the branch attendance settings page.</extracomment>
        <translation>تطبيق الموبايل</translation>
    </message>
    <message>
        <source>جهاز البصمة</source>
        <extracomment>A text of the branch attendance settings page.</extracomment>
        <translation>جهاز البصمة</translation>
    </message>
    <message>
        <source>هجين (موصى به)</source>
        <translation>هجين (موصى به)</translation>
    </message>
    <message>
        <source>جهاز البصمة فقط</source>
        <translation>جهاز البصمة فقط</translation>
    </message>
    <message>
        <source>إعدادات الحضور</source>
        <extracomment>A title of the branch attendance settings page.</extracomment>
        <translation>إعدادات الحضور</translation>
    </message>
    <message>
        <source>اختر كيف يسجّل كل فئة الحضور في هذا الفرع. عند «جهاز البصمة» يُخفى كارد الحضور من التطبيق ويُرفض التسجيل من الموبايل.</source>
        <translation>اختر كيف يسجّل كل فئة الحضور في هذا الفرع. عند «جهاز البصمة» يُخفى كارد الحضور من التطبيق ويُرفض التسجيل من الموبايل.</translation>
    </message>
    <message>
        <source>الموظفون</source>
        <extracomment>A text of the branch attendance settings page.</extracomment>
        <translation>الموظفون</translation>
    </message>
    <message>
        <source>حضور وانصراف يومي من الفرع</source>
        <translation>حضور وانصراف يومي من الفرع</translation>
    </message>
    <message>
        <source>المندوبون</source>
        <extracomment>A text of the branch attendance settings page.</extracomment>
        <translation>المندوبون</translation>
    </message>
    <message>
        <source>هجين: الفرع عبر الجهاز، زيارات المهام من الموبايل</source>
        <translation>هجين: الفرع عبر الجهاز، زيارات المهام من الموبايل</translation>
    </message>
    <message>
        <source>مديرو الفروع</source>
        <extracomment>A text of the branch attendance settings page.</extracomment>
        <translation>مديرو الفروع</translation>
    </message>
    <message>
        <source>من لديهم حضور مفعّل في حسابهم</source>
        <translation>من لديهم حضور مفعّل في حسابهم</translation>
    </message>
    <message>
        <source>حفظ الإعدادات</source>
        <extracomment>A button of the branch attendance settings page.</extracomment>
        <translation>حفظ الإعدادات</translation>
    </message>
    <message>
        <source>إعدادات جهاز البصمة</source>
        <translation>إعدادات جهاز البصمة</translation>
    </message>
    <message>
        <source>0 = بدون حد. تُطبَّق على حضور/انصراف الموظفين من الجهاز في هذا الفرع فقط.</source>
        <translation>0 = بدون حد. تُطبَّق على حضور/انصراف الموظفين من الجهاز في هذا الفرع فقط.</translation>
    </message>
    <message>
        <source>الحد الأدنى بين بصمة الحضور والانصراف (دقيقة)</source>
        <translation>الحد الأدنى بين بصمة الحضور والانصراف (دقيقة)</translation>
    </message>
    <message>
        <source>0 = بدون حد — يمنع انصرافاً سريعاً بعد حضور بالغلط</source>
        <translation>0 = بدون حد — يمنع انصرافاً سريعاً بعد حضور بالغلط</translation>
    </message>
    <message>
        <source>نافذة تسجيل الحضور (دقيقة من بداية الدوام)</source>
        <translation>نافذة تسجيل الحضور (دقيقة من بداية الدوام)</translation>
    </message>
    <message>
        <source>0 = بدون حد — بعدها لا يُحسب حضور من الجهاز</source>
        <translation>0 = بدون حد — بعدها لا يُحسب حضور من الجهاز</translation>
    </message>
    <message>
        <source>أقرب وقت مسموح للانصراف (دقيقة قبل نهاية الدوام)</source>
        <translation>أقرب وقت مسموح للانصراف (دقيقة قبل نهاية الدوام)</translation>
    </message>
    <message>
        <source>0 = بدون حد — مثال 15: لا يُسمح بالانصراف إلا قبل 15 دقيقة من نهاية الدوام</source>
        <translation>0 = بدون حد — مثال 15: لا يُسمح بالانصراف إلا قبل 15 دقيقة من نهاية الدوام</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchCardDelegate</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>نشط</source>
        <extracomment>A text of the branch card delegate.</extracomment>
        <translation>نشط</translation>
    </message>
    <message>
        <source>%1 موظف</source>
        <extracomment>A text of the branch card delegate.</extracomment>
        <translation>%1 موظف</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchDashboardTab</name>
    <message>
        <source>الوصول السريع</source>
        <extracomment>A label of the branch dashboard tab.</extracomment>
        <translation>دەستگەیشتنی خێرا</translation>
    </message>
    <message>
        <source>الاحداث اليومية</source>
        <extracomment>A label of the branch dashboard tab.</extracomment>
        <translation>ڕووداوە ڕۆژانەکان</translation>
    </message>
    <message>
        <source>الفرع الحالي</source>
        <extracomment>A label of the branch dashboard tab.</extracomment>
        <translation>لقی ئێستا</translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A label of the branch dashboard tab.</extracomment>
        <translation>ئەمڕۆ</translation>
    </message>
    <message>
        <source>موظف الشهر</source>
        <extracomment>A label of the branch dashboard tab.</extracomment>
        <translation>کارمەندی مانگ</translation>
    </message>
    <message>
        <source>المتصدر: </source>
        <extracomment>A text of the branch dashboard tab.</extracomment>
        <translation>پێشەنگ: </translation>
    </message>
    <message>
        <source>عرض الترتيب والإحصائيات</source>
        <translation>پیشاندانی ڕیزبەندی و ئامار</translation>
    </message>
    <message>
        <source>المهام النشطة</source>
        <extracomment>A label of the branch dashboard tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>المهام النشطة</translation>
    </message>
    <message>
        <source>متأخرة</source>
        <extracomment>A text of the branch dashboard tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>مكتملة</source>
        <extracomment>A text of the branch dashboard tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>حضور أو إجازة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حضور أو إجازة</translation>
    </message>
    <message>
        <source>حاضر</source>
        <extracomment>A text of the branch dashboard tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حاضر</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the branch dashboard tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>متأخر</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the branch dashboard tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>غائب</translation>
    </message>
    <message>
        <source>الإشعارات</source>
        <extracomment>A name a screen reader reads of the branch dashboard tab.</extracomment>
        <translation>ئاگادارکردنەوەکان</translation>
    </message>
    <message>
        <source>اليوم</source>
        <comment>the legend&apos;s tasks due today</comment>
        <extracomment>A text of the branch dashboard tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchEmployeesTab</name>
    <message>
        <source>الكل</source>
        <extracomment>A text of the branch employees tab.</extracomment>
        <translation>هەموو</translation>
    </message>
    <message>
        <source>حاضر</source>
        <extracomment>The filter chip of the branch&apos;s employees that shows those present today.</extracomment>
        <translation>ئامادە</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>The filter chip of the branch&apos;s employees that shows those absent today.</extracomment>
        <translation>نەهاتوو</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the branch employees tab.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source>مجاز</source>
        <extracomment>The filter chip of the branch&apos;s employees that shows those on leave today.</extracomment>
        <translation>لە مۆڵەت</translation>
    </message>
    <message>
        <source>معلق</source>
        <extracomment>The filter chip of the branch&apos;s employees that shows the suspended ones.</extracomment>
        <translation>ڕاگرتوو</translation>
    </message>
    <message>
        <source>ادارة الموظفين</source>
        <extracomment>A text of the branch employees tab.</extracomment>
        <translation>بەڕێوەبردنی فەرمانبەرەکان</translation>
    </message>
    <message>
        <source>إضافة موظف</source>
        <extracomment>A name a screen reader reads of the branch employees tab.</extracomment>
        <translation>زیادکردنی فەرمانبەر</translation>
    </message>
    <message>
        <source>اختيار يوم</source>
        <extracomment>A name a screen reader reads of the branch employees tab.</extracomment>
        <translation>هەڵبژاردنی ڕۆژ</translation>
    </message>
    <message>
        <source>بحث عن اسم موظف</source>
        <translation>گەڕان بۆ ناوی فەرمانبەر</translation>
    </message>
    <message>
        <source>قائمة الموظفين (</source>
        <translation>لیستی فەرمانبەرەکان (</translation>
    </message>
    <message>
        <source>جارٍ تحميل الموظفين...</source>
        <translation>فەرمانبەرەکان بار دەکرێن...</translation>
    </message>
    <message>
        <source>لا يوجد موظفون بهذه النتائج</source>
        <translation>هیچ فەرمانبەرێک لە ئەنجامی گەڕان نییە</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchFingerprintTerminalSetupCard</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>على الجهاز: خادم السحابة %1 — المنفذ 7788 (WebSocket، موصى به). IP المحلي أدناه اختياري فقط إذا فعّلت Web Server على الجهاز.</source>
        <translation>على الجهاز: خادم السحابة %1 — المنفذ 7788 (WebSocket، موصى به). IP المحلي أدناه اختياري فقط إذا فعّلت Web Server على الجهاز.</translation>
    </message>
    <message>
        <source>إعدادات ربط الجهاز</source>
        <translation>إعدادات ربط الجهاز</translation>
    </message>
    <message>
        <source>ربط جهاز بصمة بالفرع</source>
        <translation>ربط جهاز بصمة بالفرع</translation>
    </message>
    <message>
        <source>مثال: بصمة الفرع الرئيسي</source>
        <translation>مثال: بصمة الفرع الرئيسي</translation>
    </message>
    <message>
        <source>اسم الجهاز</source>
        <extracomment>A label of the branch fingerprint terminal setup card.</extracomment>
        <translation>اسم الجهاز</translation>
    </message>
    <message>
        <source>من شاشة الجهاز أو الملصق</source>
        <translation>من شاشة الجهاز أو الملصق</translation>
    </message>
    <message>
        <source>الرقم التسلسلي (SN)</source>
        <translation>الرقم التسلسلي (SN)</translation>
    </message>
    <message>
        <source>مثال: 192.168.1.50</source>
        <extracomment>A text of the branch fingerprint terminal setup card.</extracomment>
        <translation>مثال: 192.168.1.50</translation>
    </message>
    <message>
        <source>IP المحلي للجهاز (اختياري)</source>
        <translation>IP المحلي للجهاز (اختياري)</translation>
    </message>
    <message>
        <source>فقط إذا منفذ 80 مفعّل على الجهاز</source>
        <translation>فقط إذا منفذ 80 مفعّل على الجهاز</translation>
    </message>
    <message>
        <source>كلمة مرور Web API (اختياري)</source>
        <translation>كلمة مرور Web API (اختياري)</translation>
    </message>
    <message>
        <source>حفظ التعديلات</source>
        <extracomment>The button of the fingerprint terminal setup card that saves a linked terminal&apos;s changes.</extracomment>
        <translation>حفظ التعديلات</translation>
    </message>
    <message>
        <source>ربط الجهاز</source>
        <extracomment>The button of the fingerprint terminal setup card that links the terminal to the branch.</extracomment>
        <translation>ربط الجهاز</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchFingerprintTerminalStatusCard</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>جهاز البصمة</source>
        <extracomment>A label of the branch fingerprint terminal status card.</extracomment>
        <translation>جهاز البصمة</translation>
    </message>
    <message>
        <source>تحديث الحالة</source>
        <extracomment>A tooltip of the branch fingerprint terminal status card.</extracomment>
        <translation>تحديث الحالة</translation>
    </message>
    <message>
        <source>لم يُسجَّل جهاز بصمة لهذا الفرع على السيرفر.</source>
        <translation>لم يُسجَّل جهاز بصمة لهذا الفرع على السيرفر.</translation>
    </message>
    <message>
        <source>الاسم</source>
        <extracomment>A text of the branch fingerprint terminal status card.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>الرقم التسلسلي</source>
        <extracomment>A text of the branch fingerprint terminal status card.</extracomment>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>عنوان IP</source>
        <extracomment>A text of the branch fingerprint terminal status card.</extracomment>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>غير مضبوط</source>
        <extracomment>The value of the fingerprint terminal status card&apos;s IP address row while none is set.</extracomment>
        <translation>غير مضبوط</translation>
    </message>
    <message>
        <source>التحديث عبر السحابة — لا حاجة لنفس WiFi</source>
        <translation>التحديث عبر السحابة — لا حاجة لنفس WiFi</translation>
    </message>
    <message>
        <source>شبكة الفرع (اختياري)</source>
        <translation>شبكة الفرع (اختياري)</translation>
    </message>
    <message>
        <source>متصل محلياً من هذا الجهاز</source>
        <translation>متصل محلياً من هذا الجهاز</translation>
    </message>
    <message>
        <source>متصل محلياً — وقت الجهاز: %1</source>
        <translation>متصل محلياً — وقت الجهاز: %1</translation>
    </message>
    <message>
        <source>الشبكة المحلية غير متاحة — الحضور يُحدَّث عبر السحابة تلقائياً</source>
        <translation>الشبكة المحلية غير متاحة — الحضور يُحدَّث عبر السحابة تلقائياً</translation>
    </message>
    <message>
        <source>اتصال السيرفر</source>
        <extracomment>A title of the branch fingerprint terminal status card.</extracomment>
        <translation>اتصال السيرفر</translation>
    </message>
    <message>
        <source>متصل — آخر نبضة: %1</source>
        <translation>متصل — آخر نبضة: %1</translation>
    </message>
    <message>
        <source>اتصل سابقاً (%1) — ينتظر اتصالاً مستمراً. تأكد من الإنترنت على الجهاز؛ IP بصفر في البداية (%2…) عادةً طبيعي.</source>
        <translation>اتصل سابقاً (%1) — ينتظر اتصالاً مستمراً. تأكد من الإنترنت على الجهاز؛ IP بصفر في البداية (%2…) عادةً طبيعي.</translation>
    </message>
    <message>
        <source>لم يتصل بالسيرفر بعد — على الجهاز: %1 منفذ 7788 (WebSocket)</source>
        <translation>لم يتصل بالسيرفر بعد — على الجهاز: %1 منفذ 7788 (WebSocket)</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchHomeController</name>
    <message>
        <source>إلغاء</source>
        <extracomment>A text of the branch home actions.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>سيتم حذف المؤسسة وجميع فروعها وموظفيها وجميع البيانات المرتبطة (حضور، مهام، مالية، إشعارات، وغيرها). لا يمكن التراجع.</source>
        <translation>دامەزراوە و هەموو لقەکان و فەرمانبەرەکان و هەموو زانیارییەکان دەسڕدرێنەوە (ئامادەبوون، ئەرک، دارایی، ئاگادارکردنەوە و هتد). ناتوانرێت بگەڕێندرێتەوە</translation>
    </message>
    <message>
        <source>هل تريد المتابعة؟</source>
        <translation>دەتەوێت بەردەوام بیت؟</translation>
    </message>
    <message>
        <source>حذف الحساب بالكامل</source>
        <translation>سڕینەوەی هەژمار بە تەواوی</translation>
    </message>
    <message>
        <source>متابعة</source>
        <extracomment>The button of the prompt that deletes the whole organisation&apos;s account, going on to the password.</extracomment>
        <translation>بەردەوامبوون</translation>
    </message>
    <message>
        <source>تأكيد كلمة المرور</source>
        <translation>پشتڕاستکردنەوەی وشەی نهێنی</translation>
    </message>
    <message>
        <source>كلمة المرور الحالية</source>
        <translation>وشەی نهێنی ئێستا</translation>
    </message>
    <message>
        <source>حذف نهائياً</source>
        <extracomment>The button of the password prompt that deletes the whole organisation&apos;s account for good.</extracomment>
        <translation>سڕینەوەی هەمیشەیی</translation>
    </message>
    <message>
        <source>أدخل كلمة المرور الحالية</source>
        <translation>وشەی نهێنی ئێستا داخل بکە</translation>
    </message>
    <message>
        <source>فشل الحذف</source>
        <extracomment>A notice&apos;s title of the branch home actions.</extracomment>
        <translation>سڕینەوە سەرنەکەوت</translation>
    </message>
    <message>
        <source>الفروع</source>
        <extracomment>A notice&apos;s title of the branch home screen.</extracomment>
        <translation>لقەکان</translation>
    </message>
    <message>
        <source>لديك فرع واحد فقط حالياً</source>
        <translation>ئێستا تەنها یەک لق هەیە</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchMapPickerPage</name>
    <message>
        <source>%1m</source>
        <extracomment>A text of the branch map picker page.</extracomment>
        <translation>%1 مەتر</translation>
    </message>
    <message>
        <source>تحديد الموقع</source>
        <extracomment>A text of the branch map picker page.</extracomment>
        <translation>دیاریکردنی شوێن</translation>
    </message>
    <message>
        <source>نصف القطر</source>
        <extracomment>A text of the branch map picker page.</extracomment>
        <translation>نیو پێوانە (ڕادیا)</translation>
    </message>
    <message>
        <source>تأكيد الموقع</source>
        <extracomment>A label of the branch map picker page.</extracomment>
        <translation>پشتڕاستکردنەوەی شوێن</translation>
    </message>
    <message>
        <source>العنوان الحالي</source>
        <extracomment>A text of the branch map picker page.</extracomment>
        <translation>ناونیشانی ئێستا</translation>
    </message>
    <message>
        <source>اضغط على الخريطة لتحديد الموقع</source>
        <translation>کرتە لە نەخشە بکە بۆ دیاریکردنی شوێن</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchMoreTab</name>
    <message>
        <source>المزيد</source>
        <extracomment>A label of the branch more tab.</extracomment>
        <translation>زیاتر</translation>
    </message>
    <message>
        <source>المعلومات الشخصية</source>
        <extracomment>A text of the branch more tab.</extracomment>
        <translation>زانیاری کەسی</translation>
    </message>
    <message>
        <source>جارٍ تسجيل الخروج...</source>
        <translation>لە دەرچووندایە...</translation>
    </message>
    <message>
        <source>تسجيل الخروج</source>
        <extracomment>The sign-out row of the branch&apos;s more tab.</extracomment>
        <translation>چوونەدەرەوە</translation>
    </message>
    <message>
        <source>تعذر تحميل الملف الشخصي</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تعذر تحميل الملف الشخصي</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the branch more tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>الفرع: %1</source>
        <extracomment>A text of the branch more tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الفرع: %1</translation>
    </message>
    <message>
        <source>حذف الحساب بالكامل</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حذف الحساب بالكامل</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchPickerSheet</name>
    <message>
        <source>اختر الفرع</source>
        <extracomment>A text of the branch picker sheet.</extracomment>
        <translation>لق هەڵبژێرە</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchRosterController</name>
    <message>
        <source>تم</source>
        <extracomment>A text of the branch roster screen.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>معلق</source>
        <extracomment>A label of the branch roster screen.</extracomment>
        <translation>ڕاگرتوو</translation>
    </message>
    <message>
        <source>مجاز</source>
        <extracomment>A label of the branch roster screen.</extracomment>
        <translation>لە مۆڵەت</translation>
    </message>
    <message>
        <source>لم يحضر اليوم</source>
        <translation>ئەمڕۆ نەهاتووە</translation>
    </message>
    <message>
        <source>لا يمتلك بصمه حضور</source>
        <translation>تۆماری پێچی ئامادەبوونی نییە</translation>
    </message>
    <message>
        <source>تم تفعيل الموظف</source>
        <translation>فەرمانبەر چالاککرا</translation>
    </message>
    <message>
        <source>تم تعليق الموظف</source>
        <translation>فەرمانبەر ڕاگیرا</translation>
    </message>
    <message>
        <source>تم حذف الموظف</source>
        <translation>فەرمانبەر سڕایەوە</translation>
    </message>
    <message>
        <source>لا يوجد فرع آخر متاح للنقل إليه</source>
        <translation>لقی تر بۆ گواستنەوە بەردەست نییە</translation>
    </message>
    <message>
        <source>تم نقل الموظف بنجاح</source>
        <translation>فەرمانبەر بە سەرکەوتوویی گواسترایەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchSideNavigation</name>
    <message>
        <source>الرئيسية</source>
        <extracomment>A text of the branch side navigation.</extracomment>
        <translation>سەرەکی</translation>
    </message>
    <message>
        <source>الموظفين</source>
        <extracomment>A text of the branch side navigation.</extracomment>
        <translation>فەرمانبەرەکان</translation>
    </message>
    <message>
        <source>المهام</source>
        <extracomment>A text of the branch side navigation.</extracomment>
        <translation>ئەرکەکان</translation>
    </message>
    <message>
        <source>الإحصائيات</source>
        <extracomment>A text of the branch side navigation.</extracomment>
        <translation>ئامارەکان</translation>
    </message>
    <message>
        <source>المزيد</source>
        <extracomment>A text of the branch side navigation.</extracomment>
        <translation>زیاتر</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchStatisticsTab</name>
    <message>
        <source>الإحصائيات</source>
        <extracomment>A label of the branch statistics tab.</extracomment>
        <translation>ئامارەکان</translation>
    </message>
    <message>
        <source>تقارير شهرية وأرقام أداء الفرع</source>
        <translation>ڕاپۆرتی مانگانە و ژمارەکانی کارکردنی لق</translation>
    </message>
    <message>
        <source>التقارير الشهرية</source>
        <extracomment>A label of the branch statistics tab.</extracomment>
        <translation>ڕاپۆرتە مانگانەکان</translation>
    </message>
    <message>
        <source>التقرير المالي</source>
        <extracomment>A text of the branch statistics tab.</extracomment>
        <translation>ڕاپۆرتی دارایی</translation>
    </message>
    <message>
        <source>ملخص شهري للرواتب والخصومات والمكافآت</source>
        <translation>پوختەی مانگانەی موچە و لێبڕین و پاداشت</translation>
    </message>
    <message>
        <source>تقرير الحضور</source>
        <extracomment>A text of the branch statistics tab.</extracomment>
        <translation>ڕاپۆرتی ئامادەبوون</translation>
    </message>
    <message>
        <source>ملخص شهري لنسب الحضور والتأخر والغياب</source>
        <translation>پوختەی مانگانەی ڕێژەی ئامادەبوون و دواکەوتن و غیاب</translation>
    </message>
    <message>
        <source>اختر الشهر</source>
        <extracomment>A label of the branch statistics tab.</extracomment>
        <translation>مانگ هەڵبژێرە</translation>
    </message>
    <message>
        <source>موظفون في التقرير</source>
        <translation>فەرمانبەر لە ڕاپۆرت</translation>
    </message>
    <message>
        <source>متوسط الحضور</source>
        <extracomment>A text of the branch statistics tab.</extracomment>
        <translation>تێکڕای ئامادەبوون</translation>
    </message>
    <message>
        <source>إجمالي المتبقي</source>
        <extracomment>A text of the branch statistics tab.</extracomment>
        <translation>کۆی ماوە</translation>
    </message>
    <message>
        <source>الشهر السابق</source>
        <extracomment>What a screen reader reads for the statistics tab&apos;s arrow to the month before.</extracomment>
        <translation>مانگی پێشوو</translation>
    </message>
    <message>
        <source>الشهر التالي</source>
        <extracomment>What a screen reader reads for the statistics tab&apos;s arrow to the month after.</extracomment>
        <translation>مانگی دواتر</translation>
    </message>
    <message>
        <source>%1 من %2</source>
        <translation>%1 لە %2</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchTaskBoardController</name>
    <message>
        <source>تم</source>
        <extracomment>A text of the branch task board screen.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>هل تريد حذف هذه المهمة؟</source>
        <translation>دەتەوێت ئەم ئەرکە بسڕیتەوە؟</translation>
    </message>
    <message>
        <source>هل تريد حذف «%1»؟</source>
        <translation>دەتەوێت «%1» بسڕیتەوە؟</translation>
    </message>
    <message>
        <source>حذف المهمة</source>
        <extracomment>A heading of the branch task board screen.</extracomment>
        <translation>سڕینەوەی ئەرک</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A text of the branch task board screen.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>A text of the branch task board screen.</extracomment>
        <translation>سڕینەوە</translation>
    </message>
    <message>
        <source>تم حذف %1 مهمة من السلسلة</source>
        <translation>%1 ئەرک لە زنجیرەکە سڕایەوە</translation>
    </message>
    <message>
        <source>تم حذف 1 مهمة</source>
        <translation>1 ئەرک سڕایەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchTaskCardDelegate</name>
    <message>
        <source>قيد التنفيذ</source>
        <extracomment>A text of the branch task card delegate.</extracomment>
        <translation>لە جێبەجێکردندایە</translation>
    </message>
    <message>
        <source>مكتملة</source>
        <extracomment>A text of the branch task card delegate.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>المتأخرة</source>
        <extracomment>A text of the branch task card delegate.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source>في الانتظار</source>
        <extracomment>A text of the branch task card delegate.</extracomment>
        <translation>چاوەڕێ</translation>
    </message>
    <message>
        <source>اسحب للأسفل لعرض المزيد</source>
        <translation>بۆ زیاتر پیشاندان بکێشە خوارەوە</translation>
    </message>
    <message>
        <source>تسليم متأخر</source>
        <extracomment>A chip of the branch task card delegate.</extracomment>
        <translation>پێشکەشکردنی دواکەوتوو</translation>
    </message>
    <message>
        <source>تنفذ من قبل</source>
        <translation>جێبەجێکراوە لەلایەن</translation>
    </message>
    <message>
        <source>ينتهي عند</source>
        <extracomment>A text of the branch task card delegate.</extracomment>
        <translation>کۆتایی دێت لە</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchTasksTab</name>
    <message>
        <source>الكل</source>
        <extracomment>A text of the branch tasks tab.</extracomment>
        <translation>هەموو</translation>
    </message>
    <message>
        <source>المتأخرة</source>
        <extracomment>The chip of the tasks board that shows only overdue tasks.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source>قيد التنفيذ</source>
        <extracomment>The chip of the tasks board that shows only the tasks in progress.</extracomment>
        <translation>لە جێبەجێکردندایە</translation>
    </message>
    <message>
        <source>مكتملة</source>
        <extracomment>A text of the branch tasks tab.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the branch tasks tab.</extracomment>
        <translation>ئەمڕۆ</translation>
    </message>
    <message>
        <source>آخر 3 أيام</source>
        <translation>سێ ڕۆژی دوایی</translation>
    </message>
    <message>
        <source>هذا الأسبوع</source>
        <extracomment>The period chip of the tasks board that shows this week&apos;s tasks.</extracomment>
        <translation>ئەم هەفتەیە</translation>
    </message>
    <message>
        <source>هذا الشهر</source>
        <extracomment>A text of the branch tasks tab.</extracomment>
        <translation>ئەم مانگەدا</translation>
    </message>
    <message>
        <source>إضافة مهمة</source>
        <extracomment>A name a screen reader reads of the branch tasks tab.</extracomment>
        <translation>زیادکردنی ئەرک</translation>
    </message>
    <message>
        <source>إلغاء التحديد</source>
        <extracomment>A tooltip of the branch tasks tab.</extracomment>
        <translation>هەڵوەشاندنەوەی دیاریکردن</translation>
    </message>
    <message>
        <source>حذف المحدد</source>
        <extracomment>A tooltip of the branch tasks tab.</extracomment>
        <translation>سڕینەوەی دیاریکراو</translation>
    </message>
    <message>
        <source>الموظف</source>
        <extracomment>A label of the branch tasks tab.</extracomment>
        <translation>فەرمانبەر</translation>
    </message>
    <message>
        <source>اختيار يوم</source>
        <extracomment>A name a screen reader reads of the branch tasks tab.</extracomment>
        <translation>هەڵبژاردنی ڕۆژ</translation>
    </message>
    <message>
        <source>ادارة المهام</source>
        <extracomment>A text of the branch tasks tab.</extracomment>
        <translation>بەڕێوەبردنی ئەرکەکان</translation>
    </message>
    <message>
        <source>تحديد</source>
        <extracomment>A text of the branch tasks tab.</extracomment>
        <translation>دیاریکردن</translation>
    </message>
    <message>
        <source> محدد</source>
        <extracomment>A text of the branch tasks tab.</extracomment>
        <translation> دیاریکراو</translation>
    </message>
    <message>
        <source>جارٍ تحميل المهام...</source>
        <translation>ئەرکەکان بار دەکرێن...</translation>
    </message>
    <message>
        <source>لا توجد مهام بهذه النتائج</source>
        <translation>هیچ ئەرکێک لەم ئەنجامەدا نییە</translation>
    </message>
    <message>
        <source>حذف المهام</source>
        <extracomment>The title of the prompt that deletes the chosen tasks of the tasks board.</extracomment>
        <translation>سڕینەوەی ئەرکەکان</translation>
    </message>
    <message>
        <source>هل أنت متأكد من حذف %1 مهمة؟</source>
        <translation>دڵنیایت لە سڕینەوەی %1 ئەرک؟</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the branch tasks tab.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>تم حذف %1 مهمة</source>
        <translation>%1 ئەرک سڕایەوە</translation>
    </message>
    <message>
        <source>اختيار الموظف</source>
        <extracomment>A text of the branch tasks tab.</extracomment>
        <translation>هەڵبژاردنی فەرمانبەر</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <extracomment>The button that closes the sheet picking the employee whose tasks the tasks board shows.</extracomment>
        <translation>داخستن</translation>
    </message>
    <message>
        <source>بحث عن موظف</source>
        <translation>گەڕان بۆ فەرمانبەر</translation>
    </message>
    <message>
        <source>جارٍ تحميل الموظفين...</source>
        <translation>فەرمانبەرەکان بار دەکرێن...</translation>
    </message>
    <message>
        <source>لا يوجد موظفون في هذا الفرع.</source>
        <translation>لەم لقەدا هیچ فەرمانبەرێک نییە</translation>
    </message>
    <message>
        <source>لا يوجد نتائج</source>
        <translation>هیچ ئەنجامێک نییە</translation>
    </message>
    <message>
        <source>عرض كل المهام</source>
        <translation>پیشاندانی هەموو ئەرکەکان</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchesController</name>
    <message>
        <source>يجب تسجيل الدخول لحذف الفرع</source>
        <translation>پێویستە بچیتە ژوورەوە بۆ سڕینەوەی لق</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the branches screen.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>تم حذف الفرع</source>
        <translation>لق سڕایەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchesPage</name>
    <message>
        <source>الفروع</source>
        <extracomment>A text of the branches page.</extracomment>
        <translation>لقەکان</translation>
    </message>
    <message>
        <source>لا توجد فروع</source>
        <translation>هیچ لقێک نییە</translation>
    </message>
    <message>
        <source>لم يُعثر على فروع من الخادم. اسحب للتحديث أو أضف فرعاً من الزر +</source>
        <translation>هیچ لقێک لە سێرڤەر نەدۆزرایەوە. بکێشە بۆ نوێکردنەوە یان لە دوگمەی + لق زیاد بکە</translation>
    </message>
    <message>
        <source>إضافة فرع</source>
        <extracomment>A text of the branches page.</extracomment>
        <translation>زیادکردنی لق</translation>
    </message>
</context>
<context>
    <name>corvantile::BranchesTutorialOverlay</name>
    <message>
        <source>للدخول إلى الفرع</source>
        <translation>بۆ چوونە ناو لق</translation>
    </message>
    <message>
        <source>تحديث البيانات</source>
        <extracomment>A text of the branches tutorial overlay.</extracomment>
        <translation>نوێکردنەوەی زانیاری</translation>
    </message>
    <message>
        <source>حذف الفرع</source>
        <extracomment>A text of the branches tutorial overlay.</extracomment>
        <translation>سڕینەوەی لق</translation>
    </message>
    <message>
        <source>انقر على البطاقة للدخول على الفرع وادارته</source>
        <translation>کرتە لە کارت بکە بۆ چوونە ناو لق و بەڕێوەبردنی</translation>
    </message>
    <message>
        <source>اضغط على أيقونة القلم لتعديل معلومات الفرع</source>
        <translation>کرتە لە ئایکۆنی قەڵەم بکە بۆ دەستکاری کردن</translation>
    </message>
    <message>
        <source>اضغط مطولا على البطاقة لإزالة الفرع نهائيا مع كل معلوماته</source>
        <translation>کرتەی درێژ لە کارت بکە بۆ سڕینەوەی لق بە تەواوی</translation>
    </message>
    <message>
        <source>التالي</source>
        <extracomment>A button of the branches tutorial overlay.</extracomment>
        <translation>دواتر</translation>
    </message>
    <message>
        <source>تخطي</source>
        <extracomment>A button of the branches tutorial overlay.</extracomment>
        <translation>تێپەڕاندن</translation>
    </message>
    <message>
        <source>حسنا</source>
        <extracomment>A button of the branches tutorial overlay.</extracomment>
        <translation>باشە</translation>
    </message>
</context>
<context>
    <name>corvantile::ChangePasswordController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the change password screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>يرجى ملء جميع الحقول</source>
        <translation>يرجى ملء جميع الحقول</translation>
    </message>
    <message>
        <source>كلمة المرور الجديدة يجب أن تكون 6 أحرف على الأقل</source>
        <translation>كلمة المرور الجديدة يجب أن تكون 6 أحرف على الأقل</translation>
    </message>
    <message>
        <source>كلمة المرور الجديدة غير متطابقة</source>
        <translation>كلمة المرور الجديدة غير متطابقة</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the change password screen.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تم تغيير كلمة المرور بنجاح</source>
        <translation>تم تغيير كلمة المرور بنجاح</translation>
    </message>
    <message>
        <source>خطأ</source>
        <extracomment>A notice&apos;s title of the change password screen.</extracomment>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>corvantile::ChangePasswordPage</name>
    <message>
        <source>إظهار كلمة المرور</source>
        <translation>پیشاندانی وشەی نهێنی</translation>
    </message>
    <message>
        <source>تغيير كلمة المرور</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>كلمة المرور الحالية</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>كلمة المرور الجديدة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>تأكيد كلمة المرور</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>هل نسيت كلمة المرور؟ </source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>هل نسيت كلمة المرور؟ </translation>
    </message>
    <message>
        <source>طلب الاسترداد</source>
        <extracomment>A button of the change password page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>طلب الاسترداد</translation>
    </message>
</context>
<context>
    <name>corvantile::CheckoutCountdownChip</name>
    <message>
        <source>حان وقت الانصراف</source>
        <translation>کاتی چوونەدەرەوەیە</translation>
    </message>
    <message>
        <source>متبقي…</source>
        <extracomment>A chip of the checkout countdown chip.</extracomment>
        <translation>ماوەی ماوە...</translation>
    </message>
    <message>
        <source>متبقي</source>
        <extracomment>A chip of the checkout countdown chip.</extracomment>
        <translation>ماوەی ماوە</translation>
    </message>
</context>
<context>
    <name>corvantile::CorvantileAppBar</name>
    <message>
        <source>رجوع</source>
        <extracomment>A text of the corvantile app bar.</extracomment>
        <translation>گەڕانەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::DailyAttendanceSummaryController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the daily attendance summary screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>لم يُحدد الفرع.</source>
        <translation>لم يُحدد الفرع.</translation>
    </message>
</context>
<context>
    <name>corvantile::DailyAttendanceSummaryPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>منصرف</source>
        <extracomment>The chip of the day&apos;s departures that shows the employees who left.</extracomment>
        <translation>منصرف</translation>
    </message>
    <message>
        <source>حاضر</source>
        <extracomment>The chip of the day&apos;s arrivals that shows the employees present.</extracomment>
        <translation>حاضر</translation>
    </message>
    <message>
        <source>لم ينصرف</source>
        <extracomment>The chip of the day&apos;s departures that shows the employees who have not left.</extracomment>
        <translation>لم ينصرف</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>The chip of the day&apos;s arrivals that shows the absent employees.</extracomment>
        <translation>غائب</translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>A text of the daily attendance summary page.</extracomment>
        <translation>الكل</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the daily attendance summary page.</extracomment>
        <translation>متأخر</translation>
    </message>
    <message>
        <source>مجاز</source>
        <extracomment>A text of the daily attendance summary page.</extracomment>
        <translation>مجاز</translation>
    </message>
    <message>
        <source>معلق</source>
        <extracomment>A text of the daily attendance summary page.</extracomment>
        <translation>معلق</translation>
    </message>
    <message>
        <source>ملخص الحضور اليومي</source>
        <translation>ملخص الحضور اليومي</translation>
    </message>
    <message>
        <source>توزيع الحالات</source>
        <extracomment>A label of the daily attendance summary page.</extracomment>
        <translation>توزيع الحالات</translation>
    </message>
    <message>
        <source>نسبة الانصراف أو الإجازة</source>
        <translation>نسبة الانصراف أو الإجازة</translation>
    </message>
    <message>
        <source>نسبة الحضور أو الإجازة</source>
        <translation>نسبة الحضور أو الإجازة</translation>
    </message>
    <message>
        <source>منصرف أو مجاز %1</source>
        <translation>منصرف أو مجاز %1</translation>
    </message>
    <message>
        <source>حضور أو مجاز %1</source>
        <translation>حضور أو مجاز %1</translation>
    </message>
    <message>
        <source>لا موظفين نشطين اليوم</source>
        <translation>لا موظفين نشطين اليوم</translation>
    </message>
    <message>
        <source>سجل اليوم</source>
        <extracomment>A label of the daily attendance summary page.</extracomment>
        <translation>سجل اليوم</translation>
    </message>
    <message>
        <source>حالة الوصول والانصراف لموظفي الفرع اليوم</source>
        <translation>حالة الوصول والانصراف لموظفي الفرع اليوم</translation>
    </message>
    <message>
        <source>الوصول</source>
        <extracomment>The tab of the day&apos;s attendance summary that shows the arrivals.</extracomment>
        <translation>الوصول</translation>
    </message>
    <message>
        <source>الانصراف</source>
        <extracomment>The tab of the day&apos;s attendance summary that shows the departures.</extracomment>
        <translation>الانصراف</translation>
    </message>
    <message>
        <source>بحث عن اسم موظف</source>
        <translation>بحث عن اسم موظف</translation>
    </message>
    <message>
        <source>عرض سجلات الحضور الكاملة</source>
        <translation>عرض سجلات الحضور الكاملة</translation>
    </message>
    <message>
        <source>لا توجد نتائج</source>
        <translation>لا توجد نتائج</translation>
    </message>
</context>
<context>
    <name>corvantile::DailyFinancialTableModel</name>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the daily financial table model.</extracomment>
        <translation>ڕۆژ</translation>
    </message>
    <message>
        <source>الحضور</source>
        <extracomment>The column of the daily financial report with the day&apos;s attendance.</extracomment>
        <translation>ئامادەبوون</translation>
    </message>
    <message>
        <source>الراتب</source>
        <extracomment>The column of the daily financial report with the day&apos;s salary.</extracomment>
        <translation>موچە</translation>
    </message>
    <message>
        <source>المكافآت</source>
        <extracomment>The column of the daily financial report with the day&apos;s bonuses.</extracomment>
        <translation>پاداشت</translation>
    </message>
    <message>
        <source>الخصومات</source>
        <extracomment>The column of the daily financial report with the day&apos;s deductions.</extracomment>
        <translation>لێبڕین</translation>
    </message>
    <message>
        <source>مصروف</source>
        <extracomment>The column of the daily financial report with what was paid out on the day.</extracomment>
        <translation>پارەدراو</translation>
    </message>
    <message>
        <source>صافي اليوم</source>
        <extracomment>The column of the daily financial report with the day&apos;s net amount.</extracomment>
        <translation>پوختەی ڕۆژ</translation>
    </message>
    <message>
        <source>ملاحظات</source>
        <extracomment>A text of the daily financial table model.</extracomment>
        <translation>تێبینی</translation>
    </message>
    <message>
        <source>حضور كامل</source>
        <extracomment>A text of the daily financial table model.</extracomment>
        <translation>ئامادەبوونی تەواو</translation>
    </message>
    <message>
        <source>حضور جزئي</source>
        <extracomment>A text of the daily financial table model.</extracomment>
        <translation>ئامادەبوونی بەشێکی</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the daily financial table model.</extracomment>
        <translation>غیاب</translation>
    </message>
</context>
<context>
    <name>corvantile::DailyTasksSummaryController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A notice&apos;s title of the daily tasks summary screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>تعذر تحديد الفرع. افتح الملخص من لوحة الفرع.</source>
        <translation>تعذر تحديد الفرع. افتح الملخص من لوحة الفرع.</translation>
    </message>
</context>
<context>
    <name>corvantile::DailyTasksSummaryPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>ملخص المهام اليومية</source>
        <translation>ملخص المهام اليومية</translation>
    </message>
    <message>
        <source>قيد التنفيذ</source>
        <extracomment>A text of the daily tasks summary page.</extracomment>
        <translation>قيد التنفيذ</translation>
    </message>
    <message>
        <source>متأخرة</source>
        <extracomment>A text of the daily tasks summary page.</extracomment>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>مكتملة</source>
        <extracomment>A text of the daily tasks summary page.</extracomment>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>لم تبدأ</source>
        <extracomment>A text of the daily tasks summary page.</extracomment>
        <translation>لم تبدأ</translation>
    </message>
    <message>
        <source>توزيع المهام</source>
        <extracomment>A label of the daily tasks summary page.</extracomment>
        <translation>توزيع المهام</translation>
    </message>
    <message>
        <source>نسبة الإنجاز اليومي</source>
        <translation>نسبة الإنجاز اليومي</translation>
    </message>
    <message>
        <source>مكتملة %1</source>
        <extracomment>A label of the daily tasks summary page.</extracomment>
        <translation>مكتملة %1</translation>
    </message>
    <message>
        <source>لا مهام مستحقة اليوم بعد</source>
        <translation>لا مهام مستحقة اليوم بعد</translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>A text of the daily tasks summary page.</extracomment>
        <translation>الكل</translation>
    </message>
    <message>
        <source>مهام اليوم</source>
        <extracomment>A label of the daily tasks summary page.</extracomment>
        <translation>مهام اليوم</translation>
    </message>
    <message>
        <source>ما يستحق تنفيذه اليوم حسب تقويم بغداد لموعد الاستحقاق</source>
        <translation>ما يستحق تنفيذه اليوم حسب تقويم بغداد لموعد الاستحقاق</translation>
    </message>
    <message>
        <source>الموظف</source>
        <extracomment>A label of the daily tasks summary page.</extracomment>
        <translation>الموظف</translation>
    </message>
    <message>
        <source>اختيار الموظف</source>
        <extracomment>A text of the daily tasks summary page.</extracomment>
        <translation>اختيار الموظف</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <extracomment>The button that closes the sheet picking the employee whose tasks the day&apos;s tasks summary shows.</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>بحث عن موظف</source>
        <translation>بحث عن موظف</translation>
    </message>
    <message>
        <source>جارٍ تحميل الموظفين...</source>
        <translation>جارٍ تحميل الموظفين...</translation>
    </message>
    <message>
        <source>لا يوجد موظفون في هذا الفرع.</source>
        <translation>لا يوجد موظفون في هذا الفرع.</translation>
    </message>
    <message>
        <source>لا توجد نتائج</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>عرض كل المهام</source>
        <translation>عرض كل المهام</translation>
    </message>
    <message>
        <source>لا توجد مهام مستحقة اليوم في هذا الفلتر</source>
        <translation>لا توجد مهام مستحقة اليوم في هذا الفلتر</translation>
    </message>
    <message>
        <source>تنفذ من قبل</source>
        <translation>تنفذ من قبل</translation>
    </message>
    <message>
        <source>ينتهي عند</source>
        <extracomment>A label of the daily tasks summary page.</extracomment>
        <translation>ينتهي عند</translation>
    </message>
</context>
<context>
    <name>corvantile::DeductionCard</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>مكافأة</source>
        <extracomment>The chip of a bonus card.</extracomment>
        <translation>مكافأة</translation>
    </message>
    <message>
        <source>خصم</source>
        <extracomment>The chip of a deduction card.</extracomment>
        <translation>خصم</translation>
    </message>
    <message>
        <source>مكافأة الأداء</source>
        <extracomment>A text of the deduction card.</extracomment>
        <translation>مكافأة الأداء</translation>
    </message>
    <message>
        <source>+ 25,000 د.ع</source>
        <translation>+ 25,000 د.ع</translation>
    </message>
</context>
<context>
    <name>corvantile::DeductionsLogController</name>
    <message>
        <source>اليوم</source>
        <extracomment>The period chip of the deductions log that shows today&apos;s deductions.</extracomment>
        <translation>ئەمڕۆ</translation>
    </message>
    <message>
        <source>آخر 3 أيام</source>
        <extracomment>The period chip of the deductions log that shows the last three days&apos; deductions.</extracomment>
        <translation>سێ ڕۆژی دوایی</translation>
    </message>
    <message>
        <source>هذا الأسبوع</source>
        <extracomment>The period chip of the deductions log that shows this week&apos;s deductions.</extracomment>
        <translation>ئەم هەفتەیە</translation>
    </message>
    <message>
        <source>هذا الشهر</source>
        <extracomment>The period chip of the deductions log that shows this month&apos;s deductions.</extracomment>
        <translation>ئەم مانگەدا</translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>The period chip of the deductions log that shows all deductions.</extracomment>
        <translation>هەموو</translation>
    </message>
    <message>
        <source>سنة </source>
        <extracomment>A text of the deductions log screen.</extracomment>
        <translation>ساڵی </translation>
    </message>
    <message>
        <source>نتائج: </source>
        <extracomment>A text of the deductions log screen.</extracomment>
        <translation>ئەنجامەکان: </translation>
    </message>
    <message>
        <source>موظف (دور افتراضي)</source>
        <translation>فەرمانبەر (ڕۆڵی بنەڕەتی)</translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A text of the deductions log screen.</extracomment>
        <translation>بەڕێوەبەری لق</translation>
    </message>
    <message>
        <source>تأكيد الحذف</source>
        <extracomment>A text of the deductions log screen.</extracomment>
        <translation>پشتڕاستکردنەوەی سڕینەوە</translation>
    </message>
    <message>
        <source>هل أنت متأكد من حذف %1 خصم؟</source>
        <translation>دڵنیایت لە سڕینەوەی %1 کەمکردنەوە؟</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>The cancel button of the prompt that deletes the chosen deductions.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>The delete button of the prompt that deletes the chosen deductions.</extracomment>
        <translation>سڕینەوە</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A notice&apos;s title of the deductions log screen.</extracomment>
        <translation>ئاگادارکردنەوە</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the deductions log screen.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>تم حذف %1 خصم</source>
        <translation>%1 کەمکردنەوە سڕدران</translation>
    </message>
</context>
<context>
    <name>corvantile::DeductionsLogPage</name>
    <message>
        <source>تنبيه</source>
        <extracomment>A notice&apos;s title of the deductions log page.</extracomment>
        <translation>ئاگادارکردنەوە</translation>
    </message>
    <message>
        <source>لا يوجد موظفون أو مدراء فروع متاحون</source>
        <translation>هیچ کارمەند یان بەڕێوەبەری لق بەردەست نییە</translation>
    </message>
    <message>
        <source>إلغاء التحديد</source>
        <extracomment>A text of the deductions log page.</extracomment>
        <translation>هەڵوەشاندنەوەی هەڵبژاردن</translation>
    </message>
    <message>
        <source>تحديد الكل</source>
        <extracomment>The app bar button of the deductions log that chooses every deduction shown.</extracomment>
        <translation>هەڵبژاردنی هەموو</translation>
    </message>
    <message>
        <source>حذف المحدد</source>
        <extracomment>A text of the deductions log page.</extracomment>
        <translation>سڕینەوەی هەڵبژێردراوەکان</translation>
    </message>
    <message>
        <source>تم تحديد %1</source>
        <translation>%1 هەڵبژێردرا</translation>
    </message>
    <message>
        <source>سجل الخصومات</source>
        <extracomment>The title of the deductions log while no deduction is chosen.</extracomment>
        <translation>تۆماری کەمکردنەوەی مووچە</translation>
    </message>
    <message>
        <source>مجموع المبالغ المعروضة</source>
        <translation>کۆی بڕی پیشاندراو</translation>
    </message>
    <message>
        <source>إجمالي المبلغ</source>
        <extracomment>The label of the deductions log&apos;s total once every deduction is loaded.</extracomment>
        <translation>کۆی بڕ</translation>
    </message>
    <message>
        <source>فلترة</source>
        <extracomment>A text of the deductions log page.</extracomment>
        <translation>فلتەرکردن</translation>
    </message>
    <message>
        <source>إجمالي السجلات: </source>
        <extracomment>The line of the deductions log before the number of deductions it holds.</extracomment>
        <translation>کۆی تۆمارەکان: </translation>
    </message>
    <message>
        <source>قائمة الخصومات (</source>
        <extracomment>The heading of the deductions list before its count, in brackets.</extracomment>
        <translation>لیستی کەمکردنەوەکان (</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>The reload button beside the deductions list&apos;s heading.</extracomment>
        <translation>دووبارە هەوڵبدەرەوە</translation>
    </message>
    <message>
        <source>لا توجد خصومات مطابقة للفلتر.</source>
        <translation>هیچ کەمکردنەوەیەک نەدۆزرایەوە لەگەڵ فلتەرە هەڵبژێردراوەکان</translation>
    </message>
    <message>
        <source>إلغاء التحديد</source>
        <comment>deselect all</comment>
        <extracomment>A text of the deductions log page.</extracomment>
        <translation>هەڵوەشاندنەوەی دیاریکردن</translation>
    </message>
    <message>
        <source>قائمة الخصومات</source>
        <extracomment>The heading of the deductions list while its count is not known.</extracomment>
        <translation>لیستی کەمکردنەوەکان</translation>
    </message>
</context>
<context>
    <name>corvantile::DeleteBranchSheet</name>
    <message>
        <source>حذف الفرع؟</source>
        <extracomment>A text of the delete branch sheet.</extracomment>
        <translation>لق بسڕدرێتەوە؟</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>A label of the delete branch sheet.</extracomment>
        <translation>سڕینەوە</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A label of the delete branch sheet.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>هل أنت متأكد من رغبتك في حذف &apos;%1&apos;؟ سيؤدي هذا الإجراء إلى إزالة جميع البيانات المرتبطة بهذا الفرع وسجلات تسجيل الوصول السابقة، ولا يمكن التراجع عن هذا الإجراء.</source>
        <translation>دڵنیایت لە سڕینەوەی &apos;%1&apos;؟ ئەم کردارە هەموو زانیارییە پەیوەستەکان و تۆمارەکانی چوونەژوورەوەی پێشوو دەسڕێتەوە، و ناتوانرێت بگەڕێندرێتەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeAccountPermissionsController</name>
    <message>
        <source>أدخل رقماً صالحاً في «%1» أو اترك الحقل فارغاً</source>
        <translation>ژمارەیەکی دروست لە «%1» بنووسە یان بەتاڵی بهێڵەوە</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the employee account permissions screen.</extracomment>
        <translation>ئاگادارکردنەوە</translation>
    </message>
    <message>
        <source>البريد مطلوب</source>
        <extracomment>A text of the employee account permissions screen.</extracomment>
        <translation>ئیمەیڵ پێویستە</translation>
    </message>
    <message>
        <source>اختر فرع واحد على الأقل</source>
        <translation>لانیکەم یەک لق هەڵبژێرە</translation>
    </message>
    <message>
        <source>يرجى إدخال معرف الموظف (مثل EMP123).</source>
        <translation>تکایە ناسنامەی فەرمانبەر داخل بکە (وەک EMP123).</translation>
    </message>
    <message>
        <source>أدخل عدد ساعات الدوام (من 0.5 إلى 24) عند تفعيل مرونة الساعات</source>
        <translation>ژمارەی کاتژمێرەکانی دەوام بنووسە (لە 0.5 تا 24) کاتێک نەرمی کاتژمێر چالاکە</translation>
    </message>
    <message>
        <source>خصم التأخير بالدقيقة (حضور)</source>
        <translation>لێبڕینی دواکەوتن بە خولەک (حاضربوون)</translation>
    </message>
    <message>
        <source>خصم المغادرة بالدقيقة (انصراف)</source>
        <translation>لێبڕینی چوونەدەرەوەی زوو بە خولەک (دەرچوون)</translation>
    </message>
    <message>
        <source>التأخر المسموح (دقيقة)</source>
        <translation>دواکەوتنی ڕێگەپێدراو (خولەک)</translation>
    </message>
    <message>
        <source>الانصراف المبكر المسموح (دقيقة)</source>
        <translation>دەرچوونی پێشوەختەی ڕێگەپێدراو (خولەک)</translation>
    </message>
    <message>
        <source>تعديل الصلاحيات</source>
        <extracomment>A text of the employee account permissions screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تعديل الصلاحيات</translation>
    </message>
    <message>
        <source>اختر موظفاً واحداً على الأقل أو أوقف التفويض.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اختر موظفاً واحداً على الأقل أو أوقف التفويض.</translation>
    </message>
    <message>
        <source>تم تغيير نوع الحساب أو بيانات الدخول. سيُطلب من المستخدم إعادة تسجيل الدخول.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تغيير نوع الحساب أو بيانات الدخول. سيُطلب من المستخدم إعادة تسجيل الدخول.</translation>
    </message>
    <message>
        <source>تم الحفظ</source>
        <extracomment>A text of the employee account permissions screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>تم تحديث الصلاحيات بنجاح.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تحديث الصلاحيات بنجاح.</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeAccountPermissionsPage</name>
    <message>
        <source>البريد الإلكتروني</source>
        <extracomment>A label of the employee account permissions page.</extracomment>
        <translation>ئیمەیڵ</translation>
    </message>
    <message>
        <source>متاح</source>
        <extracomment>A text of the employee account permissions page.</extracomment>
        <translation>بەردەستە</translation>
    </message>
    <message>
        <source>غير متاح (مستخدم مسبقاً)</source>
        <translation>بەردەست نییە (پێشتر بەکارهاتووە)</translation>
    </message>
    <message>
        <source>كلمة مرور جديدة (اختياري)</source>
        <translation>وشەی نهێنی نوێ (هەڵبژاردەیی)</translation>
    </message>
    <message>
        <source>الفروع المسموح بها</source>
        <translation>لقە ڕێپێدراوەکان</translation>
    </message>
    <message>
        <source>لا توجد فروع.</source>
        <translation>هیچ لقێک نییە</translation>
    </message>
    <message>
        <source>ادخل معرف الموظف (مثل EMP123)</source>
        <translation>ناسنامەی فەرمانبەر داخل بکە (وەک EMP123)</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A tooltip of the employee account permissions page.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>بحث عن موظف</source>
        <translation>گەڕان بۆ فەرمانبەر</translation>
    </message>
    <message>
        <source>المالية والحضور</source>
        <extracomment>A heading of the employee account permissions page.</extracomment>
        <translation>دارایی و ئامادەبوون</translation>
    </message>
    <message>
        <source>شهري</source>
        <extracomment>A text of the employee account permissions page.</extracomment>
        <translation>مانگانە</translation>
    </message>
    <message>
        <source>يومي</source>
        <extracomment>The side of the salary type switch of the employee&apos;s permissions page for a daily wage.</extracomment>
        <translation>ڕۆژانە</translation>
    </message>
    <message>
        <source>مقدار الراتب الشهري</source>
        <translation>بڕی مووچەی مانگانە</translation>
    </message>
    <message>
        <source>مع مرونة الساعات لا يُحدد وقت حضور وانصراف للموظف؛ يكفي إدخال عدد ساعات الدوام المطلوبة.</source>
        <translation>لەگەڵ نەرمی کاتژمێر کاتی هاتن و دەرچوون بۆ فەرمانبەر دیاری ناکرێت؛ تەنها ژمارەی کاتژمێرەکانی دەوام بەسە.</translation>
    </message>
    <message>
        <source>وقت الوصول</source>
        <extracomment>A text of the employee account permissions page.</extracomment>
        <translation>کاتی هاتن</translation>
    </message>
    <message>
        <source>وقت المغادرة</source>
        <extracomment>A text of the employee account permissions page.</extracomment>
        <translation>کاتی چوونەدەرەوە</translation>
    </message>
    <message>
        <source>خصم التأخير بالدقيقة (حضور)</source>
        <translation>لێبڕینی دواکەوتن بە خولەک (حاضربوون)</translation>
    </message>
    <message>
        <source>خصم المغادرة بالدقيقة (انصراف)</source>
        <translation>لێبڕینی چوونەدەرەوەی زوو بە خولەک (دەرچوون)</translation>
    </message>
    <message>
        <source>التأخر المسموح (دقيقة)</source>
        <translation>دواکەوتنی ڕێگەپێدراو (خولەک)</translation>
    </message>
    <message>
        <source>الانصراف المبكر المسموح (دقيقة)</source>
        <translation>دەرچوونی پێشوەختەی ڕێگەپێدراو (خولەک)</translation>
    </message>
    <message>
        <source>خصم الغياب الكامل (راتب اليوم)</source>
        <translation>لێبڕینی تەواوی غیاب (مووچەی ڕۆژ)</translation>
    </message>
    <message>
        <source>دوام بمرونة الساعات</source>
        <translation>کاتی کار بە نەرمی کاتژمێر</translation>
    </message>
    <message>
        <source>عند التفعيل لا تحدد وقت حضور/انصراف ثابت؛ أدخل عدد ساعات الدوام المطلوبة يومياً. الخصم يكون على نقص الساعات فقط عند الانصراف.</source>
        <translation>کاتێک چالاک بێت کاتی هاتن/دەرچوونی جێگیر دیاری ناکرێت؛ ژمارەی کاتژمێرەکانی دەوامی ڕۆژانە بنووسە. لێبڕین تەنها بۆ کەمی کاتژمێرەکانە لە دەرچووندا.</translation>
    </message>
    <message>
        <source>عدد ساعات الدوام</source>
        <translation>ژمارەی کاتژمێرەکانی دەوام</translation>
    </message>
    <message>
        <source>مثال: 8</source>
        <extracomment>A text of the employee account permissions page.</extracomment>
        <translation>نموونە: 8</translation>
    </message>
    <message>
        <source>حفظ</source>
        <extracomment>A button of the employee account permissions page.</extracomment>
        <translation>پاشەکەوتکردن</translation>
    </message>
    <message>
        <source>نوع الحساب</source>
        <extracomment>A heading of the employee account permissions page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>نوع الحساب</translation>
    </message>
    <message>
        <source>موظف</source>
        <extracomment>A text of the employee account permissions page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>موظف</translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A text of the employee account permissions page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مدير فرع</translation>
    </message>
    <message>
        <source>نفس الحساب — تتغير الصلاحيات وطريقة تسجيل الدخول فقط. سجل الحضور والخصومات يبقى محفوظاً.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>نفس الحساب — تتغير الصلاحيات وطريقة تسجيل الدخول فقط. سجل الحضور والخصومات يبقى محفوظاً.</translation>
    </message>
    <message>
        <source>حضور وانصراف</source>
        <extracomment>A text of the employee account permissions page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حضور وانصراف</translation>
    </message>
    <message>
        <source>عند التفعيل يظهر سجل الحضور والخصومات. عند الإيقاف تبقى البيانات محفوظة.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>عند التفعيل يظهر سجل الحضور والخصومات. عند الإيقاف تبقى البيانات محفوظة.</translation>
    </message>
    <message>
        <source>المهام</source>
        <extracomment>A text of the employee account permissions page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>المهام</translation>
    </message>
    <message>
        <source>عند التفعيل يمكن إسناد مهام لمدير الفرع.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>عند التفعيل يمكن إسناد مهام لمدير الفرع.</translation>
    </message>
    <message>
        <source>تسجيل الدخول بمعرف الموظف وكلمة المرور.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تسجيل الدخول بمعرف الموظف وكلمة المرور.</translation>
    </message>
    <message>
        <source>إدارة الإجازات</source>
        <extracomment>A heading of the employee account permissions page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إدارة الإجازات</translation>
    </message>
    <message>
        <source>بدون تحويله لمدير فرع — اختر موظفين يمكنه الموافقة/الرفض على طلبات إجازاتهم فقط.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>بدون تحويله لمدير فرع — اختر موظفين يمكنه الموافقة/الرفض على طلبات إجازاتهم فقط.</translation>
    </message>
    <message>
        <source>الموظفون المشمولون بالتفويض</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الموظفون المشمولون بالتفويض</translation>
    </message>
    <message>
        <source>تفويض إدارة الإجازات</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تفويض إدارة الإجازات</translation>
    </message>
    <message>
        <source>لا يوجد موظفون في هذا الفرع للاختيار.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لا يوجد موظفون في هذا الفرع للاختيار.</translation>
    </message>
    <message>
        <source>بيانات الحضور والخصومات والمالية محفوظة حتى عند إيقاف الحضور أو المهام.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>بيانات الحضور والخصومات والمالية محفوظة حتى عند إيقاف الحضور أو المهام.</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeAttendanceDayRecordCard</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تسجيل الحضور</source>
        <extracomment>A title of the employee attendance day record card.</extracomment>
        <translation>تسجيل الحضور</translation>
    </message>
    <message>
        <source>تسجيل الانصراف</source>
        <extracomment>A title of the employee attendance day record card.</extracomment>
        <translation>تسجيل الانصراف</translation>
    </message>
    <message>
        <source>اجمالي: لا يوجد</source>
        <translation>اجمالي: لا يوجد</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeAttendanceLogController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>معرّف الموظف غير متوفر.</source>
        <translation>معرّف الموظف غير متوفر.</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A notice&apos;s title of the employee attendance log screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeAttendanceLogPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>The filter chip of the attendance log that shows every day.</extracomment>
        <translation>الكل</translation>
    </message>
    <message>
        <source>حاضر</source>
        <extracomment>A text of the employee attendance log page.</extracomment>
        <translation>حاضر</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the employee attendance log page.</extracomment>
        <translation>غائب</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the employee attendance log page.</extracomment>
        <translation>متأخر</translation>
    </message>
    <message>
        <source>مجاز</source>
        <extracomment>The filter chip of the attendance log that shows the days on leave.</extracomment>
        <translation>مجاز</translation>
    </message>
    <message>
        <source>بدون بصمة</source>
        <extracomment>The filter chip of the attendance log that shows the days with no attendance print recorded.</extracomment>
        <translation>بدون بصمة</translation>
    </message>
    <message>
        <source>الشهر السابق</source>
        <extracomment>A tooltip of the employee attendance log page.</extracomment>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>الشهر التالي</source>
        <extracomment>A tooltip of the employee attendance log page.</extracomment>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>ملخص الشهر</source>
        <extracomment>A text of the employee attendance log page.</extracomment>
        <translation>ملخص الشهر</translation>
    </message>
    <message>
        <source>إجازة</source>
        <extracomment>A text of the employee attendance log page.</extracomment>
        <translation>إجازة</translation>
    </message>
    <message>
        <source>سجل الحضور</source>
        <extracomment>A text of the employee attendance log page.</extracomment>
        <translation>سجل الحضور</translation>
    </message>
    <message>
        <source>اختر تاريخاً (يُعرض الشهر كاملاً)</source>
        <translation>اختر تاريخاً (يُعرض الشهر كاملاً)</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the employee attendance log page.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>اختيار</source>
        <extracomment>A button of the employee attendance log page.</extracomment>
        <translation>اختيار</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeAttendanceLogRoutePage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>موظف</source>
        <extracomment>A text of the employee attendance log route page.</extracomment>
        <translation>موظف</translation>
    </message>
    <message>
        <source>سجل الحضور</source>
        <extracomment>A title of the employee attendance log route page.</extracomment>
        <translation>سجل الحضور</translation>
    </message>
    <message>
        <source>معرّف الموظف مطلوب لعرض السجل</source>
        <translation>معرّف الموظف مطلوب لعرض السجل</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeAttendanceReportDetailPage</name>
    <message>
        <source>تفاصيل الحضور الشهرية</source>
        <translation>وردەکاری مانگانەی ئامادەبوون</translation>
    </message>
    <message>
        <source>نسبة الحضور</source>
        <extracomment>The pill of an employee&apos;s attendance report above the attendance rate.</extracomment>
        <translation>ڕێژەی ئامادەبوون</translation>
    </message>
    <message>
        <source>أيام الحضور</source>
        <extracomment>A text of the employee attendance report detail page.</extracomment>
        <translation>ڕۆژی ئامادەبوون</translation>
    </message>
    <message>
        <source>في الوقت</source>
        <extracomment>A text of the employee attendance report detail page.</extracomment>
        <translation>لە کاتی خۆیدا</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the employee attendance report detail page.</extracomment>
        <translation>دواکەوتوو</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the employee attendance report detail page.</extracomment>
        <translation>غیاب</translation>
    </message>
    <message>
        <source>إجازة</source>
        <extracomment>A text of the employee attendance report detail page.</extracomment>
        <translation>مۆڵەت</translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A label of the employee attendance report detail page.</extracomment>
        <translation>ڕۆژ</translation>
    </message>
    <message>
        <source>الحالة</source>
        <extracomment>A label of the employee attendance report detail page.</extracomment>
        <translation>دۆخ</translation>
    </message>
    <message>
        <source>الحضور</source>
        <extracomment>A label of the employee attendance report detail page.</extracomment>
        <translation>ئامادەبوون</translation>
    </message>
    <message>
        <source>الانصراف</source>
        <extracomment>A label of the employee attendance report detail page.</extracomment>
        <translation>دەرچوون</translation>
    </message>
    <message>
        <source>لا توجد بيانات لهذا الشهر</source>
        <translation>هیچ داتایەک نییە بۆ ئەم مانگە</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeBottomNavigation</name>
    <message>
        <source>الرئيسية</source>
        <extracomment>A text of the employee bottom navigation.</extracomment>
        <translation>سەرەکی</translation>
    </message>
    <message>
        <source>المهام</source>
        <extracomment>A text of the employee bottom navigation.</extracomment>
        <translation>ئەرکەکان</translation>
    </message>
    <message>
        <source>حسابي</source>
        <extracomment>A text of the employee bottom navigation.</extracomment>
        <translation>هەژمارەکەم</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeBulkApplyDialog</name>
    <message>
        <source>تطبيق على جميع موظفي الفرع</source>
        <translation>جێبەجێکردن بۆ هەموو فەرمانبەرانی لق</translation>
    </message>
    <message>
        <source>نسخ القيمة الحالية لكل الموظفين النشطين في الفرع</source>
        <translation>کۆپیکردنی بەهای ئێستا بۆ هەموو فەرمانبەرە چالاکەکانی لق</translation>
    </message>
    <message>
        <source>تطبيق على موظفين محددين</source>
        <translation>جێبەجێکردن بۆ فەرمانبەرانی دیاریکراو</translation>
    </message>
    <message>
        <source>اختر الموظفين الذين تريد تطبيق القيمة عليهم</source>
        <translation>ئەو فەرمانبەرانە هەڵبژێرە کە دەتەوێت بەها لەسەریان جێبەجێ بکرێت</translation>
    </message>
    <message>
        <source>تطبيق التعديل</source>
        <extracomment>A text of the employee bulk apply dialog.</extracomment>
        <translation>جێبەجێکردنی دەستکاری</translation>
    </message>
    <message>
        <source>القيمة الحالية</source>
        <extracomment>A text of the employee bulk apply dialog.</extracomment>
        <translation>بەهای ئێستا</translation>
    </message>
    <message>
        <source>لا يوجد نتائج</source>
        <translation>هیچ ئەنجامێک نییە</translation>
    </message>
    <message>
        <source>تطبيق</source>
        <extracomment>A button of the employee bulk apply dialog.
----------
A text of the employee bulk apply dialog.</extracomment>
        <translation>جێبەجێکردن</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the employee bulk apply dialog.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>حدد الموظفين المعنيين</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حدد الموظفين المعنيين</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeBulkApplyDialogState</name>
    <message>
        <source>تعذر تحديد الفرع. أعد فتح التعديل من لوحة الفرع.</source>
        <translation>نەتوانرا لق دیاری بکرێت. دەستکارییەکە لە داشبۆردی لقەوە دووبارە بکەرەوە</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A title of the employee bulk apply dialog state.</extracomment>
        <translation>ئاگادارکردنەوە</translation>
    </message>
    <message>
        <source>اختر موظفاً واحداً على الأقل</source>
        <translation>لانیکەم فەرمانبەرێک هەڵبژێرە</translation>
    </message>
    <message>
        <source>خطأ</source>
        <extracomment>A text of the employee bulk apply dialog state.</extracomment>
        <translation>هەڵە</translation>
    </message>
    <message>
        <source>تم تحديث %1 موظف</source>
        <translation>%1 فەرمانبەر نوێکرایەوە</translation>
    </message>
    <message>
        <source>تطبيق التعديل</source>
        <extracomment>A title of the employee bulk apply dialog state.</extracomment>
        <translation>جێبەجێکردنی دەستکاری</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeBulkApplyRowDelegate</name>
    <message>
        <source>الموظف الذي تعدّله (مصدر القيمة)</source>
        <translation>ئەو فەرمانبەرەی دەستکاری دەکەیت (سەرچاوەی بەها)</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeDashboardSection</name>
    <message>
        <source>يُتحقق من موقعك ضمن نطاق الفرع، ثم يُلتقط الوجه ويُسجَّل الحضور. فعّل الموقع والكاميرا.</source>
        <translation>شوێنەکەت لە ناو سنووری لق پشکنین دەکرێت، پاشان وێنەی ڕوو دەگیرێت و ئامادەبوون تۆمار دەکرێت. شوێن و کامێرا چالاک بکە.</translation>
    </message>
    <message>
        <source>يلزم تسجيل بصمة الوجه من «حسابي» قبل تسجيل الحضور أو الانصراف، مع التحقق من الموقع ضمن نطاق الفرع.</source>
        <translation>پێویستە پێش تۆمارکردنی ئامادەبوون یان چوونەدەرەوە، لە بەشی «هەژمارەکەم» ڕوو تۆمار بکەیت، لەگەڵ پشکنینی شوێن لە ناو سنووری لق.</translation>
    </message>
    <message>
        <source>بصمة فورية مطلوبة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>بصمة فورية مطلوبة</translation>
    </message>
    <message>
        <source>لديك %1 دقيقة — المتبقي %2</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لديك %1 دقيقة — المتبقي %2</translation>
    </message>
    <message>
        <source>حضور الفرع يُسجَّل عبر جهاز البصمة. زيارات المهام من تبويب المهام.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حضور الفرع يُسجَّل عبر جهاز البصمة. زيارات المهام من تبويب المهام.</translation>
    </message>
    <message>
        <source>الحضور والانصراف يُسجَّلان عبر جهاز البصمة في الفرع.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الحضور والانصراف يُسجَّلان عبر جهاز البصمة في الفرع.</translation>
    </message>
    <message>
        <source>مهمة زيارة بموقع: اضغط بطاقة الحضور للانتقال إلى المهمة وتسجيل الوصول عند الموقع.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مهمة زيارة بموقع: اضغط بطاقة الحضور للانتقال إلى المهمة وتسجيل الوصول عند الموقع.</translation>
    </message>
    <message>
        <source>بدون مهمة زيارة بموقع: سجّل الحضور داخل نطاق الفرع.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>بدون مهمة زيارة بموقع: سجّل الحضور داخل نطاق الفرع.</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeDashboardTab</name>
    <message>
        <source>الوصول السريع</source>
        <extracomment>A label of the employee dashboard tab.</extracomment>
        <translation>دەستگەیشتنی خێرا</translation>
    </message>
    <message>
        <source>لا توجد مهام غير مكتملة</source>
        <translation>هیچ ئەرکێکی نەکۆتایی نەهاتوو نییە</translation>
    </message>
    <message>
        <source>لديك %1 مهمة غير مكتملة</source>
        <translation>%1 ئەرک هەیە کە نەکۆتایی هاتوون</translation>
    </message>
    <message>
        <source>لا توجد تنبيهات غير مقروءة</source>
        <translation>هیچ ئاگادارکردنەوەی نەخوێندراو نییە</translation>
    </message>
    <message>
        <source>لديك %1 تنبيهاً غير مقروء</source>
        <translation>%1 ئاگادارکردنەوەی نەخوێندراو هەیە</translation>
    </message>
    <message>
        <source>مهامك</source>
        <extracomment>A text of the employee dashboard tab.</extracomment>
        <translation>ئەرکەکانت</translation>
    </message>
    <message>
        <source>تنبيهاتك</source>
        <extracomment>A text of the employee dashboard tab.</extracomment>
        <translation>ئاگادارکردنەوەکانت</translation>
    </message>
    <message>
        <source>سجل حضوري</source>
        <extracomment>A text of the employee dashboard tab.</extracomment>
        <translation>تۆماری ئامادەبوونم</translation>
    </message>
    <message>
        <source>عرض تسجيلات الدخول والخروج والموقع</source>
        <translation>پیشاندانی تۆمارەکانی چوونەژوورەوە و چوونەدەرەوە و شوێن</translation>
    </message>
    <message>
        <source>المكافآت والخصومات</source>
        <extracomment>A text of the employee dashboard tab.</extracomment>
        <translation>پاداشت و کەمکردنەوەکان</translation>
    </message>
    <message>
        <source>سجل مخصص — مكافآتك وخصوماتك مع التصفّح</source>
        <translation>تۆماری تایبەتی — پاداشت و کەمکردنەوەکانت لەگەڵ گەڕان</translation>
    </message>
    <message>
        <source>الإشعارات</source>
        <extracomment>A name a screen reader reads of the employee dashboard tab.</extracomment>
        <translation>ئاگادارکردنەوەکان</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeDeleteConfirmDialog</name>
    <message>
        <source>تأكيد الحذف</source>
        <extracomment>The title of the prompt that deletes one employee.</extracomment>
        <translation>پشتڕاستکردنەوەی سڕینەوە</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the employee delete confirm dialog.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>A text of the employee delete confirm dialog.</extracomment>
        <translation>سڕینەوە</translation>
    </message>
    <message>
        <source>هل أنت متأكد من حذف «%1»؟</source>
        <translation>دڵنیایت لە سڕینەوەی «%1»؟</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeFinancialProfilePage</name>
    <message>
        <source>أجر اليوميات (دخول وخروج)</source>
        <translation>مووچەی ڕۆژانە (چوونەژوورەوە و چوونەدەرەوە)</translation>
    </message>
    <message>
        <source>الراتب الاساسي</source>
        <extracomment>The row of an employee&apos;s financial profile that shows the base salary.</extracomment>
        <translation>مووچەی بنەڕەتی</translation>
    </message>
    <message>
        <source>ملخص أجر الشهر (يوميات)</source>
        <translation>کورتەی مووچەی مانگ (ڕۆژانە)</translation>
    </message>
    <message>
        <source>ملخص الراتب الشهري</source>
        <translation>کورتەی مووچەی مانگانە</translation>
    </message>
    <message>
        <source>عرض السجل</source>
        <extracomment>A button of the employee financial profile page.</extracomment>
        <translation>پیشاندانی تۆمار</translation>
    </message>
    <message>
        <source>المبلغ الصافي</source>
        <extracomment>A text of the employee financial profile page.</extracomment>
        <translation>بڕی پاک</translation>
    </message>
    <message>
        <source>المدفوع</source>
        <extracomment>A text of the employee financial profile page.</extracomment>
        <translation>پارەدراو</translation>
    </message>
    <message>
        <source>المتبقي</source>
        <extracomment>A text of the employee financial profile page.</extracomment>
        <translation>ماوە</translation>
    </message>
    <message>
        <source>إظهار التفاصيل أو إخفاؤها</source>
        <translation>پیشاندان یان شاردنەوەی وردەکاری</translation>
    </message>
    <message>
        <source>اجمالي الخصومات (هذا الشهر)</source>
        <translation>کۆی لێبڕینەکان (ئەم مانگە)</translation>
    </message>
    <message>
        <source>اجمالي المكافآت (هذا الشهر)</source>
        <translation>کۆی پاداشتەکان (ئەم مانگە)</translation>
    </message>
    <message>
        <source>المبلغ الصافي (هذا الشهر)</source>
        <translation>بڕی پوخت (ئەم مانگە)</translation>
    </message>
    <message>
        <source>المدفوع (هذا الشهر)</source>
        <translation>پارەدراو (ئەم مانگە)</translation>
    </message>
    <message>
        <source>المتبقي (هذا الشهر)</source>
        <translation>ماوە (ئەم مانگە)</translation>
    </message>
    <message>
        <source> يوم × </source>
        <extracomment>A text of the employee financial profile page.</extracomment>
        <translation> ڕۆژ × </translation>
    </message>
    <message>
        <source>صرف راتب جديد</source>
        <translation>پارەدانی موچەی نوێ</translation>
    </message>
    <message>
        <source>عرض التقرير الشهري</source>
        <translation>پیشاندانی ڕاپۆرتی مانگانە</translation>
    </message>
    <message>
        <source>الخصومات والمكافآت</source>
        <extracomment>A text of the employee financial profile page.</extracomment>
        <translation>لێبڕین و پاداشت</translation>
    </message>
    <message>
        <source>عرض الكل</source>
        <extracomment>A button of the employee financial profile page.</extracomment>
        <translation>پیشاندانی هەموو</translation>
    </message>
    <message>
        <source>لا توجد مكافآت أو خصومات مسجّلة بعد.</source>
        <translation>هیچ پاداشت یان لێبڕینێک تۆمار نەکراوە.</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeFinancialReportDetailPage</name>
    <message>
        <source>التفاصيل الشهرية</source>
        <extracomment>A title of the employee financial report detail page.</extracomment>
        <translation>وردەکاری مانگانە</translation>
    </message>
    <message>
        <source>لا توجد بيانات لهذا الشهر</source>
        <translation>هیچ داتایەک نییە بۆ ئەم مانگە</translation>
    </message>
    <message>
        <source>الراتب</source>
        <extracomment>A text of the employee financial report detail page.
----------
A chip of the employee financial report detail page.</extracomment>
        <translation>موچە</translation>
    </message>
    <message>
        <source>المكافآت</source>
        <extracomment>A text of the employee financial report detail page.
----------
A chip of the employee financial report detail page.</extracomment>
        <translation>پاداشت</translation>
    </message>
    <message>
        <source>الخصومات</source>
        <extracomment>A text of the employee financial report detail page.
----------
A chip of the employee financial report detail page.</extracomment>
        <translation>لێبڕین</translation>
    </message>
    <message>
        <source>الصافي المستحق</source>
        <extracomment>A text of the employee financial report detail page.
----------
A chip of the employee financial report detail page.</extracomment>
        <translation>پوختەی پێویست</translation>
    </message>
    <message>
        <source>صرف مستحقات الشهر السابق (مرجع)</source>
        <translation>پارەدانی مانگی پێشوو (سەرچاوە)</translation>
    </message>
    <message>
        <source>المصروف لمستحقات هذا الشهر</source>
        <translation>پارەدراو بۆ ئەم مانگە</translation>
    </message>
    <message>
        <source>المتبقي</source>
        <extracomment>A text of the employee financial report detail page.
----------
A chip of the employee financial report detail page.</extracomment>
        <translation>ماوە</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeHomeController</name>
    <message>
        <source>موظف</source>
        <extracomment>A text of the employee home screen.</extracomment>
        <translation>فەرمانبەر</translation>
    </message>
    <message>
        <source>مساء الخير</source>
        <extracomment>The greeting at the top of the employee home, from noon on.</extracomment>
        <translation>ئێوارە باش</translation>
    </message>
    <message>
        <source>صباح الخير</source>
        <extracomment>The greeting at the top of the employee home, before noon.</extracomment>
        <translation>بەیانی باش</translation>
    </message>
    <message>
        <source>أقل من دقيقة</source>
        <translation>کەمتر لە خولەکێک</translation>
    </message>
    <message>
        <source>تعذر تحديد حساب الموظف. أعد تسجيل الدخول.</source>
        <translation>ناتوانرێت هەژماری فەرمانبەر دیاری بکرێت. دووبارە بچۆ ژوورەوە</translation>
    </message>
    <message>
        <source>أكملت تسجيل الحضور والانصراف لهذا اليوم.</source>
        <translation>تۆمارکردنی ئامادەبوون و چوونەدەرەوەت بۆ ئەمڕۆ تەواو کردووە</translation>
    </message>
    <message>
        <source>يجب تسجيل بصمة الوجه قبل تسجيل الحضور أو الانصراف.</source>
        <translation>پێویستە پێش تۆمارکردنی ئامادەبوون یان چوونەدەرەوە ڕوو تۆمار بکرێت</translation>
    </message>
    <message>
        <source>فعّل الموقع واسمح بالوصول إليه قبل إتمام التسجيل.</source>
        <translation>شوێن چالاک بکە و ڕێگە بدە بۆ دەستگەیشتن پێی پێش تەواوکردنی تۆمارکردن</translation>
    </message>
    <message>
        <source>فعّل الموقع واسمح بالوصول إليه للتحقق من أنك داخل نطاق العمل.</source>
        <translation>شوێن چالاک بکە و ڕێگە بدە بۆ دەستگەیشتن پێی بۆ پشتڕاستکردنەوەی ناو سنووری کار</translation>
    </message>
    <message>
        <source>يرجى الدخول ضمن نطاق العمل لتسجيل الحضور.</source>
        <translation>تکایە بچۆ ناو سنووری کار بۆ تۆمارکردنی ئامادەبوون</translation>
    </message>
    <message>
        <source>يجب أن تكون داخل نطاق العمل لتسجيل الانصراف.</source>
        <translation>دەبێت لە ناو سنووری کار بیت بۆ چوونەدەرەوە</translation>
    </message>
    <message>
        <source>خطأ</source>
        <extracomment>A notice&apos;s title of the employee home screen.</extracomment>
        <translation>هەڵە</translation>
    </message>
    <message>
        <source>%1:%2 س</source>
        <extracomment>A text of the employee home screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>%1:%2 س</translation>
    </message>
    <message>
        <source>%1س %2د</source>
        <extracomment>A text of the employee home screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>%1س %2د</translation>
    </message>
    <message>
        <source>%1س</source>
        <extracomment>A text of the employee home screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>%1س</translation>
    </message>
    <message>
        <source>%1د</source>
        <extracomment>A text of the employee home screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>%1د</translation>
    </message>
    <message>
        <source>تم تسجيل حضورك لهذا اليوم</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تسجيل حضورك لهذا اليوم</translation>
    </message>
    <message>
        <source>المندوب لا يسجّل انصرافاً يومياً</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>المندوب لا يسجّل انصرافاً يومياً</translation>
    </message>
    <message>
        <source>افتح مهمة الزيارة وسجّل الحضور عند الموقع</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>افتح مهمة الزيارة وسجّل الحضور عند الموقع</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeMyAttendanceModel</name>
    <message>
        <source>تسجيل حضور</source>
        <extracomment>A text of the employee my attendance model.</extracomment>
        <translation>تۆمارکردنی ئامادەبوون</translation>
    </message>
    <message>
        <source>تسجيل انصراف</source>
        <extracomment>A text of the employee my attendance model.</extracomment>
        <translation>تۆمارکردنی چوونەدەرەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeMyAttendancePage</name>
    <message>
        <source>سجل حضوري</source>
        <extracomment>A text of the employee my attendance page.</extracomment>
        <translation>تۆماری ئامادەبوونم</translation>
    </message>
    <message>
        <source>هذا الأسبوع</source>
        <extracomment>A label of the employee my attendance page.</extracomment>
        <translation>ئەم هەفتەیە</translation>
    </message>
    <message>
        <source>هذا الشهر</source>
        <extracomment>The side of the switch of the employee&apos;s own attendance page that shows this month.</extracomment>
        <translation>ئەم مانگە</translation>
    </message>
    <message>
        <source>اختيار يوم</source>
        <extracomment>A tooltip of the employee my attendance page.</extracomment>
        <translation>هەڵبژاردنی ڕۆژ</translation>
    </message>
    <message>
        <source>عرض يوم: </source>
        <extracomment>A text of the employee my attendance page.</extracomment>
        <translation>پیشاندانی ڕۆژ: </translation>
    </message>
    <message>
        <source>لا توجد تسجيلات في هذا النطاق</source>
        <translation>هیچ تۆمارێک لەم بازنەیەدا نییە</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeMyAttendanceRowDelegate</name>
    <message>
        <source>تم التحقق من الوجه</source>
        <translation>ڕوو پشتڕاستکرایەوە</translation>
    </message>
    <message>
        <source>موقع مسجّل: </source>
        <extracomment>A label of the employee my attendance row delegate.</extracomment>
        <translation>شوێن تۆمارکراو: </translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeOfMonthMonthPicker</name>
    <message>
        <source>شهر </source>
        <extracomment>A text of the employee of month month picker.</extracomment>
        <translation>مانگی </translation>
    </message>
    <message>
        <source>اختر الشهر</source>
        <extracomment>A name a screen reader reads of the employee of month month picker.
----------
A title of the employee of month month picker.</extracomment>
        <translation>مانگ هەڵبژێرە</translation>
    </message>
    <message>
        <source>السنة السابقة</source>
        <extracomment>A text of the employee of month month picker.</extracomment>
        <translation>ساڵی پێشوو</translation>
    </message>
    <message>
        <source>السنة التالية</source>
        <extracomment>A text of the employee of month month picker.</extracomment>
        <translation>ساڵی داهاتوو</translation>
    </message>
    <message>
        <source>السنة</source>
        <extracomment>A label of the employee of month month picker.</extracomment>
        <translation>ساڵ</translation>
    </message>
    <message>
        <source>الشهر</source>
        <extracomment>A label of the employee of month month picker.</extracomment>
        <translation>مانگ</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the employee of month month picker.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>تأكيد</source>
        <extracomment>A button of the employee of month month picker.</extracomment>
        <translation>دڵنیاکردنەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeOfMonthPage</name>
    <message>
        <source>شهر </source>
        <extracomment>A text of the employee of month page.</extracomment>
        <translation>مانگی </translation>
    </message>
    <message>
        <source>اختر الشهر</source>
        <extracomment>A tooltip of the employee of month page.</extracomment>
        <translation>مانگ هەڵبژێرە</translation>
    </message>
    <message>
        <source>موظف الشهر</source>
        <extracomment>A text of the employee of month page.</extracomment>
        <translation>کارمەندی مانگ</translation>
    </message>
    <message>
        <source>الشهر السابق</source>
        <extracomment>The arrow of the employee of the month page to the month before.</extracomment>
        <translation>مانگی پێشوو</translation>
    </message>
    <message>
        <source>ترتيب حسب النقاط والحضور والمهام</source>
        <translation>ڕیزبەندی بەپێی خاڵ و ئامادەبوون و ئەرک</translation>
    </message>
    <message>
        <source>الشهر التالي</source>
        <extracomment>The arrow of the employee of the month page to the month after.</extracomment>
        <translation>مانگی دواتر</translation>
    </message>
    <message>
        <source>عرض ترتيب الموظفين لهذا الشهر</source>
        <translation>پیشاندانی ڕیزبەندی کارمەندان بۆ ئەم مانگە</translation>
    </message>
    <message>
        <source>لا يوجد موظفون نشطون في هذا الفرع</source>
        <translation>هیچ کارمەندێکی چالاک نییە لەم لقە</translation>
    </message>
    <message>
        <source>بقية الترتيب</source>
        <extracomment>A title of the employee of month page.</extracomment>
        <translation>ڕیزبەندی دیکە</translation>
    </message>
    <message>
        <source>التقييم</source>
        <extracomment>A text of the employee of month page.</extracomment>
        <translation>هەڵسەنگاندن</translation>
    </message>
    <message>
        <source>النقاط</source>
        <extracomment>The column of the employee of the month ranking with each employee&apos;s points.</extracomment>
        <translation>خاڵەکان</translation>
    </message>
    <message>
        <source>الحضور</source>
        <extracomment>The column of the employee of the month ranking with each employee&apos;s attendance.</extracomment>
        <translation>ئامادەبوون</translation>
    </message>
    <message>
        <source>الالتزام بالموعد</source>
        <extracomment>The column of the employee of the month ranking with each employee&apos;s punctuality.</extracomment>
        <translation>لە کاتدا</translation>
    </message>
    <message>
        <source>ساعات العمل</source>
        <extracomment>A text of the employee of month page.</extracomment>
        <translation>کاتژمێری کار</translation>
    </message>
    <message>
        <source>المهام</source>
        <extracomment>The column of the employee of the month ranking with each employee&apos;s tasks.</extracomment>
        <translation>ئەرکەکان</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeProfileAccountPage</name>
    <message>
        <source>حسابي</source>
        <extracomment>A text of the employee profile account page.</extracomment>
        <translation>هەژمارەکەم</translation>
    </message>
    <message>
        <source>الإعدادات</source>
        <extracomment>A text of the employee profile account page.</extracomment>
        <translation>ڕێکخستنەکان</translation>
    </message>
    <message>
        <source>الإشعارات</source>
        <extracomment>A text of the employee profile account page.</extracomment>
        <translation>ئاگادارکردنەوەکان</translation>
    </message>
    <message>
        <source>المعلومات والحساب</source>
        <extracomment>A text of the employee profile account page.</extracomment>
        <translation>زانیاری و هەژمار</translation>
    </message>
    <message>
        <source>سجل الحضور والانصراف</source>
        <translation>تۆماری هاتن و چوون</translation>
    </message>
    <message>
        <source>المعلومات الشخصية</source>
        <extracomment>A text of the employee profile account page.
----------
A label of the employee profile account page.</extracomment>
        <translation>زانیاری کەسی</translation>
    </message>
    <message>
        <source>المساعدة والدعم</source>
        <extracomment>A text of the employee profile account page.</extracomment>
        <translation>یارمەتی و پاڵپشتی</translation>
    </message>
    <message>
        <source>دليل الاستخدام</source>
        <extracomment>A text of the employee profile account page.</extracomment>
        <translation>ڕێنمای بەکارهێنان</translation>
    </message>
    <message>
        <source>شروط الخصوصية</source>
        <extracomment>A text of the employee profile account page.</extracomment>
        <translation>مەرجەکانی تایبەتمەندی</translation>
    </message>
    <message>
        <source>جارٍ رفع الصورة...</source>
        <translation>وێنە بار دەکرێت...</translation>
    </message>
    <message>
        <source>تغيير الصورة</source>
        <extracomment>The button under the photo of the account page that picks a new photo.</extracomment>
        <translation>گۆڕینی وێنە</translation>
    </message>
    <message>
        <source>رقم الهاتف</source>
        <extracomment>A text of the employee profile account page.</extracomment>
        <translation>ژمارەی مۆبایل</translation>
    </message>
    <message>
        <source>معرف الموظف</source>
        <extracomment>A text of the employee profile account page.</extracomment>
        <translation>ناسنامەی فەرمانبەر</translation>
    </message>
    <message>
        <source>جارٍ تسجيل الخروج...</source>
        <translation>لە دەرچووندایە...</translation>
    </message>
    <message>
        <source>تسجيل الخروج</source>
        <extracomment>The sign-out button at the foot of the account page.</extracomment>
        <translation>چوونەدەرەوە</translation>
    </message>
    <message>
        <source>تعذر تسجيل الخروج: </source>
        <translation>چوونەدەرەوە سەرنەکەوت: </translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeProfileAttendanceController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>معرّف الموظف غير متوفر.</source>
        <translation>معرّف الموظف غير متوفر.</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A notice&apos;s title of the employee profile attendance screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeProfileAttendanceTab</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>ملخص الحضور</source>
        <extracomment>A column heading of the employee profile attendance tab.</extracomment>
        <translation>ملخص الحضور</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the employee profile attendance tab.</extracomment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>لا أيام عمل في الفترة المعتمدة</source>
        <translation>لا أيام عمل في الفترة المعتمدة</translation>
    </message>
    <message>
        <source>حضور أو إجازة %1</source>
        <translation>حضور أو إجازة %1</translation>
    </message>
    <message>
        <source>نسبة الحضور أو الإجازة</source>
        <translation>نسبة الحضور أو الإجازة</translation>
    </message>
    <message>
        <source>توزيع الأيام</source>
        <extracomment>A label of the employee profile attendance tab.</extracomment>
        <translation>توزيع الأيام</translation>
    </message>
    <message>
        <source>حاضر</source>
        <extracomment>A text of the employee profile attendance tab.</extracomment>
        <translation>حاضر</translation>
    </message>
    <message>
        <source>متأخر</source>
        <extracomment>A text of the employee profile attendance tab.</extracomment>
        <translation>متأخر</translation>
    </message>
    <message>
        <source>غائب</source>
        <extracomment>A text of the employee profile attendance tab.</extracomment>
        <translation>غائب</translation>
    </message>
    <message>
        <source>إجازة</source>
        <extracomment>A text of the employee profile attendance tab.</extracomment>
        <translation>إجازة</translation>
    </message>
    <message>
        <source>تسجيل الحضور مؤخراً</source>
        <translation>تسجيل الحضور مؤخراً</translation>
    </message>
    <message>
        <source>تعذّر تحميل سجل الحضور.</source>
        <translation>تعذّر تحميل سجل الحضور.</translation>
    </message>
    <message>
        <source>لا توجد تسجيلات في هذا الشهر بعد</source>
        <translation>لا توجد تسجيلات في هذا الشهر بعد</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeProfileController</name>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the employee profile screen.</extracomment>
        <translation>ئاگادارکردنەوە</translation>
    </message>
    <message>
        <source>سجّل بصمة الوجه أولاً قبل المزامنة مع الجهاز</source>
        <translation>یەکەم جار پەنجەی ڕوو تۆمار بکە پێش هاوبەشکردن لەگەڵ ئامێر</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the employee profile screen.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>تم تفعيل الموظف</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تفعيل الموظف</translation>
    </message>
    <message>
        <source>تم تعليق الموظف</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تعليق الموظف</translation>
    </message>
    <message>
        <source>تم تحديث بيانات الموظف بنجاح.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تحديث بيانات الموظف بنجاح.</translation>
    </message>
    <message>
        <source>تم بنجاح</source>
        <extracomment>A text of the employee profile screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم بنجاح</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeProfileFinanceTab</name>
    <message>
        <source>عرض التقرير الشهري</source>
        <translation>پیشاندانی ڕاپۆرتی مانگانە</translation>
    </message>
    <message>
        <source>صرف راتب جديد</source>
        <translation>پارەدانی موچەی نوێ</translation>
    </message>
    <message>
        <source>ملخص أجر الشهر (يوميات)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>ملخص أجر الشهر (يوميات)</translation>
    </message>
    <message>
        <source>ملخص الراتب الشهري</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>ملخص الراتب الشهري</translation>
    </message>
    <message>
        <source>عرض السجل</source>
        <extracomment>A column heading of the employee profile finance tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <source>أجر اليوميات (دخول وخروج)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>أجر اليوميات (دخول وخروج)</translation>
    </message>
    <message>
        <source>الراتب الاساسي</source>
        <extracomment>A text of the employee profile finance tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الراتب الاساسي</translation>
    </message>
    <message>
        <source>%1 يوم × %2</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>%1 يوم × %2</translation>
    </message>
    <message>
        <source>اجمالي الخصومات (هذا الشهر)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اجمالي الخصومات (هذا الشهر)</translation>
    </message>
    <message>
        <source>اجمالي المكافآت (هذا الشهر)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اجمالي المكافآت (هذا الشهر)</translation>
    </message>
    <message>
        <source>المبلغ الصافي (هذا الشهر)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>المبلغ الصافي (هذا الشهر)</translation>
    </message>
    <message>
        <source>المدفوع (هذا الشهر)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>المدفوع (هذا الشهر)</translation>
    </message>
    <message>
        <source>المتبقي (هذا الشهر)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>المتبقي (هذا الشهر)</translation>
    </message>
    <message>
        <source>الخصومات والمكافآت</source>
        <extracomment>A column heading of the employee profile finance tab. Stays Arabic in the Kurdish interface too.
----------
A label of the employee profile finance tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الخصومات والمكافآت</translation>
    </message>
    <message>
        <source>عرض الكل</source>
        <extracomment>A column heading of the employee profile finance tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>لا توجد مكافآت أو خصومات مسجّلة بعد.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لا توجد مكافآت أو خصومات مسجّلة بعد.</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeProfilePage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الملف الشخصي</source>
        <extracomment>A text of the employee profile page.</extracomment>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>الادارة المالية</source>
        <extracomment>The tab of an employee&apos;s profile with the salary, bonuses and deductions.</extracomment>
        <translation>الادارة المالية</translation>
    </message>
    <message>
        <source>الحضور والانصراف</source>
        <extracomment>The tab of an employee&apos;s profile with the attendance.</extracomment>
        <translation>الحضور والانصراف</translation>
    </message>
    <message>
        <source>المهام</source>
        <extracomment>The tab of an employee&apos;s profile with the tasks.</extracomment>
        <translation>المهام</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the employee profile page.</extracomment>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeProfilePersonalTab</name>
    <message>
        <source>مزامنة مع جهاز البصمة</source>
        <translation>هاوبەشکردن لەگەڵ ئامێری پەنجە</translation>
    </message>
    <message>
        <source>رقم الهاتف</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.
----------
A label of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>لا يوجد</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>اضغط لاختيار اتصال أو نسخ الرقم</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اضغط لاختيار اتصال أو نسخ الرقم</translation>
    </message>
    <message>
        <source>الراتب</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الراتب</translation>
    </message>
    <message>
        <source>يومي</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>يومي</translation>
    </message>
    <message>
        <source>شهري</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>شهري</translation>
    </message>
    <message>
        <source>نوع الراتب</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>نوع الراتب</translation>
    </message>
    <message>
        <source>فعال</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>فعال</translation>
    </message>
    <message>
        <source>معلق</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>معلق</translation>
    </message>
    <message>
        <source>الحالة</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>ملاحظات</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>تعليق الحساب</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تعليق الحساب</translation>
    </message>
    <message>
        <source>تفعيل الحساب</source>
        <extracomment>A text of the employee profile personal tab. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تفعيل الحساب</translation>
    </message>
    <message>
        <source>تم تسجيل البصمة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تسجيل البصمة</translation>
    </message>
    <message>
        <source>لا يوجد بصمة حضور</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لا يوجد بصمة حضور</translation>
    </message>
    <message>
        <source>تم تسجيل بصمة الموظف، اضغط لتغييرها</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تسجيل بصمة الموظف، اضغط لتغييرها</translation>
    </message>
    <message>
        <source>اضغط لإضافة بصمة حضور الموظف</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اضغط لإضافة بصمة حضور الموظف</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeProfileTasksTab</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>مكتملة</source>
        <extracomment>A text of the employee profile tasks tab.</extracomment>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>متأخرة</source>
        <extracomment>A text of the employee profile tasks tab.</extracomment>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>قيد التنفيذ</source>
        <extracomment>A text of the employee profile tasks tab.</extracomment>
        <translation>قيد التنفيذ</translation>
    </message>
    <message>
        <source>لم تبدأ</source>
        <extracomment>A text of the employee profile tasks tab.</extracomment>
        <translation>لم تبدأ</translation>
    </message>
    <message>
        <source>ملخص المهام</source>
        <extracomment>A column heading of the employee profile tasks tab.</extracomment>
        <translation>ملخص المهام</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the employee profile tasks tab.</extracomment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>نسبة إنجاز المهام</source>
        <translation>نسبة إنجاز المهام</translation>
    </message>
    <message>
        <source>توزيع المهام</source>
        <extracomment>A label of the employee profile tasks tab.</extracomment>
        <translation>توزيع المهام</translation>
    </message>
    <message>
        <source>أحدث المهام</source>
        <extracomment>A text of the employee profile tasks tab.</extracomment>
        <translation>أحدث المهام</translation>
    </message>
    <message>
        <source>تعذّر تحميل المهام.</source>
        <translation>تعذّر تحميل المهام.</translation>
    </message>
    <message>
        <source>لا توجد مهام لهذا الموظف</source>
        <translation>لا توجد مهام لهذا الموظف</translation>
    </message>
    <message>
        <source>تسليم متأخر</source>
        <extracomment>A chip of the employee profile tasks tab.</extracomment>
        <translation>تسليم متأخر</translation>
    </message>
    <message>
        <source>تنفذ من قبل</source>
        <translation>تنفذ من قبل</translation>
    </message>
    <message>
        <source>ينتهي عند</source>
        <extracomment>A label of the employee profile tasks tab.</extracomment>
        <translation>ينتهي عند</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeRewardsDeductionsController</name>
    <message>
        <source>تعذر تحديد حساب الموظف.</source>
        <translation>ناتوانرێت هەژماری فەرمانبەر دیاری بکرێت</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeRewardsDeductionsPage</name>
    <message>
        <source>مكافآت</source>
        <extracomment>The pill of an employee&apos;s bonuses and deductions page while it shows the bonuses.</extracomment>
        <translation>پاداشت</translation>
    </message>
    <message>
        <source>خصومات</source>
        <extracomment>The pill of an employee&apos;s bonuses and deductions page while it shows the deductions.</extracomment>
        <translation>کەمکردنەوەکان</translation>
    </message>
    <message>
        <source>مكافآتي وخصوماتي</source>
        <extracomment>A text of the employee rewards deductions page.</extracomment>
        <translation>پاداشت و کەمکردنەوەکانم</translation>
    </message>
    <message>
        <source>سجل المبالغ والأسباب حسب ما سجّلته الإدارة — للاطلاع فقط</source>
        <translation>تۆماری بڕ و هۆکارەکان بەپێی تۆمارکردنی بەڕێوەبەر — تەنها بۆ بینین</translation>
    </message>
    <message>
        <source>عرض يوم: </source>
        <extracomment>A text of the employee rewards deductions page.</extracomment>
        <translation>پیشاندانی ڕۆژ: </translation>
    </message>
    <message>
        <source>هذا الأسبوع</source>
        <extracomment>A tab of the employee rewards deductions page.</extracomment>
        <translation>ئەم هەفتەیە</translation>
    </message>
    <message>
        <source>هذا الشهر</source>
        <extracomment>A tab of the employee rewards deductions page.</extracomment>
        <translation>ئەم مانگە</translation>
    </message>
    <message>
        <source>تغيير اليوم</source>
        <extracomment>The tooltip of the calendar button of an employee&apos;s bonuses and deductions page once a day is picked.</extracomment>
        <translation>گۆڕینی ڕۆژ</translation>
    </message>
    <message>
        <source>اختيار يوم</source>
        <extracomment>The tooltip of the calendar button of an employee&apos;s bonuses and deductions page that picks a day.</extracomment>
        <translation>هەڵبژاردنی ڕۆژ</translation>
    </message>
    <message>
        <source>المكافآت</source>
        <extracomment>A button of the employee rewards deductions page.</extracomment>
        <translation>پاداشتەکان</translation>
    </message>
    <message>
        <source>الخصومات</source>
        <extracomment>A button of the employee rewards deductions page.</extracomment>
        <translation>کەمکردنەوەکان</translation>
    </message>
    <message>
        <source>السجلات: </source>
        <extracomment>A text of the employee rewards deductions page.</extracomment>
        <translation>تۆمارەکان: </translation>
    </message>
    <message>
        <source>مجموع المبالغ المعروضة: </source>
        <translation>کۆی بڕی پیشاندراو: </translation>
    </message>
    <message>
        <source>لا توجد مكافآت </source>
        <translation>هیچ پاداشتێک نییە </translation>
    </message>
    <message>
        <source>لا توجد خصومات </source>
        <translation>هیچ کەمکردنەوەیەک نییە </translation>
    </message>
    <message>
        <source>مكافأة</source>
        <extracomment>The title of a bonus tile on an employee&apos;s bonuses and deductions page that has no reason.</extracomment>
        <translation>پاداشت</translation>
    </message>
    <message>
        <source>خصم</source>
        <extracomment>The title of a deduction tile on an employee&apos;s bonuses and deductions page that has no reason.</extracomment>
        <translation>کەمکردنەوە</translation>
    </message>
    <message>
        <source>في هذا الأسبوع</source>
        <translation>لەم هەفتەیەدا</translation>
    </message>
    <message>
        <source>في هذا الشهر</source>
        <translation>لەم مانگەدا</translation>
    </message>
    <message>
        <source>في اليوم المحدّد</source>
        <translation>لە ڕۆژی دیاریکراودا</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeRowMenu</name>
    <message>
        <source>تعديل</source>
        <extracomment>A text of the employee row menu.</extracomment>
        <translation>دەستکاری</translation>
    </message>
    <message>
        <source>الادارة المالية</source>
        <extracomment>A text of the employee row menu.</extracomment>
        <translation>بەڕێوەبردنی دارایی</translation>
    </message>
    <message>
        <source>نسخ الملف</source>
        <extracomment>A text of the employee row menu.</extracomment>
        <translation>کۆپیکردنی پرۆفایل</translation>
    </message>
    <message>
        <source>نقل</source>
        <extracomment>A text of the employee row menu.</extracomment>
        <translation>گواستنەوە</translation>
    </message>
    <message>
        <source>تفعيل</source>
        <extracomment>A text of the employee row menu.</extracomment>
        <translation>چالاککردن</translation>
    </message>
    <message>
        <source>تعليق</source>
        <extracomment>A text of the employee row menu.</extracomment>
        <translation>ڕاگرتن</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>A text of the employee row menu.</extracomment>
        <translation>سڕینەوە</translation>
    </message>
    <message>
        <source>إجازة</source>
        <extracomment>A text of the employee row menu.</extracomment>
        <translation>مۆڵەت</translation>
    </message>
    <message>
        <source>تعديل الصلاحيات</source>
        <extracomment>A text of the employee row menu. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تعديل الصلاحيات</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeSalarySummaryController</name>
    <message>
        <source>هذه الصفحة مخصّصة لحساب الموظف.</source>
        <translation>ئەم پەڕەیە تایبەتە بە هەژماری فەرمانبەر</translation>
    </message>
    <message>
        <source>لم يُعثر على ملف موظف مرتبط بحسابك.</source>
        <translation>فایلەی فەرمانبەر پەیوەست بە هەژمارەکەت نەدۆزرایەوە</translation>
    </message>
    <message>
        <source>معرّف الموظف غير صالح.</source>
        <translation>ناسنامەی فەرمانبەر دروست نییە</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeSalarySummaryPage</name>
    <message>
        <source>ملخص أجر الشهر (يوميات)</source>
        <translation>کورتەی مووچەی مانگ (ڕۆژانە)</translation>
    </message>
    <message>
        <source>ملخص الراتب الشهري</source>
        <translation>کورتەی مووچەی مانگانە</translation>
    </message>
    <message>
        <source>ملخص الراتب</source>
        <extracomment>A text of the employee salary summary page.</extracomment>
        <translation>کورتەی مووچە</translation>
    </message>
    <message>
        <source>عرض السجل</source>
        <extracomment>A button of the employee salary summary page.</extracomment>
        <translation>پیشاندانی تۆمار</translation>
    </message>
    <message>
        <source>الشهر التالي</source>
        <extracomment>A name a screen reader reads of the employee salary summary page.</extracomment>
        <translation>مانگی داهاتوو</translation>
    </message>
    <message>
        <source>الشهر السابق</source>
        <extracomment>A name a screen reader reads of the employee salary summary page.</extracomment>
        <translation>مانگی پێشوو</translation>
    </message>
    <message>
        <source>إظهار التفاصيل أو إخفاؤها</source>
        <translation>پیشاندان یان شاردنەوەی وردەکاری</translation>
    </message>
    <message>
        <source>أجر اليوميات (دخول وخروج)</source>
        <translation>مووچەی ڕۆژانە (چوونەژوورەوە و چوونەدەرەوە)</translation>
    </message>
    <message>
        <source>الراتب الاساسي</source>
        <extracomment>The row of an employee&apos;s salary summary that shows the base salary.</extracomment>
        <translation>مووچەی بنەڕەتی</translation>
    </message>
    <message>
        <source>اجمالي الخصومات</source>
        <extracomment>A text of the employee salary summary page.</extracomment>
        <translation>کۆی کەمکردنەوەکان</translation>
    </message>
    <message>
        <source>اجمالي المكافآت</source>
        <extracomment>A text of the employee salary summary page.</extracomment>
        <translation>کۆی پاداشتەکان</translation>
    </message>
    <message>
        <source>المبلغ الصافي</source>
        <extracomment>A text of the employee salary summary page.</extracomment>
        <translation>بڕی پاک</translation>
    </message>
    <message>
        <source>المدفوع</source>
        <extracomment>A text of the employee salary summary page.</extracomment>
        <translation>پارەدراو</translation>
    </message>
    <message>
        <source>المتبقي</source>
        <extracomment>A text of the employee salary summary page.</extracomment>
        <translation>ماوە</translation>
    </message>
    <message>
        <source>الخصومات والمكافآت (</source>
        <translation>کەمکردنەوە و پاداشتەکان (</translation>
    </message>
    <message>
        <source>عرض الكل</source>
        <extracomment>A button of the employee salary summary page.</extracomment>
        <translation>پیشاندانی هەموو</translation>
    </message>
    <message>
        <source>لا توجد خصومات أو مكافآت مسجّلة في هذا الشهر.</source>
        <translation>هیچ کەمکردنەوە یان پاداشتێک لەم مانگەدا تۆمار نەکراوە</translation>
    </message>
    <message>
        <source>%1 يوم × %2</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>%1 يوم × %2</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeTaskCardDelegate</name>
    <message>
        <source> مهام</source>
        <extracomment>A text of the employee task card delegate.</extracomment>
        <translation> ئەرک</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeTaskDetailsController</name>
    <message>
        <source>خطأ</source>
        <extracomment>A text of the employee task details screen.</extracomment>
        <translation>هەڵە</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A title of the employee task details screen.</extracomment>
        <translation>سەرکەوتوو</translation>
    </message>
    <message>
        <source>موظف</source>
        <extracomment>A text of the employee task details screen.</extracomment>
        <translation>فەرمانبەر</translation>
    </message>
    <message>
        <source>بيانات المهمة غير صالحة</source>
        <translation>زانیاریی ئەرک دروست نییە</translation>
    </message>
    <message>
        <source>تم تحديث حالة المهمة</source>
        <translation>دۆخی ئەرک نوێکرایەوە</translation>
    </message>
    <message>
        <source>صور</source>
        <extracomment>A text of the employee task details screen.</extracomment>
        <translation>وێنەکان</translation>
    </message>
    <message>
        <source>تم تسجيل إكمال المهمة</source>
        <translation>تەواوکردنی ئەرک تۆمارکرا</translation>
    </message>
    <message>
        <source>لم يتم الحصول على موقع GPS. فعّل الموقع واسمح للتطبيق.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لم يتم الحصول على موقع GPS. فعّل الموقع واسمح للتطبيق.</translation>
    </message>
    <message>
        <source>تم تسجيل الوصول والحضور بنجاح</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تسجيل الوصول والحضور بنجاح</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeTaskDetailsPage</name>
    <message>
        <source>تفاصيل المهمة</source>
        <extracomment>A text of the employee task details page.</extracomment>
        <translation>وردەکاری ئەرک</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>The button of the task details page that loads the task again after a failure.</extracomment>
        <translation>دووبارە هەوڵبدەرەوە</translation>
    </message>
    <message>
        <source>لا يوجد وصف.</source>
        <translation>هیچ وەسفێک نییە</translation>
    </message>
    <message>
        <source>غرامة التأخير المحتملة (مرجعية): </source>
        <translation>سزای دواکەوتن (نموونەیی): </translation>
    </message>
    <message>
        <source>الوصف</source>
        <extracomment>A text of the employee task details page.</extracomment>
        <translation>وەسف</translation>
    </message>
    <message>
        <source>إكمال المهمة</source>
        <extracomment>A text of the employee task details page.</extracomment>
        <translation>تەواوکردنی ئەرک</translation>
    </message>
    <message>
        <source>تنفّذ من قبل</source>
        <translation>جێبەجێکراوە لەلایەن</translation>
    </message>
    <message>
        <source>تم الإنشاء</source>
        <extracomment>A text of the employee task details page.</extracomment>
        <translation>دروستکراوە</translation>
    </message>
    <message>
        <source>موعد الاستحقاق</source>
        <extracomment>A text of the employee task details page.</extracomment>
        <translation>کاتی بەسەرچوون</translation>
    </message>
    <message>
        <source>تم الإكمال</source>
        <extracomment>A text of the employee task details page.</extracomment>
        <translation>تەواو بوو</translation>
    </message>
    <message>
        <source>الحالة الحالية</source>
        <extracomment>A text of the employee task details page.</extracomment>
        <translation>دۆخی ئێستا</translation>
    </message>
    <message>
        <source>المخطط الزمني</source>
        <extracomment>A text of the employee task details page.</extracomment>
        <translation>خشتەی کات</translation>
    </message>
    <message>
        <source>حسناً</source>
        <extracomment>A button of the employee task details page.</extracomment>
        <translation>باشە</translation>
    </message>
    <message>
        <source>بدء التنفيذ</source>
        <extracomment>A button of the employee task details page.</extracomment>
        <translation>دەستپێکردن</translation>
    </message>
    <message>
        <source>تجاوزت المهمة موعد الاستحقاق؛ يمكنك الإكمال وإرفاق الإثبات. إن وُجد خصم مرجعي يمكن للإدارة إلغاؤه يدوياً.</source>
        <translation>ئەرکەکە کاتی دیاریکراوی تێپەڕاندووە؛ دەتوانیت تەواوی بکەیت و بەڵگە پێوە بنێریت. ئەگەر کەمکردنەوەیەکی نموونەیی هەبێت، بەڕێوەبەر دەتوانێت بە دەستی هەڵیبگرێت</translation>
    </message>
    <message>
        <source>تأكيد إكمال المهمة</source>
        <translation>پشتڕاستکردنەوەی تەواوکردنی ئەرک</translation>
    </message>
    <message>
        <source>مواقع الزيارة</source>
        <extracomment>A text of the employee task details page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مواقع الزيارة</translation>
    </message>
    <message>
        <source>الإجراءات</source>
        <extracomment>A text of the employee task details page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>سجّل الوصول لكل موقع من القائمة أعلاه لإكمال المهمة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>سجّل الوصول لكل موقع من القائمة أعلاه لإكمال المهمة</translation>
    </message>
    <message>
        <source>✓ تمت زيارة كل المواقع</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>✓ تمت زيارة كل المواقع</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeTaskLogController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A notice&apos;s title of the employee task log screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>لم يُعرف الفرع لإضافة مهمة.</source>
        <translation>لم يُعرف الفرع لإضافة مهمة.</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeTaskLogPage</name>
    <message>
        <source>اختيار يوم</source>
        <extracomment>A name a screen reader reads of the employee task log page.</extracomment>
        <translation>هەڵبژاردنی ڕۆژ</translation>
    </message>
    <message>
        <source>مرجع الفترة: %1</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مرجع الفترة: %1</translation>
    </message>
    <message>
        <source>ملخص الفترة</source>
        <extracomment>A label of the employee task log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>ملخص الفترة</translation>
    </message>
    <message>
        <source>مكتملة</source>
        <extracomment>A label of the employee task log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>قيد التنفيذ</source>
        <extracomment>A label of the employee task log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>قيد التنفيذ</translation>
    </message>
    <message>
        <source>متأخرة</source>
        <extracomment>A label of the employee task log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>توزيع المهام</source>
        <extracomment>A label of the employee task log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>توزيع المهام</translation>
    </message>
    <message>
        <source>لم تبدأ</source>
        <extracomment>A text of the employee task log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لم تبدأ</translation>
    </message>
    <message>
        <source>الفترة</source>
        <extracomment>A label of the employee task log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الفترة</translation>
    </message>
    <message>
        <source>نسبة الإنجاز</source>
        <extracomment>A label of the employee task log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>نسبة الإنجاز</translation>
    </message>
    <message>
        <source>سجل المهام</source>
        <extracomment>A label of the employee task log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>سجل المهام</translation>
    </message>
    <message>
        <source>إضافة مهمة</source>
        <extracomment>A button of the employee task log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إضافة مهمة</translation>
    </message>
    <message>
        <source>لعرض المهام الحقيقية، افتح ملف الموظف من قائمة الفرع ثم سجل المهام.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لعرض المهام الحقيقية، افتح ملف الموظف من قائمة الفرع ثم سجل المهام.</translation>
    </message>
    <message>
        <source>لا توجد مهام في هذه الفترة</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لا توجد مهام في هذه الفترة</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeTasksController</name>
    <message>
        <source>موظف</source>
        <extracomment>A text of the employee tasks screen.</extracomment>
        <translation>فەرمانبەر</translation>
    </message>
    <message>
        <source>إدارة المهام</source>
        <extracomment>A text of the employee tasks screen.</extracomment>
        <translation>بەڕێوەبردنی ئەرکەکان</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeTasksListModel</name>
    <message>
        <source>تم إرفاق صورة مع الإكمال</source>
        <translation>وێنە هاوپێچ کرا لەگەڵ تەواوکردن</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeTasksPage</name>
    <message>
        <source>إدارة المهام</source>
        <extracomment>A title of the employee tasks page.</extracomment>
        <translation>بەڕێوەبردنی ئەرکەکان</translation>
    </message>
    <message>
        <source>اختيار تاريخ</source>
        <extracomment>A tooltip of the employee tasks page.</extracomment>
        <translation>هەڵبژاردنی بەروار</translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the employee tasks page.</extracomment>
        <translation>ئەمڕۆ</translation>
    </message>
    <message>
        <source>هذا الأسبوع</source>
        <extracomment>The period chip of the employee&apos;s tasks page that shows this week&apos;s tasks.</extracomment>
        <translation>ئەم هەفتەیە</translation>
    </message>
    <message>
        <source>هذا الشهر</source>
        <extracomment>The period chip of the employee&apos;s tasks page that shows this month&apos;s tasks.</extracomment>
        <translation>ئەم مانگە</translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>A text of the employee tasks page.</extracomment>
        <translation>هەموو</translation>
    </message>
    <message>
        <source>قيد التنفيذ</source>
        <extracomment>The chip of the employee&apos;s tasks page that shows only the tasks in progress.</extracomment>
        <translation>لە جێبەجێکردندایە</translation>
    </message>
    <message>
        <source>مكتملة</source>
        <extracomment>The chip of the employee&apos;s tasks page that shows only the finished tasks.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>الموظف</source>
        <extracomment>A label of the employee tasks page.</extracomment>
        <translation>فەرمانبەر</translation>
    </message>
    <message>
        <source>اختيار الموظف</source>
        <extracomment>A text of the employee tasks page.</extracomment>
        <translation>هەڵبژاردنی فەرمانبەر</translation>
    </message>
    <message>
        <source>إغلاق</source>
        <extracomment>The button that closes the sheet picking the employee whose tasks the tasks page shows.</extracomment>
        <translation>داخستن</translation>
    </message>
    <message>
        <source>بحث عن موظف</source>
        <translation>گەڕان بۆ فەرمانبەر</translation>
    </message>
    <message>
        <source>لا يوجد نتائج</source>
        <translation>هیچ ئەنجامێک نییە</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A text of the employee tasks page.</extracomment>
        <translation>دووبارە هەوڵبدەرەوە</translation>
    </message>
    <message>
        <source>لا توجد مهام ضمن هذا التصفية</source>
        <translation>هیچ ئەرکێک لەم فلتەرەدا نییە</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeTransferSheet</name>
    <message>
        <source>نقل الموظف</source>
        <extracomment>A label of the employee transfer branch sheet.</extracomment>
        <translation>گواستنەوەی فەرمانبەر</translation>
    </message>
    <message>
        <source>اختر الفرع الجديد</source>
        <translation>لقی نوێ هەڵبژێرە</translation>
    </message>
    <message>
        <source>الموظف</source>
        <extracomment>A text of the employee transfer branch sheet.</extracomment>
        <translation>فەرمانبەر</translation>
    </message>
    <message>
        <source>الفرع الجديد</source>
        <extracomment>A text of the employee transfer branch sheet.</extracomment>
        <translation>لقی نوێ</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the employee transfer branch sheet.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>نقل</source>
        <extracomment>A button of the employee transfer branch sheet.</extracomment>
        <translation>گواستنەوە</translation>
    </message>
    <message>
        <source>جاري نقل الموظف…</source>
        <translation>گواستنەوەی فەرمانبەر…</translation>
    </message>
    <message>
        <source>نقل %1 إلى فرع %2؟</source>
        <translation>گواستنەوەی %1 بۆ لقی %2؟</translation>
    </message>
</context>
<context>
    <name>corvantile::EmployeeWorkingWeekdaysPicker</name>
    <message>
        <source>عطّل أي يوم ليكون إجازة أسبوعية خاصة بهذا الموظف. إن طابقت أيام المؤسسة يُستخدم الافتراض العام.</source>
        <translation>هەر ڕۆژێک بکوژێنەوە بۆ پشووی هەفتانەی تایبەت. ئەگەر لەگەڵ ڕۆژەکانی دامەزراوە یەکسان بن، ڕێکخستنی گشتی بەکاردێت.</translation>
    </message>
</context>
<context>
    <name>corvantile::EomChampionCard</name>
    <message>
        <source>موظف الشهر</source>
        <extracomment>A label of the eom champion card.</extracomment>
        <translation>کارمەندی مانگ</translation>
    </message>
    <message>
        <source>التقييم</source>
        <extracomment>A label of the eom champion card.</extracomment>
        <translation>هەڵسەنگاندن</translation>
    </message>
    <message>
        <source>إحصائيات الأداء</source>
        <extracomment>A label of the eom champion card.</extracomment>
        <translation>ئاماری کارکرد</translation>
    </message>
    <message>
        <source>النقاط</source>
        <extracomment>A text of the eom champion card.</extracomment>
        <translation>خاڵەکان</translation>
    </message>
    <message>
        <source>الحضور</source>
        <extracomment>A text of the eom champion card.</extracomment>
        <translation>ئامادەبوون</translation>
    </message>
    <message>
        <source>الالتزام بالموعد</source>
        <extracomment>A text of the eom champion card.</extracomment>
        <translation>لە کاتدا</translation>
    </message>
    <message>
        <source>ساعات العمل</source>
        <extracomment>A text of the eom champion card.</extracomment>
        <translation>کاتژمێری کار</translation>
    </message>
    <message>
        <source>المهام</source>
        <extracomment>A text of the eom champion card.</extracomment>
        <translation>ئەرکەکان</translation>
    </message>
</context>
<context>
    <name>corvantile::EomPodiumSection</name>
    <message>
        <source>موظف الشهر</source>
        <extracomment>A label of the eom podium section.</extracomment>
        <translation>کارمەندی مانگ</translation>
    </message>
</context>
<context>
    <name>corvantile::FaceCameraCaptureFlow</name>
    <message>
        <source>جاري تجهيز الكاميرا...</source>
        <translation>کامێرا ئامادە دەکرێت...</translation>
    </message>
    <message>
        <source>يلزم السماح بالكاميرا لإكمال العملية.</source>
        <translation>پێویستە ڕێگە بە کامێرا بدرێت بۆ تەواوکردنی پرۆسەکە</translation>
    </message>
    <message>
        <source>افتح الإعدادات واسمح بالكاميرا، ثم أعد المحاولة.</source>
        <translation>ڕێکخستنەکان بکەرەوە و ڕێگە بە کامێرا بدە، پاشان دووبارە هەوڵ بدە</translation>
    </message>
    <message>
        <source>تعذر فتح الكاميرا.</source>
        <translation>ناتوانرێت کامێرا بکرێتەوە</translation>
    </message>
    <message>
        <source>جاري التقاط صورة الوجه...</source>
        <translation>وێنەی ڕوو دەگیرێت...</translation>
    </message>
    <message>
        <source>جاري التحقق من الوجه...</source>
        <translation>پشتڕاستکردنەوەی ڕوو...</translation>
    </message>
    <message>
        <source>تم التحقق من الوجه بنجاح</source>
        <translation>ڕوو بە سەرکەوتوویی پشتڕاستکرایەوە</translation>
    </message>
    <message>
        <source>تم بنجاح</source>
        <extracomment>A text of the face camera capture flow.</extracomment>
        <translation>بە سەرکەوتوویی ئەنجامدرا</translation>
    </message>
    <message>
        <source>تعذر التحقق من الوجه</source>
        <translation>ناتوانرێت ڕوو پشتڕاست بکرێت</translation>
    </message>
    <message>
        <source>لم يكتمل التحقق</source>
        <translation>پشتڕاستکردنەوە تەواو نەبوو</translation>
    </message>
    <message>
        <source>إعادة فتح الكاميرا</source>
        <translation>دووبارە کردنەوەی کامێرا</translation>
    </message>
    <message>
        <source>حسناً</source>
        <extracomment>A button of the face camera capture flow.</extracomment>
        <translation>باشە</translation>
    </message>
    <message>
        <source>فتح إعدادات التطبيق</source>
        <translation>کردنەوەی ڕێکخستنەکانی ئەپ</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the face camera capture flow.</extracomment>
        <translation>دووبارە هەوڵبدەرەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::FaqPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>كيف اضيف موظف جديد؟</source>
        <translation>كيف اضيف موظف جديد؟</translation>
    </message>
    <message>
        <source>من الصفحة الرئيسية اختر إضافة موظف، ثم املأ البيانات المطلوبة واحفظ. يمكنك أيضاً الوصول من تبويب الموظفين.</source>
        <translation>من الصفحة الرئيسية اختر إضافة موظف، ثم املأ البيانات المطلوبة واحفظ. يمكنك أيضاً الوصول من تبويب الموظفين.</translation>
    </message>
    <message>
        <source>كيف اعرض مكافأة للموظف؟</source>
        <translation>كيف اعرض مكافأة للموظف؟</translation>
    </message>
    <message>
        <source>استخدم الإجراء السريع «صرف مكافأة» من لوحة الفرع، أو من الإدارة المالية بعد اختيار الموظف.</source>
        <translation>استخدم الإجراء السريع «صرف مكافأة» من لوحة الفرع، أو من الإدارة المالية بعد اختيار الموظف.</translation>
    </message>
    <message>
        <source>كيف اخصم من راتب الموظف؟</source>
        <translation>كيف اخصم من راتب الموظف؟</translation>
    </message>
    <message>
        <source>من الإجراءات السريعة اختر «خصم راتب»، حدد الموظف والمبلغ والسبب ثم أكد العملية.</source>
        <translation>من الإجراءات السريعة اختر «خصم راتب»، حدد الموظف والمبلغ والسبب ثم أكد العملية.</translation>
    </message>
    <message>
        <source>الأسئلة الشائعة</source>
        <extracomment>A title of the faq page.</extracomment>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>ابحث...</source>
        <extracomment>A field&apos;s placeholder of the faq page.</extracomment>
        <translation>ابحث...</translation>
    </message>
    <message>
        <source>لا توجد نتائج</source>
        <translation>لا توجد نتائج</translation>
    </message>
</context>
<context>
    <name>corvantile::FinanceMovementCard</name>
    <message>
        <source>خيارات</source>
        <extracomment>A name a screen reader reads of the finance movement card.</extracomment>
        <translation>هەڵبژاردەکان</translation>
    </message>
    <message>
        <source>مكافأة</source>
        <extracomment>Stays Arabic in the Kurdish interface too. A text of the finance movement card.</extracomment>
        <translation>مكافأة</translation>
    </message>
    <message>
        <source>خصم</source>
        <extracomment>Stays Arabic in the Kurdish interface too. A text of the finance movement card.</extracomment>
        <translation>خصم</translation>
    </message>
    <message>
        <source>عرض</source>
        <extracomment>A text of the finance movement card. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>عرض</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>A text of the finance movement card. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>corvantile::FinanceMovementSettlementChip</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>مُطبَّق في صرف الراتب</source>
        <translation>مُطبَّق في صرف الراتب</translation>
    </message>
    <message>
        <source>لم يُطبَّق في صرف بعد</source>
        <translation>لم يُطبَّق في صرف بعد</translation>
    </message>
</context>
<context>
    <name>corvantile::FinancialManagementController</name>
    <message>
        <source>يجب تسجيل الدخول</source>
        <translation>پێویستە بچیتە ژوورەوە</translation>
    </message>
    <message>
        <source>مدير فرع</source>
        <extracomment>A job title of the financial management screen.</extracomment>
        <translation>بەڕێوەبەری لق</translation>
    </message>
</context>
<context>
    <name>corvantile::FinancialManagementPage</name>
    <message>
        <source>الادارة المالية</source>
        <extracomment>A text of the financial management page.</extracomment>
        <translation>بەڕێوەبردنی دارایی</translation>
    </message>
    <message>
        <source>لا يوجد موظفون مطابقون للبحث.</source>
        <translation>هیچ فەرمانبەرێک لەگەڵ ئەم گەڕانە ناگونجێت</translation>
    </message>
    <message>
        <source>بحث عن اسم موظف</source>
        <translation>گەڕان بۆ ناوی فەرمانبەر</translation>
    </message>
    <message>
        <source>التقرير المالي</source>
        <extracomment>A label of the financial management page.</extracomment>
        <translation>ڕاپۆرتی دارایی</translation>
    </message>
    <message>
        <source>ملخص شهري للرواتب والخصومات والمكافآت</source>
        <translation>پوختەی مانگانەی موچە و لێبڕین و پاداشت</translation>
    </message>
</context>
<context>
    <name>corvantile::FinancialReportPage</name>
    <message>
        <source>التقرير المالي</source>
        <extracomment>A title of the financial report page.</extracomment>
        <translation>ڕاپۆرتی دارایی</translation>
    </message>
    <message>
        <source>دورة الراتب حسب تاريخ أول يوم مباشرة لكل موظف</source>
        <translation>سووڕی موچە بەپێی یەکەم ڕۆژی دەستپێکردنی هەر فەرمانبەرێک</translation>
    </message>
    <message>
        <source>لا توجد بيانات لهذا الشهر</source>
        <translation>هیچ داتایەک نییە بۆ ئەم مانگە</translation>
    </message>
    <message>
        <source>الراتب</source>
        <extracomment>A chip of the financial report page.
----------
A text of the financial report page.</extracomment>
        <translation>موچە</translation>
    </message>
    <message>
        <source>المكافآت</source>
        <extracomment>A chip of the financial report page.
----------
A text of the financial report page.</extracomment>
        <translation>پاداشت</translation>
    </message>
    <message>
        <source>الخصومات</source>
        <extracomment>A chip of the financial report page.
----------
A text of the financial report page.</extracomment>
        <translation>لێبڕین</translation>
    </message>
    <message>
        <source>الصافي المستحق</source>
        <extracomment>A chip of the financial report page.
----------
A text of the financial report page.</extracomment>
        <translation>پوختەی پێویست</translation>
    </message>
    <message>
        <source>المتبقي</source>
        <extracomment>A chip of the financial report page.
----------
A text of the financial report page.</extracomment>
        <translation>ماوە</translation>
    </message>
    <message>
        <source>صرف مستحقات الشهر السابق (مرجع)</source>
        <translation>پارەدانی مانگی پێشوو (سەرچاوە)</translation>
    </message>
    <message>
        <source>المصروف لمستحقات هذا الشهر</source>
        <translation>پارەدراو بۆ ئەم مانگە</translation>
    </message>
</context>
<context>
    <name>corvantile::GranularDatePickerDialog</name>
    <message>
        <source>تأكيد</source>
        <extracomment>A button of the granular date picker dialog.</extracomment>
        <translation>دڵنیاکردنەوە</translation>
    </message>
    <message>
        <source>إلغاء التصفية</source>
        <extracomment>A text of the granular date picker dialog.</extracomment>
        <translation>هەڵوەشاندنەوەی فلتەر</translation>
    </message>
    <message>
        <source>تحديد التاريخ</source>
        <extracomment>The title of the date picker.</extracomment>
        <translation>دیاریکردنی ڕێکەوت</translation>
    </message>
    <message>
        <source>السنة فقط = السنة كاملة. أضف الشهر أو اليوم لتضييق النتائج.</source>
        <translation>تەنها ساڵ = هەموو ساڵەکە. مانگ یان ڕۆژ زیاد بکە بۆ تەسککردن.</translation>
    </message>
    <message>
        <source>السنة</source>
        <extracomment>The heading of the date picker&apos;s year section.</extracomment>
        <translation>ساڵ</translation>
    </message>
    <message>
        <source>كل الفترات</source>
        <extracomment>The chip of the date picker that takes the whole year (no month) or the whole month (no day).</extracomment>
        <translation>هەموو ماوەکان</translation>
    </message>
    <message>
        <source>الشهر</source>
        <extracomment>The heading of the date picker&apos;s month section.</extracomment>
        <translation>مانگ</translation>
    </message>
    <message>
        <source>اليوم</source>
        <extracomment>The heading of the date picker&apos;s day section.</extracomment>
        <translation>ڕۆژ</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>The button of the date picker that closes it without picking.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>تطبيق</source>
        <extracomment>A button of the granular date picker dialog. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>إزالة التصفية</source>
        <extracomment>A text of the granular date picker dialog. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إزالة التصفية</translation>
    </message>
    <message>
        <source>السنة السابقة</source>
        <extracomment>The tooltip and screen-reader name of the date picker&apos;s arrow to the year before.</extracomment>
        <translation>ساڵی پێشوو</translation>
    </message>
    <message>
        <source>السنة التالية</source>
        <extracomment>The tooltip and screen-reader name of the date picker&apos;s arrow to the year after.</extracomment>
        <translation>ساڵی داهاتوو</translation>
    </message>
</context>
<context>
    <name>corvantile::HomePlaceholderPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الشاشة الرئيسية قيد الإنشاء</source>
        <translation>الشاشة الرئيسية قيد الإنشاء</translation>
    </message>
    <message>
        <source>الفروع</source>
        <extracomment>A label of the home placeholder page.</extracomment>
        <translation>الفروع</translation>
    </message>
</context>
<context>
    <name>corvantile::InstantFingerprintController</name>
    <message>
        <source>اختر موظفاً واحداً على الأقل أو «كل الموظفين»</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اختر موظفاً واحداً على الأقل أو «كل الموظفين»</translation>
    </message>
    <message>
        <source>لا يوجد موظفون في هذا الفرع</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لا يوجد موظفون في هذا الفرع</translation>
    </message>
</context>
<context>
    <name>corvantile::InstantFingerprintDurationChip</name>
    <message>
        <source>%1 د</source>
        <extracomment>A text of the instant fingerprint duration chip. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>%1 د</translation>
    </message>
</context>
<context>
    <name>corvantile::InstantFingerprintLogController</name>
    <message>
        <source>اليوم</source>
        <extracomment>A text of the instant fingerprint log screen.</extracomment>
        <translation>ئەمڕۆ</translation>
    </message>
    <message>
        <source>مسجّل</source>
        <extracomment>A text of the instant fingerprint log screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مسجّل</translation>
    </message>
    <message>
        <source>لم يسجّل</source>
        <extracomment>A text of the instant fingerprint log screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لم يسجّل</translation>
    </message>
    <message>
        <source>قيد الانتظار</source>
        <extracomment>A text of the instant fingerprint log screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>قيد الانتظار</translation>
    </message>
    <message>
        <source>موظف —</source>
        <extracomment>A text of the instant fingerprint log screen. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>موظف —</translation>
    </message>
</context>
<context>
    <name>corvantile::InstantFingerprintLogPage</name>
    <message>
        <source>اختيار التاريخ</source>
        <extracomment>A tooltip of the instant fingerprint log page.</extracomment>
        <translation>هەڵبژاردنی بەروار</translation>
    </message>
    <message>
        <source>نسبة المسجّلين</source>
        <extracomment>A label of the instant fingerprint log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>نسبة المسجّلين</translation>
    </message>
    <message>
        <source>من إجمالي طلبات هذا اليوم</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>من إجمالي طلبات هذا اليوم</translation>
    </message>
    <message>
        <source>مسجّل</source>
        <extracomment>A label of the instant fingerprint log page. Stays Arabic in the Kurdish interface too.
----------
A text of the instant fingerprint log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مسجّل</translation>
    </message>
    <message>
        <source>لم يسجّل</source>
        <extracomment>A text of the instant fingerprint log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لم يسجّل</translation>
    </message>
    <message>
        <source>قيد الانتظار</source>
        <extracomment>A text of the instant fingerprint log page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>قيد الانتظار</translation>
    </message>
    <message>
        <source>المدة: %1 د</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>المدة: %1 د</translation>
    </message>
    <message>
        <source>سجل البصمة الفورية</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>سجل البصمة الفورية</translation>
    </message>
    <message>
        <source>لا توجد طلبات بصمة فورية في هذا اليوم</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>لا توجد طلبات بصمة فورية في هذا اليوم</translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>Stays Arabic in the Kurdish interface too. A text of the instant fingerprint log page.</extracomment>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>corvantile::InstantFingerprintPage</name>
    <message>
        <source>طلب تحقق فوري من الموظفين</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>طلب تحقق فوري من الموظفين</translation>
    </message>
    <message>
        <source>يُرسل إشعاراً للموظفين المختارين لإجراء بصمة الوجه خلال المدة المحددة. من لم يستجب يُخصم حسب الإعدادات.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>يُرسل إشعاراً للموظفين المختارين لإجراء بصمة الوجه خلال المدة المحددة. من لم يستجب يُخصم حسب الإعدادات.</translation>
    </message>
    <message>
        <source>سجل البصمة الفورية</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>سجل البصمة الفورية</translation>
    </message>
    <message>
        <source>مدة الاستجابة</source>
        <extracomment>A text of the instant fingerprint page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مدة الاستجابة</translation>
    </message>
    <message>
        <source>من الآن حتى انتهاء المهلة (مثلاً 5 دقائق)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>من الآن حتى انتهاء المهلة (مثلاً 5 دقائق)</translation>
    </message>
    <message>
        <source>الموظفون</source>
        <extracomment>A text of the instant fingerprint page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الموظفون</translation>
    </message>
    <message>
        <source>اختر موظفاً واحداً أو أكثر، أو كل الموظفين</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اختر موظفاً واحداً أو أكثر، أو كل الموظفين</translation>
    </message>
    <message>
        <source>حدد الموظفين المعنيين</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حدد الموظفين المعنيين</translation>
    </message>
    <message>
        <source>مبلغ الخصم (اختياري)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مبلغ الخصم (اختياري)</translation>
    </message>
    <message>
        <source>إن تركته فارغاً يُخصم حسب (خصم الدقيقة × مدة المهلة) لكل موظف</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إن تركته فارغاً يُخصم حسب (خصم الدقيقة × مدة المهلة) لكل موظف</translation>
    </message>
    <message>
        <source>مثال: 5000</source>
        <extracomment>A field&apos;s placeholder of the instant fingerprint page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مثال: 5000</translation>
    </message>
    <message>
        <source>جاري الإرسال…</source>
        <extracomment>A text of the instant fingerprint page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>جاري الإرسال…</translation>
    </message>
    <message>
        <source>إرسال البصمة الفورية</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>إرسال البصمة الفورية</translation>
    </message>
    <message>
        <source>بصمة فورية</source>
        <extracomment>A title of the instant fingerprint page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>بصمة فورية</translation>
    </message>
</context>
<context>
    <name>corvantile::InstantFingerprintSuccessPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تم إرسال البصمة الفورية</source>
        <translation>تم إرسال البصمة الفورية</translation>
    </message>
    <message>
        <source>طُلبت البصمة من %1 موظفاً، ووصل إشعار لـ %2 منهم. المهلة %3 دقيقة.</source>
        <translation>طُلبت البصمة من %1 موظفاً، ووصل إشعار لـ %2 منهم. المهلة %3 دقيقة.</translation>
    </message>
</context>
<context>
    <name>corvantile::InstantFingerprintVerifyPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>البصمة الفورية</source>
        <extracomment>A title of the instant fingerprint verify page.</extracomment>
        <translation>البصمة الفورية</translation>
    </message>
    <message>
        <source>ضع وجهك داخل الإطار للتحقق الفوري</source>
        <translation>ضع وجهك داخل الإطار للتحقق الفوري</translation>
    </message>
    <message>
        <source>تأكيد البصمة</source>
        <extracomment>A button of the instant fingerprint verify page.</extracomment>
        <translation>تأكيد البصمة</translation>
    </message>
    <message>
        <source>المتبقي: %1</source>
        <extracomment>A text of the instant fingerprint verify page.</extracomment>
        <translation>المتبقي: %1</translation>
    </message>
    <message>
        <source>تم التحقق من البصمة الفورية بنجاح</source>
        <translation>تم التحقق من البصمة الفورية بنجاح</translation>
    </message>
</context>
<context>
    <name>corvantile::LanguagePickerSheet</name>
    <message>
        <source>اختر اللغة</source>
        <extracomment>A text of the language picker sheet.</extracomment>
        <translation>زمان هەڵبژێرە</translation>
    </message>
    <message>
        <source>تم تغيير اللغة</source>
        <translation>زمان گۆڕدرا</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveDetailSheet</name>
    <message>
        <source>تفاصيل الإجازة</source>
        <extracomment>A title of the leave detail sheet.</extracomment>
        <translation>وردەکاری مۆڵەت</translation>
    </message>
    <message>
        <source>نوع الإجازة</source>
        <extracomment>A text of the leave detail sheet.</extracomment>
        <translation>جۆری مۆڵەت</translation>
    </message>
    <message>
        <source>الفترة</source>
        <extracomment>A text of the leave detail sheet.</extracomment>
        <translation>ماوە</translation>
    </message>
    <message>
        <source>الحالة</source>
        <extracomment>A text of the leave detail sheet.</extracomment>
        <translation>دۆخ</translation>
    </message>
    <message>
        <source>النوع</source>
        <extracomment>A text of the leave detail sheet.</extracomment>
        <translation>جۆر</translation>
    </message>
    <message>
        <source>ملاحظة على الإجازة</source>
        <translation>تێبینی لەسەر مۆڵەت</translation>
    </message>
    <message>
        <source>المرفق</source>
        <extracomment>A heading of the leave detail sheet.</extracomment>
        <translation>پێوەكراو</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A text of the leave detail sheet.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>براتب</source>
        <extracomment>A paid leave, in the leave&apos;s detail sheet.</extracomment>
        <translation>بە مووچە</translation>
    </message>
    <message>
        <source>بدون راتب</source>
        <extracomment>An unpaid leave, in the leave&apos;s detail sheet.</extracomment>
        <translation>بێ مووچە</translation>
    </message>
    <message>
        <source>لا يوجد مرفق</source>
        <translation>پێوەكراو نییە</translation>
    </message>
    <message>
        <source>اضغط لتكبير الصورة</source>
        <translation>بۆ گەورەکردن دەست لێبدە</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveDirectoryLoader</name>
    <message>
        <source>لا توجد نتائج</source>
        <translation>هیچ ئەنجامێک نییە</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveEmployeePickerSheet</name>
    <message>
        <source>الكل</source>
        <extracomment>A text of the leave employee picker sheet.</extracomment>
        <translation>هەموو</translation>
    </message>
    <message>
        <source>عرض الكل</source>
        <extracomment>The line under the first row of the leave&apos;s employee picker, the row that shows everyone.</extracomment>
        <translation>پیشاندانی هەموو</translation>
    </message>
    <message>
        <source>اختيار الموظف/مدير الفرع</source>
        <translation>هەڵبژاردنی فەرمانبەر/بەڕێوەبەری لق</translation>
    </message>
    <message>
        <source>اختيار الموظف</source>
        <extracomment>The title of the leave&apos;s employee picker when it lists employees only.</extracomment>
        <translation>هەڵبژاردنی فەرمانبەر</translation>
    </message>
    <message>
        <source>لا توجد نتائج</source>
        <translation>هیچ ئەنجامێک نییە</translation>
    </message>
    <message>
        <source>جاري التحميل...</source>
        <extracomment>A text of the leave employee picker sheet.</extracomment>
        <translation>بارکردن...</translation>
    </message>
    <message>
        <source>جاري تحميل القائمة...</source>
        <translation>بارکردنی لیست...</translation>
    </message>
    <message>
        <source>بحث عن موظف أو مدير فرع</source>
        <translation>گەڕان بۆ فەرمانبەر یان بەڕێوەبەری لق</translation>
    </message>
    <message>
        <source>بحث عن موظف</source>
        <translation>گەڕان بۆ فەرمانبەر</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A text of the leave employee picker sheet.</extracomment>
        <translation>دووبارە هەوڵبدەرەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveEmployeesMultiPickerSheet</name>
    <message>
        <source>الموظفون</source>
        <extracomment>A text of the leave employees multi picker sheet.</extracomment>
        <translation>فەرمانبەران</translation>
    </message>
    <message>
        <source>تأكيد</source>
        <extracomment>A button of the leave employees multi picker sheet.</extracomment>
        <translation>دڵنیاکردنەوە</translation>
    </message>
    <message>
        <source>جميع موظفي الفرع</source>
        <translation>هەموو فەرمانبەرانی لق</translation>
    </message>
    <message>
        <source>بحث عن موظف</source>
        <translation>گەڕان بۆ فەرمانبەر</translation>
    </message>
    <message>
        <source>جاري تحميل القائمة...</source>
        <translation>بارکردنی لیست...</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A text of the leave employees multi picker sheet.</extracomment>
        <translation>دووبارە هەوڵبدەرەوە</translation>
    </message>
    <message>
        <source>لا توجد نتائج</source>
        <translation>هیچ ئەنجامێک نییە</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveLogEntryDelegate</name>
    <message>
        <source>براتب</source>
        <extracomment>A paid leave, on its card of the leave log.</extracomment>
        <translation>بە مووچە</translation>
    </message>
    <message>
        <source>بدون راتب</source>
        <extracomment>An unpaid leave, on its card of the leave log.</extracomment>
        <translation>بێ مووچە</translation>
    </message>
    <message>
        <source>سبب الرفض: </source>
        <extracomment>A text of the leave log entry delegate.</extracomment>
        <translation>هۆکاری ڕەتکردن: </translation>
    </message>
    <message>
        <source>المرفق</source>
        <extracomment>A text of the leave log entry delegate.
----------
A label of the leave log entry delegate.</extracomment>
        <translation>پێوەكراو</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveLogPage</name>
    <message>
        <source>سجل الإجازات</source>
        <extracomment>A label of the leave log page.
----------
A text of the leave log page.</extracomment>
        <translation>تۆماری مۆڵەتەکان</translation>
    </message>
    <message>
        <source>معتمدة ومرفوضة وملغاة — مع فلترة بالموظف والتاريخ والحالة</source>
        <translation>پەسەندکراو، ڕەتکراوە و هەڵوەشاو — فلتەر بە فەرمانبەر، بەروار و دۆخ</translation>
    </message>
    <message>
        <source>معتمدة</source>
        <extracomment>A text of the leave log page.
----------
A chip of the leave log page.</extracomment>
        <translation>پەسەندکراو</translation>
    </message>
    <message>
        <source>مرفوضة</source>
        <extracomment>A text of the leave log page.
----------
A chip of the leave log page.</extracomment>
        <translation>ڕەتکراوە</translation>
    </message>
    <message>
        <source>ملغاة</source>
        <extracomment>A text of the leave log page.
----------
A chip of the leave log page.</extracomment>
        <translation>هەڵوەشاو</translation>
    </message>
    <message>
        <source>الفلاتر الحالية</source>
        <extracomment>A label of the leave log page.</extracomment>
        <translation>فلتەرە ئێستاییەکان</translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>A chip of the leave log page.</extracomment>
        <translation>هەموو</translation>
    </message>
    <message>
        <source>حسب الموظف</source>
        <extracomment>A chip of the leave log page.</extracomment>
        <translation>بە گوێرەی فەرمانبەر</translation>
    </message>
    <message>
        <source>التاريخ: كل الأيام</source>
        <translation>بەروار: هەموو ڕۆژەکان</translation>
    </message>
    <message>
        <source>كل الحالات</source>
        <extracomment>A chip of the leave log page.</extracomment>
        <translation>هەموو دۆخەکان</translation>
    </message>
    <message>
        <source>لا توجد إجازات في التاريخ المحدّد ضمن العرض الحالي.</source>
        <translation>هیچ مۆڵەتێک نییە لەو بەروارە لە ئەم پیشاندانیەدا</translation>
    </message>
    <message>
        <source>لا توجد إجازات مسجّلة في النطاق المعروض لهذا الفرع.</source>
        <translation>هیچ مۆڵەتێک نییە بۆ ئەم لقە لە ماوەی پیشاندراو</translation>
    </message>
    <message>
        <source>لا توجد إجازات مسجّلة لهذا الموظف في النطاق المعروض.</source>
        <translation>هیچ مۆڵەتێک نییە بۆ ئەم فەرمانبەرە لەو ماوەیە</translation>
    </message>
    <message>
        <source>مطابقة الفلتر (%1)</source>
        <translation>هاوشێوەی فلتەر (%1)</translation>
    </message>
    <message>
        <source>السجل (%1)</source>
        <extracomment>The heading of the leave log&apos;s list with its count, while no day is picked.</extracomment>
        <translation>تۆمار (%1)</translation>
    </message>
    <message>
        <source>إزالة التصفية: %1</source>
        <translation>لابردنی فلتەر: %1</translation>
    </message>
</context>
<context>
    <name>corvantile::LeavePaidQuestionSheet</name>
    <message>
        <source>موافقة على الإجازة</source>
        <translation>پەسەندکردنی داواکاری</translation>
    </message>
    <message>
        <source>حدّد إن كانت الإجازة براتب أو بدون راتب. بدون راتب يومي: يوم = الراتب ÷ 30. بدون راتب زمني: (أجر اليوم ÷ دقائق الدوام) × دقائق الإجازة.</source>
        <translation>دیاری بکە ئایا مۆڵەت بە مووچەیە یان بێ مووچە. بێ مووچەی ڕۆژی تەواو: خۆکارانە ڕۆژ = مووچە ÷ 30 لێدەبرێت (مانگ وەک ٣٠ ڕۆژ).</translation>
    </message>
    <message>
        <source>براتب</source>
        <extracomment>A text of the leave paid question sheet.</extracomment>
        <translation>بە مووچە</translation>
    </message>
    <message>
        <source>بدون راتب</source>
        <extracomment>A text of the leave paid question sheet.</extracomment>
        <translation>بێ مووچە</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the leave paid question sheet.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>موافقة</source>
        <extracomment>A button of the leave paid question sheet.</extracomment>
        <translation>پەسەندکردن</translation>
    </message>
</context>
<context>
    <name>corvantile::LeavePeriodActionSheet</name>
    <message>
        <source>تفاصيل الإجازة</source>
        <extracomment>A label of the leave period admin sheet.
----------
A button of the leave period admin sheet.</extracomment>
        <translation>وردەکاری مۆڵەت</translation>
    </message>
    <message>
        <source>تعديل</source>
        <extracomment>A button of the leave period admin sheet.</extracomment>
        <translation>دەستکاری</translation>
    </message>
</context>
<context>
    <name>corvantile::LeavePeriodEditController</name>
    <message>
        <source>تم إلغاء الإجازة</source>
        <translation>مۆڵەت هەڵوەشێندرایەوە</translation>
    </message>
    <message>
        <source>تم تحديث الإجازة</source>
        <translation>مۆڵەت نوێکرایەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::LeavePeriodEditSheet</name>
    <message>
        <source>إلغاء الإجازة</source>
        <extracomment>A text of the leave period admin sheet.</extracomment>
        <translation>هەڵوەشاندنەوەی مۆڵەت</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A text of the leave period admin sheet.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>هل تريد إلغاء إجازة %1؟ ستُزال من التقويم والحضور.</source>
        <translation>دەتەوێت مۆڵەتی %1 هەڵبوەشێنیت؟ لە ڕۆژژمێر و حضور دەسڕدرێتەوە.</translation>
    </message>
    <message>
        <source>تعديل الإجازة</source>
        <extracomment>A label of the leave period admin sheet.</extracomment>
        <translation>دەستکاری مۆڵەت</translation>
    </message>
    <message>
        <source>تاريخ الإجازة</source>
        <extracomment>The row of the leave&apos;s edit sheet with the date of an hourly leave.</extracomment>
        <translation>بەرواری مۆڵەت</translation>
    </message>
    <message>
        <source>من تاريخ</source>
        <extracomment>The row of the leave&apos;s edit sheet with the first day of a daily leave.</extracomment>
        <translation>لە بەرواری</translation>
    </message>
    <message>
        <source>إلى تاريخ</source>
        <extracomment>A text of the leave period admin sheet.</extracomment>
        <translation>تا بەرواری</translation>
    </message>
    <message>
        <source>وقت البداية</source>
        <extracomment>A text of the leave period admin sheet.</extracomment>
        <translation>کاتی دەستپێک</translation>
    </message>
    <message>
        <source>وقت النهاية</source>
        <extracomment>A text of the leave period admin sheet.</extracomment>
        <translation>کاتی کۆتایی</translation>
    </message>
    <message>
        <source>براتب</source>
        <extracomment>A label of the leave period admin sheet.</extracomment>
        <translation>بە مووچە</translation>
    </message>
    <message>
        <source>ملاحظة على الإجازة</source>
        <translation>تێبینی لەسەر مۆڵەت</translation>
    </message>
    <message>
        <source>حفظ التعديل</source>
        <extracomment>A label of the leave period admin sheet.</extracomment>
        <translation>پاشەکەوتکردنی دەستکاری</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveRejectionSheet</name>
    <message>
        <source>رفض الطلب</source>
        <extracomment>A label of the leave rejection sheet.</extracomment>
        <translation>ڕەتکردنەوەی داواکاری</translation>
    </message>
    <message>
        <source>سبب الرفض (اختياري)</source>
        <translation>هۆکاری ڕەتکردنەوە (ئارەزوومەندانە)</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the leave rejection sheet.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>رفض</source>
        <extracomment>A button of the leave rejection sheet.</extracomment>
        <translation>ڕەتکردنەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveRequestsInboxController</name>
    <message>
        <source>إجازة يومية</source>
        <extracomment>A text of the leave requests inbox screen.</extracomment>
        <translation>مۆڵەتی ڕۆژانە</translation>
    </message>
    <message>
        <source>إجازة زمنية</source>
        <extracomment>A text of the leave requests inbox screen.</extracomment>
        <translation>مۆڵەتی کاتی</translation>
    </message>
    <message>
        <source>قيد المراجعة</source>
        <extracomment>A text of the leave requests inbox screen.</extracomment>
        <translation>لە ژێر پێداچوونەوە</translation>
    </message>
    <message>
        <source>تمت الموافقة على الطلب</source>
        <translation>داواکاری پەسەند کرا</translation>
    </message>
    <message>
        <source>تم رفض الطلب</source>
        <translation>داواکاری ڕەت کرایەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveRequestsInboxPage</name>
    <message>
        <source>طلبات الموظفين — موافقة أو رفض</source>
        <translation>داواکاریی کارمەندان — پەسەند یان ڕەتکردنەوە</translation>
    </message>
    <message>
        <source> طلب بانتظار المراجعة</source>
        <translation> داواکاری لە چاوەڕوانی پێداچوونەوە</translation>
    </message>
    <message>
        <source>اسحب للأسفل لتحديث القائمة</source>
        <translation>بکێشە خوارەوە بۆ نوێکردنەوەی لیست</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A text of the leave requests inbox page.</extracomment>
        <translation>دووبارە هەوڵبدەرەوە</translation>
    </message>
    <message>
        <source>لا توجد طلبات معلّقة.</source>
        <translation>هیچ داواکارییەکی چاوەڕوان نییە.</translation>
    </message>
    <message>
        <source>المرفق</source>
        <extracomment>A label of the leave requests inbox page.</extracomment>
        <translation>پێوەكراو</translation>
    </message>
    <message>
        <source>اضغط لعرض التفاصيل</source>
        <translation>بۆ وردەکاری دەست لێبدە</translation>
    </message>
    <message>
        <source>رفض</source>
        <extracomment>A text of the leave requests inbox page.</extracomment>
        <translation>ڕەتکردنەوە</translation>
    </message>
    <message>
        <source>موافقة</source>
        <extracomment>A text of the leave requests inbox page.</extracomment>
        <translation>پەسەندکردن</translation>
    </message>
    <message>
        <source>طلبات الإجازات</source>
        <extracomment>A text of the leave requests inbox page.</extracomment>
        <translation>داواکارییەکانی مۆڵەت</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveTimedRequestController</name>
    <message>
        <source>ص</source>
        <extracomment>The mark of a morning hour (AM) in a time of the hourly leave request.</extracomment>
        <translation>پ.ن</translation>
    </message>
    <message>
        <source>م</source>
        <extracomment>The mark of an afternoon hour (PM) in a time of the hourly leave request.</extracomment>
        <translation>د.ن</translation>
    </message>
    <message>
        <source>أكمل اختيار الموظف والفترة والوقت</source>
        <translation>هەڵبژاردنی فەرمانبەر و ماوە و کات تەواو بکە</translation>
    </message>
</context>
<context>
    <name>corvantile::LeaveTimedRequestPage</name>
    <message>
        <source>اكتب ملاحظة (اختياري)</source>
        <translation>تێبینی بنووسە (هەڵبژاردەیی)</translation>
    </message>
    <message>
        <source>إجازة زمنية</source>
        <extracomment>The title of the hourly leave request page.</extracomment>
        <translation>مۆڵەتی کاتی</translation>
    </message>
    <message>
        <source>اختيار الموظف</source>
        <extracomment>A text of the leave timed request page.</extracomment>
        <translation>هەڵبژاردنی فەرمانبەر</translation>
    </message>
    <message>
        <source>اختيار الموظف/مدير الفرع</source>
        <translation>هەڵبژاردنی فەرمانبەر/بەڕێوەبەری لق</translation>
    </message>
    <message>
        <source>اختر الموظف</source>
        <extracomment>The hint of the hourly leave request&apos;s employee row while none is picked.</extracomment>
        <translation>فەرمانبەر هەڵبژێرە</translation>
    </message>
    <message>
        <source>اختر الموظف أو مدير الفرع</source>
        <translation>فەرمانبەر یان بەڕێوەبەری لق هەڵبژێرە</translation>
    </message>
    <message>
        <source>تاريخ الإجازة</source>
        <extracomment>A text of the leave timed request page.</extracomment>
        <translation>بەرواری مۆڵەت</translation>
    </message>
    <message>
        <source>اختر التاريخ</source>
        <extracomment>The hint of the hourly leave request&apos;s day row while none is picked.</extracomment>
        <translation>بەروار هەڵبژێرە</translation>
    </message>
    <message>
        <source>وقت البداية</source>
        <extracomment>A text of the leave timed request page.</extracomment>
        <translation>کاتی دەستپێک</translation>
    </message>
    <message>
        <source>اختر وقت البداية</source>
        <translation>کاتی دەستپێک هەڵبژێرە</translation>
    </message>
    <message>
        <source>وقت النهاية</source>
        <extracomment>A text of the leave timed request page.</extracomment>
        <translation>کاتی کۆتایی</translation>
    </message>
    <message>
        <source>اختر وقت النهاية</source>
        <translation>کاتی کۆتایی هەڵبژێرە</translation>
    </message>
    <message>
        <source>ملاحظة على الإجازة</source>
        <translation>تێبینی لەسەر مۆڵەت</translation>
    </message>
    <message>
        <source>الآلية</source>
        <extracomment>A text of the leave timed request page.</extracomment>
        <translation>میکانیزم</translation>
    </message>
    <message>
        <source>اجازة</source>
        <extracomment>A text of the leave timed request page.</extracomment>
        <translation>مۆڵەت</translation>
    </message>
    <message>
        <source>سيتم تحديد عدد البصمات المطلوبة تلقائياً حسب وقت دوام الموظف وبداية/نهاية الإجازة:
- وسط الدوام: خروج + دخول
- إلى نهاية الدوام: بصمة واحدة تُحسب انصرافاً
- من بداية الدوام: بصمة واحدة (دخول بعد الإجازة)</source>
        <translation>ژمارەی پەنجەکان بە شێوەی خۆکار دیاری دەکرێت بە گوێرەی کاتی دەوام و دەستپێک/کۆتایی مۆڵەت:
- لە ناو دەوام: چوونەدەرەوە + هاتنەوە
- تا کۆتایی دەوام: یەک پەنجە (وەک چوونەدەرەوە حساب دەکرێت)
- لە دەستپێکی دەوامەوە: یەک پەنجە (هاتن دوای مۆڵەت)</translation>
    </message>
</context>
<context>
    <name>corvantile::LeavesPage</name>
    <message>
        <source>الإجازات</source>
        <extracomment>A text of the leaves page.</extracomment>
        <translation>مۆڵەتەکان</translation>
    </message>
    <message>
        <source>أنواع الإجازات</source>
        <extracomment>A label of the leaves page.</extracomment>
        <translation>جۆرەکانی مۆڵەت</translation>
    </message>
    <message>
        <source>اختر نوع الإجازة المناسبة. الإجازة اليومية لها خياران (براتب / بدون راتب). الإجازة الزمنية تكون لمدة زمنية محددة.</source>
        <translation>جۆری مۆڵەتی گونجاو هەڵبژێرە. مۆڵەتی ڕۆژانە دوو هەڵبژاردەی هەیە (بە مووچە / بێ مووچە). مۆڵەتی کاتی بۆ ماوەیەکی دیاریکراوە.</translation>
    </message>
    <message>
        <source>طلبات الإجازات</source>
        <extracomment>A text of the leaves page.</extracomment>
        <translation>داواکارییەکانی مۆڵەت</translation>
    </message>
    <message>
        <source>طلبات الموظفين — موافقة أو رفض</source>
        <translation>داواکاریی کارمەندان — پەسەند یان ڕەتکردنەوە</translation>
    </message>
    <message>
        <source>سجل الاجازات</source>
        <extracomment>A text of the leaves page.</extracomment>
        <translation>تۆماری مۆڵەتەکان</translation>
    </message>
    <message>
        <source>عرض الإجازات وفلترتها بالموظف/مدير الفرع أو التاريخ</source>
        <translation>پیشاندانی مۆڵەتەکان و فلتەرکردنیان بە فەرمانبەر/بەڕێوەبەری لق یان بە بەروار</translation>
    </message>
    <message>
        <source>الإجازة اليومية</source>
        <extracomment>A text of the leaves page.</extracomment>
        <translation>مۆڵەتی ڕۆژانە</translation>
    </message>
    <message>
        <source>حدّد فترة الإجازة (من يوم إلى يوم). قرار البراتب للمشرف.</source>
        <translation>ماوەی مۆڵەت دیاری بکە (لە ڕۆژێک بۆ ڕۆژێک). بڕیاری مووچە بۆ بەڕێوەبەرە.</translation>
    </message>
    <message>
        <source>إجازة يومية</source>
        <extracomment>The choice on the leaves page&apos;s daily leave card, beside its radio mark.</extracomment>
        <translation>مۆڵەتی ڕۆژانە</translation>
    </message>
    <message>
        <source>الإجازة الزمنية</source>
        <extracomment>A text of the leaves page.</extracomment>
        <translation>مۆڵەتی کاتی</translation>
    </message>
    <message>
        <source>لمدة معينة (مثلاً من تاريخ إلى تاريخ).</source>
        <translation>بۆ ماوەیەکی دیاریکراو (نموونە: لە بەروار بۆ بەروار)</translation>
    </message>
    <message>
        <source>اختيار الإجازة الزمنية</source>
        <translation>هەڵبژاردنی مۆڵەتی کاتی</translation>
    </message>
    <message>
        <source>اجازة</source>
        <extracomment>A text of the leaves page.</extracomment>
        <translation>مۆڵەت</translation>
    </message>
</context>
<context>
    <name>corvantile::LoginController</name>
    <message>
        <source>ادخل البريد الالكتروني للمؤسسة</source>
        <translation>ئیمەیڵی دامەزراوە داخل بکە</translation>
    </message>
    <message>
        <source>ادخل معرف الموظف (مثل EMP123)</source>
        <translation>ناسنامەی فەرمانبەر داخل بکە (وەک EMP123)</translation>
    </message>
    <message>
        <source>تعذر الاتصال بالخادم. حاول مرة أخرى.</source>
        <translation>ناتوانرێت پەیوەندی بە سێرڤەرەوە بکرێت. دووبارە هەوڵ بدە.</translation>
    </message>
    <message>
        <source>انتهت مهلة الاتصال بالخادم. تأكد من تشغيل الخادم أو من الاتصال بالإنترنت.</source>
        <translation>کاتی پەیوەندی بە سێرڤەر کۆتایی هات. دڵنیابە لە کارکردنی سێرڤەر یان پەیوەندی ئینتەرنێت.</translation>
    </message>
    <message>
        <source>تعذر الاتصال بالخادم. تأكد من الإنترنت وعنوان الخادم.</source>
        <translation>ناتوانرێت پەیوەندی بکرێت. دڵنیابە لە ئینتەرنێت و ناونیشانی سێرڤەر.</translation>
    </message>
    <message>
        <source>بيانات الدخول غير صحيحة.</source>
        <translation>زانیارییەکانی چوونەژوورەوە هەڵەیە.</translation>
    </message>
    <message>
        <source>تعذر تسجيل الدخول. تحقق من البيانات وحاول مرة أخرى.</source>
        <translation>چوونەژوورەوە سەرنەکەوت. زانیارییەکان بپشکنە و دووبارە هەوڵ بدە.</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the login screen.</extracomment>
        <translation>ئاگادارکردنەوە</translation>
    </message>
    <message>
        <source>يرجى إدخال كلمة المرور.</source>
        <translation>تکایە وشەی نهێنی داخل بکە.</translation>
    </message>
    <message>
        <source>يرجى إدخال البريد الإلكتروني للمؤسسة.</source>
        <translation>تکایە ئیمەیڵی دامەزراوە داخل بکە.</translation>
    </message>
    <message>
        <source>يرجى إدخال معرف الموظف (مثل EMP123).</source>
        <translation>تکایە ناسنامەی فەرمانبەر داخل بکە (وەک EMP123).</translation>
    </message>
    <message>
        <source>تحقق من البريد الإلكتروني وكلمة المرور.</source>
        <translation>ئیمەیڵ و وشەی نهێنی بپشکنە.</translation>
    </message>
    <message>
        <source>تحقق من معرف الموظف وكلمة المرور.</source>
        <translation>ناسنامەی فەرمانبەر و وشەی نهێنی بپشکنە.</translation>
    </message>
    <message>
        <source>لم ينجح تسجيل الدخول</source>
        <translation>چوونەژوورەوە سەرنەکەوت</translation>
    </message>
</context>
<context>
    <name>corvantile::LoginFeedbackDialog</name>
    <message>
        <source>حسناً</source>
        <extracomment>A label of the login feedback dialog.</extracomment>
        <translation>باشە</translation>
    </message>
</context>
<context>
    <name>corvantile::LoginPage</name>
    <message>
        <source>اهلا بعودتك، سجل الدخول للمتابعة</source>
        <translation>بەخێربێیت دووبارە، بچۆ ژوورەوە بۆ بەردەوامبوون</translation>
    </message>
    <message>
        <source>البريد الالكتروني</source>
        <extracomment>The label of the login page&apos;s first field when an organisation signs in.</extracomment>
        <translation>ئیمەیڵ</translation>
    </message>
    <message>
        <source>معرف الموظف</source>
        <extracomment>The label of the login page&apos;s first field when an employee signs in.</extracomment>
        <translation>ناسنامەی فەرمانبەر</translation>
    </message>
    <message>
        <source>كلمة المرور</source>
        <extracomment>A label of the login page.</extracomment>
        <translation>وشەی نهێنی</translation>
    </message>
    <message>
        <source>نسيت كلمة المرور؟</source>
        <translation>وشەی نهێنیت لەبیرچووە؟</translation>
    </message>
    <message>
        <source>تسجيل الدخول</source>
        <extracomment>A label of the login page.</extracomment>
        <translation>چوونەژوورەوە</translation>
    </message>
    <message>
        <source>حساب مؤسسة</source>
        <extracomment>A chip of the login page.</extracomment>
        <translation>هەژماری دامەزراوە</translation>
    </message>
    <message>
        <source>حساب موظف</source>
        <extracomment>A chip of the login page.</extracomment>
        <translation>هەژماری فەرمانبەر</translation>
    </message>
    <message>
        <source>إظهار كلمة المرور</source>
        <translation>پیشاندانی وشەی نهێنی</translation>
    </message>
    <message>
        <source>ادخل كلمة المرور</source>
        <translation>وشەی نهێنی داخل بکە</translation>
    </message>
    <message>
        <source>يرجى استخدام بيانات الدخول المستلمة من إدارة المؤسسة</source>
        <translation>تکایە ئەو زانیارییەی چوونەژوورەوەت بەکاربهێنە کە لە بەڕێوەبەرایەتی دامەزراوە پێت دراوە</translation>
    </message>
    <message>
        <source>ليس لديك حساب؟ </source>
        <translation>هەژمارت نییە؟ </translation>
    </message>
    <message>
        <source>انشاء حساب مؤسسة</source>
        <translation>دروستکردنی هەژماری دامەزراوە</translation>
    </message>
    <message>
        <source>انتهت جلستك، يرجى تسجيل الدخول من جديد</source>
        <translation>دانیشتنەکەت کۆتایی هات، تکایە دووبارە بچۆ ژوورەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::ManagerGrantLeaveController</name>
    <message>
        <source>اختر فترة الإجازة (من — إلى)</source>
        <translation>ماوەی مۆڵەت هەڵبژێرە (لە — بۆ)</translation>
    </message>
    <message>
        <source>جميع موظفي الفرع</source>
        <translation>هەموو فەرمانبەرانی لق</translation>
    </message>
    <message>
        <source>اختر موظفاً أو أكثر</source>
        <translation>یەک یان زیاتر فەرمانبەر هەڵبژێرە</translation>
    </message>
    <message>
        <source> موظف محدّد</source>
        <extracomment>A text of the manager grant leave screen.</extracomment>
        <translation> فەرمانبەر هەڵبژێردراو</translation>
    </message>
    <message>
        <source>تم تسجيل الإجازة لـ %1 موظف</source>
        <translation>مۆڵەت تۆمار کرا بۆ %1 فەرمانبەر</translation>
    </message>
    <message>
        <source>اختر الفرع من الشاشة الرئيسية أولاً</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اختر الفرع من الشاشة الرئيسية أولاً</translation>
    </message>
</context>
<context>
    <name>corvantile::ManagerGrantLeavePage</name>
    <message>
        <source>نوع الإجازة (قرار المشرف)</source>
        <translation>جۆری مۆڵەت (بڕیاری بەڕێوەبەر)</translation>
    </message>
    <message>
        <source>براتب</source>
        <extracomment>A text of the manager grant leave page.</extracomment>
        <translation>بە مووچە</translation>
    </message>
    <message>
        <source>بدون راتب</source>
        <extracomment>A text of the manager grant leave page.</extracomment>
        <translation>بێ مووچە</translation>
    </message>
    <message>
        <source>منح إجازة يومية</source>
        <translation>دانی مۆڵەتی ڕۆژانە</translation>
    </message>
    <message>
        <source>اختر الموظفين والفترة، ثم حدّد براتب أو بدون راتب. بدون راتب (يومي/شهري): يُخصم يوم عمل = الراتب ÷ 30 من الراتب المعروض.</source>
        <translation>فەرمانبەران و ماوە هەڵبژێرە، پاشان بە مووچە یان بێ مووچە دیاری بکە. بێ مووچە (ڕۆژانە/مانگانە): ڕۆژی کار = مووچە ÷ 30 لە مووچەی پیشاندراو لێدەبرێت.</translation>
    </message>
    <message>
        <source>الموظفون</source>
        <extracomment>A text of the manager grant leave page.</extracomment>
        <translation>فەرمانبەران</translation>
    </message>
    <message>
        <source>من تاريخ</source>
        <extracomment>A text of the manager grant leave page.</extracomment>
        <translation>لە بەرواری</translation>
    </message>
    <message>
        <source>اختر بداية الإجازة</source>
        <translation>دەستپێکی مۆڵەت هەڵبژێرە</translation>
    </message>
    <message>
        <source>إلى تاريخ</source>
        <extracomment>A text of the manager grant leave page.</extracomment>
        <translation>تا بەرواری</translation>
    </message>
    <message>
        <source>اختر نهاية الإجازة</source>
        <translation>کۆتایی مۆڵەت هەڵبژێرە</translation>
    </message>
    <message>
        <source>اجازة</source>
        <extracomment>A text of the manager grant leave page.</extracomment>
        <translation>مۆڵەت</translation>
    </message>
</context>
<context>
    <name>corvantile::MeProfileController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the me profile screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>تغيير صورة الملف الشخصي غير متاح لهذا الدور</source>
        <translation>تغيير صورة الملف الشخصي غير متاح لهذا الدور</translation>
    </message>
    <message>
        <source>تعذر تحديد ملف الموظف المرتبط بهذا الحساب</source>
        <translation>تعذر تحديد ملف الموظف المرتبط بهذا الحساب</translation>
    </message>
    <message>
        <source>تعذر اختيار الصورة</source>
        <translation>تعذر اختيار الصورة</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the me profile screen.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تم تحديث الصورة الشخصية</source>
        <translation>تم تحديث الصورة الشخصية</translation>
    </message>
</context>
<context>
    <name>corvantile::MonthPickerDialog</name>
    <message>
        <source>اختر الشهر</source>
        <extracomment>A label of the month picker dialog.</extracomment>
        <translation>مانگ هەڵبژێرە</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the month picker dialog.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>تأكيد</source>
        <extracomment>A button of the month picker dialog.</extracomment>
        <translation>دڵنیاکردنەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::MonthlyFinancialTableModel</name>
    <message>
        <source>الموظف</source>
        <extracomment>A text of the monthly financial table model.</extracomment>
        <translation>فەرمانبەر</translation>
    </message>
    <message>
        <source>الراتب</source>
        <extracomment>The column of the monthly financial report with each employee&apos;s salary.</extracomment>
        <translation>موچە</translation>
    </message>
    <message>
        <source>المكافآت</source>
        <extracomment>The column of the monthly financial report with each employee&apos;s bonuses.</extracomment>
        <translation>پاداشت</translation>
    </message>
    <message>
        <source>الخصومات</source>
        <extracomment>The column of the monthly financial report with each employee&apos;s deductions.</extracomment>
        <translation>لێبڕین</translation>
    </message>
    <message>
        <source>المصروف لمستحقات هذا الشهر</source>
        <translation>پارەدراو بۆ ئەم مانگە</translation>
    </message>
    <message>
        <source>المتبقي</source>
        <extracomment>A text of the monthly financial table model.</extracomment>
        <translation>ماوە</translation>
    </message>
</context>
<context>
    <name>corvantile::MonthlyReportController</name>
    <message>
        <source>PDF — ملخص عام</source>
        <translation>PDF — پوختەی گشتی</translation>
    </message>
    <message>
        <source>Excel — ملخص عام</source>
        <translation>Excel — پوختەی گشتی</translation>
    </message>
    <message>
        <source>PDF — تفصيلي</source>
        <translation>PDF — وردەکاری</translation>
    </message>
    <message>
        <source>Excel — تفصيلي</source>
        <translation>Excel — وردەکاری</translation>
    </message>
    <message>
        <source>تصدير</source>
        <extracomment>A title of the monthly report screen.</extracomment>
        <translation>هەناردەکردن</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A text of the monthly report screen.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::NewSalaryPayoutController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>صرف راتب جديد</source>
        <translation>صرف راتب جديد</translation>
    </message>
    <message>
        <source>صرف راتب — %1</source>
        <translation>صرف راتب — %1</translation>
    </message>
    <message>
        <source>لم يُحدَّد الموظف.</source>
        <translation>لم يُحدَّد الموظف.</translation>
    </message>
    <message>
        <source>أدخل مبلغاً صالحاً للصرف</source>
        <translation>أدخل مبلغاً صالحاً للصرف</translation>
    </message>
    <message>
        <source>تم تسجيل الصرف بنجاح</source>
        <translation>تم تسجيل الصرف بنجاح</translation>
    </message>
    <message>
        <source>تغيّرت المكافآت أو الخصومات لهذا الشهر، راجع المبلغ ثم أكّد الصرف مجدداً</source>
        <translation>تغيّرت المكافآت أو الخصومات لهذا الشهر، راجع المبلغ ثم أكّد الصرف مجدداً</translation>
    </message>
</context>
<context>
    <name>corvantile::NewSalaryPayoutPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>فترة الراتب: %1</source>
        <translation>فترة الراتب: %1</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the new salary payout page.</extracomment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>الشهر التالي</source>
        <extracomment>A text of the new salary payout page.</extracomment>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>الشهر السابق</source>
        <extracomment>A text of the new salary payout page.</extracomment>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>أجر اليوميات (أيام بإكمال الدخول والخروج)</source>
        <translation>أجر اليوميات (أيام بإكمال الدخول والخروج)</translation>
    </message>
    <message>
        <source>الراتب الاساسي</source>
        <extracomment>The row of the new salary payout&apos;s month figures that shows the base salary.</extracomment>
        <translation>الراتب الاساسي</translation>
    </message>
    <message>
        <source>%1 يوم × %2</source>
        <translation>%1 يوم × %2</translation>
    </message>
    <message>
        <source>اجمالي الخصومات</source>
        <extracomment>A text of the new salary payout page.</extracomment>
        <translation>اجمالي الخصومات</translation>
    </message>
    <message>
        <source>اجمالي المكافآت</source>
        <extracomment>A text of the new salary payout page.</extracomment>
        <translation>اجمالي المكافآت</translation>
    </message>
    <message>
        <source>المدفوع</source>
        <extracomment>A text of the new salary payout page.</extracomment>
        <translation>المدفوع</translation>
    </message>
    <message>
        <source>تطبيق الخصومات</source>
        <extracomment>A text of the new salary payout page.
----------
A label of the new salary payout page.</extracomment>
        <translation>تطبيق الخصومات</translation>
    </message>
    <message>
        <source>يُخصم من الصافي مبلغ %1</source>
        <translation>يُخصم من الصافي مبلغ %1</translation>
    </message>
    <message>
        <source>لا يُخصم من الصافي مبلغ الخصومات لهذا الشهر</source>
        <translation>لا يُخصم من الصافي مبلغ الخصومات لهذا الشهر</translation>
    </message>
    <message>
        <source>المبلغ المقترح (صافي)</source>
        <translation>المبلغ المقترح (صافي)</translation>
    </message>
    <message>
        <source>يُسجَّل الصرف في الخادم بتاريخ %1 (توقيت المنظمة)</source>
        <translation>يُسجَّل الصرف في الخادم بتاريخ %1 (توقيت المنظمة)</translation>
    </message>
    <message>
        <source>مبلغ الصرف (د.ع)</source>
        <translation>مبلغ الصرف (د.ع)</translation>
    </message>
    <message>
        <source>ملاحظة (اختياري)</source>
        <extracomment>A field&apos;s placeholder of the new salary payout page.</extracomment>
        <translation>ملاحظة (اختياري)</translation>
    </message>
    <message>
        <source>تأكيد الصرف</source>
        <extracomment>A button of the new salary payout page.
----------
A text of the new salary payout page.</extracomment>
        <translation>تأكيد الصرف</translation>
    </message>
</context>
<context>
    <name>corvantile::NotificationSettingsController</name>
    <message>
        <source>الإشعارات</source>
        <extracomment>A notice&apos;s title of the notification settings screen.</extracomment>
        <translation>ئاگادارکردنەوەکان</translation>
    </message>
    <message>
        <source>تم حفظ إعدادات الإشعارات</source>
        <translation>ڕێکخستنەکانی ئاگادارکردنەوە پاشەکەوت کران</translation>
    </message>
</context>
<context>
    <name>corvantile::NotificationSettingsPage</name>
    <message>
        <source>الإشعارات</source>
        <extracomment>A title of the notification settings page.</extracomment>
        <translation>ئاگادارکردنەوەکان</translation>
    </message>
    <message>
        <source>تفعيل إشعارات المدير</source>
        <translation>چالاککردنی ئاگاداریی بەڕێوەبەر</translation>
    </message>
    <message>
        <source>إشعارات التطبيق وحضور وانصراف الموظفين وطلبات الإجازة — يصلك إشعار عند تسجيل حضور/انصراف أو عند طلب موظف إجازة.</source>
        <translation>ئاگادارییەکانی ئەپ و حاضربوون/دەرچوونی کارمەندان — کاتێک کارمەند حاضربوون یان دەرچوون تۆمار دەکات ئاگاداری دەگات.</translation>
    </message>
    <message>
        <source>تفعيل إشعارات الموظف</source>
        <translation>چالاککردنی ئاگاداریی کارمەند</translation>
    </message>
    <message>
        <source>تأكيد تسجيل الحضور والانصراف، والإشعار عند الخصم أو المكافأة، وعند الموافقة على الإجازة أو رفضها.</source>
        <translation>دڵنیابوونەوەی حاضربوون و دەرچوون، و ئاگاداری لە کاتی لێبڕین یان پاداشت.</translation>
    </message>
</context>
<context>
    <name>corvantile::NotificationsController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الآن</source>
        <extracomment>A text of the notifications screen.</extracomment>
        <translation>الآن</translation>
    </message>
    <message>
        <source>منذ %1 دقيقة</source>
        <translation>منذ %1 دقيقة</translation>
    </message>
    <message>
        <source>منذ %1 ساعة</source>
        <translation>منذ %1 ساعة</translation>
    </message>
    <message>
        <source>منذ %1 يوم</source>
        <translation>منذ %1 يوم</translation>
    </message>
</context>
<context>
    <name>corvantile::NotificationsPage</name>
    <message>
        <source>غير مقروءة</source>
        <extracomment>A text of the notifications page.</extracomment>
        <translation>نەخوێندراو</translation>
    </message>
    <message>
        <source>النظام</source>
        <extracomment>A text of the notifications page.</extracomment>
        <translation>سیستەم</translation>
    </message>
    <message>
        <source>الكل</source>
        <extracomment>A text of the notifications page.</extracomment>
        <translation>هەموو</translation>
    </message>
    <message>
        <source>لا توجد إشعارات في هذا التبويب</source>
        <translation>هیچ ئاگادارکردنەوەیەک لەم بەشەدا نییە</translation>
    </message>
    <message>
        <source>الاشعارات</source>
        <extracomment>A text of the notifications page.</extracomment>
        <translation>ئاگادارکردنەوەکان</translation>
    </message>
</context>
<context>
    <name>corvantile::OnboardingPage</name>
    <message>
        <source>التالي</source>
        <extracomment>A text of the onboarding page.</extracomment>
        <translation>دواتر</translation>
    </message>
    <message>
        <source>تتبع الحضور بكفاءة</source>
        <translation>چاودێریکردنی ئامادەبوون بە کاریگەرێتی</translation>
    </message>
    <message>
        <source>يمكنك إدارة وتتبع حضور موظفيك بدقة وسهولة لتحقيق انضباط المؤسسة</source>
        <translation>دەتوانیت بە وردی و ئاسانیدا ئامادەبوونی فەرمانبەرەکانت بەڕێوە ببەیت و چاودێری بکەیت بۆ بەدەستهێنانی ڕێکوپێکیی دامەزراوە</translation>
    </message>
    <message>
        <source>إدارة المهام بفعالية</source>
        <translation>بەڕێوەبردنی ئەرکەکان بە شێوەیەکی کاریگەر</translation>
    </message>
    <message>
        <source>نظّم مشاريعك ومهامك اليومية باستخدام واجهة سهلة الاستخدام مصممة للوضوح والسرعة</source>
        <translation>پڕۆژە و ئەرکە ڕۆژانەکانت ڕێک بخە بە بەکارهێنانی ڕووکاری ئاسان و خێرا کە بۆ ڕوونی و خێرایی دروستکراوە</translation>
    </message>
    <message>
        <source>مكافآت وخصومات فورية</source>
        <translation>پاداشت و کەمکردنەوەی خێرا</translation>
    </message>
    <message>
        <source>امنح المكافآت أو طبق الخصومات بناءً على الأداء، مع توثيق كامل لكل حركة مالية لضمان انضباط العمل</source>
        <translation>پاداشت بدە یان کەمکردنەوە جێبەجێ بکە بە پشتبەستن بە کارکردن، لەگەڵ تۆمارکردنی تەواوی هەموو جوڵەی دارایی بۆ پاراستنی ڕێکوپێکیی کار</translation>
    </message>
    <message>
        <source>إنشاء الحساب</source>
        <extracomment>A text of the onboarding page.</extracomment>
        <translation>دروستکردنی هەژمار</translation>
    </message>
    <message>
        <source>تخطي</source>
        <extracomment>A label of the onboarding page.</extracomment>
        <translation>تێپەڕاندن</translation>
    </message>
</context>
<context>
    <name>corvantile::OrganizationSignupPage</name>
    <message>
        <source>البريد متاح</source>
        <extracomment>A label of the organization signup page.</extracomment>
        <translation>بەردەستە</translation>
    </message>
    <message>
        <source>غير متاح (مسجّل مسبقاً)</source>
        <translation>بەردەست نییە (پێشتر تۆمارکراوە)</translation>
    </message>
    <message>
        <source>إظهار كلمة المرور</source>
        <translation>پیشاندانی وشەی نهێنی</translation>
    </message>
    <message>
        <source>انشاء حساب</source>
        <extracomment>A text of the organization signup page.</extracomment>
        <translation>دروستکردنی هەژمار</translation>
    </message>
    <message>
        <source>انشاء حساب مؤسسة</source>
        <translation>دروستکردنی هەژماری دامەزراوە</translation>
    </message>
    <message>
        <source>البريد الالكتروني الرسمي</source>
        <translation>ئیمەیڵی فەرمی</translation>
    </message>
    <message>
        <source>ادخل البريد الالكتروني الخاص بالمؤسسة</source>
        <translation>ئیمەیڵی دامەزراوە داخل بکە</translation>
    </message>
    <message>
        <source>كلمة المرور</source>
        <extracomment>A label of the organization signup page.</extracomment>
        <translation>وشەی نهێنی</translation>
    </message>
    <message>
        <source>اضف كلمة مرور</source>
        <translation>وشەی نهێنی دابنێ</translation>
    </message>
    <message>
        <source>تأكيد كلمة المرور</source>
        <translation>پشتڕاستکردنەوەی وشەی نهێنی</translation>
    </message>
    <message>
        <source>اعد كتابة كلمة المرور</source>
        <translation>دووبارە وشەی نهێنی بنووسە</translation>
    </message>
    <message>
        <source>يرجى ادخال المعلومات بدقة لانشاء الحساب</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>يرجى ادخال المعلومات بدقة لانشاء الحساب</translation>
    </message>
</context>
<context>
    <name>corvantile::OtpVerificationPage</name>
    <message>
        <source>اعادة ارسال الرمز</source>
        <translation>دووبارە ناردنەوەی کۆد</translation>
    </message>
    <message>
        <source>يمكنك اعادة ارسال الرمز بعد </source>
        <translation>دەتوانیت کۆدەکە دووبارە بنێریت پاش </translation>
    </message>
    <message>
        <source>التحقق من البريد</source>
        <translation>پشتڕاستکردنەوەی ئیمەیڵ</translation>
    </message>
    <message>
        <source>التحقق من الرمز</source>
        <translation>پشتڕاستکردنەوەی کۆد</translation>
    </message>
    <message>
        <source>ادخل رمز التحقق OTP</source>
        <translation>کۆدی پشتڕاستکردنەوە داخل بکە (OTP)</translation>
    </message>
    <message>
        <source>تم ارسال رمز التحقق الى البريد الالكتروني</source>
        <translation>کۆدی پشتڕاستکردنەوە نێردرا بۆ ئیمەیڵ</translation>
    </message>
    <message>
        <source>ادخل رمز التحقق</source>
        <translation>کۆدی پشتڕاستکردنەوە داخل بکە</translation>
    </message>
</context>
<context>
    <name>corvantile::OwnPositionLocator</name>
    <message>
        <source>إذن الموقع</source>
        <extracomment>A title of the own position locator.</extracomment>
        <translation>مۆڵەتی شوێن</translation>
    </message>
    <message>
        <source>انتهت مهلة GPS. تأكد أنك في مكان مفتوح وأن الموقع مفعّل</source>
        <translation>کاتی GPS تەواو بوو. دڵنیابە لە شوێنێکی کراوە و GPS چالاکە</translation>
    </message>
    <message>
        <source>مشكلة في صلاحيات الموقع</source>
        <translation>کێشە لە مۆڵەتەکانی شوێن</translation>
    </message>
    <message>
        <source>تعذر تحديد الموقع. جرّب مكاناً مفتوحاً أو الضغط على الخريطة</source>
        <translation>ناتوانرێت شوێن دیاری بکرێت. شوێنێکی کراوە تاقی بکە یان کرتە لە نەخشە بکە</translation>
    </message>
    <message>
        <source>خطأ في تحديد الموقع</source>
        <translation>هەڵە لە دیاریکردنی شوێن</translation>
    </message>
    <message>
        <source>فعّل الموقع من إعدادات التطبيق ثم أعد المحاولة</source>
        <translation>شوێن لە ڕێکخستنەکانی ئەپ چالاک بکە پاشان دووبارە هەوڵ بدە</translation>
    </message>
    <message>
        <source>تم رفض الإذن. يمكنك تفعيله من الإعدادات</source>
        <translation>مۆڵەت ڕەتکرایەوە. دەتوانیت لە ڕێکخستنەکان چالاکی بکەیت</translation>
    </message>
    <message>
        <source>يلزم السماح بالموقع لتحديد موقعك الحالي</source>
        <translation>پێویستە مۆڵەتی شوێن بدرێت بۆ دیاریکردنی شوێنی ئێستا</translation>
    </message>
    <message>
        <source>يرجى السماح بالوصول للموقع</source>
        <translation>تکایە ڕێگە بدە بۆ دەستگەیشتن بە شوێن</translation>
    </message>
    <message>
        <source>خدمة الموقع معطلة</source>
        <translation>خزمەتی شوێن ناچالاکە</translation>
    </message>
    <message>
        <source>يرجى تفعيل GPS من إعدادات الجهاز</source>
        <translation>تکایە GPS لە ڕێکخستنەکانی ئامێر چالاک بکە</translation>
    </message>
    <message>
        <source>لم يتم الحصول على إحداثيات صالحة</source>
        <translation>نەیتوانی کۆئۆردیناتێکی دروست وەربگرێت</translation>
    </message>
    <message>
        <source>تم تحديد موقعك</source>
        <translation>شوێنەکەت دیاریکرا</translation>
    </message>
    <message>
        <source>تم تحديث الخريطة إلى موقعك الحالي</source>
        <translation>نەخشە نوێکرایەوە بۆ شوێنی ئێستات</translation>
    </message>
    <message>
        <source>الإعدادات</source>
        <extracomment>A text of the own position locator.</extracomment>
        <translation>ڕێکخستنەکان</translation>
    </message>
</context>
<context>
    <name>corvantile::PayoutCancelDialog</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>إلغاء تسجيل الصرف؟</source>
        <translation>إلغاء تسجيل الصرف؟</translation>
    </message>
    <message>
        <source>ستُعاد المكافآت والخصومات المرتبطة بهذا الصرف لتُسوَّى في عملية لاحقة. لا يمكن التراجع من التطبيق.</source>
        <translation>ستُعاد المكافآت والخصومات المرتبطة بهذا الصرف لتُسوَّى في عملية لاحقة. لا يمكن التراجع من التطبيق.</translation>
    </message>
    <message>
        <source>سبب الإلغاء (اختياري)</source>
        <translation>سبب الإلغاء (اختياري)</translation>
    </message>
    <message>
        <source>رجوع</source>
        <extracomment>A button of the payout cancel dialog.</extracomment>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>إلغاء الصرف</source>
        <extracomment>A button of the payout cancel dialog.</extracomment>
        <translation>إلغاء الصرف</translation>
    </message>
</context>
<context>
    <name>corvantile::PayoutEditDialog</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تعديل عملية الصرف</source>
        <translation>تعديل عملية الصرف</translation>
    </message>
    <message>
        <source>المبلغ المدفوع (د.ع)</source>
        <translation>المبلغ المدفوع (د.ع)</translation>
    </message>
    <message>
        <source>شهر المستحقات (الفترة)</source>
        <translation>شهر المستحقات (الفترة)</translation>
    </message>
    <message>
        <source>الشهر السابق</source>
        <extracomment>A tooltip of the payout edit dialog.</extracomment>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>الشهر التالي</source>
        <extracomment>A tooltip of the payout edit dialog.</extracomment>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>يحدد الشهر الذي يُحتسب عليه الصرف في التقرير المالي.</source>
        <translation>يحدد الشهر الذي يُحتسب عليه الصرف في التقرير المالي.</translation>
    </message>
    <message>
        <source>ملاحظة (اختياري)</source>
        <extracomment>A text of the payout edit dialog.</extracomment>
        <translation>ملاحظة (اختياري)</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the payout edit dialog.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>حفظ</source>
        <extracomment>A button of the payout edit dialog.</extracomment>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>corvantile::PersonalInfoPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الاسم يجب أن يكون حرفين على الأقل</source>
        <translation>الاسم يجب أن يكون حرفين على الأقل</translation>
    </message>
    <message>
        <source>المسمى يجب أن يكون حرفين على الأقل</source>
        <translation>المسمى يجب أن يكون حرفين على الأقل</translation>
    </message>
    <message>
        <source>اسم المؤسسة مطلوب (حرفان على الأقل)</source>
        <translation>اسم المؤسسة مطلوب (حرفان على الأقل)</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تم حفظ التعديلات</source>
        <translation>تم حفظ التعديلات</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>The button of the personal info page that leaves editing without saving.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>تعديل</source>
        <extracomment>The button of the personal info page that starts editing the personal details.</extracomment>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>الملف الشخصي</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>حفظ التغييرات</source>
        <extracomment>A button of the personal info page.</extracomment>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>الصورة الشخصية · اضغط للعرض</source>
        <translation>الصورة الشخصية · اضغط للعرض</translation>
    </message>
    <message>
        <source>جارٍ رفع الصورة...</source>
        <translation>جارٍ رفع الصورة...</translation>
    </message>
    <message>
        <source>تغيير الصورة</source>
        <extracomment>The button under the photo of the personal info page that picks a new photo.</extracomment>
        <translation>تغيير الصورة</translation>
    </message>
    <message>
        <source>الاسم الكامل</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>الاسم الكامل</translation>
    </message>
    <message>
        <source>رقم الهاتف</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>المسمى الوظيفي</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>المسمى الوظيفي</translation>
    </message>
    <message>
        <source>اسم الشركة / المؤسسة</source>
        <translation>اسم الشركة / المؤسسة</translation>
    </message>
    <message>
        <source>الفرع</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>الفرع</translation>
    </message>
    <message>
        <source>عنوان الفرع</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>عنوان الفرع</translation>
    </message>
    <message>
        <source>الراتب</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>الراتب</translation>
    </message>
    <message>
        <source>أوقات الدوام</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>أوقات الدوام</translation>
    </message>
    <message>
        <source>ملاحظات</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>الاسم الظاهر</source>
        <extracomment>A text of the personal info page.</extracomment>
        <translation>الاسم الظاهر</translation>
    </message>
    <message>
        <source>تغيير كلمة المرور</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
</context>
<context>
    <name>corvantile::PoolRewardCard</name>
    <message>
        <source>بدون مكافأة</source>
        <extracomment>A text of the pool reward card.</extracomment>
        <translation>بێ پاداشت</translation>
    </message>
    <message>
        <source>مبلغ (د.ع)</source>
        <extracomment>The chip of a pool task&apos;s reward that pays an amount of money (in Iraqi dinars).</extracomment>
        <translation>بڕ (د.ع)</translation>
    </message>
    <message>
        <source>نقاط</source>
        <extracomment>The chip of a pool task&apos;s reward that gives points.</extracomment>
        <translation>خاڵ</translation>
    </message>
    <message>
        <source>عدد النقاط</source>
        <extracomment>The placeholder of a pool task&apos;s reward field when the reward is points.</extracomment>
        <translation>ژمارەی خاڵ</translation>
    </message>
    <message>
        <source>مقدار المكافأة</source>
        <extracomment>The placeholder of a pool task&apos;s reward field when the reward is an amount of money.</extracomment>
        <translation>بڕی پاداشت</translation>
    </message>
    <message>
        <source>مكافأة الإنجاز</source>
        <extracomment>A text of the pool reward card.</extracomment>
        <translation>پاداشتی تەواوکردن</translation>
    </message>
</context>
<context>
    <name>corvantile::PoolTaskModeCard</name>
    <message>
        <source>مهمة مفتوحة للحجز</source>
        <translation>ئەرکی کراوە بۆ دابگرتن</translation>
    </message>
    <message>
        <source>أي موظف في الفرع يمكنه حجزها وإنجازها</source>
        <translation>هەر کارمەندێک لە لق دەتوانێت دایبگرێت</translation>
    </message>
</context>
<context>
    <name>corvantile::PrivacyPolicyPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تعديل شروط الخصوصية</source>
        <translation>تعديل شروط الخصوصية</translation>
    </message>
    <message>
        <source>العنوان</source>
        <extracomment>A field&apos;s placeholder of the privacy policy page.</extracomment>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>اكتب الشروط هنا...</source>
        <translation>اكتب الشروط هنا...</translation>
    </message>
    <message>
        <source>حفظ</source>
        <extracomment>A button of the privacy policy page.
----------
A text of the privacy policy page.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>العنوان مطلوب</source>
        <extracomment>A text of the privacy policy page.</extracomment>
        <translation>العنوان مطلوب</translation>
    </message>
    <message>
        <source>تم حفظ الشروط</source>
        <translation>تم حفظ الشروط</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A label of the privacy policy page.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>A label of the privacy policy page.
----------
A tooltip of the privacy policy page.</extracomment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>هل تريد حذف شروط الخصوصية والأمان؟</source>
        <translation>هل تريد حذف شروط الخصوصية والأمان؟</translation>
    </message>
    <message>
        <source>تم حذف الشروط</source>
        <translation>تم حذف الشروط</translation>
    </message>
    <message>
        <source>تعديل</source>
        <extracomment>A tooltip of the privacy policy page.</extracomment>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>شروط الخصوصية والأمان</source>
        <translation>شروط الخصوصية والأمان</translation>
    </message>
    <message>
        <source>تاريخ التحديث: %1</source>
        <translation>تاريخ التحديث: %1</translation>
    </message>
    <message>
        <source>إدارة الحساب</source>
        <extracomment>A text of the privacy policy page.</extracomment>
        <translation>إدارة الحساب</translation>
    </message>
    <message>
        <source>خصوصية المعلومات</source>
        <extracomment>A text of the privacy policy page.</extracomment>
        <translation>خصوصية المعلومات</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the privacy policy page.</extracomment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>لا توجد شروط حالياً.</source>
        <translation>لا توجد شروط حالياً.</translation>
    </message>
</context>
<context>
    <name>corvantile::ProcedureRuleCard</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تعديل</source>
        <extracomment>A button of the procedure rule card.</extracomment>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>حذف</source>
        <extracomment>A button of the procedure rule card.</extracomment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>مبلغ الخصم الفوري</source>
        <translation>مبلغ الخصم الفوري</translation>
    </message>
</context>
<context>
    <name>corvantile::ProcedureRuleFormController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A text of the procedure rule form screen.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the procedure rule form screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>إدخال غير صحيح</source>
        <translation>إدخال غير صحيح</translation>
    </message>
    <message>
        <source>معرّف الفرع غير متوفر</source>
        <translation>معرّف الفرع غير متوفر</translation>
    </message>
    <message>
        <source>أدخل سبب الخصم</source>
        <translation>أدخل سبب الخصم</translation>
    </message>
    <message>
        <source>مدة الدقائق يجب أن تكون أرقامًا فقط بين 1 و 1440 (بدون حروف أو رموز). مثال: 5 أو 10 أو 15 أو 90</source>
        <translation>مدة الدقائق يجب أن تكون أرقامًا فقط بين 1 و 1440 (بدون حروف أو رموز). مثال: 5 أو 10 أو 15 أو 90</translation>
    </message>
    <message>
        <source>المبلغ يجب أن يكون أرقامًا فقط (يمكن فصل الآلاف بفاصلة). مثال: 5000 أو 15000 أو 25,000</source>
        <translation>المبلغ يجب أن يكون أرقامًا فقط (يمكن فصل الآلاف بفاصلة). مثال: 5000 أو 15000 أو 25,000</translation>
    </message>
    <message>
        <source>تم حفظ التعديلات</source>
        <translation>تم حفظ التعديلات</translation>
    </message>
    <message>
        <source>تم إنشاء القاعدة</source>
        <translation>تم إنشاء القاعدة</translation>
    </message>
</context>
<context>
    <name>corvantile::ProcedureRuleFormPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تعديل القاعدة</source>
        <extracomment>A title of the procedure rule form page.</extracomment>
        <translation>تعديل القاعدة</translation>
    </message>
    <message>
        <source>اضافة قاعدة جديدة</source>
        <translation>اضافة قاعدة جديدة</translation>
    </message>
    <message>
        <source>نوع القاعدة: الوصول</source>
        <translation>نوع القاعدة: الوصول</translation>
    </message>
    <message>
        <source>نوع القاعدة: المغادرة</source>
        <translation>نوع القاعدة: المغادرة</translation>
    </message>
    <message>
        <source>سبب الخصم</source>
        <extracomment>A label of the procedure rule form page.</extracomment>
        <translation>سبب الخصم</translation>
    </message>
    <message>
        <source>مثال: تأخر الوصول</source>
        <translation>مثال: تأخر الوصول</translation>
    </message>
    <message>
        <source>مثال: مغادرة مبكرة</source>
        <translation>مثال: مغادرة مبكرة</translation>
    </message>
    <message>
        <source>حفظ التعديلات</source>
        <extracomment>The button of the procedure rule form that saves an edited rule.</extracomment>
        <translation>حفظ التعديلات</translation>
    </message>
    <message>
        <source>انشاء القاعدة</source>
        <extracomment>The button of the procedure rule form that makes the new rule.</extracomment>
        <translation>انشاء القاعدة</translation>
    </message>
    <message>
        <source>الحد الأدنى للتأخير</source>
        <translation>الحد الأدنى للتأخير</translation>
    </message>
    <message>
        <source>الحد الأدنى للمغادرة المبكرة</source>
        <translation>الحد الأدنى للمغادرة المبكرة</translation>
    </message>
    <message>
        <source>عدد الدقائق بعد بداية الدوام يُعد تأخراً يخضع لهذا الخصم.</source>
        <translation>عدد الدقائق بعد بداية الدوام يُعد تأخراً يخضع لهذا الخصم.</translation>
    </message>
    <message>
        <source>الفرق بالدقائق بين وقت انتهاء الدوام المحفوظ ووقت مغادرة الموظف الفعلي (مغادرة قبل الوقت المعتمد).</source>
        <translation>الفرق بالدقائق بين وقت انتهاء الدوام المحفوظ ووقت مغادرة الموظف الفعلي (مغادرة قبل الوقت المعتمد).</translation>
    </message>
    <message>
        <source>دقيقة</source>
        <extracomment>A text of the procedure rule form page.</extracomment>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>مقدار الخصم</source>
        <extracomment>A label of the procedure rule form page.</extracomment>
        <translation>مقدار الخصم</translation>
    </message>
    <message>
        <source>المبلغ بالدينار العراقي.</source>
        <translation>المبلغ بالدينار العراقي.</translation>
    </message>
    <message>
        <source>د.ع</source>
        <extracomment>A text of the procedure rule form page.</extracomment>
        <translation>د.ع</translation>
    </message>
</context>
<context>
    <name>corvantile::ProcedureRulesController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A text of the procedure rules screen.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the procedure rules screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>لم يُحدد الفرع. افتح الصفحة من لوحة الفرع.</source>
        <translation>لم يُحدد الفرع. افتح الصفحة من لوحة الفرع.</translation>
    </message>
    <message>
        <source>%1 (%2 د)</source>
        <translation>%1 (%2 د)</translation>
    </message>
    <message>
        <source>هل تريد حذف هذه القاعدة؟ لا يمكن التراجع عن هذا الإجراء.</source>
        <translation>هل تريد حذف هذه القاعدة؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>هل تريد حذف «%1»؟ لا يمكن التراجع عن هذا الإجراء.</source>
        <translation>هل تريد حذف «%1»؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>هل تريد حذف القاعدة المحددة؟ لا يمكن التراجع عن هذا الإجراء.</source>
        <translation>هل تريد حذف القاعدة المحددة؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>هل تريد حذف %1 قواعد؟ لا يمكن التراجع عن هذا الإجراء.</source>
        <translation>هل تريد حذف %1 قواعد؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>حذف القاعدة</source>
        <extracomment>The title of the prompt that deletes one procedure rule.</extracomment>
        <translation>حذف القاعدة</translation>
    </message>
    <message>
        <source>تم حذف القاعدة</source>
        <translation>تم حذف القاعدة</translation>
    </message>
    <message>
        <source>حذف القواعد</source>
        <extracomment>The title of the prompt that deletes the chosen procedure rules.</extracomment>
        <translation>حذف القواعد</translation>
    </message>
    <message>
        <source>تم حذف %1 قواعد</source>
        <translation>تم حذف %1 قواعد</translation>
    </message>
</context>
<context>
    <name>corvantile::ProcedureRulesPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>قواعد الاجراءات</source>
        <extracomment>A title of the procedure rules page.</extracomment>
        <translation>قواعد الاجراءات</translation>
    </message>
    <message>
        <source>%1 محدد</source>
        <extracomment>A title of the procedure rules page.</extracomment>
        <translation>%1 محدد</translation>
    </message>
    <message>
        <source>إلغاء التحديد</source>
        <extracomment>The app bar button of the procedure rules page that leaves choosing rules.</extracomment>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>حذف المحدد</source>
        <extracomment>A button of the procedure rules page.</extracomment>
        <translation>حذف المحدد</translation>
    </message>
    <message>
        <source>لا توجد قواعد بعد.
اضغط + لإضافة قاعدة.</source>
        <translation>لا توجد قواعد بعد.
اضغط + لإضافة قاعدة.</translation>
    </message>
    <message>
        <source>المغادرة</source>
        <extracomment>A tab of the procedure rules page.</extracomment>
        <translation>المغادرة</translation>
    </message>
    <message>
        <source>الوصول</source>
        <extracomment>A tab of the procedure rules page.</extracomment>
        <translation>الوصول</translation>
    </message>
</context>
<context>
    <name>corvantile::RecurringTaskCard</name>
    <message>
        <source>الإثنين</source>
        <extracomment>Monday, a weekday a recurring task repeats on.</extracomment>
        <translation>دووشەممە</translation>
    </message>
    <message>
        <source>الثلاثاء</source>
        <extracomment>Tuesday, a weekday a recurring task repeats on.</extracomment>
        <translation>سێشەممە</translation>
    </message>
    <message>
        <source>الأربعاء</source>
        <extracomment>Wednesday, a weekday a recurring task repeats on.</extracomment>
        <translation>چوارشەممە</translation>
    </message>
    <message>
        <source>الخميس</source>
        <extracomment>Thursday, a weekday a recurring task repeats on.</extracomment>
        <translation>پێنجشەممە</translation>
    </message>
    <message>
        <source>الجمعة</source>
        <extracomment>Friday, a weekday a recurring task repeats on.</extracomment>
        <translation>هەینی</translation>
    </message>
    <message>
        <source>السبت</source>
        <extracomment>Saturday, a weekday a recurring task repeats on.</extracomment>
        <translation>شەممە</translation>
    </message>
    <message>
        <source>الأحد</source>
        <extracomment>Sunday, a weekday a recurring task repeats on.</extracomment>
        <translation>یەکشەممە</translation>
    </message>
    <message>
        <source>مهمة مكررة</source>
        <extracomment>A label of the recurring task card.</extracomment>
        <translation>ئەرکی دووبارەبوو</translation>
    </message>
    <message>
        <source>عند التفعيل: تكرار أسبوعي (+٧ أيام) أو أيام محددة من كل أسبوع</source>
        <translation>لە کاتی چالاککردن: دووبارەبوونەوەی هەفتانە (+٧ ڕۆژ) یان ڕۆژە دیاریکراوەکانی هەر هەفتەیەک</translation>
    </message>
    <message>
        <source>نوع التكرار</source>
        <extracomment>A label of the recurring task card.</extracomment>
        <translation>جۆری دووبارەبوونەوە</translation>
    </message>
    <message>
        <source>أسبوعياً</source>
        <extracomment>A text of the recurring task card.</extracomment>
        <translation>هەفتانە</translation>
    </message>
    <message>
        <source>أيام محددة</source>
        <extracomment>The chip of a recurring task that repeats it on the weekdays chosen below.</extracomment>
        <translation>ڕۆژە دیاریکراوەکان</translation>
    </message>
    <message>
        <source>عدد الأسابيع</source>
        <extracomment>A label of the recurring task card.</extracomment>
        <translation>ژمارەی هەفتەکان</translation>
    </message>
    <message>
        <source>أسبوعياً: موعد كل +٧ أيام بنفس الساعة — حتى %1 أسبوعاً من أول موعد</source>
        <translation>هەفتانە: هەر ٧ ڕۆژ جارێک بە هەمان کاتژمێر — تا %1 هەفتە لە یەکەم وادەوە</translation>
    </message>
    <message>
        <source>%1 أسبوعاً من أسبوع موعد التسليم — في الأيام المحددة فقط وبنفس الساعة</source>
        <translation>%1 هەفتە لە هەفتەی وادەی تەسلیمکردن — تەنها لە ڕۆژە دیاریکراوەکان و بە هەمان کاتژمێر</translation>
    </message>
    <message>
        <source>تحديد الكل</source>
        <extracomment>A button of the recurring task card.</extracomment>
        <translation>هەڵبژاردنی هەموو</translation>
    </message>
    <message>
        <source>مسح</source>
        <extracomment>A button of the recurring task card.</extracomment>
        <translation>سڕینەوە</translation>
    </message>
    <message>
        <source>أيام الأسبوع</source>
        <extracomment>A label of the recurring task card.</extracomment>
        <translation>ڕۆژەکانی هەفتە</translation>
    </message>
</context>
<context>
    <name>corvantile::RecurringTaskScopeDialog</name>
    <message>
        <source>مهمة مكررة</source>
        <extracomment>A text of the recurring task scope dialog.</extracomment>
        <translation>ئەرکی دووبارەبووەوە</translation>
    </message>
    <message>
        <source>هذه المهمة جزء من سلسلة مكررة (%1 مهام). ماذا تريد حذف؟</source>
        <translation>ئەم ئەرکە بەشێکە لە زنجیرەی دووبارەبووەوە (%1 ئەرک). چی دەسڕیتەوە؟</translation>
    </message>
    <message>
        <source>هذه المهمة جزء من سلسلة مكررة (%1 مهام). أين تُطبَّق التعديلات؟</source>
        <translation>ئەم ئەرکە بەشێکە لە زنجیرەی دووبارەبووەوە (%1 ئەرک). گۆڕانکاری لە کوێ جێبەجێ بکرێت؟</translation>
    </message>
    <message>
        <source> مواعيد</source>
        <extracomment>A text of the recurring task scope dialog.</extracomment>
        <translation> کات</translation>
    </message>
    <message>
        <source>هذه المهمة فقط</source>
        <translation>تەنها ئەم ئەرکە</translation>
    </message>
    <message>
        <source>يؤثر على موعد الاستحقاق الحالي فقط</source>
        <translation>تەنها کاتی ئێستای ئەرکەکە دەگۆڕێت</translation>
    </message>
    <message>
        <source>كل المهام المكررة</source>
        <translation>هەموو ئەرکە دووبارەبووەکان</translation>
    </message>
    <message>
        <source>يؤثر على كل المواعيد في السلسلة (%1)</source>
        <translation>هەموو کاتەکانی زنجیرەکە دەگۆڕێت (%1)</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the recurring task scope dialog.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
</context>
<context>
    <name>corvantile::RegisterController</name>
    <message>
        <source>متابعة</source>
        <extracomment>A text of the register screen.</extracomment>
        <translation>بەردەوامبوون</translation>
    </message>
    <message>
        <source>يرجى إدخال بريد إلكتروني صحيح</source>
        <translation>تکایە ئیمەیڵێکی دروست داخل بکە</translation>
    </message>
    <message>
        <source>كلمة المرور يجب أن تكون 6 أحرف على الأقل</source>
        <translation>وشەی نهێنی دەبێت کەمترین 6 پیت بێت</translation>
    </message>
    <message>
        <source>كلمة المرور وتأكيدها غير متطابقتين</source>
        <translation>وشەی نهێنی و پشتڕاستکردنەوەکەی هاوشێوە نین</translation>
    </message>
    <message>
        <source>البريد الإلكتروني مستخدم مسبقاً</source>
        <translation>ئیمەیڵ پێشتر بەکارهاتووە</translation>
    </message>
    <message>
        <source>يرجى إدخال رمز التحقق</source>
        <translation>تکایە کۆدی پشتڕاستکردنەوە داخل بکە</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the register screen.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>تم طلب إعادة إرسال الرمز</source>
        <translation>داواکاری ناردنەوەی کۆد نێردرا</translation>
    </message>
    <message>
        <source>يرجى إدخال الاسم الكامل</source>
        <translation>تکایە ناوی تەواو داخل بکە</translation>
    </message>
    <message>
        <source>يرجى إدخال المسمى الوظيفي</source>
        <translation>تکایە پلەی کار داخل بکە</translation>
    </message>
    <message>
        <source>يرجى إدخال اسم الشركة</source>
        <translation>تکایە ناوی کۆمپانیا داخل بکە</translation>
    </message>
    <message>
        <source>يرجى اختيار نوع النشاط التجاري</source>
        <translation>تکایە جۆری چالاکی هەڵبژێرە</translation>
    </message>
    <message>
        <source>يرجى كتابة نوع النشاط التجاري</source>
        <translation>تکایە جۆری چالاکی بنووسە</translation>
    </message>
    <message>
        <source>يرجى إدخال اسم الفرع</source>
        <translation>تکایە ناوی لق داخل بکە</translation>
    </message>
    <message>
        <source>يرجى تحديد موقع الفرع على الخريطة</source>
        <translation>تکایە شوێنی لق لەسەر نەخشە دیاری بکە</translation>
    </message>
</context>
<context>
    <name>corvantile::RewardPointsSettingsController</name>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the reward points settings screen.</extracomment>
        <translation>ئاگادارکردنەوە</translation>
    </message>
    <message>
        <source>مقدار المكافأة غير صالح</source>
        <translation>بڕی پاداشت دروست نییە</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A text of the reward points settings screen.</extracomment>
        <translation>تەواو</translation>
    </message>
    <message>
        <source>تم حفظ إعدادات النقاط</source>
        <translation>ڕێکخستنی خاڵەکان پاشەکەوت کرا</translation>
    </message>
</context>
<context>
    <name>corvantile::RewardPointsSettingsPage</name>
    <message>
        <source>تخصيص النقاط</source>
        <extracomment>A title of the reward points settings page.</extracomment>
        <translation>ڕێکخستنی خاڵەکان</translation>
    </message>
    <message>
        <source>حدد قيمة النقطة بالدينار. عند منح مكافأة بالنقاط يُحسب المبلغ تلقائياً (النقاط × سعر النقطة).</source>
        <translation>نرخی هەر خاڵێک بە دینار دیاری بکە. کاتێک پاداشت بە خاڵ دەدرێت، بڕی پارە خۆکار حیساب دەکرێت.</translation>
    </message>
    <message>
        <source>تعديل سعر النقطة متاح لمدير المؤسسة فقط.</source>
        <translation>تەنها بەڕێوەبەری دامەزراوە دەتوانێت نرخی خاڵ بگۆڕێت.</translation>
    </message>
    <message>
        <source>مثال: 1000</source>
        <extracomment>A text of the reward points settings page.</extracomment>
        <translation>نموونە: 1000</translation>
    </message>
    <message>
        <source>سعر النقطة (د.ع)</source>
        <translation>نرخی خاڵ (د.ع)</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the reward points settings page.</extracomment>
        <translation>دووبارە هەوڵبدەرەوە</translation>
    </message>
    <message>
        <source>حفظ الإعدادات</source>
        <extracomment>The button of the reward points settings page that saves them.</extracomment>
        <translation>پاشەکەوتکردن</translation>
    </message>
</context>
<context>
    <name>corvantile::SalarySummaryLogController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تعذر جلب الراتب الأساسي من الخادم</source>
        <translation>تعذر جلب الراتب الأساسي من الخادم</translation>
    </message>
    <message>
        <source>أدخل مبلغاً صالحاً</source>
        <translation>أدخل مبلغاً صالحاً</translation>
    </message>
    <message>
        <source>تم حفظ التعديل</source>
        <translation>تم حفظ التعديل</translation>
    </message>
    <message>
        <source>تم إلغاء تسجيل الصرف</source>
        <translation>تم إلغاء تسجيل الصرف</translation>
    </message>
</context>
<context>
    <name>corvantile::SalarySummaryLogPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الاثنين</source>
        <extracomment>Monday, the weekday of a payout&apos;s day in the salary log.</extracomment>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>الثلاثاء</source>
        <extracomment>Tuesday, the weekday of a payout&apos;s day in the salary log.</extracomment>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>الأربعاء</source>
        <extracomment>Wednesday, the weekday of a payout&apos;s day in the salary log.</extracomment>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>الخميس</source>
        <extracomment>Thursday, the weekday of a payout&apos;s day in the salary log.</extracomment>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>الجمعة</source>
        <extracomment>Friday, the weekday of a payout&apos;s day in the salary log.</extracomment>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>السبت</source>
        <extracomment>Saturday, the weekday of a payout&apos;s day in the salary log.</extracomment>
        <translation>السبت</translation>
    </message>
    <message>
        <source>الأحد</source>
        <extracomment>Sunday, the weekday of a payout&apos;s day in the salary log.</extracomment>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>%1، %2</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>مثال توضيحي</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>مثال توضيحي</translation>
    </message>
    <message>
        <source>تجريبي</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>تجريبي</translation>
    </message>
    <message>
        <source>افتح سجل موظف مرتبط بالخادم لعرض الأرقام الحقيقية</source>
        <translation>افتح سجل موظف مرتبط بالخادم لعرض الأرقام الحقيقية</translation>
    </message>
    <message>
        <source>الحركات</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>الحركات</translation>
    </message>
    <message>
        <source>الرواتب</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>الرواتب</translation>
    </message>
    <message>
        <source>اختيار الفترة</source>
        <extracomment>A tooltip of the salary summary log page.</extracomment>
        <translation>اختيار الفترة</translation>
    </message>
    <message>
        <source>الخصومات والمكافآت</source>
        <extracomment>The tab of the salary log with the deductions and bonuses.</extracomment>
        <translation>الخصومات والمكافآت</translation>
    </message>
    <message>
        <source>إزالة تصفية التقويم</source>
        <translation>إزالة تصفية التقويم</translation>
    </message>
    <message>
        <source>عمليات صرف أخرى (%1)</source>
        <translation>عمليات صرف أخرى (%1)</translation>
    </message>
    <message>
        <source>سجل عمليات الصرف (%1)</source>
        <translation>سجل عمليات الصرف (%1)</translation>
    </message>
    <message>
        <source>لا توجد عملية صرف في هذه الفترة؛ يعرض الكارد أعلاه ملخص الشهر الحالي.</source>
        <translation>لا توجد عملية صرف في هذه الفترة؛ يعرض الكارد أعلاه ملخص الشهر الحالي.</translation>
    </message>
    <message>
        <source>عملية ناجحة</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>عملية ناجحة</translation>
    </message>
    <message>
        <source>ملخص الشهر</source>
        <extracomment>The badge of a salary log card that sums a month up.</extracomment>
        <translation>ملخص الشهر</translation>
    </message>
    <message>
        <source>اجمالي الراتب: %1</source>
        <translation>اجمالي الراتب: %1</translation>
    </message>
    <message>
        <source>المبلغ المدفوع</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>المبلغ المدفوع</translation>
    </message>
    <message>
        <source>المبلغ المتبقي</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>المبلغ المتبقي</translation>
    </message>
    <message>
        <source>خيارات الصرف</source>
        <extracomment>A tooltip of the salary summary log page.</extracomment>
        <translation>خيارات الصرف</translation>
    </message>
    <message>
        <source>تعديل الصرف</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>تعديل الصرف</translation>
    </message>
    <message>
        <source>إلغاء التسجيل</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>إلغاء التسجيل</translation>
    </message>
    <message>
        <source>صرف راتب</source>
        <extracomment>A title of the salary summary log page.</extracomment>
        <translation>صرف راتب</translation>
    </message>
    <message>
        <source> — ملغاة</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation> — ملغاة</translation>
    </message>
    <message>
        <source>مستحقات: %1</source>
        <extracomment>A text of the salary summary log page.</extracomment>
        <translation>مستحقات: %1</translation>
    </message>
    <message>
        <source>إجمالي السجلات: %1</source>
        <translation>إجمالي السجلات: %1</translation>
    </message>
</context>
<context>
    <name>corvantile::SelectableEmployeeSection</name>
    <message>
        <source>تم تحديد جميع الموظفين</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تحديد جميع الموظفين</translation>
    </message>
    <message>
        <source>حدد الموظفين المعنيين</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حدد الموظفين المعنيين</translation>
    </message>
    <message>
        <source>تم تحديد %1 موظفين</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تحديد %1 موظفين</translation>
    </message>
    <message>
        <source>تم التحديد</source>
        <extracomment>A text of the selectable employee section. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم التحديد</translation>
    </message>
    <message>
        <source>تحديد الكل</source>
        <extracomment>A text of the selectable employee section. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>تحديد الكل</source>
        <comment>the check box</comment>
        <extracomment>A name a screen reader reads of the selectable employee section.</extracomment>
        <translation>هەموو دیاری بکە</translation>
    </message>
</context>
<context>
    <name>corvantile::SendAlertController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the send alert screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>اكمل المهام المطلوبة</source>
        <translation>اكمل المهام المطلوبة</translation>
    </message>
    <message>
        <source>يرجى اكمال المهام</source>
        <translation>يرجى اكمال المهام</translation>
    </message>
    <message>
        <source>تم تحديث المهام</source>
        <translation>تم تحديث المهام</translation>
    </message>
    <message>
        <source>اجتماع طارئ في غرفة الاجتماعات خلال 15 دقيقة</source>
        <translation>اجتماع طارئ في غرفة الاجتماعات خلال 15 دقيقة</translation>
    </message>
    <message>
        <source>يرجى خفض الصوت</source>
        <translation>يرجى خفض الصوت</translation>
    </message>
    <message>
        <source>اجتماع طارئ الآن</source>
        <translation>اجتماع طارئ الآن</translation>
    </message>
    <message>
        <source>تذكير: موعد الاجتماع اليوم الساعة 10:00 صباحا</source>
        <translation>تذكير: موعد الاجتماع اليوم الساعة 10:00 صباحا</translation>
    </message>
    <message>
        <source>تم الإرسال مع استثناءات:
عدد من وصلهم التنبيه: %1 من %2
</source>
        <translation>تم الإرسال مع استثناءات:
عدد من وصلهم التنبيه: %1 من %2
</translation>
    </message>
    <message>
        <source>يرجى تحديد الموظفين أولاً</source>
        <translation>يرجى تحديد الموظفين أولاً</translation>
    </message>
    <message>
        <source>يرجى كتابة رسالة التنبيه</source>
        <translation>يرجى كتابة رسالة التنبيه</translation>
    </message>
    <message>
        <source>لا يوجد موظفون في هذا الفرع</source>
        <translation>لا يوجد موظفون في هذا الفرع</translation>
    </message>
</context>
<context>
    <name>corvantile::SendAlertPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>ارسال تنبيه</source>
        <extracomment>A title of the send alert page.
----------
A label of the send alert page.</extracomment>
        <translation>ارسال تنبيه</translation>
    </message>
    <message>
        <source>رسالة التنبيه</source>
        <extracomment>A heading of the send alert page.</extracomment>
        <translation>رسالة التنبيه</translation>
    </message>
    <message>
        <source>تحديد الموظف</source>
        <extracomment>A heading of the send alert page.</extracomment>
        <translation>تحديد الموظف</translation>
    </message>
    <message>
        <source>حدد الموظفين المعنيين</source>
        <translation>حدد الموظفين المعنيين</translation>
    </message>
    <message>
        <source>ادخل رسالة التنبيه</source>
        <translation>ادخل رسالة التنبيه</translation>
    </message>
    <message>
        <source>تنبيهات سريعة</source>
        <extracomment>A heading of the send alert page.</extracomment>
        <translation>تنبيهات سريعة</translation>
    </message>
</context>
<context>
    <name>corvantile::SendAlertSuccessPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تم إرسال التنبيه!</source>
        <translation>تم إرسال التنبيه!</translation>
    </message>
    <message>
        <source>تم إرسال الرسالة بنجاح إلى الموظفين المحددين.</source>
        <translation>تم إرسال الرسالة بنجاح إلى الموظفين المحددين.</translation>
    </message>
</context>
<context>
    <name>corvantile::SignupCompanyInfoPage</name>
    <message>
        <source>حدد نوع النشاط التجاري</source>
        <translation>جۆری چالاکی دیاری بکە</translation>
    </message>
    <message>
        <source>نوع النشاط التجاري</source>
        <translation>جۆری چالاکی بازرگانی</translation>
    </message>
    <message>
        <source>اكتب نوع النشاط التجاري</source>
        <translation>جۆری چالاکی بنووسە</translation>
    </message>
    <message>
        <source>صف نشاطك باختصار</source>
        <translation>بە کورتی چالاکییەکەت باس بکە</translation>
    </message>
    <message>
        <source>التالي</source>
        <extracomment>A button of the signup company info page.</extracomment>
        <translation>دواتر</translation>
    </message>
    <message>
        <source>معلومات الشركة</source>
        <extracomment>A text of the signup company info page.</extracomment>
        <translation>زانیاری کۆمپانیا</translation>
    </message>
    <message>
        <source>أخبرنا المزيد عن عملك لمساعدتنا في تخصيص تجربتك في كورفانتيل</source>
        <translation>زیاتر لەسەر کارەکەت پێمان بڵێ بۆ باشترکردنی ئەزموونت لە كورفانتيل</translation>
    </message>
    <message>
        <source>اسم الشركة</source>
        <extracomment>A label of the signup company info page.</extracomment>
        <translation>ناوی کۆمپانیا</translation>
    </message>
    <message>
        <source>ادخل اسم الشركة، المؤسسة</source>
        <translation>ناوی کۆمپانیا یان دامەزراوە داخل بکە</translation>
    </message>
</context>
<context>
    <name>corvantile::SignupLocationPage</name>
    <message>
        <source>%1m</source>
        <extracomment>A text of the signup location page.</extracomment>
        <translation>%1 مەتر</translation>
    </message>
    <message>
        <source>حدد موقع الفرع</source>
        <translation>شوێنی لق دیاری بکە</translation>
    </message>
    <message>
        <source>اضغط لتحديد موقع الفرع الخاص بك</source>
        <translation>کرتە بکە بۆ دیاریکردنی شوێنی لقەکەت</translation>
    </message>
    <message>
        <source>نصف القطر</source>
        <extracomment>A label of the signup location page.</extracomment>
        <translation>نیو پێوانە (ڕادیا)</translation>
    </message>
    <message>
        <source>5m</source>
        <extracomment>A label of the signup location page.</extracomment>
        <translation>5 مەتر</translation>
    </message>
    <message>
        <source>500m</source>
        <extracomment>A label of the signup location page.</extracomment>
        <translation>500 مەتر</translation>
    </message>
    <message>
        <source>الموقع المحدد</source>
        <extracomment>A label of the signup location page.</extracomment>
        <translation>شوێنی دیاریکراو</translation>
    </message>
    <message>
        <source>تعديل</source>
        <extracomment>A label of the signup location page.</extracomment>
        <translation>دەستکاری</translation>
    </message>
    <message>
        <source>اتمام الاعداد</source>
        <extracomment>A button of the signup location page.</extracomment>
        <translation>تەواوکردنی ڕێکخستن</translation>
    </message>
    <message>
        <source>معلومات الفرع</source>
        <extracomment>A text of the signup location page.</extracomment>
        <translation>زانیاری لق</translation>
    </message>
    <message>
        <source>حدد موقع فرعك وقم بضبط دائرة المنطقة الآمنة لتتبع حضور الموظفين</source>
        <translation>شوێنی لقەکەت دیاری بکە و بازنەی شوێنی پارێزراو ڕێک بخە بۆ چاودێری ئامادەبوونی فەرمانبەرەکان</translation>
    </message>
    <message>
        <source>اسم فرع الشركة</source>
        <translation>ناوی لقی کۆمپانیا</translation>
    </message>
    <message>
        <source>مثال: الفرع الرئيسي، فرع بغداد...</source>
        <translation>نموونە: لقی سەرەکی، لقی بەغدا...</translation>
    </message>
</context>
<context>
    <name>corvantile::SignupManagerInfoPage</name>
    <message>
        <source>التالي</source>
        <extracomment>A button of the signup manager info page.</extracomment>
        <translation>دواتر</translation>
    </message>
    <message>
        <source>المعلومات الشخصية</source>
        <extracomment>A text of the signup manager info page.</extracomment>
        <translation>زانیاری کەسی</translation>
    </message>
    <message>
        <source>نطلب هذه المعلومات لتخصيص تجربتك كمدير للنظام ولتظهر في التقارير الرسمية للمؤسسة</source>
        <translation>ئەم زانیارییانە داوادەکەین بۆ تایبەتمەندکردنی ئەزموونت وەک بەڕێوەبەر و بۆ پیشاندانیان لە ڕاپۆرتە فەرمییەکانی دامەزراوە</translation>
    </message>
    <message>
        <source>الاسم الكامل</source>
        <extracomment>A text of the signup manager info page.</extracomment>
        <translation>ناوی تەواو</translation>
    </message>
    <message>
        <source>ادخل اسمك الكامل</source>
        <translation>ناوی تەواوت داخل بکە</translation>
    </message>
    <message>
        <source>ادخل رقم هاتفك الشخصي</source>
        <translation>ژمارەی مۆبایلی تایبەتی داخل بکە</translation>
    </message>
    <message>
        <source>ما دورك داخل الشركة؟</source>
        <translation>ڕۆڵت لە ناو کۆمپانیا چییە؟</translation>
    </message>
    <message>
        <source>رقم الهاتف</source>
        <extracomment>Stays Arabic in the Kurdish interface too. A text of the signup manager info page.</extracomment>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>المسمى الوظيفي</source>
        <extracomment>Stays Arabic in the Kurdish interface too. A text of the signup manager info page.</extracomment>
        <translation>المسمى الوظيفي</translation>
    </message>
</context>
<context>
    <name>corvantile::SignupSetupAppBar</name>
    <message>
        <source>اعداد الحساب</source>
        <extracomment>A text of the signup setup app bar.</extracomment>
        <translation>ڕێکخستنی هەژمار</translation>
    </message>
</context>
<context>
    <name>corvantile::SignupSuccessPage</name>
    <message>
        <source>حسابك مفعل الان</source>
        <translation>هەژمارەکەت ئێستا چالاکە</translation>
    </message>
    <message>
        <source>جميع ميزات كورفانتيل متاحة الان لموظفيك!</source>
        <translation>هەموو تایبەتمەندییەکانی &quot;كورفانتيل&quot; ئێستا بەردەستن بۆ فەرمانبەرەکانت</translation>
    </message>
    <message>
        <source>حسابك جاهز!</source>
        <extracomment>The heading of the page shown once a new organisation&apos;s account is made.</extracomment>
        <translation>هەژمارەکەت ئامادەیە!</translation>
    </message>
    <message>
        <source>تهانينا، تم اعداد حسابك بنجاح، يمكنك البدء الان بإدارة موظفيك وتتبع الحضور</source>
        <translation>پیرۆزە، هەژمارەکەت بە سەرکەوتوویی دروستکرا، ئێستا دەتوانیت دەست بکەیت بە بەڕێوەبردنی فەرمانبەرەکانت و چاودێری ئامادەبوون</translation>
    </message>
    <message>
        <source>المتابعة</source>
        <extracomment>A button of the signup success page.</extracomment>
        <translation>بەردەوامبوون</translation>
    </message>
</context>
<context>
    <name>corvantile::SplashPage</name>
    <message>
        <source>إدارة، كفاءة، نجاح</source>
        <translation>بەڕێوەبەرایەتی، کاریگەرێتی، سەرکەوتن</translation>
    </message>
    <message>
        <source>انتظر من فضلك</source>
        <translation>تکایە چاوەڕێ بکە</translation>
    </message>
</context>
<context>
    <name>corvantile::SuccessPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>المتابعة</source>
        <extracomment>A button of the success page.</extracomment>
        <translation>المتابعة</translation>
    </message>
</context>
<context>
    <name>corvantile::SupportCenterPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>إغلاق</source>
        <extracomment>A tooltip of the support center page.</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>مرحبا  👋</source>
        <extracomment>A label of the support center page.</extracomment>
        <translation>مرحبا  👋</translation>
    </message>
    <message>
        <source>كيف يمكننا مساعدتك</source>
        <translation>كيف يمكننا مساعدتك</translation>
    </message>
    <message>
        <source>رسائل الدعم</source>
        <extracomment>A text of the support center page.</extracomment>
        <translation>رسائل الدعم</translation>
    </message>
    <message>
        <source>الاسئلة الشائعة</source>
        <extracomment>A text of the support center page.</extracomment>
        <translation>الاسئلة الشائعة</translation>
    </message>
    <message>
        <source>ادخل للبحث</source>
        <extracomment>A field&apos;s placeholder of the support center page.</extracomment>
        <translation>ادخل للبحث</translation>
    </message>
</context>
<context>
    <name>corvantile::SuspendEmployeeConfirmDialog</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>هل تريد تعليق الموظف «%1»؟ لن يستطيع تسجيل الدخول حتى يُفعَّل مجدداً.</source>
        <translation>هل تريد تعليق الموظف «%1»؟ لن يستطيع تسجيل الدخول حتى يُفعَّل مجدداً.</translation>
    </message>
    <message>
        <source>تأكيد تعليق الحساب</source>
        <translation>تأكيد تعليق الحساب</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the suspend employee confirm dialog.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>تعليق</source>
        <extracomment>A button of the suspend employee confirm dialog.</extracomment>
        <translation>تعليق</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskCompleteForm</name>
    <message>
        <source>إكمال المهمة</source>
        <extracomment>A title of the task complete form.</extracomment>
        <translation>تەواوکردنی ئەرک</translation>
    </message>
    <message>
        <source>يمكنك إضافة ملاحظة وصورة إثبات (اختياري). لا يمكن التراجع عن الإكمال من التطبيق.</source>
        <translation>دەتوانیت تێبینی و وێنەی بەڵگە زیاد بکەیت (ئارەزوومەندانە). ناتوانرێت لە ناو ئەپدا هەڵوەشێندرێتەوە</translation>
    </message>
    <message>
        <source>ملاحظة (اختياري)</source>
        <extracomment>A field&apos;s placeholder of the task complete form.</extracomment>
        <translation>تێبینی (ئارەزوومەندانە)</translation>
    </message>
    <message>
        <source>إرفاق صورة (اختياري)</source>
        <translation>هاوپێچکردنی وێنە (ئارەزوومەندانە)</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the task complete form.</extracomment>
        <translation>هەڵوەشاندنەوە</translation>
    </message>
    <message>
        <source>تأكيد الإكمال</source>
        <extracomment>A button of the task complete form.
----------
A text of the task complete form.</extracomment>
        <translation>پشتڕاستکردنەوەی تەواوکردن</translation>
    </message>
    <message>
        <source>خطأ</source>
        <extracomment>A notice&apos;s title of the task complete form.</extracomment>
        <translation>هەڵە</translation>
    </message>
    <message>
        <source>تم اختيار صورة — تغيير</source>
        <translation>وێنە هەڵبژێردرا — گۆڕین</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskCompletionSubmissionBlock</name>
    <message>
        <source>ما أرسله الموظف عند الإكمال</source>
        <translation>ئەوەی فەرمانبەر ناردووە لە کاتی تەواوکردن</translation>
    </message>
    <message>
        <source>صورة الإثبات</source>
        <extracomment>A label of the task completion submission block.</extracomment>
        <translation>وێنەی بەڵگە</translation>
    </message>
    <message>
        <source>تعذر عرض الصورة</source>
        <translation>ناتوانرێت وێنە پیشان بدرێت</translation>
    </message>
    <message>
        <source>الوصف المرفوع</source>
        <extracomment>A label of the task completion submission block.</extracomment>
        <translation>وەسفی بارکراو</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskCreateButton</name>
    <message>
        <source>انشاء مهمة</source>
        <extracomment>A label of the task create button.</extracomment>
        <translation>دروستکردنی ئەرک</translation>
    </message>
    <message>
        <source>حفظ التعديلات</source>
        <extracomment>A label of the task create button. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>حفظ التعديلات</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskDetailsController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>بيانات المهمة غير صالحة</source>
        <translation>بيانات المهمة غير صالحة</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A text of the task details screen.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تم إلغاء الخصم المرجعي لهذه المهمة</source>
        <translation>تم إلغاء الخصم المرجعي لهذه المهمة</translation>
    </message>
    <message>
        <source>خطأ</source>
        <extracomment>A text of the task details screen.</extracomment>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>موظف</source>
        <extracomment>A text of the task details screen.</extracomment>
        <translation>موظف</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskDetailsPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تعديل</source>
        <extracomment>A tooltip of the task details page.</extracomment>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>تفاصيل المهمة</source>
        <extracomment>A text of the task details page.</extracomment>
        <translation>تفاصيل المهمة</translation>
    </message>
    <message>
        <source>إعادة المحاولة</source>
        <extracomment>A button of the task details page.</extracomment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>الوصف</source>
        <extracomment>A label of the task details page.</extracomment>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>لا يوجد وصف.</source>
        <translation>لا يوجد وصف.</translation>
    </message>
    <message>
        <source>المخطط الزمني</source>
        <extracomment>A label of the task details page.</extracomment>
        <translation>المخطط الزمني</translation>
    </message>
    <message>
        <source>حسناً</source>
        <extracomment>A button of the task details page.</extracomment>
        <translation>حسناً</translation>
    </message>
    <message>
        <source>غرامة التأخير المحتملة (مرجعية): %1</source>
        <translation>غرامة التأخير المحتملة (مرجعية): %1</translation>
    </message>
    <message>
        <source>إلغاء الخصم المرجعي (%1)</source>
        <translation>إلغاء الخصم المرجعي (%1)</translation>
    </message>
    <message>
        <source>تنفّذ من قبل</source>
        <translation>تنفّذ من قبل</translation>
    </message>
    <message>
        <source>تم الإنشاء</source>
        <extracomment>A text of the task details page.</extracomment>
        <translation>تم الإنشاء</translation>
    </message>
    <message>
        <source>موعد الاستحقاق</source>
        <extracomment>A text of the task details page.</extracomment>
        <translation>موعد الاستحقاق</translation>
    </message>
    <message>
        <source>تم الإكمال</source>
        <extracomment>A text of the task details page.</extracomment>
        <translation>تم الإكمال</translation>
    </message>
    <message>
        <source>الحالة الحالية</source>
        <extracomment>A text of the task details page.</extracomment>
        <translation>الحالة الحالية</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskDueRow</name>
    <message>
        <source>ص</source>
        <extracomment>The mark of a morning hour (AM) in a task&apos;s due time; a tap switches it.</extracomment>
        <translation>ب.ن</translation>
    </message>
    <message>
        <source>م</source>
        <extracomment>The mark of an afternoon hour (PM) in a task&apos;s due time; a tap switches it.</extracomment>
        <translation>د.ن</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskHistoryController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>لم يُعرف الفرع. افتح سجل المهام من شاشة الفرع.</source>
        <translation>لم يُعرف الفرع. افتح سجل المهام من شاشة الفرع.</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskHistoryListModel</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>%1 مهام نشطة</source>
        <translation>%1 مهام نشطة</translation>
    </message>
    <message>
        <source>لا مهام نشطة</source>
        <translation>لا مهام نشطة</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskHistoryPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>سجل المهام</source>
        <extracomment>A text of the task history page.</extracomment>
        <translation>سجل المهام</translation>
    </message>
    <message>
        <source>بحث عن اسم موظف</source>
        <translation>بحث عن اسم موظف</translation>
    </message>
    <message>
        <source>لا يوجد موظفون في هذا الفرع.</source>
        <translation>لا يوجد موظفون في هذا الفرع.</translation>
    </message>
    <message>
        <source>قائمة الموظفين (%1)</source>
        <translation>قائمة الموظفين (%1)</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskLogCardDelegate</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تسليم متأخر</source>
        <extracomment>The pill of a task log card whose task was handed in late.</extracomment>
        <translation>تسليم متأخر</translation>
    </message>
    <message>
        <source>تنفذ من قبل</source>
        <translation>تنفذ من قبل</translation>
    </message>
    <message>
        <source>ينتهي عند</source>
        <extracomment>The words of a task log card before the time its task ends.</extracomment>
        <translation>ينتهي عند</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskLogListModel</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>مكتملة</source>
        <extracomment>A text of the task log list model.</extracomment>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>متأخرة</source>
        <extracomment>A text of the task log list model.</extracomment>
        <translation>متأخرة</translation>
    </message>
    <message>
        <source>قيد التنفيذ</source>
        <extracomment>A text of the task log list model.</extracomment>
        <translation>قيد التنفيذ</translation>
    </message>
    <message>
        <source>لم تبدأ</source>
        <extracomment>A text of the task log list model.</extracomment>
        <translation>لم تبدأ</translation>
    </message>
</context>
<context>
    <name>corvantile::TaskVisitLocationPickerPage</name>
    <message>
        <source>تأكيد</source>
        <extracomment>A label of the task visit location picker page.</extracomment>
        <translation>دڵنیاکردنەوە</translation>
    </message>
    <message>
        <source>ابحث عن موقع (بغداد، الحلة...)</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>ابحث عن موقع (بغداد، الحلة...)</translation>
    </message>
    <message>
        <source>مسح البحث</source>
        <extracomment>A tooltip of the task visit location picker page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>الموقع المختار</source>
        <extracomment>A text of the task visit location picker page. Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>الموقع المختار</translation>
    </message>
    <message>
        <source>اضغط على الخريطة لتحديد الموقع</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>اضغط على الخريطة لتحديد الموقع</translation>
    </message>
    <message>
        <source>نطاق التحقق: %1m</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>نطاق التحقق: %1m</translation>
    </message>
</context>
<context>
    <name>corvantile::TerminalSetupCardController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>جهاز البصمة</source>
        <extracomment>A text of the terminal setup card screen.</extracomment>
        <translation>جهاز البصمة</translation>
    </message>
    <message>
        <source>الاسم والرقم التسلسلي مطلوبان</source>
        <translation>الاسم والرقم التسلسلي مطلوبان</translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A notice&apos;s title of the terminal setup card screen.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تم ربط جهاز البصمة بالفرع</source>
        <translation>تم ربط جهاز البصمة بالفرع</translation>
    </message>
</context>
<context>
    <name>corvantile::TimePickerDialog</name>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the time picker dialog.</extracomment>
        <translation>پاشگەزبوونەوە</translation>
    </message>
    <message>
        <source>حسنًا</source>
        <extracomment>A button of the time picker dialog.</extracomment>
        <translation>باشە</translation>
    </message>
    <message>
        <source>اختر الوقت</source>
        <extracomment>A label of the time picker dialog.</extracomment>
        <translation>کات هەڵبژێرە</translation>
    </message>
    <message>
        <source>ص</source>
        <extracomment>A text of the time picker dialog.</extracomment>
        <translation>ب.ن</translation>
    </message>
    <message>
        <source>م</source>
        <extracomment>A text of the time picker dialog.</extracomment>
        <translation>د.ن</translation>
    </message>
    <message>
        <source>الساعة التالية</source>
        <extracomment>A text of the time picker dialog.</extracomment>
        <translation>کاتژمێری دواتر</translation>
    </message>
    <message>
        <source>الساعة السابقة</source>
        <extracomment>The tooltip and screen-reader name of the time picker&apos;s arrow to the hour before.</extracomment>
        <translation>کاتژمێری پێشوو</translation>
    </message>
    <message>
        <source>الدقيقة التالية</source>
        <extracomment>A text of the time picker dialog.</extracomment>
        <translation>خولەکی دواتر</translation>
    </message>
    <message>
        <source>الدقيقة السابقة</source>
        <extracomment>The tooltip and screen-reader name of the time picker&apos;s arrow to the minute before.</extracomment>
        <translation>خولەکی پێشوو</translation>
    </message>
</context>
<context>
    <name>corvantile::UsageGuideDetailPage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>الخطوات</source>
        <extracomment>A label of the usage guide detail page.</extracomment>
        <translation>الخطوات</translation>
    </message>
</context>
<context>
    <name>corvantile::UsageGuidePage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>دليل الاستخدام</source>
        <extracomment>A text of the usage guide page.</extracomment>
        <translation>دليل الاستخدام</translation>
    </message>
    <message>
        <source>اختر القسم الذي تريد معرفة خطواته</source>
        <translation>اختر القسم الذي تريد معرفة خطواته</translation>
    </message>
</context>
<context>
    <name>corvantile::VisitTaskFaceCapturePage</name>
    <message>
        <source>تأكيد</source>
        <extracomment>A button of the visit task face capture page.</extracomment>
        <translation>دڵنیاکردنەوە</translation>
    </message>
    <message>
        <source>زيارة مندوب — %1</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>زيارة مندوب — %1</translation>
    </message>
    <message>
        <source>ثبت وجهك داخل الإطار ثم التقط الصورة لتسجيل الوصول والحضور.</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>ثبت وجهك داخل الإطار ثم التقط الصورة لتسجيل الوصول والحضور.</translation>
    </message>
    <message>
        <source>تم تسجيل الوصول والحضور بنجاح</source>
        <extracomment>Stays Arabic in the Kurdish interface too.</extracomment>
        <translation>تم تسجيل الوصول والحضور بنجاح</translation>
    </message>
</context>
<context>
    <name>corvantile::VisitTaskStopsWidget</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>مواقع الزيارة</source>
        <extracomment>A label of the visit task stops widget.</extracomment>
        <translation>مواقع الزيارة</translation>
    </message>
    <message>
        <source>نطاق: %1 م</source>
        <translation>نطاق: %1 م</translation>
    </message>
    <message>
        <source>تسجيل الوصول لهذا الموقع</source>
        <translation>تسجيل الوصول لهذا الموقع</translation>
    </message>
    <message>
        <source>اقترب من الموقع لتسجيل الوصول</source>
        <translation>اقترب من الموقع لتسجيل الوصول</translation>
    </message>
</context>
<context>
    <name>corvantile::WorkScheduleController</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>تم</source>
        <extracomment>A text of the work schedule screen.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>تنبيه</source>
        <extracomment>A text of the work schedule screen.</extracomment>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>فعّل يوم عمل واحداً على الأقل في جدول الأسبوع.</source>
        <translation>فعّل يوم عمل واحداً على الأقل في جدول الأسبوع.</translation>
    </message>
    <message>
        <source>تم حفظ أوقات وجدول أيام الدوام للمؤسسة</source>
        <translation>تم حفظ أوقات وجدول أيام الدوام للمؤسسة</translation>
    </message>
    <message>
        <source>تم تطبيق أوقات %1 على بقية أيام الدوام المفعّلة.</source>
        <translation>تم تطبيق أوقات %1 على بقية أيام الدوام المفعّلة.</translation>
    </message>
</context>
<context>
    <name>corvantile::WorkSchedulePage</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>اوقات الدوام</source>
        <extracomment>A title of the work schedule page.</extracomment>
        <translation>اوقات الدوام</translation>
    </message>
    <message>
        <source>جدولة اوقات الدوام</source>
        <translation>جدولة اوقات الدوام</translation>
    </message>
    <message>
        <source>اضغط وقت البداية أو النهاية لفتح منتقي الوقت. من القائمة ⋮: تطبيق أوقات هذا اليوم على بقية الأيام المفعّلة.</source>
        <translation>اضغط وقت البداية أو النهاية لفتح منتقي الوقت. من القائمة ⋮: تطبيق أوقات هذا اليوم على بقية الأيام المفعّلة.</translation>
    </message>
    <message>
        <source>حفظ اوقات العمل</source>
        <translation>حفظ اوقات العمل</translation>
    </message>
    <message>
        <source>مجموع ساعات العمل اسبوعيا</source>
        <translation>مجموع ساعات العمل اسبوعيا</translation>
    </message>
    <message>
        <source>أوقات الدوام العامة (للمؤسسة)</source>
        <translation>أوقات الدوام العامة (للمؤسسة)</translation>
    </message>
    <message>
        <source>قيمة مرجعية للموظفين بدون وقت خاص؛ وتُستخدم كافتراض عند تفعيل يوم جديد في الجدول أدناه.</source>
        <translation>قيمة مرجعية للموظفين بدون وقت خاص؛ وتُستخدم كافتراض عند تفعيل يوم جديد في الجدول أدناه.</translation>
    </message>
    <message>
        <source>بداية الدوام</source>
        <extracomment>A text of the work schedule page.</extracomment>
        <translation>بداية الدوام</translation>
    </message>
    <message>
        <source>نهاية الدوام</source>
        <extracomment>A text of the work schedule page.</extracomment>
        <translation>نهاية الدوام</translation>
    </message>
    <message>
        <source>حفظ الأوقات العامة</source>
        <translation>حفظ الأوقات العامة</translation>
    </message>
    <message>
        <source>خيارات اليوم</source>
        <extracomment>A name a screen reader reads of the work schedule page.</extracomment>
        <translation>خيارات اليوم</translation>
    </message>
    <message>
        <source>تطبيق أوقات هذا اليوم على بقية الأيام المفعّلة</source>
        <translation>تطبيق أوقات هذا اليوم على بقية الأيام المفعّلة</translation>
    </message>
    <message>
        <source>لا يوجد عمل في هذا اليوم</source>
        <translation>لا يوجد عمل في هذا اليوم</translation>
    </message>
    <message>
        <source>وقت بدء الدوام</source>
        <translation>وقت بدء الدوام</translation>
    </message>
    <message>
        <source>وقت نهاية الدوام</source>
        <translation>وقت نهاية الدوام</translation>
    </message>
</context>
<context>
    <name>platform::CalendarDialog</name>
    <message>
        <source></source>
        <comment>Stays Arabic in the Kurdish interface too.</comment>
        <translation></translation>
    </message>
    <message>
        <source>اختيار التاريخ</source>
        <extracomment>A text of the calendar dialog.</extracomment>
        <translation>اختيار التاريخ</translation>
    </message>
    <message>
        <source>إلغاء</source>
        <extracomment>A button of the calendar dialog.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>حسنًا</source>
        <extracomment>A button of the calendar dialog.</extracomment>
        <translation>حسنًا</translation>
    </message>
</context>
</TS>
