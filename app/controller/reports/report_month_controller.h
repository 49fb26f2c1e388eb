#pragma once

#include "platform/controller.h"
#include "platform/observable.h"

#include <qcoro/qcorotask.h>

namespace corvantile {

// A screen that shows one month of a report: the month is stepped or picked, and each change loads it again.
class ReportMonthController : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportMonthController)

public:
    ~ReportMonthController() override;

    platform::Observable<int> year;
    platform::Observable<int> month;

    // One month on or back, across years, then the new month's load.
    [[nodiscard]] QCoro::Task<> shiftMonth(int step);
    // The month dialog (years up to the organisation's current one); the chosen month's load.
    [[nodiscard]] QCoro::Task<> pickMonth();

protected:
    ReportMonthController(int year, int month, QObject *parent);

    // Loads the shown month.
    [[nodiscard]] virtual QCoro::Task<> reloadMonth() = 0;
    // Whether a step is taken now.
    [[nodiscard]] virtual bool monthStepAllowed() const { return true; }
};

} // namespace corvantile
