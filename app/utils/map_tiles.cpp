/*
 * Creates a tile map view over the configured tile server and sets its user agent from the
 * application identifier before the caller gets it.
 */
#include "utils/map_tiles.h"

#include "core/api_config.h"

#include "platform/tile_map_view.h"

namespace corvantile {

QByteArray mapTileUserAgent(const char *appId)
{
    return QByteArrayLiteral("CorvantileTileMap/1.0 (") + appId + ')';
}

platform::TileMapView *newAppTileMapView(const char *appId, QWidget *parent)
{
    auto *map = new platform::TileMapView(ApiConfig::tileUrlTemplate(), parent);
    map->setUserAgent(mapTileUserAgent(appId));
    return map;
}

} // namespace corvantile
