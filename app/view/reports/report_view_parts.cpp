/*
 * Supplies the frame and the repeated pieces that report pages are put together from. A page
 * passes its bar and a body function to scrollingPage; that function calls body(), which either
 * finishes the screen with a ring or failure or hands back an open layout to fill. The pieces keep
 * no report data of their own: they show the values given at the build and send presses back
 * through callbacks or the month controller. Tables pass through tableView first, which takes over
 * the model and fixes the height, and then through tableCard.
 */
#include "view/reports/report_view_parts.h"

#include "controller/reports/report_month_controller.h"
#include "core/resolved_upload_url.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/timer.h"
#include "platform/view.h"
#include "service_layer/report_progress.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/report_ui_typography.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/pull_to_refresh.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvantile::report_view {

using namespace Qt::StringLiterals;

namespace {

// A frame that runs an action when pressed anywhere on it.
class TapFrame final : public QFrame
{
public:
    TapFrame(std::function<void()> onTap, QWidget *parent)
        : QFrame(parent)
        , _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acts on release, and only inside the frame, so a press can be called off by dragging
        // away. An empty action is allowed and does nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
            _onTap();
        QFrame::mouseReleaseEvent(event);
    }

private:
    std::function<void()> _onTap;
};

// Rebuilds the page when its width changes from the one its column was made for: in the workspace a page is
// resized by its tab without the window changing, or laid out only after its first build.
class WidthWatch final : public QObject
{
public:
    // The width at construction stands for the one the column is being built for. Qt drops the
    // filter of a destroyed object by itself, so the watch needs no removal when its owner goes.
    WidthWatch(platform::View *page, QObject *owner)
        : QObject(owner)
        , _page(page)
        , _width(page->width())
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Changes of height alone are passed over, since the layout depends on width. The new
        // width is stored before the rebuild is asked for, so further resize events at that width
        // do not ask again: 1000 to 900 asks once, and 900 with another height not at all.
        if (watched == _page && event->type() == QEvent::Resize && _page->width() != _width) {
            _width = _page->width();
            _page->scheduleRebuild();
        }
        // The base class returns false, so the page still receives its resize event.
        return QObject::eventFilter(watched, event);
    }

private:
    platform::View *_page;
    int _width;
};

QWidget *personIcon(int side, int radius, QWidget *parent)
{
    auto *box = new QLabel(parent);
    box->setObjectName(u"personIcon"_s);
    box->setFixedSize(side, side);
    box->setAlignment(Qt::AlignCenter);
    // The picture takes seven twelfths of the box: a side of 48 gives 28. Multiplying first
    // matters, because 7 / 12 in whole numbers is 0.
    box->setPixmap(QIcon(u":/assets/icons/person.svg"_s).pixmap(side * 7 / 12, side * 7 / 12));
    kit::paintCard(box, {AppColors::photoBox(), QColor(), radius, 0});
    return box;
}

QToolButton *barButton(const QString &name, const QString &icon, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolTip(tip);
    // The button has no text, so the tip also serves as the name that screen readers announce.
    button->setAccessibleName(tip);
    // Rendered for the parent's pixel ratio, so the icon stays sharp on dense screens.
    button->setIcon(QIcon(assetIcon(icon, AppColors::appBarTitle(), 24, parent->devicePixelRatioF())));
    button->setIconSize(QSize(24, 24));
    return button;
}

// Sized through px(), so these arrows scale with the design while the bar's buttons stay at 24.
QToolButton *monthArrow(const QString &objectName, const QString &icon, const QString &name, QWidget *parent)
{
    auto *arrow = new QToolButton(parent);
    arrow->setObjectName(objectName);
    arrow->setIcon(QIcon(assetIcon(icon, AppColors::primary(), platform::px(22), parent->devicePixelRatioF())));
    arrow->setIconSize(QSize(platform::px(22), platform::px(22)));
    arrow->setAccessibleName(name);
    arrow->setToolTip(name);
    arrow->setCursor(Qt::PointingHandCursor);
    arrow->setAutoRaise(true);
    return arrow;
}

} // namespace

