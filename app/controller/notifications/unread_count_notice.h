#pragma once

#include <QObject>

namespace corvantile {

// The unread notifications count a screen has just read, told to the homes that show it. The employee home is not
// inside a workspace, so the count has this small channel of its own instead of the workspace's notices.
class UnreadCountNotice final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnreadCountNotice)

public:
    [[nodiscard]] static UnreadCountNotice &instance();
    static void send(qint64 count);

Q_SIGNALS:
    void counted(qint64 count);

private:
    UnreadCountNotice() = default;
};

} // namespace corvantile
