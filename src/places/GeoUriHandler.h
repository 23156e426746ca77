#pragma once

/// Whether the desktop names an application for geo: links (`xdg-mime query default
/// x-scheme-handler/geo`). Without one, "open in maps" goes to a web map instead.
bool hasGeoUriHandler();