void scrollingPage(QWidget *content, QWidget *appBar, const std::function<QWidget *(QWidget *scroll)> &body,
    platform::RefreshAction refresh)
{
    fillBackground(content, AppColors::pageBackground());
    // The watch is installed only if the content sits directly in a View; under another parent,
    // resizing does not trigger a rebuild. The content owns the watch.
    if (auto *view = qobject_cast<platform::View *>(content->parentWidget()))
        new WidthWatch(view, content);
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // Added outside the scroll area, so the bar stays in place while the report moves.
    page->addWidget(appBar);
    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(u"reportScroll"_s);
    // Lets the body grow to the size of the viewport; its stretches and the centring of the column
    // depend on that.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The body is made with the scroll area as parent, and setWidget then takes ownership of it.
    scroll->setWidget(body(scroll));
    // An empty action means no pull gesture: the scroll area goes into the page directly. Either
    // way the stretch of 1 gives it all the height below the bar.
    if (refresh)
        page->addWidget(new platform::PullToRefresh(scroll, std::move(refresh), content), 1);
    else
        page->addWidget(scroll, 1);
}

// When loaded is true the layout is still open and the caller adds the report to it; when false
// the widget is finished and should be returned as it is. With ringTop the ring stands that far
// from the top, and without it in the middle.
Body body(QWidget *parent, const LoadState &state, const std::function<void()> &onRetry, std::optional<int> ringTop)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(u"reportBody"_s);
    fillBackground(widget, AppColors::pageBackground());
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    if (state.isShown()) {
        // Earlier content stays on show though it is not current, with a bar above it that offers
        // the retry. The bar is added first, so whatever the caller appends comes below.
        if (state.isStale()) {
            auto *holder = new QWidget(widget);
            auto *row = new QVBoxLayout(holder);
            row->setContentsMargins(platform::px(16), platform::px(8), platform::px(16), 0);
            row->addWidget(notCurrentBar(state.failure, onRetry, holder));
            layout->addWidget(holder);
        }
        return Body {widget, layout, true};
    }
    const bool loading = state.isLoading();
    // Three cases: without ringTop, a stretch here and one at the end centre the ring or failure;
    // with it, a ring gets the fixed gap, while a failure starts at the top.
    if (!ringTop)
        layout->addStretch(1);
    else if (loading)
        layout->addSpacing(*ringTop);
    if (loading) {
        auto *ring = platform::ProgressRing::turning(AppColors::primary(), 36, widget);
        ring->setObjectName(u"loadingRing"_s);
        // Below a fixed gap the ring is centred sideways only; otherwise it is centred both ways.
        layout->addWidget(ring, 0, ringTop ? Qt::AlignHCenter : Qt::AlignCenter);
    } else {
        QWidget *failure = loadFailure(state.failure, onRetry, widget);
        failure->setObjectName(u"reportLoadFailure"_s);
        layout->addWidget(failure);
    }
    layout->addStretch(1);
    return Body {widget, layout, false};
}

double availableWidth(const QWidget *page)
{
    const int window = page->window()->width();
    // A page that is not visible may not have been laid out yet, so its own width says little and
    // the window's is used. Once visible, the smaller of the two counts: a page of 700 in a window
    // of 1200 gives 700, but 1200 while it is hidden.
    return page->isVisible() ? std::min(page->width(), window) : window;
}

QWidget *column(double maxWidth, QWidget *body)
{
    auto *shown = new QWidget(body);
    shown->setObjectName(u"reportColumn"_s);
    // This is a ceiling, not a fixed width, so the column still shrinks in a narrower body. The
    // cast drops any fraction.
    shown->setMaximumWidth(int(maxWidth));
    return shown;
}

