#include "service_layer/report_table_pdf.h"

#include "service_layer/report_progress.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QXmlStreamWriter>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The parts of a rendering, as shares of it: filling the table, laying it out, drawing its pages.
constexpr double kFilled = 0.1;
constexpr double kLaidOut = 0.6;

constexpr double kMarginPoints = 56.69; // 2 cm
// The layout's own resolution: higher ones overflow its fixed-point positions on long tables.
constexpr int kResolution = 96;
// The text layout scales frame and block lengths from 96 dpi to the device itself.
constexpr double kPerPoint = 96.0 / 72.0;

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

// The report's faces, read in the rendering's own thread and freed there: a font engine must stay in the thread
// that made it, and the interface's fonts share theirs with every default QFont.
class DocumentFaces final
{
public:
    explicit DocumentFaces(const QByteArray &cairo)
        : _cairo(cairo.isEmpty() ? QRawFont(u":/fonts/Cairo-400.ttf"_s, 16) : QRawFont(cairo, 16))
    { }

    // Cairo when it covers the text, else Noto Kufi Arabic when that does, else the system's face.
    QString familyFor(const QString &text)
    {
        if (rawFontCovers(_cairo, text))
            return u"cairo"_s;
        if (!_kufi.isValid())
            _kufi = QRawFont(u":/fonts/NotoKufiArabic-400.ttf"_s, 16);
        if (rawFontCovers(_kufi, text)) {
            needsKufi = true;
            return u"Noto Kufi Arabic"_s;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }

    bool needsKufi = false;

private:
    QRawFont _cairo;
    QRawFont _kufi;
};

QTextCharFormat charFormat(const QString &family, double pointSize, bool bold)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// A text without right-to-left letters (an amount such as -2,500) keeps its own order, at the right edge too.
QTextBlockFormat rightToLeftBlock(double gapAfter = 0, const QString &text = u"ا"_s)
{
    QTextBlockFormat block;
    block.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    block.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    block.setBottomMargin(gapAfter * kPerPoint);
    return block;
}

// The document's XMP packet: its title, its language and the program that made it.
QByteArray documentMetadata(const QString &title, const QString &language)
{
    QByteArray xml;
    QXmlStreamWriter out(&xml);
    out.writeStartElement(u"x:xmpmeta"_s);
    out.writeNamespace(u"adobe:ns:meta/"_s, u"x"_s);
    out.writeStartElement(u"rdf:RDF"_s);
    out.writeNamespace(u"http://www.w3.org/1999/02/22-rdf-syntax-ns#"_s, u"rdf"_s);
    out.writeStartElement(u"rdf:Description"_s);
    out.writeNamespace(u"http://purl.org/dc/elements/1.1/"_s, u"dc"_s);
    out.writeNamespace(u"http://ns.adobe.com/xap/1.0/"_s, u"xmp"_s);
    out.writeAttribute(u"rdf:about"_s, QString());
    const auto list = [&out](const QString &kind, const QString &tag, const QString &item) {
        out.writeStartElement(tag);
        out.writeStartElement(kind);
        out.writeStartElement(u"rdf:li"_s);
        if (kind == u"rdf:Alt"_s)
            out.writeAttribute(u"xml:lang"_s, u"x-default"_s);
        out.writeCharacters(item);
        out.writeEndElement();
        out.writeEndElement();
        out.writeEndElement();
    };
    list(u"rdf:Alt"_s, u"dc:title"_s, title);
    list(u"rdf:Bag"_s, u"dc:language"_s, language);
    out.writeTextElement(u"xmp:CreatorTool"_s, u"Corvantile"_s);
    out.writeEndDocument();
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>" + xml + "<?xpacket end=\"r\"?>";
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
    writer.setCreator(u"Corvantile"_s);
    const QString title = lines.isEmpty() ? QString() : lines.first().text;
    writer.setTitle(title);
    writer.setDocumentXmpMetadata(documentMetadata(title, language));
    const QPageLayout page(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints), QPageLayout::Point);
    if (!writer.setPageLayout(page))
        throw std::runtime_error("the report page cannot be set");
    const QRect body = page.paintRectPixels(kResolution);

    DocumentFaces faces(fonts.value(0));
    QTextDocument document;
    // Every setting that shapes the layout comes before it is enabled, so the content is laid out once only.
    document.setLayoutEnabled(false);
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(body.size());
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(true);
    document.setDefaultFont(QFont(QStringList {u"cairo"_s}));
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setLayoutDirection(Qt::RightToLeft);
    document.rootFrame()->setFrameFormat(root);

    QTextCursor cursor(&document);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        if (i == 0)
            cursor.setBlockFormat(rightToLeftBlock(line.gapAfter));
        else
            cursor.insertBlock(rightToLeftBlock(line.gapAfter));
        cursor.insertText(line.text, charFormat(faces.familyFor(line.text), line.pointSize, line.bold));
    }
    if (!lines.isEmpty())
        cursor.insertBlock(rightToLeftBlock());

    QTextTableFormat table;
    table.setHeaderRowCount(1);
    // The thinnest border the layout draws; the cells' and the table's edges meet into one grid line. A collapsed
    // border looks finer but lays a long table out three times as slowly.
    table.setBorder(0.5);
    table.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    table.setBorderBrush(AppColors::secondaryText());
    table.setCellSpacing(0);
    table.setCellPadding(3 * kPerPoint);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The columns keep the given left-to-right order; only the text inside each cell runs right to left.
    table.setLayoutDirection(Qt::LeftToRight);
    table.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    const int columns = int(headings.size());
    QTextTable *grid = cursor.insertTable(int(rows.size()) + 1, qMax(1, columns), table);
    // The cells are filled in order by moving from one to the next, which stays linear in their number.
    QTextCursor cell = grid->cellAt(0, 0).firstCursorPosition();
    const auto fill = [&](const QString &text, double pointSize, bool bold) {
        cell.setBlockFormat(rightToLeftBlock(0, text));
        cell.insertText(text, charFormat(faces.familyFor(text), pointSize, bold));
        cell.movePosition(QTextCursor::NextCell);
    };
    for (int column = 0; column < columns; ++column)
        fill(headings.at(column), headingPointSize, true);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QStringList &cells = rows.at(row);
        for (int column = 0; column < columns; ++column)
            fill(column < cells.size() ? cells.at(column) : QString(), cellPointSize, false);
        if (progress)
            progress->reachStep(0, kFilled, row + 1, rows.size());
    }
    if (faces.needsKufi) {
        registered.addResource(u":/fonts/NotoKufiArabic-400.ttf"_s);
        registered.addResource(u":/fonts/NotoKufiArabic-700.ttf"_s);
    }
    // The layout is made only now, once for the whole content, not again after every cell.
    document.setLayoutEnabled(true);

    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("the report cannot be drawn");
    const int pageCount = document.pageCount();
    if (progress)
        progress->reach(kLaidOut);
    const qreal height = body.height();
    for (int index = 0; index < pageCount; ++index) {
        if (index > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -index * height);
        document.drawContents(&painter, QRectF(0, index * height, body.width(), height));
        painter.restore();
        if (progress)
            progress->reachStep(kLaidOut, 1, index + 1, pageCount);
    }
    if (!painter.end() || bytes.isEmpty())
        throw std::runtime_error("the report could not be rendered");
    return bytes;
}

} // namespace corvantile
