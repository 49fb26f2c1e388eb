/*
 * Stacks a page into a content widget from top to bottom: an optional bar, the body with its
 * centred column, and a footer layout. The constructor does all of it, and callers then fill
 * column() and footer(). The widgets belong to the content's tree, so the frame's pointers hold no
 * longer than the content does.
 */
#include "widget/page_frame.h"

#include "utils/app_colors.h"
#include "widget/corvantile_app_bar.h"
#include "widget/page_kit.h"
#include "widget/scroll_place.h"

#include "platform/pull_to_refresh.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Reads the title unchecked, so it may be called only when one is set.
QWidget *appBar(const PageFrameOptions &options, QWidget *parent)
{
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack(options.onBack);
    bar.actions = options.actions;
    bar.backgroundColor = options.barBackground;
    return new CorvantileAppBar(*options.title, bar, parent);
}

// The column centred in a holder as wide as the page.
QWidget *centredColumn(const PageFrameOptions &options, QWidget *parent, QVBoxLayout **column)
{
    auto *holder = new QWidget(parent);
    holder->setObjectName(u"pageBody"_s);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(options.margins);
    auto *shown = new QWidget(holder);
    shown->setObjectName(u"pageColumn"_s);
    // Without an alignment, the row centres a column that its widest keeps narrower than the row.
    if (options.maxWidth)
        shown->setMaximumWidth(*options.maxWidth);
    *column = new QVBoxLayout(shown);
    (*column)->setContentsMargins(0, 0, 0, 0);
    (*column)->setSpacing(options.spacing);
    row->addWidget(shown);
    return holder;
}

} // namespace

PageFrame::PageFrame(QWidget *content, Options options)
{
    fillBackground(content, options.background.value_or(AppColors::pageBackground()));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    if (options.bar)
        page->addWidget(options.bar);
    else if (options.title)
        page->addWidget(appBar(options, content));
    // Without scrolling, scroll() stays null, and the place and both ways to refresh are not used.
    if (!options.scrolls) {
        _body = centredColumn(options, content, &_column);
        page->addWidget(_body, 1);
    } else {
        _scroll = new QScrollArea(content);
        _scroll->setObjectName(u"pageScroll"_s);
        // The holder follows the viewport's width, which the centring of the column needs.
        _scroll->setWidgetResizable(true);
        _scroll->setFrameShape(QFrame::NoFrame);
        _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _body = centredColumn(options, _scroll, &_column);
        _scroll->setWidget(_body);
        // The page's colour shows through the body, which the scroll area would fill with the window colour.
        _body->setAutoFillBackground(false);
        fillBackground(_scroll->viewport(), options.background.value_or(AppColors::pageBackground()));
        if (options.place)
            options.place->follow(_scroll);
        // The runner wins when both are given. The action is moved out of the options, so nothing
        // may read it afterwards.
        if (options.refreshRunner)
            page->addWidget(new platform::PullToRefresh(_scroll, options.refreshRunner, content), 1);
        else if (options.refresh)
            page->addWidget(new platform::PullToRefresh(_scroll, std::move(options.refresh), content), 1);
        else
            page->addWidget(_scroll, 1);
    }
    // The body above has the stretch of 1 and takes the spare height, which keeps the footer at
    // the bottom edge.
    _footer = new QVBoxLayout;
    _footer->setContentsMargins(0, 0, 0, 0);
    page->addLayout(_footer);
}

// With no border and no radius the card painter takes its plain fill path. A second call replaces
// the colour.
void fillBackground(QWidget *widget, const QColor &colour)
{
    kit::paintCard(widget, {colour, QColor(), 0, 0});
}

} // namespace corvantile
