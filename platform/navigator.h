#pragma once

#include "platform/overlay_options.h"
#include "platform/pending_result.h"
#include "platform/route.h"
#include "platform/snackbar.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace platform {

class NavigatorView;
class OverlayBarrier;
class SnackbarQueue;

// The stack of pages of the window, by route name, with dialogs and bottom sheets on top of it and the window's
// snackbars. Opening a route runs its binding (tying the controllers it registers to the route), then builds the
// page; a route leaving the stack removes its page and then its controllers. Every push completes with the result
// its page or overlay was closed with (an empty QVariant when it just left the stack). When the top closes, the
// focus goes back to the widget below that had it as the top opened.
class Navigator final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Navigator)

public:
    explicit Navigator(QObject *parent = nullptr);
    ~Navigator() override;

    // The navigator that controllers use: the most recently made one still alive.
    [[nodiscard]] static Navigator *current();

    // Replaces the route table; routes on the stack stay as they are.
    void setRoutes(const QList<Route> &routes);
    [[nodiscard]] bool hasRoute(const QString &name) const { return _routes.contains(name); }
    [[nodiscard]] QWidget *view() const;

    QCoro::Task<QVariant> push(QString name, QVariant argument = {});
    // A page that is in no route table; it has no name and no binding.
    QCoro::Task<QVariant> pushPage(PageBuilder page, QVariant argument = {});
    // Closes the current page (and anything over it) and opens the route in its place.
    QCoro::Task<QVariant> replace(QString name, QVariant argument = {});
    // The same for a page that is in no route table.
    QCoro::Task<QVariant> replacePage(PageBuilder page, QVariant argument = {});
    // Opens a page that is in no route table in place of that route's page, which closes with everything over
    // it; when that route has left the stack nothing opens.
    QCoro::Task<QVariant> replaceRouteWithPage(quint64 routeId, PageBuilder page, QVariant argument = {});
    // Closes every page and opens the route as the only one.
    QCoro::Task<QVariant> replaceAll(QString name, QVariant argument = {});
    // Closes the top of the stack (a dialog, a sheet or a page) with the result. The last page stays, and so does
    // a top whose pop guard refuses.
    bool pop(const QVariant &result = {});
    // Asked before the page or overlay content is closed by pop(), Escape, or a press on a dismissible barrier;
    // false keeps it open. Closing it by route changes, popUntil(), closeRoute() or closeOverlay() does not ask. An
    // empty guard removes it; the guard goes with the widget.
    void setPopGuard(QWidget *pageOrContent, std::function<bool()> mayPop);
    // Closes everything above the topmost page of that route; nothing when the route is not on the stack.
    bool popUntil(const QString &name);
    // Closes that route's page with the result, and everything over it; false when it has left the stack. The
    // last page stays.
    bool closeRoute(quint64 routeId, const QVariant &result = {});

    [[nodiscard]] QString currentRoute() const;
    [[nodiscard]] QVariant currentArgument() const;
    [[nodiscard]] quint64 currentRouteId() const;
    [[nodiscard]] QWidget *currentPage() const;
    // Route names of the pages from the bottom up ("" for an unnamed page).
    [[nodiscard]] QStringList pageRoutes() const;
    [[nodiscard]] QList<QWidget *> pages() const;

    // The overlay takes the content; it is closed by pop() with the caller's result, or by a press on the barrier.
    QCoro::Task<QVariant> showDialog(QWidget *content, OverlayOptions options = {});
    QCoro::Task<QVariant> showBottomSheet(QWidget *content, OverlayOptions options = {});
    // Closes that dialog or sheet with the result wherever it is on the stack; false when it is not open.
    bool closeOverlay(const QWidget *content, const QVariant &result = {});
    // Lets an open dialog or sheet change whether a press outside it and Escape close it; false when not open.
    bool setBarrierDismissible(const QWidget *content, bool dismissible);
    [[nodiscard]] bool isDialogOpen() const;
    [[nodiscard]] bool isBottomSheetOpen() const;
    [[nodiscard]] QWidget *topOverlayContent() const;

    void showSnackbar(const Snackbar &snackbar);
    void showSnackbar(const QString &title, const QString &message);
    [[nodiscard]] SnackbarQueue &snackbars() const { return *_snackbars; }

Q_SIGNALS:
    void stackChanged();
    void overlayOpened(QWidget *content);

private:
    enum class Kind { Page, Dialog, BottomSheet };
    struct Entry
    {
        quint64 id = 0;
        Kind kind = Kind::Page;
        QString name;
        QVariant argument;
        QPointer<QWidget> widget;
        PendingResult result;
        // What had the focus below as it opened, given it back when it closes: the widget, else (when a rebuild
        // made it anew) the widget of that name in the page or content that held it.
        QPointer<QWidget> focusBefore;
        QPointer<QWidget> focusHolder;
        QString focusName;
    };
    struct Closed
    {
        PendingResult result;
        QVariant value;
    };

    PendingResult _open(const QString &name, const PageBuilder &page, const std::shared_ptr<Binding> &binding,
        const QVariant &argument);
    PendingResult _openNamed(const QString &name, const QVariant &argument);
    PendingResult _openOverlay(Kind kind, QWidget *content, const OverlayOptions &options);
    void _closeOverlay(quint64 id, const QVariant &result);
    // A press outside it or Escape: closes it unless its guard refuses.
    void _dismissOverlay(quint64 id);
    // Opens a page over the stack, then closes the page at that index and everything above it.
    PendingResult _replaceAt(qsizetype index, const std::function<PendingResult()> &open);
    [[nodiscard]] qsizetype _indexOfPage(quint64 routeId) const;
    [[nodiscard]] bool _mayPop(const Entry &entry) const;
    // Closes the top dialog or sheet when it may be dismissed, else the top page but the last, asking its guard.
    void _onEscape();
    // Takes the entry off the stack and removes its page or overlay; the route's controllers are released.
    Closed _takeAt(qsizetype index, const QVariant &value);
    static void _complete(QList<Closed> &closed);
    [[nodiscard]] qsizetype _topPageIndex() const;
    [[nodiscard]] const Entry *_currentPageEntry() const;
    void _noteFocusBefore(Entry &entry) const;
    static void _giveFocusBack(const Entry &closed);

    QHash<QString, Route> _routes;
    QHash<const QWidget *, std::function<bool()>> _popGuards;
    QList<Entry> _stack;
    const Entry *_opening = nullptr;
    quint64 _nextId = 1;
    SnackbarQueue *_snackbars = nullptr;
    QPointer<NavigatorView> _view;
};

} // namespace platform
