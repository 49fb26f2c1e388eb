/*
 * Trims each text and joins those that still hold something with the Arabic comma, so " A ", ""
 * and "B" give "A، B", while a list of blanks gives an empty string.
 */
#include "utils/row_text.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

QString rowText(const QStringList &shown)
{
    QStringList parts;
    for (const QString &text : shown) {
        if (const QString trimmed = text.trimmed(); !trimmed.isEmpty())
            parts << trimmed;
    }
    return parts.join(u"، "_s);
}

QString loadingRowText()
{
    //: A text of the row text.
    return QCoreApplication::translate("RowText", "جاري التحميل...");
}

} // namespace corvantile
