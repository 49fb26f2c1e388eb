#pragma once

#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <utility>

namespace corvantile::page_loop {

// The "all pages" reads stop after this many pages, whatever page count the server announces.
inline constexpr qint64 kMaxPages = 40;

// Whether the loop reads the page after `page`: not after an empty page, the last page, or the cap.
[[nodiscard]] constexpr bool hasNextPage(qint64 page, bool emptyPage, qint64 pages)
{
    return !emptyPage && page < pages && page < kMaxPages;
}

// Reads `fetchPage(page)` from page 1 on and answers the last page read with the items of all of them in order.
// `Page` has `items` and `pages`. Callers keep `fetchPage` in a named local: GCC 12 corrupts a lambda temporary
// that stands in a co_await expression.
template <typename Page, typename FetchPage> QCoro::Task<Page> collectPages(const FetchPage &fetchPage)
{
    Page all;
    for (qint64 page = 1;; ++page) {
        Page current = co_await fetchPage(page);
        const bool more = hasNextPage(page, current.items.isEmpty(), current.pages);
        auto items = std::move(all.items);
        items.append(std::move(current.items));
        all = std::move(current);
        all.items = std::move(items);
        if (!more)
            break;
    }
    co_return all;
}

} // namespace corvantile::page_loop
