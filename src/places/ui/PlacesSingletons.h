#pragma once

#include "places/online/LocationManager.h"
#include "places/online/LocationSearchService.h"
#include "places/online/PlaceGeocoder.h"
#include "places/online/PlaceNetwork.h"
#include "util/ui/SingletonInstance.h"

#include <QtQml/qqmlregistration.h>

/// The network door of the place services, built by `AppContext`: `PlaceNetwork.enabled`.
struct PlaceNetworkForeign : SingletonInstance<PlaceNetwork> {
    Q_GADGET
    QML_FOREIGN(PlaceNetwork)
    QML_NAMED_ELEMENT(PlaceNetwork)
    QML_SINGLETON
};

/// `LocationSearchService { network: PlaceNetwork; searchQuery: field.text }`.
struct LocationSearchServiceForeign {
    Q_GADGET
    QML_FOREIGN(LocationSearchService)
    QML_NAMED_ELEMENT(LocationSearchService)
};

/// `PlaceGeocoder { network: PlaceNetwork }`, then `geocode(text)`.
struct PlaceGeocoderForeign {
    Q_GADGET
    QML_FOREIGN(PlaceGeocoder)
    QML_NAMED_ELEMENT(PlaceGeocoder)
};

/// `LocationManager { network: PlaceNetwork; Component.onCompleted: start() }`.
struct LocationManagerForeign {
    Q_GADGET
    QML_FOREIGN(LocationManager)
    QML_NAMED_ELEMENT(LocationManager)
};
