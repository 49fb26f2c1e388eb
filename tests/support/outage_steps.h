#pragma once

class QWidget;

namespace testsupport {

class DevServerFixture;

// The steps of a page's refresh while the stand-in is down. Each returns false, with a warning saying what did not
// come, so that a test stops at the step (`QVERIFY(refreshWithTheStandInStopped(server, page))`).

// Waits until the page shows its pull to refresh and no request of its first load is still on its way, so that the
// next refresh is the one to fail.
[[nodiscard]] bool waitForFirstLoadToEnd(QWidget *page);
// Stops the stand-in, pulls the page to refresh (as a pull down or F5 does) and waits for the not-current bar with the
// unreachable-server words.
[[nodiscard]] bool refreshWithTheStandInStopped(DevServerFixture &server, QWidget *page);
// Once the failed refresh has run to its end, starts the stand-in again and clicks the bar's retry; true once the bar
// has gone.
[[nodiscard]] bool retryOnceTheStandInIsBack(DevServerFixture &server, QWidget *page);

} // namespace testsupport
