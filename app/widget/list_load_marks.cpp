/*
 * Creates and deletes two marks so that they match the load state given to sync(). Each mark is
 * made once and kept over repeated syncs with the same failure. The guarded pointers turn null on
 * deletion, also when a parent deletes a mark first, so a missing mark is simply made again.
 */
#include "widget/list_load_marks.h"

#include "widget/load_failure.h"
#include "widget/not_current_bar.h"

#include <QLayout>
#include <QWidget>

#include <utility>

namespace corvantile {

ListLoadMarks::ListLoadMarks(QWidget *overlay, QWidget *barHolder, QString failureName, std::function<void()> retry)
    : _overlay(overlay)
    , _barHolder(barHolder)
    , _failureName(std::move(failureName))
    , _retry(std::move(retry))
{ }

bool ListLoadMarks::sync(const LoadState &state)
{
    // The marks carry the failure text they were made with, so a changed text needs new ones.
    if (state.failure != _shown)
        forget();
    _shown = state.failure;
    if (!state.isFailed())
        delete _failure;
    else if (!_failure) {
        _failure = loadFailure(state.failure, _retry, _overlay);
        _failure->setObjectName(_failureName);
        _overlay->layout()->addWidget(_failure);
    }
    if (!state.isStale())
        delete _bar;
    else if (!_bar) {
        _bar = notCurrentBar(state.failure, _retry, _barHolder);
        _barHolder->layout()->addWidget(_bar);
    }
    _barHolder->setVisible(state.isStale());
    // The failure view takes its retry's clicks; the loading and empty texts let them through to the list.
    _overlay->setAttribute(Qt::WA_TransparentForMouseEvents, !state.isFailed());
    return state.isFailed();
}

void ListLoadMarks::forget()
{
    delete _failure;
    delete _bar;
}

} // namespace corvantile
