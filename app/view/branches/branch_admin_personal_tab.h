#pragma once

#include "model/branches/branch_admin_user.h"

#include <QScrollArea>

#include <functional>
#include <optional>

namespace corvantile {

// What the personal tab of an administrator's profile shows.
struct BranchAdminPersonalTabData
{
    BranchAdminUser admin;
    bool attendanceEnabled = false;
    bool faceRegistered = false;
    QString workStart;
    QString workEnd;
    bool busy = false;
};

// The personal tab: "تعديل المعلومات", the data rows, the attendance switch and, while it is on, the work times
// and the face card.
class BranchAdminPersonalTab final : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminPersonalTab)

public:
    struct Actions
    {
        std::function<void()> editInfo;
        std::function<void(bool)> toggleAttendance;
        std::function<void()> face;
    };

    BranchAdminPersonalTab(const BranchAdminPersonalTabData &shown, Actions actions, QWidget *parent = nullptr);
    ~BranchAdminPersonalTab() override;

    // "HH:mm" in the 12-hour form; a text that does not parse is returned unchanged.
    [[nodiscard]] static QString fmtHhmm(const QString &text);
    // "yyyy-MM-dd" of the date as received, "-" for none.
    [[nodiscard]] static QString fmtDate(const std::optional<QDateTime> &date);

private:
    [[nodiscard]] QWidget *_infoCard(const BranchAdminUser &admin, QWidget *parent);
    [[nodiscard]] QWidget *_attendanceCard(const BranchAdminPersonalTabData &shown, QWidget *parent);
    [[nodiscard]] QWidget *_timesCard(const BranchAdminPersonalTabData &shown, QWidget *parent);
    [[nodiscard]] QWidget *_faceCard(bool registered, QWidget *parent);

    Actions _actions;
};

} // namespace corvantile
