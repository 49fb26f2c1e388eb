#pragma once

#include "core/load_state.h"

#include "core/civil_date.h"
#include "model/fingerprint/instant_fingerprint_log_item.h"
#include "service_layer/instant_fingerprint_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// One day's instant-fingerprint requests of a branch with their summary, a status filter and a day. Each load
// carries a generation; only the latest started one lands, so the page ends on the filter and day chosen last.
class InstantFingerprintLogController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintLogController)

public:
    struct StatusStyle
    {
        QString label;
        QColor text;
        QColor background;
        QColor accent;
    };
    struct RingLook
    {
        int percent = 0;
        double fraction = 0;
        QColor colour;
    };

    // The route's argument: "branch_id", else "branchId".
    explicit InstantFingerprintLogController(QVariant routeArgument, QObject *parent = nullptr);
    ~InstantFingerprintLogController() override;

    // 0 all, 1 completed, 2 missed.
    platform::Observable<int> statusFilter {0};
    platform::Observable<CivilDate> workDay;
    platform::Observable<bool> loading {true};
    platform::Observable<bool> refreshing {false};
    // A failed reload of the shown day keeps its requests and summary, marked as not current; another day starts
    // from loading.
    platform::Observable<LoadState> logLoad;
    platform::Observable<QList<InstantFingerprintLogItem>> items;
    platform::Observable<InstantFingerprintLogSummary> summary;

    [[nodiscard]] std::optional<QString> branchId() const;
    [[nodiscard]] QCoro::Task<> load(bool fromFilter = false);
    // Ignored while refreshing and for the chosen segment.
    void selectFilter(int filter);
    // The calendar from 1 January 2020 to the organisation's today; a picked day loads again.
    [[nodiscard]] QCoro::Task<> pickDate();
    [[nodiscard]] QCoro::Task<> pullToRefresh();

    // Four placeholders while a load runs with nothing shown, else the items.
    [[nodiscard]] QList<InstantFingerprintLogItem> visibleItems() const;

    [[nodiscard]] static QString statusParam(int filter);
    [[nodiscard]] static QString ymd(const CivilDate &date);
    [[nodiscard]] static QString dateLabel(const CivilDate &day, const CivilDate &today);
    [[nodiscard]] static QString timeHm(const QDateTime &instant);
    [[nodiscard]] static StatusStyle statusStyle(const QString &status);
    [[nodiscard]] static RingLook ringLook(const InstantFingerprintLogSummary &summary);
    [[nodiscard]] static InstantFingerprintLogItem skeletonItem(int index);
    static constexpr int kFirstYear = 2020;

private:
    QVariant _argument;
    InstantFingerprintApiService _service;
    quint64 _generation = 0;
    // The day whose requests are shown.
    std::optional<CivilDate> _shownDay;
};

} // namespace corvantile
