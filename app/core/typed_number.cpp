/*
 * Turns number text into ASCII form and puts group marks into it while the user types. Grouping
 * recognises only the ASCII "," and ".", so Arabic marks have to go through asciiNumberText()
 * first.
 */
#include "core/typed_number.h"

#include <algorithm>

namespace corvantile {

QString asciiNumberText(const QString &typed)
{
    QString ascii = typed;
    for (QChar &unit : ascii) {
        const char16_t code = unit.unicode();
        // The offset within the block is the digit's value: 0x0665 - 0x0660 = 5 gives '5'.
        if (code >= 0x0660 && code <= 0x0669)
            unit = QChar(u'0' + (code - 0x0660));
        else if (code >= 0x06F0 && code <= 0x06F9)
            unit = QChar(u'0' + (code - 0x06F0));
        else if (code == 0x066B)
            unit = u'.';
        else if (code == 0x066C || code == 0x060C)
            unit = u',';
    }
    return ascii;
}

GroupedTyping groupAmountAsTyped(const QString &text, int cursor)
{
    cursor = std::clamp(cursor, 0, int(text.size()));
    // The caret's place counted in characters that are not group marks.
    const auto kept = int(std::count_if(text.cbegin(), text.cbegin() + cursor, [](QChar c) { return c != u','; }));
    QString plain = text;
    plain.remove(u',');
    const qsizetype point = plain.indexOf(u'.');
    const qsizetype whole = point < 0 ? plain.size() : point;
    GroupedTyping grouped;
    grouped.text.reserve(plain.size() + plain.size() / 3);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // "1234567.5" has whole = 7, so marks go in before i = 1 and i = 4, giving "1,234,567.5".
        // Old marks were removed first, so they are not doubled.
        if (i > 0 && i < whole && (whole - i) % 3 == 0)
            grouped.text += u',';
        grouped.text += plain.at(i);
    }
    int seen = 0;
    int at = 0;
    // Walks until as many unmarked characters are passed as before: a caret after the 4 in "1234"
    // has kept = 4 and lands at 5 in "1,234".
    while (seen < kept && at < grouped.text.size()) {
        if (grouped.text.at(at) != u',')
            ++seen;
        ++at;
    }
    grouped.cursor = at;
    return grouped;
}

} // namespace corvantile
