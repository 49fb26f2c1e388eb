#pragma once

#include "model/branches/branch_item.h"

#include <QList>

namespace corvantile {

using namespace Qt::StringLiterals;

// The list of branches the user may open, kept under "branches_data" in the default box.
class BranchCache final
{
public:
    BranchCache() = delete;

    static inline const QString kKey = u"branches_data"_s;

    // Empty when nothing or something unreadable is stored.
    [[nodiscard]] static QList<BranchItem> load();
    // False when the store could not write.
    static bool save(const QList<BranchItem> &branches);
    static bool clear();
};

} // namespace corvantile
