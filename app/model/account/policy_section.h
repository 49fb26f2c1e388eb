#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvantile {

// One numbered section of the privacy policy text, with its paragraphs and bullet points.
struct PolicySection
{
    QString number;
    QString title;
    QString body;
    QStringList bullets;

    bool operator==(const PolicySection &) const = default;

    // Splits plain text at lines such as "1) Title", "2. Title" or "3 - Title"; lines "- x" and "• x" are bullets.
    // Text before the first heading opens the first section; text without any heading gives no sections.
    [[nodiscard]] static QList<PolicySection> parse(const QString &text);
};

} // namespace corvantile
