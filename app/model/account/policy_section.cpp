/*
 * Splits policy text into numbered sections in a single pass over its lines, collecting a section
 * until the next heading or the end flushes it.
 */
#include "model/account/policy_section.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace corvantile {

QList<PolicySection> PolicySection::parse(const QString &text)
{
    QString normalized = text;
    normalized.replace(u"\r\n"_s, u"\n"_s);
    normalized = normalized.trimmed();
    QList<PolicySection> sections;
    if (normalized.isEmpty())
        return sections;

    static const QRegularExpression heading(u"^([0-9]+)\\s*[).\\-]\\s*(.+)$"_s);
    static const QRegularExpression bullet(u"^\\s*[-\u2022]\\s+(.+)$"_s);

    std::optional<QString> number;
    QString title;
    QStringList paragraphs;
    QStringList bullets;
    const auto flush = [&] {
        // Returns without clearing, so lines met before the first heading stay collected and join
        // the first section.
        if (!number)
            return;
        sections.append({*number, title.trimmed(), paragraphs.join(QLatin1Char('\n')).trimmed(), bullets});
        number.reset();
        title.clear();
        paragraphs.clear();
        bullets.clear();
    };

    for (const QString &line : normalized.split(QLatin1Char('\n'))) {
        // Headings are matched on the trimmed line, so an indented "2. Title" also starts a
        // section.
        if (const auto match = heading.match(line.trimmed()); match.hasMatch()) {
            flush();
            number = match.captured(1);
            title = match.captured(2);
            continue;
        }
        // Bullets go to their own list, so their position among the paragraphs is not kept.
        if (const auto match = bullet.match(line); match.hasMatch()) {
            const QString item = match.captured(1).trimmed();
            if (!item.isEmpty())
                bullets.append(item);
            continue;
        }
        QString kept = line;
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        if (!kept.isEmpty()) {
            paragraphs.append(kept);
        } else if (!paragraphs.isEmpty() && !paragraphs.back().isEmpty()) {
            // Keeps one blank line between paragraphs: "a", two blank lines, "b" gives the body
            // "a\n\nb".
            paragraphs.append(QString());
        }
    }
    // No heading follows the last section, so it is stored here.
    flush();
    return sections;
}

} // namespace corvantile
