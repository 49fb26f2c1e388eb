#pragma once

#include "platform/view.h"

#include <QVariant>

class QVBoxLayout;

namespace platform {
class RefreshRunner;
}

namespace corvantile {

class EmployeeOfMonthController;

// "/branch/employee-of-month" {"branch_id"}: a branch's ranking for one month as the server orders it, as a podium,
// a champion card and a table on wide windows, or the champion card and rank cards on narrow ones.
class EmployeeOfMonthPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeOfMonthPage)

public:
    // Wide from a content width of 860 (windows of 935 and more).
    static constexpr double kWideFrom = 860;
    static constexpr int kSideInset = 24;

    explicit EmployeeOfMonthPage(const QVariant &argument, QWidget *parent = nullptr);
    ~EmployeeOfMonthPage() override;

    // The content column for a window w wide: w below 720, else 0.92 w up to 1120.
    [[nodiscard]] static double contentMaxWidth(double windowWidth);

    [[nodiscard]] EmployeeOfMonthController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_monthHeader(QWidget *parent);
    void _buildRanked(QVBoxLayout *column, QWidget *parent, double contentWidth, int columnWidth);
    [[nodiscard]] QWidget *_stateView(QWidget *parent);
    [[nodiscard]] QWidget *_sectionTitle(const QString &title, QWidget *parent) const;
    [[nodiscard]] QWidget *_tableCard(QWidget *parent, int columnWidth);

    EmployeeOfMonthController *_controller = nullptr;
    platform::RefreshRunner *_refresh = nullptr;
};

} // namespace corvantile
