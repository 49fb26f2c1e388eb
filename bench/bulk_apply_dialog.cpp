// The employee form's apply dialog over 5,000 active employees: time to the first paint of its list (building the
// target section, the model and the rows in view) and per search keystroke, against a bare QListView with a
// QSortFilterProxyModel over the same names in the same run. The best of many rounds of each (goal: at most 1.5).

#include "client_looks_application.h"
#include "figures.h"
#include "timing.h"

#include "controller/employees/employee_bulk_apply_dialog_state.h"
#include "view/employees/employee_bulk_apply_dialog.h"

#include "platform/view.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kEmployees = 5000;
constexpr int kRounds = 30;
const QStringList kKeystrokes {u"م"_s, u"مح"_s, u"محم"_s, u"محمد"_s, u"محمد "_s, u"محمد ع"_s};

QList<EmployeeListRow> staff()
{
    static const QStringList first {u"محمد"_s, u"علي"_s, u"حسين"_s, u"زينب"_s, u"فاطمة"_s, u"أحمد"_s, u"سارة"_s};
    QList<EmployeeListRow> rows;
    for (int i = 0; i < kEmployees; ++i) {
        EmployeeListRow row;
        row.id = QString::number(100000 + i);
        row.fullName = first.at(i % first.size()) + u" عبد "_s + QString::number(i);
        row.employeeNumber = u"S%1"_s.arg(i, 4, 10, QLatin1Char('0'));
        row.jobTitle = i % 2 ? u"محاسب"_s : u"Developer"_s;
        row.isActive = true;
        rows.append(row);
    }
    return rows;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);
    const QList<EmployeeListRow> rows = staff();
    QStringList ids;
    QStringList names;
    for (const EmployeeListRow &row : rows) {
        ids.append(row.id);
        names.append(row.fullName);
    }

    // Without a form the dialog loads nothing; the rows are put in as a load would.
    EmployeeBulkApplyDialog dialog(nullptr, EmployeeBulkApplyField::salary);
    dialog.resize(420, 800);
    dialog.show();
    QCoreApplication::processEvents();
    EmployeeBulkApplyDialogState *state = dialog.state();
    state->loadError.set(std::nullopt);
    state->loading.set(false);
    state->employees.update([&rows](QList<EmployeeListRow> &list) { list = rows; });
    state->selectedIds.set(ids);
    const qint64 firstPaint = bench::bestNanoseconds(kRounds, [&] {
        state->applyToAll.set(true);
        platform::View::flushPendingRebuilds();
        state->applyToAll.set(false);
        platform::View::flushPendingRebuilds();
        QListView *list = dialog.listView();
        // New children show on the next turn of the event loop.
        QCoreApplication::processEvents();
        list->viewport()->repaint();
    });

    // The bare side builds a fresh search box and list each round too, as the dialog's section does.
    QStringListModel bareModel(names);
    QSortFilterProxyModel bareFilter;
    bareFilter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    bareFilter.setSourceModel(&bareModel);
    QWidget bareHost;
    bareHost.resize(420, 300);
    bareHost.show();
    const qint64 bareFirstPaint = bench::bestNanoseconds(kRounds, [&] {
        auto *box = new QWidget(&bareHost);
        auto *column = new QVBoxLayout(box);
        column->addWidget(new QLineEdit(box));
        auto *list = new QListView(box);
        list->setModel(&bareFilter);
        column->addWidget(list);
        box->resize(380, 280);
        box->show();
        QCoreApplication::processEvents();
        list->viewport()->repaint();
        delete box;
    });
    auto *bare = new QListView(&bareHost);
    bare->setModel(&bareFilter);
    bare->resize(380, 220);
    bare->show();

    int key = 0;
    const qint64 keystroke = bench::bestNanoseconds(kRounds, [&] {
        state->query.set(kKeystrokes.at(key++ % kKeystrokes.size()));
        dialog.listView()->viewport()->repaint();
    });
    key = 0;
    const qint64 bareKeystroke = bench::bestNanoseconds(kRounds, [&] {
        bareFilter.setFilterFixedString(kKeystrokes.at(key++ % kKeystrokes.size()));
        bare->viewport()->repaint();
    });
    std::printf("apply dialog over %d employees: first paint %.3f ms, bare %.3f ms; keystroke %.3f ms, bare %.3f ms\n",
        kEmployees, firstPaint / 1e6, bareFirstPaint / 1e6, keystroke / 1e6, bareKeystroke / 1e6);
    bench::reportRatio("apply dialog first paint vs bare list",
        static_cast<double>(firstPaint) / static_cast<double>(bareFirstPaint), 1.5);
    bench::reportRatio("apply dialog search keystroke vs bare filter",
        static_cast<double>(keystroke) / static_cast<double>(bareKeystroke), 1.5);
    return 0;
}
