// Times a presence patch over 5,000 employees of which 50 change: the presence map of those 50 applied by the
// roster controller and followed by the employees tab, whose model redraws only the changed rows; against a bare
// loop that replaces the same items in a std::vector. The best of many rounds of each, so that the cache and the
// allocator are warm for both.

#include "client_looks_application.h"
#include "figures.h"

#include "controller/branch/branch_roster_controller.h"
#include "view/branch/branch_employees_model.h"
#include "view/branch/branch_employees_tab.h"

#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kEmployees = 5000;
constexpr int kChanges = 50;
constexpr int kRounds = 200;

struct Change
{
    BranchEmployeePresence presence;
    QString label;
};

QList<BranchEmployeeItem> roster()
{
    QList<BranchEmployeeItem> items;
    items.reserve(kEmployees);
    for (int i = 0; i < kEmployees; ++i) {
        BranchEmployeeItem item;
        item.id = QString::number(1000 + i);
        item.name = u"موظف رقم %1"_s.arg(i);
        item.jobTitle = u"محاسب"_s;
        item.timeLabel = u"08:%1"_s.arg(i % 60, 2, 10, QChar(u'0'));
        item.presence = BranchEmployeePresence::present;
        item.profileImageUrl = u"/uploads/%1.jpg"_s.arg(i);
        item.faceEnrolled = true;
        items.append(item);
    }
    return items;
}

// Every 100th employee turns late in even rounds and present again in odd ones.
QHash<QString, Change> changesOfRound(int round)
{
    QHash<QString, Change> map;
    for (int k = 0; k < kChanges; ++k) {
        const int i = k * (kEmployees / kChanges);
        map.insert(QString::number(1000 + i),
            round % 2 == 0 ? Change {BranchEmployeePresence::late, u"09:%1"_s.arg(k % 60, 2, 10, QChar(u'0'))}
                           : Change {BranchEmployeePresence::present, u"08:%1"_s.arg(i % 60, 2, 10, QChar(u'0'))});
    }
    return map;
}

// The same changes as the server's presence rows.
BranchRosterController::RosterPresenceMap presenceMapOf(const QHash<QString, Change> &changes)
{
    BranchRosterController::RosterPresenceMap map;
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        const bool late = change->presence == BranchEmployeePresence::late;
        map.insert(change.key(), {change.key(), late ? u"late"_s : u"present"_s, change->label});
    }
    return map;
}

template <typename List> void replaceChanged(List &list, const QHash<QString, Change> &map)
{
    for (auto &item : list) {
        const auto found = map.constFind(item.id);
        if (found != map.cend() && (found->presence != item.presence || found->label != item.timeLabel))
            item = item.withPresence(found->presence, found->label);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);

    // Not registered, so it starts nothing: the tab only watches its lists.
    BranchRosterController controller {nullptr};
    controller.employeesHasMore.set(false);
    controller.employeesLoadedOnce.set(true);
    const QList<BranchEmployeeItem> items = roster();
    controller.employees.set(items);
    controller.filteredEmployees.set(items);
    BranchEmployeesTab tab(nullptr, &controller);
    tab.resize(1280, 720);
    tab.show();
    QCoreApplication::processEvents();

    std::vector<QHash<QString, Change>> rounds;
    std::vector<BranchRosterController::RosterPresenceMap> presenceRounds;
    for (int round = 0; round < kRounds; ++round) {
        rounds.push_back(changesOfRound(round));
        presenceRounds.push_back(presenceMapOf(rounds.back()));
    }

    qint64 patchBest = std::numeric_limits<qint64>::max();
    QElapsedTimer timer;
    for (int round = 0; round < kRounds; ++round) {
        timer.start();
        controller._applyRosterPresencePatchOrDefer(presenceRounds.at(round));
        patchBest = std::min(patchBest, timer.nsecsElapsed());
        QCoreApplication::processEvents();
    }

    std::vector<BranchEmployeeItem> bare(items.cbegin(), items.cend());
    qint64 bareBest = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        timer.start();
        replaceChanged(bare, rounds.at(round));
        bareBest = std::min(bareBest, timer.nsecsElapsed());
    }
    const QList<BranchEmployeeItem> &shown = tab.model()->employees();
    if (controller.employees.peek() != controller.filteredEmployees.peek() || controller.employees.peek() != shown
        || !std::equal(bare.cbegin(), bare.cend(), shown.cbegin(), shown.cend())) {
        std::fprintf(stderr, "the roster, its filtered list, the tab's rows and the bare loop differ\n");
        return 1;
    }

    std::printf("employees: %d, changed per patch: %d, rounds: %d\n", kEmployees, kChanges, kRounds);
    std::printf("patch through the roster and the tab model  %8.1f us\n", double(patchBest) / 1e3);
    std::printf("bare loop over a std::vector               %8.1f us\n", double(bareBest) / 1e3);
    bench::reportRatio("roster presence patch vs vector loop", double(patchBest) / double(bareBest), 2);
    return 0;
}
