#include "service_layer/report_workbook.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <xlsxwriter.h>

#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

void ReportWorkbook::writeTo(const QString &path) const
{
    const QFileInfo target(path);
    // The encoder writes its own file at close; it goes under a hidden name beside the target and is then
    // renamed over it.
    const QString partial
        = target.absolutePath() + u"/."_s + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".partial"_s;
    const QByteArray partialName = QFile::encodeName(partial);
    QByteArray scratch = QFile::encodeName(target.absolutePath());
    lxw_workbook_options options {};
    options.tmpdir = scratch.data();
    lxw_workbook *book = workbook_new_opt(partialName.constData(), &options);
    if (!book)
        throw std::runtime_error("the workbook cannot be created");
    const QByteArray sheetName = _sheetName.toUtf8();
    lxw_worksheet *sheet = workbook_add_worksheet(book, sheetName.constData());
    if (!sheet) {
        workbook_close(book);
        QFile::remove(partial);
        throw std::runtime_error("the worksheet cannot be added");
    }
    lxw_error status = LXW_NO_ERROR;
    for (qsizetype row = 0; row < _rows.size() && status == LXW_NO_ERROR; ++row) {
        const QList<Cell> &cells = _rows.at(row);
        for (qsizetype column = 0; column < cells.size() && status == LXW_NO_ERROR; ++column) {
            const auto r = lxw_row_t(row);
            const auto c = lxw_col_t(column);
            if (const auto *text = std::get_if<QString>(&cells.at(column))) {
                const QByteArray utf8 = text->toUtf8();
                status = worksheet_write_string(sheet, r, c, utf8.constData(), nullptr);
            } else {
                status = worksheet_write_number(sheet, r, c, double(std::get<qint64>(cells.at(column))), nullptr);
            }
        }
    }
    const lxw_error closed = workbook_close(book);
    if (status != LXW_NO_ERROR || closed != LXW_NO_ERROR || QFileInfo(partial).size() <= 0) {
        QFile::remove(partial);
        throw std::runtime_error(
            std::string("the workbook cannot be encoded: ") + lxw_strerror(status != LXW_NO_ERROR ? status : closed));
    }
    if (std::rename(partialName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

} // namespace corvantile