// The handlers keep a reference to the controller, so it must outlive the bar. The owner is what
// the detached month changes are started with.
QWidget *monthBar(ReportMonthController &controller, QObject *owner, double textSize, QWidget *parent)
{
    const int year = controller.year.get();
    // Padded to two digits in the text below: month 3 of 2025 reads 2025 / 03.
    const int month = controller.month.get();
    const auto onShift = [&controller, owner](int step) { platform::detach(owner, controller.shiftMonth(step)); };
    auto *bar = new TapFrame([&controller, owner] { platform::detach(owner, controller.pickMonth()); }, parent);
    bar->setObjectName(u"monthBar"_s);
    kit::paintCard(bar, {AppColors::primaryTint(), QColor(), 12, 0});
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    // Right to left, the previous month lies at the right and the next at the left.
    auto *back = monthArrow(u"previousMonthButton"_s, u"chevron_right"_s,
        //: A text of the report view parts.
        QCoreApplication::translate("ReportViewParts", "الشهر السابق"), bar);
    auto *next = monthArrow(
        //: A text of the report view parts.
        u"nextMonthButton"_s, u"chevron_left"_s, QCoreApplication::translate("ReportViewParts", "الشهر التالي"), bar);
    // The arrows handle their own clicks, so pressing one shifts the month without also setting
    // off the bar's tap, which opens the picker.
    QObject::connect(back, &QToolButton::clicked, bar, [onShift] { onShift(-1); });
    QObject::connect(next, &QToolButton::clicked, bar, [onShift] { onShift(+1); });
    //: A label of the report view parts.
    auto *text = new QLabel(QCoreApplication::translate("ReportViewParts", "اختر الشهر") + u": "_s
            + QString::number(year) + u" / "_s + u"%1"_s.arg(month, 2, 10, QLatin1Char('0')),
        bar);
    text->setObjectName(u"monthBarText"_s);
    text->setAlignment(Qt::AlignCenter);
    // Taps on the text go to the frame beneath, so the whole middle of the bar opens the picker.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Scaled sizes fall below the design size in a narrow window, where the Kufi face reads too small.
    text->setFont(appFontFor(text->text(), std::max(15, int(textSize)), QFont::Bold));
    kit::setTextColour(text, AppColors::primary());
    // In the right-to-left row the first widget stands at the right.
    row->addWidget(back);
    // The text takes all the spare width, which keeps the arrows at the two ends.
    row->addWidget(text, 1);
    row->addWidget(next);
    return bar;
}

// The plain variant of a label and value pair: a fixed size of 14 and a caller-chosen gap, where
// summaryLine scales its text, wraps the label and can colour the value.
QWidget *line(const QString &label, const QString &value, int verticalSpace, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, verticalSpace, 0, verticalSpace);
    auto *name = new QLabel(label, holder);
    kit::setTextFont(name, 14);
    kit::setTextColour(name, ReportUiTypography::detailLabelColor());
    auto *shown = new QLabel(value, holder);
    shown->setObjectName(u"lineValue"_s);
    kit::setTextFont(shown, 14, QFont::Bold);
    kit::setTextColour(shown, AppColors::appBarTitle());
    // The label takes the spare width, so the values of lines stacked at equal width end at the
    // same edge.
    row->addWidget(name, 1);
    row->addWidget(shown);
    return holder;
}

QWidget *summaryLine(
    const QString &label, const QString &value, const std::optional<QColor> &colour, bool emphasised, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 4, 0, 4);
    // The scaled size loses its fraction and is never let below 14: 12.6 becomes 14, and 16.8
    // becomes 16.
    const int size = std::max(14, int(ReportUiTypography::tableHeading()));
    auto *name = new QLabel(label, holder);
    name->setWordWrap(true);
    name->setFont(appFontFor(label, size));
    kit::setTextColour(name, ReportUiTypography::detailLabelColor());
    auto *shown = new QLabel(value, holder);
    shown->setObjectName(u"lineValue"_s);
    shown->setFont(appFontFor(value, size, emphasised ? QFont::ExtraBold : QFont::Bold));
    // Without a colour of its own the value uses the title colour, as in line().
    kit::setTextColour(shown, colour.value_or(AppColors::appBarTitle()));
    row->addWidget(name, 1);
    row->addWidget(shown);
    return holder;
}

