// The workbook encoder on libxlsxwriter, in a library of its own that the client loads on its first workbook.
#include "service_layer/report_progress.h"
#include "service_layer/report_workbook.h"
#include "service_layer/workbook_encoder.h"

#include <xlsxwriter.h>

#include <stdexcept>
#include <string>

namespace corvantile {

namespace {

// Grouped whole numbers, as every spreadsheet knows them.
constexpr const char *kAmountFormat = "#,##0";

// No formats at all for a plain workbook.
struct Formats
{
    // A null format leaves a cell with the default look. The formats belong to the workbook and
    // are freed with it, so they must not be used after the close.
    lxw_format *heading = nullptr;
    lxw_format *amount = nullptr;
};

Formats addFormats(lxw_workbook *book, ReportWorkbook::Layout layout)
{
    Formats formats;
    if (layout == ReportWorkbook::Layout::plain)
        return formats;
    formats.heading = workbook_add_format(book);
    format_set_bold(formats.heading);
    formats.amount = workbook_add_format(book);
    format_set_num_format(formats.amount, kAmountFormat);
    return formats;
}

lxw_error writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const ReportWorkbook::Cell &cell,
    const Formats &formats, bool heading)
{
    // The heading format reaches texts and counts only; an amount keeps its number format in a
    // heading row too.
    lxw_format *const textFormat = heading ? formats.heading : nullptr;
    if (const auto *text = std::get_if<QString>(&cell)) {
        // Held in a variable so that the bytes outlive the pointer passed to the library.
        const QByteArray utf8 = text->toUtf8();
        return worksheet_write_string(sheet, row, column, utf8.constData(), textFormat);
    }
    // The library takes numbers as double, which is exact for whole numbers up to 2^53.
    if (const auto *count = std::get_if<qint64>(&cell))
        return worksheet_write_number(sheet, row, column, double(*count), textFormat);
    // Whatever is neither text nor count must be an amount; a new cell type needs its own branch
    // above, or this throws.
    const auto &amount = std::get<ReportWorkbook::Amount>(cell);
    // In a laid-out workbook 1250000 shows as 1,250,000; in a plain one the format is null and the
    // number stays ungrouped.
    return worksheet_write_number(sheet, row, column, double(amount.dinars), formats.amount);
}

lxw_error layOut(lxw_worksheet *sheet, const ReportWorkbook &book)
{
    if (book.layout() == ReportWorkbook::Layout::plain)
        return LXW_NO_ERROR;
    worksheet_right_to_left(sheet);
    // The split lies below the heading: with the heading in row 3, rows 0 to 3 stay in view.
    // Without a heading nothing is frozen.
    if (const std::optional<qsizetype> heading = book.headingRow())
        worksheet_freeze_panes(sheet, lxw_row_t(*heading + 1), 0);
    const QList<double> widths = book.columnWidths();
    lxw_error status = LXW_NO_ERROR;
    for (qsizetype column = 0; column < widths.size() && status == LXW_NO_ERROR; ++column)
        status = worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), widths.at(column), nullptr);
    return status;
}

// Filling the sheet is this share of the writing; the encoder's close is the rest.
constexpr double kFilled = 0.4;

lxw_error fill(lxw_worksheet *sheet, const ReportWorkbook &book, const Formats &formats, ReportProgress *progress)
{
    const QList<QList<ReportWorkbook::Cell>> &rows = book.rows();
    lxw_error status = LXW_NO_ERROR;
    for (qsizetype row = 0; row < rows.size() && status == LXW_NO_ERROR; ++row) {
        // An absent heading row equals no index, so no row is then treated as a heading.
        const bool heading = book.headingRow() == row;
        const QList<ReportWorkbook::Cell> &cells = rows.at(row);
        for (qsizetype column = 0; column < cells.size() && status == LXW_NO_ERROR; ++column)
            status = writeCell(sheet, lxw_row_t(row), lxw_col_t(column), cells.at(column), formats, heading);
        // Passes row + 1 so that the last row reports the full count; progress may be null.
        if (progress)
            progress->reachStep(0, kFilled, row + 1, rows.size());
    }
    return status;
}

void encode(const ReportWorkbook &book, const QByteArray &partialName, const QByteArray &scratchFolder,
    ReportProgress *progress)
{
    // The option takes a pointer to writable characters, hence a copy, which lives until after the
    // close.
    QByteArray scratch = scratchFolder;
    lxw_workbook_options options {};
    options.tmpdir = scratch.data();
    lxw_workbook *encoded = workbook_new_opt(partialName.constData(), &options);
    if (!encoded)
        throw std::runtime_error("the workbook cannot be created");
    const QByteArray sheetName = book.sheetName().toUtf8();
    lxw_worksheet *sheet = workbook_add_worksheet(encoded, sheetName.constData());
    if (!sheet) {
        // Closing also frees the workbook, so it is needed before leaving on this path.
        workbook_close(encoded);
        throw std::runtime_error("the worksheet cannot be added");
    }
    const Formats formats = addFormats(encoded, book.layout());
    lxw_error status = layOut(sheet, book);
    if (status == LXW_NO_ERROR)
        status = fill(sheet, book, formats, progress);
    // The close writes the file and frees the workbook, so it runs even after a failed fill; sheet
    // and formats are invalid afterwards. The earlier error is the one reported, and the close's
    // own only if all before it went well.
    const lxw_error closed = workbook_close(encoded);
    if (status != LXW_NO_ERROR || closed != LXW_NO_ERROR)
        throw std::runtime_error(
            std::string("the workbook cannot be encoded: ") + lxw_strerror(status != LXW_NO_ERROR ? status : closed));
}

} // namespace

} // namespace corvantile

// C linkage keeps the symbol name unmangled, so it can be looked up by exactly this name in the
// loaded library. The returned pointer is valid only while the library stays loaded.
extern "C" Q_DECL_EXPORT corvantile::WorkbookEncoder corvantile_workbook_encoder()
{
    return &corvantile::encode;
}
