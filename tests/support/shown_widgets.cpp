/*
 * Searches all of a page's descendants and counts those that would be visible if the page were, so
 * the page itself need not be on the screen.
 */
#include "support/shown_widgets.h"

#include "widget/my_text.h"

#include "platform/pull_to_refresh.h"

#include <QLabel>

#include <algorithm>

namespace testsupport {

bool showsWidget(const QWidget *page, const QString &name)
{
    const auto found = page->findChildren<QWidget *>(name);
    // Several widgets may share the name; one that shows is enough.
    return std::any_of(
        found.cbegin(), found.cend(), [page](const QWidget *widget) { return widget->isVisibleTo(page); });
}

QStringList shownTexts(const QWidget *page)
{
    QStringList texts;
    for (const QWidget *widget : page->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(page))
            continue;
        // A widget gives one text at most, and kinds other than these two give none.
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.append(label->text());
        else if (const auto *text = qobject_cast<const corvantile::MyText *>(widget))
            texts.append(text->text());
    }
    return texts;
}

platform::PullToRefresh *shownPull(const QWidget *page)
{
    for (auto *pull : page->findChildren<platform::PullToRefresh *>()) {
        if (pull->isVisibleTo(page))
            return pull;
    }
    return nullptr;
}

} // namespace testsupport