QWidget *photo(const std::optional<QString> &storedPath, int side, int radius, QWidget *parent)
{
    const std::optional<QString> url = resolvedUploadUrl(storedPath);
    // Without a usable address no image is requested, and the icon is shown at once.
    if (!url)
        return personIcon(side, radius, parent);
    CachedNetImage::Options options;
    options.cornerRadius = radius;
    // A failed download ends in the same icon with the same side and corners, so the layout around
    // it does not move. Both numbers are captured by value because the call comes after this
    // function has returned.
    options.errorElement = [side, radius](QWidget *holder) { return personIcon(side, radius, holder); };
    auto *image = new CachedNetImage(*url, QSize(side, side), options, parent);
    image->setFixedSize(side, side);
    return image;
}

QWidget *chip(const QString &label, const QString &value, const QColor &colour, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(u"totalChip"_s);
    kit::paintCard(box, {AppColors::surface(), AppColors::chipBorder(), 12, 1});
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    auto *name = new QLabel(label, box);
    name->setWordWrap(true);
    // Label and value follow the scaled typography but stop at 12 and 17, which keeps them
    // readable in narrow windows.
    name->setFont(appFontFor(label, std::max(12, int(ReportUiTypography::chipLabel())), QFont::DemiBold));
    kit::setTextColour(name, AppColors::bodyText());
    auto *shown = new QLabel(value, box);
    shown->setObjectName(u"chipValue"_s);
    shown->setFont(appFontFor(value, std::max(17, int(ReportUiTypography::chipValue())), QFont::ExtraBold));
    kit::setTextColour(shown, colour);
    column->addWidget(name);
    column->addWidget(shown);
    return box;
}

void chipGrid(QWidget *holder, const QList<QWidget *> &chips, bool wide, int spacing, bool evenColumns)
{
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(spacing);
    for (int index = 0; index < chips.size(); ++index) {
        // Wide, the index is simply the column in row 0. Narrow, the quotient gives the row and
        // the remainder the column: of five chips, index 3 lands in row 1, column 1, and index 4
        // in row 2, column 0.
        if (wide)
            grid->addWidget(chips.at(index), 0, index);
        else
            grid->addWidget(chips.at(index), index / 2, index % 2);
    }
    // Has to follow the loop, because the grid knows its column count only once the chips are in.
    // Equal stretches share the spare width evenly; without them the contents decide.
    if (evenColumns)
        for (int index = 0; index < grid->columnCount(); ++index)
            grid->setColumnStretch(index, 1);
}

// Each arg() fills the lowest-numbered marker left, so the values go in as size, text colour and
// line colour, even though %3 stands first in the sheet.
void styleTableHeading(QHeaderView *heading)
{
    // The style draws a heading's sections; a sheet is the one hook that reaches them.
    heading->setStyleSheet(
        u"QHeaderView::section { background: white; border: none; border-bottom: 1px solid %3; "
        "padding: 8px; font-size: %1px; font-weight: 700; color: %2; }"_s.arg(int(ReportUiTypography::tableHeading()))
            .arg(AppColors::appBarTitle().name())
            .arg(AppColors::sectionDivider().name()));
}

// Takes over the model and returns a table tall enough for all its rows, so that the page scrolls
// and not the table. The row count is read once, at the end; a model that gained rows later would
// not make the table taller.
QTableView *tableView(QAbstractItemModel *model, int rowHeight, QWidget *parent)
{
    auto *table = new QTableView(parent);
    table->setObjectName(u"reportTable"_s);
    // Set on the table itself, so the first column stands at the right whatever direction the
    // parent has.
    table->setLayoutDirection(Qt::RightToLeft);
    table->setModel(model);
    // setModel does not take ownership; this does, so the model is deleted along with the table.
    model->setParent(table);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setShowGrid(false);
    table->setWordWrap(true);
    table->setFrameShape(QFrame::NoFrame);
    // The full height set below leaves nothing to scroll vertically, while columns wider than the
    // card can still be moved sideways.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    styleTableHeading(table->horizontalHeader());
    kit::setTextFont(table, int(ReportUiTypography::tableHeading()), QFont::DemiBold);
    table->horizontalHeader()->setMinimumHeight(44);
    table->horizontalHeader()->setDefaultSectionSize(130);
    table->horizontalHeader()->setMinimumSectionSize(90);
    table->horizontalHeader()->setStretchLastSection(false);
    // Columns fitted to their contents look at the first rows only, so a long month stays cheap to lay out.
    table->horizontalHeader()->setResizeContentsPrecision(100);
    // Fixed rows make the height below a plain multiplication; rows sized to their contents would
    // not fit it.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Heading, rows, room for the horizontal scroll bar and 4 to spare. Ten rows of 56 with a
    // scroll bar of 16 give 44 + 560 + 16 + 4 = 624. The 44 is the heading's minimum height set
    // above, so the two belong together.
    table->setFixedHeight(44 + rowHeight * model->rowCount() + scrollBar + 4);
    return table;
}

