#pragma once

#include <QList>
#include <QString>

#include <variant>

namespace corvantile {

// A workbook of one named sheet holding text and whole-number cells, nothing more (no styles, widths or
// direction).
class ReportWorkbook final
{
public:
    using Cell = std::variant<QString, qint64>;

    explicit ReportWorkbook(QString sheetName)
        : _sheetName(std::move(sheetName))
    { }

    // Appends a row under the last one.
    void appendRow(QList<Cell> cells) { _rows.append(std::move(cells)); }
    [[nodiscard]] const QList<QList<Cell>> &rows() const { return _rows; }

    // Encodes the workbook into the file at path, replacing it in one step; throws std::runtime_error when the
    // encoder fails or gives nothing. Runs on any thread.
    void writeTo(const QString &path) const;

private:
    QString _sheetName;
    QList<QList<Cell>> _rows;
};

} // namespace corvantile
