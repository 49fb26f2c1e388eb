#pragma once

#include "utils/app_colors.h"

#include "platform/chart_section.h"

#include <QColor>
#include <QString>

namespace corvantile {

// The dashboard's insight figures: the derived counts, the status badges and the donut sections.
class BranchDashboardInsights final
{
public:
    BranchDashboardInsights() = delete;

    struct Badge
    {
        QString text;
        QColor pill;
        QColor textColour;
        // Drawn as a shimmering pill while the figures load.
        bool skeleton = false;

        friend bool operator==(const Badge &, const Badge &) = default;
    };

    // D = T − O held to 0..T: open today and not overdue.
    [[nodiscard]] static int dueTodayNotOverdue(int openToday, int overdueToday);
    // R = H − A − L held to 0..H: present and on time.
    [[nodiscard]] static int presentOnTime(int headcount, int absent, int late);

    [[nodiscard]] static Badge tasksBadge(bool loading, int openAll, int openToday, int overdueToday);
    [[nodiscard]] static Badge attendanceBadge(bool loading, int headcount, int absent, int late);

    // Overdue, due today and completed, each only above 0; one grey section when their sum is below 1.
    [[nodiscard]] static platform::ChartSections tasksSections(int overdue, int dueToday, int completed);
    // Present, late and absent, each only above 0; one grey section without headcount or without any of them.
    [[nodiscard]] static platform::ChartSections attendanceSections(int headcount, int present, int late, int absent);

    [[nodiscard]] static QColor emptySection() { return AppColors::border(); }
    [[nodiscard]] static QColor overdueColour() { return AppColors::error(); }
    [[nodiscard]] static QColor completedColour() { return AppColors::success(); }
    [[nodiscard]] static QColor lateColour() { return AppColors::late(); }
};

} // namespace corvantile
