#pragma once

#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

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

// As collectPages(), with the pages after the first asked `width` at a time; `progress(read, total)` follows each
// page read.
template <typename Page, typename FetchPage>
QCoro::Task<Page> collectPagesInParallel(
    const FetchPage &fetchPage, qint64 width, const std::function<void(qint64, qint64)> &progress)
{
    Page all = co_await fetchPage(1);
    const qint64 last = all.items.isEmpty() ? 1 : std::clamp<qint64>(all.pages, 1, kMaxPages);
    if (progress)
        progress(1, last);
    for (qint64 first = 2; first <= last; first += width) {
        const qint64 end = std::min(last, first + width - 1);
        // Every page of a batch is awaited before a failure goes on: none outlives this frame.
        std::vector<QCoro::Task<Page>> batch;
        for (qint64 page = first; page <= end; ++page)
            batch.push_back(fetchPage(page));
        std::exception_ptr failure;
        for (qint64 page = first; page <= end; ++page) {
            try {
                Page current = co_await std::move(batch[std::size_t(page - first)]);
                all.items.append(std::move(current.items));
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
            if (progress && !failure)
                progress(page, last);
        }
        if (failure)
            std::rethrow_exception(failure);
    }
    co_return all;
}

} // namespace corvantile::page_loop
