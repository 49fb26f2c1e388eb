#pragma once

#include <QList>
#include <QTest>

namespace testsupport {

// A data row for each visit in each language, named after the visit: the visit in a column of that name and
// whether it runs in Kurdish.
template <typename Visit> void addLanguageRows(const char *column, const QList<Visit> &visits)
{
    QTest::addColumn<Visit>(column);
    QTest::addColumn<bool>("kurdish");
    for (const Visit &each : visits) {
        QTest::newRow(qPrintable(each.name + QStringLiteral(", Arabic"))) << each << false;
        QTest::newRow(qPrintable(each.name + QStringLiteral(", Kurdish"))) << each << true;
    }
}

} // namespace testsupport
