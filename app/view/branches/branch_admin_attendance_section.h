#pragma once

#include <QPointer>
#include <QScrollArea>

#include <optional>

namespace corvantile {

class BranchAdminAttendanceController;

// The attendance tab of an administrator with a proxy employee: the month's rate and day counts, the three latest
// days and the ways to the full attendance log. Built from the controller's state as it is now.
class BranchAdminAttendanceSection final : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminAttendanceSection)

public:
    BranchAdminAttendanceSection(BranchAdminAttendanceController *controller, QString name,
        std::optional<QString> profileImageUrl, QWidget *parent = nullptr);
    ~BranchAdminAttendanceSection() override;

    // The section inside a pull-to-refresh that reloads it.
    [[nodiscard]] QWidget *withPullToRefresh(QWidget *parent);

    // The employee attendance log of the proxy employee, pushed as a page.
    void openFullLog();

private:
    [[nodiscard]] QWidget *_summaryCard(QWidget *parent);
    [[nodiscard]] QWidget *_summaryLoaded(QWidget *parent);
    [[nodiscard]] QWidget *_recentRows(QWidget *parent);

    QPointer<BranchAdminAttendanceController> _controller;
    QString _name;
    std::optional<QString> _profileImageUrl;
};

} // namespace corvantile
