#pragma once

#include "model/branches/branch_item.h"

#include <QList>
#include <QStringList>

#include <functional>

class QVBoxLayout;
class QWidget;

namespace corvantile {

// One check box a branch, named the prefix and the branch's id, ticked while the branch is chosen; a toggle calls
// back with the branch's id and its new state.
void addBranchTicks(QVBoxLayout *column, const QList<BranchItem> &branches, const QStringList &chosen,
    const QString &namePrefix, const std::function<void(const QString &id, bool on)> &onToggle, QWidget *parent);

} // namespace corvantile
