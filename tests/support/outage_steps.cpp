/*
 * Takes a page through a server outage in three steps that belong in this order: let the first
 * load end, refresh with the server stopped, then restart it and retry. Each step waits through
 * one shared helper that turns the event loop, and gives up with false when its limit passes.
 */
#include "support/outage_steps.h"

#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/shown_widgets.h"

#include "platform/pull_to_refresh.h"
#include "platform/view.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// Runs the event loop, the views' pending rebuilds included, until `holds` does; warns with `awaited` when it never
// did.
template <typename Check> bool waitUntil(Check holds, int limitMs, const char *awaited)
{
    const bool held = QTest::qWaitFor(
        [&holds] {
            // Flushed before each check, so that the condition sees the widgets as they stand
            // after the latest change.
            platform::View::flushPendingRebuilds();
            return holds();
        },
        limitMs);
    if (!held)
        qWarning("the page never came to this: %s", awaited);
    return held;
}

} // namespace

bool waitForFirstLoadToEnd(QWidget *page)
{
    if (!waitUntil([page] { return shownPull(page) && !repliesInFlight(); }, 10'000, "its first load ended"))
        return false;
    // The condition held at one moment only; 50 ms more of the event loop lets work queued behind
    // the last reply run.
    QTest::qWait(50);
    return true;
}

bool refreshWithTheStandInStopped(DevServerFixture &server, QWidget *page)
{
    // Makes the refresh open a new connection instead of reusing one from before the stop.
    corvantile::CorvantileApiClient::closeIdleConnections();
    server.stop();
    // A request that hangs then ends after 2 s, well within the 10 s allowed for the bar.
    corvantile::ApiConfig::setRequestTimeoutForTesting(std::chrono::milliseconds(2000));
    platform::PullToRefresh *pull = shownPull(page);
    if (!pull || !pull->refresh()) {
        qWarning("the page has no pull to refresh that starts");
        return false;
    }
    if (!waitUntil([page] { return showsWidget(page, u"notCurrentBar"_s); }, 10'000, "the not-current bar"))
        return false;
    const QString said = page->findChild<QLabel *>(u"notCurrentText"_s)->text();
    if (said != u"ليست آخر البيانات: تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s) {
        qWarning("the not-current bar says: %s", qPrintable(said));
        return false;
    }
    return true;
}

bool retryOnceTheStandInIsBack(DevServerFixture &server, QWidget *page)
{
    // A page without a shown pull counts as ended too. Restarting earlier could let a request of
    // the failing refresh succeed.
    if (!waitUntil([page] { return !shownPull(page) || !shownPull(page)->isRefreshing(); }, 20'000,
            "the failed refresh ended"))
        return false;
    server.restart();
    page->findChild<QPushButton *>(u"notCurrentRetry"_s)->click();
    return waitUntil([page] { return !showsWidget(page, u"notCurrentBar"_s); }, 10'000, "the bar gone after the retry");
}

} // namespace testsupport
