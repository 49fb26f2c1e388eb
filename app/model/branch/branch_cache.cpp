/*
 * Keeps the branch list as one encoded text under a single key. Saving replaces the whole list,
 * and loading gives an empty list both for a stored empty list and for none.
 */
#include "model/branch/branch_cache.h"

#include "platform/key_value_store.h"

namespace corvantile {

QList<BranchItem> BranchCache::load()
{
    return BranchItem::listFromStorage(platform::KeyValueStore::defaultBox().getString(kKey));
}

bool BranchCache::save(const QList<BranchItem> &branches)
{
    return platform::KeyValueStore::defaultBox().putString(kKey, BranchItem::encodeList(branches));
}

bool BranchCache::clear()
{
    return platform::KeyValueStore::defaultBox().remove(kKey);
}

} // namespace corvantile
