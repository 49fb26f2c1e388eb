#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The texts of the toolkit's file dialog in the interface language (Arabic, or Central Kurdish), which the
// toolkit itself has only in Arabic or English.
struct FileDialogTexts
{
    QString save;
    QString open;
    QString cancel;
    QString lookIn;
    QString fileName;
    QString fileType;
    QString folder;
    QString allFiles;
    // The folder list's column headings: name, size, type, date changed.
    QStringList columns;

    // The texts of the current interface language.
    [[nodiscard]] static FileDialogTexts current();

    // The type list for a file to be saved under the suggested name: its own type, named, then every file, so the
    // user may still pick another ending. Empty for a name without an extension.
    [[nodiscard]] QStringList saveFilters(const QString &suggestedName) const;
    // "ملف PDF" for "pdf": a file's type as the folder list shows it.
    [[nodiscard]] QString fileOfType(const QString &extension) const;

private:
    QString _fileOfType; // "%1" stands for the upper-case extension
    QString _pdf;
    QString _workbook;
};

} // namespace platform
