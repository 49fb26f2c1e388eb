#include "platform/file_dialog_texts.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace platform {

FileDialogTexts FileDialogTexts::current()
{
    FileDialogTexts texts;
    //: A text of the file dialog texts.
    texts.save = QCoreApplication::translate("FileDialogTexts", "حفظ");
    //: A text of the file dialog texts.
    texts.open = QCoreApplication::translate("FileDialogTexts", "فتح");
    //: A text of the file dialog texts.
    texts.cancel = QCoreApplication::translate("FileDialogTexts", "إلغاء");
    //: A text of the file dialog texts.
    texts.lookIn = QCoreApplication::translate("FileDialogTexts", "البحث في:");
    //: A text of the file dialog texts.
    texts.fileName = QCoreApplication::translate("FileDialogTexts", "اسم الملف:");
    //: A text of the file dialog texts.
    texts.fileType = QCoreApplication::translate("FileDialogTexts", "نوع الملف:");
    //: A text of the file dialog texts.
    texts.folder = QCoreApplication::translate("FileDialogTexts", "مجلد");
    texts.allFiles = QCoreApplication::translate("FileDialogTexts", "كل الملفات (*)");
    //: A text of the file dialog texts.
    texts.columns = {QCoreApplication::translate("FileDialogTexts", "الاسم"),
        //: A text of the file dialog texts.
        QCoreApplication::translate("FileDialogTexts", "الحجم"),
        //: A text of the file dialog texts.
        QCoreApplication::translate("FileDialogTexts", "النوع"),
        //: A text of the file dialog texts.
        QCoreApplication::translate("FileDialogTexts", "تاريخ التعديل")};
    //: A text of the file dialog texts.
    texts._fileOfType = QCoreApplication::translate("FileDialogTexts", "ملف %1");
    //: A text of the file dialog texts.
    texts._pdf = QCoreApplication::translate("FileDialogTexts", "مستند PDF");
    //: A text of the file dialog texts.
    texts._workbook = QCoreApplication::translate("FileDialogTexts", "جدول Excel");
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
