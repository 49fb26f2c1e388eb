#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace corvantile {

// A workbook of one named sheet, written right to left: text, count, amount and percentage cells, each column as
// wide as its content, and a heading row that stays in view while the sheet scrolls.
class ReportWorkbook final
{
public:
    // Money in whole dinars, shown with its thousands grouped (1,234,568).
    struct Amount
    {
        qint64 dinars = 0;
    };
    // A share of one (0.67), shown as a percentage (67%).
    struct Percent
    {
        double fraction = 0;
    };
    // A text, a count (plain digits), an amount or a percentage.
    using Cell = std::variant<QString, qint64, Amount, Percent>;

    explicit ReportWorkbook(QString sheetName)
        : _sheetName(std::move(sheetName))
    { }

    // Appends a row under the last one.
    void appendRow(QList<Cell> cells) { _rows.append(std::move(cells)); }
    // Appends the row of column headings, drawn bold; it and every row above it stay in view.
    void appendHeadingRow(QList<Cell> cells);
    [[nodiscard]] const QList<QList<Cell>> &rows() const { return _rows; }
    [[nodiscard]] std::optional<qsizetype> headingRow() const { return _headingRow; }

    // The text a spreadsheet shows for the cell, which its column's width is made for.
    [[nodiscard]] static QString shownText(const Cell &cell);
    // The width of every column that holds a cell, from its widest shown text.
    [[nodiscard]] QList<double> columnWidths() const;

    // Encodes the workbook into the file at path, replacing it in one step; throws std::runtime_error when the
    // encoder fails or gives nothing. Runs on any thread.
    void writeTo(const QString &path) const;

private:
    QString _sheetName;
    QList<QList<Cell>> _rows;
    std::optional<qsizetype> _headingRow;
};

} // namespace corvantile
