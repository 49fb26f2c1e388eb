#pragma once

#include "core/load_state.h"

#include "platform/refresh_runner.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAbstractItemModel;
class QHeaderView;
class QTableView;
class QVBoxLayout;
class QWidget;

namespace corvantile {

class ReportProgress;

class ReportMonthController;

// Pieces shared by the report pages.
namespace report_view {

// The page on its background: the app bar over the scrolling body (built into the scroll area), which a pull
// refreshes when there is a refresh action. A body wider than the page scrolls sideways; the page is rebuilt when
// its width changes.
void scrollingPage(QWidget *content, QWidget *appBar, const std::function<QWidget *(QWidget *scroll)> &body,
    platform::RefreshAction refresh);
// The scrolling body on the page background, with its column. Until the report is there (loaded false) it holds
// the loading ring, or the failure and its retry; ringTop is the space above the ring, and without one the ring
// and the failure stand in the middle.
struct Body
{
    QWidget *widget = nullptr;
    QVBoxLayout *layout = nullptr;
    bool loaded = false;
};
[[nodiscard]] Body body(
    QWidget *parent, const LoadState &state, const std::function<void()> &onRetry, std::optional<int> ringTop);
// The width a report page has for its column: its own once shown (in the branch workspace the side navigation
// takes part of the window), else the window's.
[[nodiscard]] double availableWidth(const QWidget *page);
// The report's column: as wide as the body lets it be, up to maxWidth. Added to the body's layout without a
// horizontal alignment, the layout centres it.
[[nodiscard]] QWidget *column(double maxWidth, QWidget *body);
// The pale blue month bar of the controller's month: a tap picks a month, the arrows step one month back (right)
// or on (left), each run detached on owner. The text is never smaller than 15.
[[nodiscard]] QWidget *monthBar(ReportMonthController &controller, QObject *owner, double textSize, QWidget *parent);
// A label filling the row from the right and its value in bold at the left end.
[[nodiscard]] QWidget *line(const QString &label, const QString &value, int verticalSpace, QWidget *parent);
// A line of a money summary: the label at the right, the value in its colour (the title colour without one) at the
// left, weight 800 when emphasised.
[[nodiscard]] QWidget *summaryLine(
    const QString &label, const QString &value, const std::optional<QColor> &colour, bool emphasised, QWidget *parent);
// A square photo with rounded corners; a person icon on photoBox without an address, a person icon when it fails.
[[nodiscard]] QWidget *photo(const std::optional<QString> &storedPath, int side, int radius, QWidget *parent);
// A white chip: the label over the value in the chip's colour, never smaller than 12 and 17.
[[nodiscard]] QWidget *chip(const QString &label, const QString &value, const QColor &colour, QWidget *parent);
// Lays the holder's chips out in one row when wide, else two a row; evenColumns gives the columns one width.
void chipGrid(QWidget *holder, const QList<QWidget *> &chips, bool wide, int spacing, bool evenColumns);
// The export chooser is a bottom sheet below a 720-wide window, a dialog from there.
[[nodiscard]] inline bool exportChooserIsSheet(double windowWidth)
{
    return windowWidth < 720;
}
// The app bar's export button, or a small ring while an export runs.
// The export action; while an export runs, a ring that fills as the file is written.
[[nodiscard]] QWidget *exportButton(const std::shared_ptr<const ReportProgress> &running, bool enabled,
    const std::function<void()> &onPressed, QWidget *parent);
// The heading row of a report table: bold titles on white over a line.
void styleTableHeading(QHeaderView *heading);
// A report table in a white card: every row shown (the page scrolls), sideways scrolling when it is wider.
[[nodiscard]] QTableView *tableView(QAbstractItemModel *model, int rowHeight, QWidget *parent);
// The card around a report table.
[[nodiscard]] QWidget *tableCard(QTableView *table, QWidget *parent);
[[nodiscard]] QWidget *calendarButton(bool enabled, const std::function<void()> &onPressed, QWidget *parent);
// The back bar of a report page: the month's calendar button, and the export button once there is data.
struct ReportBar
{
    QString title;
    bool calendarEnabled = true;
    bool hasData = false;
    std::shared_ptr<const ReportProgress> exporting;
    bool exportEnabled = true;
    std::function<void()> onBack; // empty: back pops the page
    std::function<void()> onPickMonth;
    std::function<void()> onExport;
};
[[nodiscard]] QWidget *reportBar(const ReportBar &bar, QWidget *parent);

} // namespace report_view

} // namespace corvantile
