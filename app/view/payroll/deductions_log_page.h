#pragma once

#include "platform/view.h"

#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace platform {
class PullToRefresh;
class RefreshRunner;
} // namespace platform

namespace corvantile {

class DeductionsLogController;
class DeductionsLogEntry;
class DeductionsLogList;
class DeductionsLogModel;

// The manager's deductions log: the filter card, the period summary (beside the list from a body width of
// kWideBodyWidth, above it when narrower) and the deductions page by page as movement cards; a long press starts
// a selection that is deleted in one request. Holds its controller; the list and its pull-to-refresh outlive
// rebuilds, so the scroll position stays while pages arrive.
class DeductionsLogPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeductionsLogPage)

public:
    static constexpr int kWideBodyWidth = 920;
    static constexpr int kPanelWidth = 292;

    explicit DeductionsLogPage(QWidget *parent = nullptr);
    ~DeductionsLogPage() override;

    [[nodiscard]] DeductionsLogController &controller() const { return *_controller; }
    [[nodiscard]] DeductionsLogModel &model() const { return *_model; }
    [[nodiscard]] DeductionsLogList &list() const { return *_list; }
    [[nodiscard]] bool isWide() const { return _wide; }

    // What the filter card, the dialog's person and date rows do; each completes when its reload has.
    [[nodiscard]] QCoro::Task<> openFilterDialog();
    [[nodiscard]] QCoro::Task<> pickPerson();
    [[nodiscard]] QCoro::Task<> openCalendarPicker();

protected:
    void build(QWidget *content) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QWidget *_appBar(QWidget *parent);
    [[nodiscard]] QWidget *_summary(QWidget *parent) const;
    [[nodiscard]] QWidget *_listColumn(QWidget *parent);
    [[nodiscard]] QWidget *_listBody(QWidget *parent);
    [[nodiscard]] DeductionsLogEntry *_makeEntry(const struct FinanceMovement &movement);
    void _syncSelection();

    DeductionsLogController *_controller = nullptr;
    DeductionsLogModel *_model = nullptr;
    DeductionsLogList *_list = nullptr;
    platform::RefreshRunner *_refresh = nullptr;
    platform::PullToRefresh *_pull = nullptr;
    bool _wide = false;
};

} // namespace corvantile
