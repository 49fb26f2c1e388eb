#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvantile {

class ReportProgress;

using namespace Qt::StringLiterals;

// A report page flow: lines of text, then one grid table whose heading row repeats on every page. The pages are
// A4 with 2 cm margins and right-to-left text; the table's columns stand from the left edge to the right edge in
// the order given. Each text is set in one bundled face (Cairo when it covers the text, else Noto Kufi Arabic), so
// no word is drawn in two fonts.
class ReportTablePdf final
{
public:
    struct Line
    {
        QString text;
        double pointSize = 10;
        bool bold = false;
        double gapAfter = 0; // points
    };

    bool landscape = false;
    // The language of the texts as a BCP 47 tag ("ar", "ckb"), named in the document's metadata so that readers
    // and screen readers pick the right one. The first line is the document's title.
    QString language = u"ar"_s;
    // TrueType data registered for this document only (Cairo regular, then bold); Noto Kufi Arabic is added
    // when a text needs it.
    QList<QByteArray> fonts;
    QList<Line> lines;
    QStringList headings;
    QList<QStringList> rows;
    double headingPointSize = 9;
    double cellPointSize = 8;
    // Told how far the rendering has come, when given.
    ReportProgress *progress = nullptr;

    // The PDF bytes; throws std::runtime_error when a font cannot be registered or nothing could be drawn.
    // Runs on any thread.
    [[nodiscard]] QByteArray render() const;
};

} // namespace corvantile
