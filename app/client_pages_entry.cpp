/*
 * Exports the pages' function table; it is a function-local static, so the pointer stays valid
 * between calls and must not be freed.
 */
#include "client_pages.h"

#include "route_table.h"
#include "view/view_prompts.h"

extern "C" const corvantile::ClientPages *corvantile_client_pages()
{
    static const corvantile::ClientPages pages {
        &corvantile::RouteTable::routes, &corvantile::installDefaultViewPrompts};
    return &pages;
}
