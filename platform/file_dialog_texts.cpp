#include "platform/file_dialog_texts.h"

#include "platform/view_environment.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace platform {

FileDialogTexts FileDialogTexts::current()
{
    FileDialogTexts texts;
    if (ViewEnvironment::instance().locale().language() == QLocale::CentralKurdish) {
        texts.save = u"پاشەکەوتکردن"_s;
        texts.open = u"کردنەوە"_s;
        texts.cancel = u"هەڵوەشاندنەوە"_s;
        texts.lookIn = u"گەڕان لە:"_s;
        texts.fileName = u"ناوی فایل:"_s;
        texts.fileType = u"جۆری فایل:"_s;
        texts.folder = u"بوخچە"_s;
        texts.allFiles = u"هەموو فایلەکان (*)"_s;
        texts.columns = {u"ناو"_s, u"قەبارە"_s, u"جۆر"_s, u"ڕێکەوتی گۆڕان"_s};
        texts._fileOfType = u"فایلی %1"_s;
        texts._pdf = u"بەڵگەنامەی PDF"_s;
        texts._workbook = u"خشتەی Excel"_s;
    } else {
        texts.save = u"حفظ"_s;
        texts.open = u"فتح"_s;
        texts.cancel = u"إلغاء"_s;
        texts.lookIn = u"البحث في:"_s;
        texts.fileName = u"اسم الملف:"_s;
        texts.fileType = u"نوع الملف:"_s;
        texts.folder = u"مجلد"_s;
        texts.allFiles = u"كل الملفات (*)"_s;
        texts.columns = {u"الاسم"_s, u"الحجم"_s, u"النوع"_s, u"تاريخ التعديل"_s};
        texts._fileOfType = u"ملف %1"_s;
        texts._pdf = u"مستند PDF"_s;
        texts._workbook = u"جدول Excel"_s;
    }
    return texts;
}

QStringList FileDialogTexts::saveFilters(const QString &suggestedName) const
{
    const QString extension = QFileInfo(suggestedName).suffix();
    if (extension.isEmpty())
        return {};
    // The mark keeps "(*.pdf)" in its own order after a right-to-left type name.
    return {u"%1 \u200E(*.%2)"_s.arg(fileOfType(extension), extension), allFiles};
}

QString FileDialogTexts::fileOfType(const QString &extension) const
{
    const QString lower = extension.toLower();
    if (lower == u"pdf"_s)
        return _pdf;
    if (lower == u"xlsx"_s)
        return _workbook;
    return _fileOfType.arg(extension.toUpper());
}

} // namespace platform
