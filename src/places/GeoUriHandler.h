#pragma once

#include <functional>

class QObject;

/// Asks the desktop whether it names an application for geo: links (`xdg-mime query default
/// x-scheme-handler/geo`) without waiting for the answer: `answer` is called once, later, on
/// `context`'s thread, unless `context` is gone by then. No answer within `timeoutMs`, no
/// xdg-mime, or a failed query counts as none. Without one, "open in maps" goes to a web map.
void askForGeoUriHandler(QObject* context, std::function<void(bool named)> answer, int timeoutMs = 2000);
