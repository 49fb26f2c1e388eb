#pragma once

#include "model/tasks/daily_task_item.h"

#include "platform/view.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

class QScrollArea;

namespace platform {
class RefreshRunner;
class ShimmerEffect;
} // namespace platform

namespace corvantile {

class DailyTasksPickerSource;
class DailyTasksSummaryController;
class ScrollPlace;
class SummarySegment;

// Today's tasks of the branch: the summary column (completion ring, distribution, chart, four counts) beside the
// task cards with the status segments and the employee filter. Arabic only.
class DailyTasksSummaryPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DailyTasksSummaryPage)

public:
    explicit DailyTasksSummaryPage(QWidget *parent = nullptr);
    ~DailyTasksSummaryPage() override;

    struct BadgeStyle
    {
        QString label;
        QColor background;
        QColor text;
    };
    [[nodiscard]] static BadgeStyle badgeStyleFor(DailyTaskStatus status);
    // The five placeholder rows laid out under the shimmer while loading.
    [[nodiscard]] static QList<DailyTaskItem> skeletonTaskRows();

    // The chip's tap: the picked employee becomes the filter; anything else clears it.
    [[nodiscard]] QCoro::Task<> pickEmployee();
    [[nodiscard]] QScrollArea *list() const { return _list; }
    [[nodiscard]] const QList<SummarySegment *> &segments() const { return _segments; }

protected:
    void build(QWidget *content) override;

private:
    void _buildSummaryCard(QWidget *content);
    void _buildCompletion(QWidget *card, bool loading);
    void _buildTiles(QWidget *card);
    void _buildHeader(QWidget *content);
    void _buildList(QWidget *content);
    [[nodiscard]] QWidget *_listColumn();
    [[nodiscard]] QWidget *_taskCard(const DailyTaskItem &item, bool skeleton, QWidget *parent);
    void _syncSegments();

    QPointer<DailyTasksSummaryController> _controller;
    platform::ShimmerEffect *_shimmer = nullptr;
    DailyTasksPickerSource *_pickerSource = nullptr;
    platform::RefreshRunner *_refresh = nullptr;
    ScrollPlace *_summaryPlace = nullptr;
    ScrollPlace *_listPlace = nullptr;
    QScrollArea *_list = nullptr;
    QList<SummarySegment *> _segments;
};

} // namespace corvantile
