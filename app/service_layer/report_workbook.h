#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace corvantile {

class ReportProgress;

// A workbook of one named sheet of text, count and amount cells. Laid out, it reads right to left, each column as
// wide as its content, its heading row bold and in view while the sheet scrolls, and its amounts grouped; plain, it
// holds the cells alone.
class ReportWorkbook final
{
public:
    // Money in whole dinars, shown with its thousands grouped (1,234,568).
    struct Amount
    {
        qint64 dinars = 0;
    };
    // A text, a count (plain digits) or an amount.
    using Cell = std::variant<QString, qint64, Amount>;
    enum class Layout { laidOut, plain };

    explicit ReportWorkbook(QString sheetName, Layout layout = Layout::laidOut)
        : _sheetName(std::move(sheetName))
        , _layout(layout)
    { }

    // Appends a row under the last one.
    void appendRow(QList<Cell> cells) { _rows.append(std::move(cells)); }
    // Appends the row of column headings, drawn bold; it and every row above it stay in view.
    void appendHeadingRow(QList<Cell> cells);
    [[nodiscard]] const QString &sheetName() const { return _sheetName; }
    [[nodiscard]] const QList<QList<Cell>> &rows() const { return _rows; }
    [[nodiscard]] std::optional<qsizetype> headingRow() const { return _headingRow; }
    [[nodiscard]] Layout layout() const { return _layout; }

    // The text a spreadsheet shows for the cell, which its column's width is made for.
    [[nodiscard]] static QString shownText(const Cell &cell);
    // The width of every column that holds a cell, from its widest shown text.
    [[nodiscard]] QList<double> columnWidths() const;

    // Encodes the workbook into the file at path, replacing it in one step; throws std::runtime_error when the
    // encoder fails or gives nothing. Runs on any thread; tells the progress, when given, how far it has come.
    void writeTo(const QString &path, ReportProgress *progress = nullptr) const;

private:
    QString _sheetName;
    Layout _layout = Layout::laidOut;
    QList<QList<Cell>> _rows;
    std::optional<qsizetype> _headingRow;
};

} // namespace corvantile
