#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace bench {

// The stand-in server as a separate program (built beside the benchmarks), so that its work is not counted in the
// measuring process; demo-seeded in a scratch folder, on a free port.
class StandInProcess final
{
public:
    StandInProcess();
    ~StandInProcess();
    StandInProcess(const StandInProcess &) = delete;
    StandInProcess &operator=(const StandInProcess &) = delete;

    // Ends the program with a message when the server does not start.
    void start();
    // Signs the demo manager in (asking until the seeded server answers), keeps the session in the client's store
    // and returns the access token; ends the program with a message when it cannot.
    QString signInManager();

    [[nodiscard]] QString baseUrl() const { return _baseUrl; }
    [[nodiscard]] QString scratchPath(const QString &name) const { return _dir.filePath(name); }

private:
    QTemporaryDir _dir;
    QProcess _server;
    QString _baseUrl;
};

} // namespace bench
