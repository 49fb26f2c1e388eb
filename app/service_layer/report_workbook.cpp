/*
 * Collects the rows of a sheet, works out the text and column widths they need, and saves the
 * sheet through the encoder. Rows are appended first; writeTo then hands the whole workbook to the
 * encoder, which fills a partial file that replaces the target only once it is known to hold data.
 */
#include "service_layer/report_workbook.h"

#include "service_layer/report_progress.h"

#include "core/money_format.h"
#include "service_layer/report_column_width.h"
#include "service_layer/workbook_encoder.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

void ReportWorkbook::appendHeadingRow(QList<Cell> cells)
{
    // Taken before the append, so it is the heading's own index: after two title rows it is 2.
    _headingRow = _rows.size();
    _rows.append(std::move(cells));
}

QString ReportWorkbook::shownText(const Cell &cell)
{
    if (const auto *text = std::get_if<QString>(&cell))
        return *text;
    if (const auto *count = std::get_if<qint64>(&cell))
        return QString::number(*count);
    // std::get throws for any other alternative, so a type added to Cell needs its own branch
    // above.
    return groupedWholeAmount(double(std::get<Amount>(cell).dinars));
}

QList<double> ReportWorkbook::columnWidths() const
{
    QList<double> widest;
    for (const QList<Cell> &cells : _rows) {
        // Rows may differ in length; the list grows to the longest one, and a short row leaves the
        // further columns as they are.
        if (widest.size() < cells.size())
            widest.resize(cells.size(), 0.0);
        for (qsizetype column = 0; column < cells.size(); ++column)
            widest[column] = std::max(widest.at(column), ReportColumnWidth::ofText(shownText(cells.at(column))));
    }
    QList<double> widths;
    widths.reserve(widest.size());
    for (const double text : widest)
        widths.append(ReportColumnWidth::forWidestText(text));
    return widths;
}

void ReportWorkbook::writeTo(const QString &path, ReportProgress *progress) const
{
    const QFileInfo target(path);
    // The encoder writes its own file at close; it goes under a hidden name beside the target and is then
    // renamed over it.
    const QString partial
        = target.absolutePath() + u"/."_s + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".partial"_s;
    const QByteArray partialName = QFile::encodeName(partial);
    const WorkbookEncoder encode = workbookEncoder();
    try {
        encode(*this, partialName, QFile::encodeName(target.absolutePath()), progress);
    } catch (...) {
        // The partial file goes first, then the encoder's own exception travels on unchanged.
        QFile::remove(partial);
        throw;
    }
    // A file that was never made also has size 0, so this catches both a missing and an empty
    // result.
    if (QFileInfo(partial).size() <= 0) {
        QFile::remove(partial);
        throw std::runtime_error("the workbook cannot be encoded: the encoder gave nothing");
    }
    // On POSIX systems std::rename replaces an existing target in one step, whereas QFile::rename
    // refuses when the target exists.
    if (std::rename(partialName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    if (progress)
        progress->reach(1);
}

} // namespace corvantile