QWidget *tableCard(QTableView *table, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(u"reportTableBox"_s);
    kit::paintCard(box, {AppColors::surface(), AppColors::sectionDivider(), 14, 1});
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 4, 12, 4);
    // Moves the table from the parent it was created under into the card, which from then on owns
    // it and, through it, the model.
    table->setParent(box);
    layout->addWidget(table);
    return box;
}

QWidget *exportButton(const std::shared_ptr<const ReportProgress> &running, bool enabled,
    const std::function<void()> &onPressed, QWidget *parent)
{
    // The ring takes the button's place during an export, so a second one cannot be started from
    // here.
    if (running) {
        auto *ring = platform::ProgressRing::turning(AppColors::primary(), 22, parent);
        ring->setObjectName(u"exportBusy"_s);
        // Set once right away, so a bar rebuilt in mid-export does not show an empty ring until
        // the first tick.
        ring->setProgress(running->share());
        // The writer runs on another thread: the ring looks at its share a few times a second.
        auto *poll = new platform::Timer(ring);
        // The handler shares ownership of the progress object, so it stays readable for as long as
        // the ring is there. The timer is the ring's child, so the polling stops when the ring is
        // deleted.
        QObject::connect(
            poll, &platform::Timer::timeout, ring, [ring, running] { ring->setProgress(running->share()); });
        poll->start(std::chrono::milliseconds(50));
        return ring;
    }
    //: The app bar button of a report that exports it to a file.
    QToolButton *button
        = barButton(u"exportButton"_s, u"download"_s, QCoreApplication::translate("ReportViewParts", "تصدير"), parent);
    button->setEnabled(enabled);
    // The action is copied into the handler, as the reference passed in need not last until the
    // click.
    QObject::connect(button, &QToolButton::clicked, button, [onPressed] { onPressed(); });
    return button;
}

// Built like the export button but without a busy form, so enabled is the one thing that can hold
// it back.
QWidget *calendarButton(bool enabled, const std::function<void()> &onPressed, QWidget *parent)
{
    QToolButton *button = barButton(
        //: A button of the report view parts.
        u"calendarButton"_s, u"calendar"_s, QCoreApplication::translate("ReportViewParts", "اختر الشهر"), parent);
    button->setEnabled(enabled);
    QObject::connect(button, &QToolButton::clicked, button, [onPressed] { onPressed(); });
    return button;
}

QWidget *reportBar(const ReportBar &bar, QWidget *parent)
{
    CorvantileAppBar::Options options;
    // An empty back action selects the app bar's default back button, so a page sets one only to
    // replace it.
    options.leading = bar.onBack ? CorvantileAppBar::leadingBack(bar.onBack) : CorvantileAppBar::leadingBack();
    options.actions.append(calendarButton(bar.calendarEnabled, bar.onPickMonth, parent));
    // The calendar always comes first and does not depend on data, so an empty month can still be
    // left; the export action joins it only when there is something to write.
    if (bar.hasData)
        options.actions.append(exportButton(bar.exporting, bar.exportEnabled, bar.onExport, parent));
    return new CorvantileAppBar(bar.title, options, parent);
}

} // namespace corvantile::report_view
