#include "support/test_env.h"

#include <QDir>

namespace testsupport {

QString artifactsDir()
{
    QString dir = qEnvironmentVariable("CORVANTILE_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/corvantile-test-artifacts");
    QDir().mkpath(dir);
    return dir;
}

} // namespace testsupport
