#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvantile {

// What another screen of the signed-in employee changed, for his home to read again.
enum class OwnEmployeeChange {
    // A terminal may have recorded one: today's records.
    attendance,
    // A visit stop's check-in: the visit requirement, the attendance policy, today's records, then the presence.
    visitCheckIn,
    // One of his tasks is done: the open tasks count.
    taskCompleted,
    // He answered an instant-fingerprint request: the pending request.
    instantFingerprint,
};

// What the employee home knows of the signed-in employee that his other screens use: his own record's id and his
// last known position; and the way to tell the home what they changed. The open home fills it. The employee home
// is not inside a workspace, so this is a small channel of its own instead of the workspace's notices.
class OwnEmployeeState final
{
public:
    using Follower = std::function<QCoro::Task<>(OwnEmployeeChange)>;

    [[nodiscard]] static OwnEmployeeState &instance();
    // A new home starts from nothing; the one that goes empties it unless a newer home holds it already. A home
    // that goes drops its follower while the follower's task may still run, so that task keeps what it needs as
    // its own arguments, not in the function's captures.
    static void hold(const void *home, Follower follower);
    static void release(const void *home);
    // Ends once the open home has read again what the change touched; at once without one.
    [[nodiscard]] static QCoro::Task<> send(OwnEmployeeChange change);

    std::optional<QString> employeeId;
    std::optional<double> lastLat;
    std::optional<double> lastLng;

private:
    OwnEmployeeState() = default;

    const void *_holder = nullptr;
    Follower _follower;
};

} // namespace corvantile
