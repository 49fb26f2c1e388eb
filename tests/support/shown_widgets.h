#pragma once

#include <QStringList>

class QWidget;

namespace platform {
class PullToRefresh;
}

namespace testsupport {

// What a page shows as its user sees it: only widgets visible within the page count.

// Whether a widget of that name shows.
[[nodiscard]] bool showsWidget(const QWidget *page, const QString &name);
// The texts of the labels and painted texts that show, in the order of the widgets.
[[nodiscard]] QStringList shownTexts(const QWidget *page);
// The pull to refresh that shows, or none.
[[nodiscard]] platform::PullToRefresh *shownPull(const QWidget *page);

} // namespace testsupport
