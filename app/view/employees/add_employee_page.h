#pragma once

#include "controller/employees/add_employee_controller.h"
#include "utils/app_colors.h"

#include "platform/view.h"

#include <QColor>
#include <QPointer>

class QStackedWidget;

namespace corvantile {

// "/branch/add-employee": adds, edits or copies an employee over AddEmployeeController in three tabs (personal
// information with photo and identity documents, financial details, login details with the work schedule) above a
// bottom action panel. Keeps no form state: every value lives in the controller.
class AddEmployeePage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddEmployeePage)

public:
    static constexpr double kContentFraction = 0.52;
    static constexpr double kContentCap = 760;
    static constexpr double kPersonalSideBySide = 680;

    explicit AddEmployeePage(QWidget *parent = nullptr);
    ~AddEmployeePage() override;

    // The content column for a window w logical px wide: w below 720, else 0.52 w up to 760.
    [[nodiscard]] static double contentMaxWidth(double windowWidth);
    [[nodiscard]] static bool personalCardsSideBySide(double availableWidth)
    {
        return availableWidth >= kPersonalSideBySide;
    }

    [[nodiscard]] static QColor background() { return AppColors::workspaceBackground(); }
    [[nodiscard]] static QColor avatarBackground() { return AppColors::dividerBlue(); }
    [[nodiscard]] static QColor segmentTrack() { return AppColors::sectionDivider(); }
    [[nodiscard]] static QColor idFieldBackground() { return AppColors::subtleBorder(); }

    [[nodiscard]] int currentTab() const { return _tab; }
    void setCurrentTab(int tab);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] AddEmployeeController &_c();
    [[nodiscard]] QWidget *_tabBar(QWidget *parent, int width);
    [[nodiscard]] QWidget *_scrollTab(QWidget *parent, const QString &name, int width, QWidget *child);
    [[nodiscard]] QWidget *_personalTab(QWidget *parent);
    [[nodiscard]] QWidget *_mainFormCard(QWidget *parent);
    void _buildPhoto(QWidget *content);
    void _buildIdDocuments(QWidget *content);
    [[nodiscard]] QWidget *_idDocThumb(int index, const EmployeeIdDocSlot &slot, QWidget *parent);
    [[nodiscard]] QWidget *_salaryTab(QWidget *parent);
    void _buildSalaryKind(QWidget *content);
    void _buildFlexibleHours(QWidget *content);
    [[nodiscard]] QWidget *_systemTab(QWidget *parent);
    void _buildEmployeeType(QWidget *content);
    void _buildSchedule(QWidget *content);
    void _buildAutoInstantFingerprint(QWidget *content);
    [[nodiscard]] QWidget *_signInRow(QWidget *parent);
    void _buildAvailability(QWidget *content);
    void _buildPassword(QWidget *content);
    void _buildBottomActions(QWidget *content, int width);
    [[nodiscard]] QWidget *_veil(QWidget *parent);
    // Opens the tab that holds a refused input and gives the input the focus.
    void _showRefusedField(EmployeeFormField field);

    QPointer<AddEmployeeController> _controller;
    QPointer<QStackedWidget> _tabs;
    int _tab = 0;
};

} // namespace corvantile
