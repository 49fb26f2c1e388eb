#pragma once

#include <QByteArray>

class QWidget;

namespace platform {
class TileMapView;
}

namespace corvantile {

// The application identifiers that the map pages send with their tile requests.
inline constexpr const char *kMapPickerAppId = "com.corvantile_desktop";
inline constexpr const char *kMapPreviewAppId = "com.corvantile_app";

// "CorvantileTileMap/1.0 (<app id>)": the map component's product token and the application identifier.
[[nodiscard]] QByteArray mapTileUserAgent(const char *appId);

// A tile map over the app's tile server (ApiConfig::tileUrlTemplate) that names the application in its requests.
[[nodiscard]] platform::TileMapView *newAppTileMapView(const char *appId, QWidget *parent = nullptr);

} // namespace corvantile
