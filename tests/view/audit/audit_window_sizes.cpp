/*
 * Turns a comma-separated environment variable into the list of window sizes, and falls back to
 * three fixed sizes when it yields none.
 */
#include "audit_window_sizes.h"

#include <QProcessEnvironment>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace testsupport {

QList<QSize> auditWindowSizes()
{
    const QString asked = QProcessEnvironment::systemEnvironment().value(u"CORVANTILE_AUDIT_SIZES"_s);
    QList<QSize> sizes;
    for (const QString &size : asked.split(u',', Qt::SkipEmptyParts)) {
        const QStringList sides = size.split(u'x');
        // An entry without exactly two sides, such as 1280 alone, is passed over.
        if (sides.size() == 2)
            sizes << QSize(sides[0].toInt(), sides[1].toInt());
    }
    if (sizes.isEmpty())
        sizes = {QSize(1280, 720), QSize(1024, 720), QSize(900, 700)};
    return sizes;
}

} // namespace testsupport
