#include "service_layer/report_table_pdf.h"

#include "utils/app_fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <stdexcept>

namespace corvantile {

namespace {

constexpr double kMarginPoints = 56.69; // 2 cm
constexpr int kResolution = 1200;
constexpr double kPerPoint = kResolution / 72.0;

// Fonts registered for one document and removed with it.
class DocumentFonts final
{
public:
    DocumentFonts() = default;
    ~DocumentFonts()
    {
        for (const int id : _ids)
            QFontDatabase::removeApplicationFont(id);
    }
    DocumentFonts(const DocumentFonts &) = delete;
    DocumentFonts &operator=(const DocumentFonts &) = delete;

    void add(const QByteArray &data)
    {
        const int id = QFontDatabase::addApplicationFontFromData(data);
        if (id < 0)
            throw std::runtime_error("a report font cannot be registered");
        _ids.append(id);
    }
    void addResource(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("missing font " + path.toStdString());
        add(file.readAll());
    }

private:
    QList<int> _ids;
};

QTextCharFormat charFormat(const QString &text, double pointSize, bool bold, bool *needsKufi)
{
    // Cairo is the reports' face; a text that Cairo cannot draw whole (Kurdish letters) goes to Noto Kufi Arabic.
    const QFont chosen = appFontFor(text, QLocale(QLocale::Arabic), 16);
    if (chosen.family() == QStringLiteral("Noto Kufi Arabic"))
        *needsKufi = true;
    QTextCharFormat format;
    format.setFontFamilies({chosen.family()});
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextBlockFormat rightToLeftBlock(double gapAfter = 0)
{
    QTextBlockFormat block;
    block.setLayoutDirection(Qt::RightToLeft);
    block.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    block.setBottomMargin(gapAfter * kPerPoint);
    return block;
}

} // namespace

QByteArray ReportTablePdf::render() const
{
    DocumentFonts registered;
    for (const QByteArray &data : fonts)
        registered.add(data);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("Corvantile"));
    const QPageLayout page(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints), QPageLayout::Point);
    if (!writer.setPageLayout(page))
        throw std::runtime_error("the report page cannot be set");
    const QRect body = page.paintRectPixels(kResolution);

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(body.size());
    document.setDocumentMargin(0);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setLayoutDirection(Qt::RightToLeft);
    document.rootFrame()->setFrameFormat(root);

    bool needsKufi = false;
    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        if (i == 0)
            cursor.setBlockFormat(rightToLeftBlock(line.gapAfter));
        else
            cursor.insertBlock(rightToLeftBlock(line.gapAfter));
        cursor.insertText(line.text, charFormat(line.text, line.pointSize, line.bold, &needsKufi));
    }
    if (!lines.isEmpty())
        cursor.insertBlock(rightToLeftBlock());

    QTextTableFormat table;
    table.setHeaderRowCount(1);
    table.setBorder(0.5 * kPerPoint);
    table.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    table.setBorderBrush(Qt::black);
    table.setBorderCollapse(true);
    table.setCellSpacing(0);
    table.setCellPadding(3 * kPerPoint);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The columns keep the given left-to-right order; only the text inside each cell runs right to left.
    table.setLayoutDirection(Qt::LeftToRight);
    table.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    const int columns = int(headings.size());
    QTextTable *grid = cursor.insertTable(int(rows.size()) + 1, qMax(1, columns), table);
    const auto fill = [&](int row, int column, const QString &text, double pointSize, bool bold) {
        QTextCursor cell = grid->cellAt(row, column).firstCursorPosition();
        cell.setBlockFormat(rightToLeftBlock());
        cell.insertText(text, charFormat(text, pointSize, bold, &needsKufi));
    };
    for (int column = 0; column < columns; ++column)
        fill(0, column, headings.at(column), headingPointSize, true);
    for (int row = 0; row < int(rows.size()); ++row) {
        const QStringList &cells = rows.at(row);
        for (int column = 0; column < columns && column < int(cells.size()); ++column)
            fill(row + 1, column, cells.at(column), cellPointSize, false);
    }
    if (needsKufi) {
        registered.addResource(QStringLiteral(":/fonts/NotoKufiArabic-400.ttf"));
        registered.addResource(QStringLiteral(":/fonts/NotoKufiArabic-700.ttf"));
        document.markContentsDirty(0, document.characterCount());
    }

    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("the report cannot be drawn");
    const int pageCount = document.pageCount();
    const qreal height = body.height();
    for (int index = 0; index < pageCount; ++index) {
        if (index > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -index * height);
        document.drawContents(&painter, QRectF(0, index * height, body.width(), height));
        painter.restore();
    }
    if (!painter.end() || bytes.isEmpty())
        throw std::runtime_error("the report could not be rendered");
    return bytes;
}

} // namespace corvantile
