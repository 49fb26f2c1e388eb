#pragma once

#include "model/branches/branch_admin_user.h"

#include "platform/view.h"

#include <QPointer>

namespace corvantile {

class BranchAdminAttendanceController;
class BranchAdminProfileController;
class EmployeeFinancialProfileController;

// "ملف مدير الفرع": the header, and the tabs "ملف شخصي", "الادارة المالية" and, while the attendance is on,
// "سجل الحضور". A tab's section is made afresh each time the tab is shown, so it loads on every visit.
class BranchAdminProfilePage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminProfilePage)

public:
    enum Tab { personal = 0, finance = 1, attendance = 2 };

    explicit BranchAdminProfilePage(BranchAdminUser admin, QWidget *parent = nullptr);
    ~BranchAdminProfilePage() override;

    [[nodiscard]] BranchAdminProfileController &controller() const { return *_controller; }
    [[nodiscard]] int currentTab() const { return _tab; }
    void showTab(int tab);
    // The sections of the tab shown, while it has one.
    [[nodiscard]] EmployeeFinancialProfileController *financeController() const;
    [[nodiscard]] BranchAdminAttendanceController *attendanceController() const;

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_header(QWidget *parent);
    [[nodiscard]] QWidget *_tabBar(QWidget *parent);
    [[nodiscard]] QWidget *_tabView(QWidget *parent);
    [[nodiscard]] QWidget *_financeTab(QWidget *parent);
    [[nodiscard]] QWidget *_attendanceTab(QWidget *parent);
    void _syncSections();
    void _repair();

    BranchAdminProfileController *_controller = nullptr;
    int _tab = personal;
    bool _financeExpanded = true;
    QPointer<EmployeeFinancialProfileController> _finance;
    QPointer<BranchAdminAttendanceController> _attendance;
};

} // namespace corvantile
