// Times typing a name, one keystroke after another, into the single-choice leave picker over a directory of 5,000
// people (search, filter and repaint of the visible cards) against a bare QSortFilterProxyModel over a
// QStringListModel of the same names in a plain QListView. Reports the slowest keystroke and the total of the
// best of several rounds for each.

#include "client_looks_application.h"
#include "figures.h"

#include "view/leaves/leave_employee_picker_sheet.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kPeople = 5000;
constexpr int kRounds = 10;

const QStringList kFirst {u"محمد"_s, u"فاطمة"_s, u"حسين"_s, u"زينب"_s, u"علي"_s, u"مريم"_s, u"أحمد"_s, u"نور"_s};
const QStringList kFamily {u"الساعدي"_s, u"الموسوي"_s, u"التميمي"_s, u"العبيدي"_s, u"الجبوري"_s, u"الربيعي"_s};

struct Timing
{
    qint64 total = std::numeric_limits<qint64>::max();
    qint64 slowest = 0;
};

// Best total over the rounds, with the slowest keystroke of that round.
Timing typeInto(const QString &query, const std::function<void(const QString &)> &type)
{
    Timing best;
    QElapsedTimer timer;
    for (int round = 0; round < kRounds; ++round) {
        type(QString());
        qint64 total = 0;
        qint64 slowest = 0;
        for (qsizetype length = 1; length <= query.size(); ++length) {
            timer.start();
            type(query.left(length));
            const qint64 spent = timer.nsecsElapsed();
            total += spent;
            slowest = std::max(slowest, spent);
        }
        if (total < best.total)
            best = {total, slowest};
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);

    QList<LeavePickedEmployee> directory;
    QStringList names;
    for (int i = 0; i < kPeople; ++i) {
        const QString name = kFirst.at(i % kFirst.size()) + u' ' + kFirst.at((i / 8) % kFirst.size()) + u' '
            + kFamily.at((i / 64) % kFamily.size()) + u' ' + QString::number(i);
        directory.append({QString::number(i), name, i % 5 == 0 ? u"مدير فرع"_s : u"محاسب"_s, std::nullopt});
        names.append(name);
    }
    const QString query = u"فاطمة زينب"_s;

    // The sheet's own load never runs: the event loop is not entered.
    LeaveEmployeePickerSheet sheet(LeaveDirectoryLoader::Options {});
    sheet.resize(1280, 518);
    sheet.show();
    sheet.loader().directory.set(directory);
    sheet.loader().loading.set(false);
    const Timing picker = typeInto(query, [&sheet](const QString &text) {
        sheet.searchField()->setText(text);
        sheet.list()->viewport()->repaint();
    });

    QStringListModel model(names);
    QSortFilterProxyModel filter;
    filter.setSourceModel(&model);
    filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QListView bare;
    bare.setUniformItemSizes(true);
    bare.setModel(&filter);
    bare.resize(1280, 400);
    bare.show();
    const Timing plain = typeInto(query, [&filter, &bare](const QString &text) {
        filter.setFilterFixedString(text);
        bare.viewport()->repaint();
    });

    std::printf("picker: %lld us for %lld keystrokes, slowest %lld us (shown %d)\n", picker.total / 1000,
        static_cast<long long>(query.size()), picker.slowest / 1000, sheet.list()->model()->rowCount());
    std::printf(
        "bare:   %lld us, slowest %lld us (shown %d)\n", plain.total / 1000, plain.slowest / 1000, filter.rowCount());
    bench::reportRatio("leave picker search vs bare filter", double(picker.total) / double(plain.total), std::nullopt);
    return 0;
}
