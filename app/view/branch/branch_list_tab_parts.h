#pragma once

#include <QPointer>

#include <qcoro/qcorotask.h>

class QIcon;
class QListView;
class QPushButton;
class QString;
class QWidget;

namespace corvantile {

class BranchHomeController;

// What the workspace's two list tabs (the roster and the task board) build alike.
namespace branchlisttab {

// The square icon button beside a tab's filters: white inside the border, drawn by the application style.
[[nodiscard]] QPushButton *squareIconButton(const QString &name, const QIcon &icon, QWidget *parent);
// A tab's list of painted cards: frameless, scrolled by the pixel, with no selection and no sideways bar.
void setUpCardList(QListView *list, const QString &name);
// The first part of a tab's pull: the branch and its dashboard figures again.
[[nodiscard]] QCoro::Task<> refreshBranchHead(QPointer<BranchHomeController> home);

} // namespace branchlisttab

} // namespace corvantile
