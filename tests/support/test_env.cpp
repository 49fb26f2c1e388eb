/*
 * Chooses the artefacts folder, falling back to one under the temporary path, and creates it
 * before returning.
 */
#include "support/test_env.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace testsupport {

QString artifactsDir()
{
    QString dir = qEnvironmentVariable("CORVANTILE_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::tempPath() + u"/corvantile-test-artifacts"_s;
    QDir().mkpath(dir);
    return dir;
}

} // namespace testsupport
