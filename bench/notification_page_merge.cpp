// Times appending 200 inbox pages of 25 rows with the de-duplication by held ids against a plain append of the
// same pages. Reports the best of several rounds for each and their ratio.

#include "figures.h"
#include "timing.h"

#include "rules/notification_page_merge.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kPages = 200;
constexpr int kPerPage = 25;
constexpr int kRounds = 20;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QList<QList<NotificationUiItem>> pages(kPages);
    for (int page = 0; page < kPages; ++page) {
        for (int index = 0; index < kPerPage; ++index) {
            NotificationUiItem item;
            // Page and index are padded into the id, so all 5,000 ids differ: page 3, index 7
            // gives 6f1c2a90-0003-4b7e-9d3a-000000000007. With no repeats, the merge has to check
            // every id yet should drop no row.
            item.id = u"6f1c2a90-%1-4b7e-9d3a-%2"_s.arg(page, 4, 10, QChar(u'0')).arg(index, 12, 10, QChar(u'0'));
            item.title = u"طلب إجازة جديد"_s;
            item.body = u"قدّمت فاطمة كاظم الموسوي طلب إجازة يومية"_s;
            item.timeText = u"منذ 5 دقيقة"_s;
            item.icon = u"bell"_s;
            pages[page].append(item);
        }
    }
    qsizetype kept = 0;
    const qint64 merged = bench::bestNanoseconds(kRounds, [&] {
        // A new merge object each round starts with no held ids; one kept between rounds would
        // meet its own rows again.
        NotificationPageMerge merge;
        merge.replace(pages.first());
        for (int page = 1; page < kPages; ++page)
            merge.append(pages.at(page));
        kept = merge.rows().size();
    });
    qsizetype plainKept = 0;
    const qint64 plain = bench::bestNanoseconds(kRounds, [&] {
        // The copy shares its data with the first page until the first append, which makes it
        // detach, so the source pages stay unchanged for the next round.
        QList<NotificationUiItem> rows = pages.first();
        for (int page = 1; page < kPages; ++page)
            rows.append(pages.at(page));
        plainKept = rows.size();
    });
    std::printf("rows: %lld merged, %lld plain\n", static_cast<long long>(kept), static_cast<long long>(plainKept));
    std::printf("de-duplicated append: %.3f ms\nplain append: %.3f ms\n", double(merged) / 1e6, double(plain) / 1e6);
    // No limit is given for this ratio.
    bench::reportRatio("notification page merge vs plain append", double(merged) / double(plain), std::nullopt);
    // The exit code is 1 when the merge kept a different number of rows than the plain append.
    return kept == plainKept ? 0 : 1;
}
