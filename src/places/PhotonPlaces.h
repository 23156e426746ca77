#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

/// One place of a Photon-compatible answer (GeoJSON features with OpenStreetMap properties).
struct PhotonPlace {
    QString title;    ///< the name, or the street and house number for an address
    QString subtitle; ///< where it is: street, postcode and city, country (without the title's part)
    QString postalAddress; ///< postal lines joined by "\n"; empty when the place has none
    bool hasCoordinate = false;
    double latitude = 0;
    double longitude = 0;

    bool operator==(const PhotonPlace&) const = default;
};

namespace PhotonPlaces {

/// The places of a reply body in their order; nullopt when the body is not a GeoJSON feature
/// collection (not JSON, truncated, another shape). A coordinate outside ±90/±180 is dropped
/// (`hasCoordinate` false); a feature without a title is left out.
std::optional<QList<PhotonPlace>> parse(const QByteArray& body);

/// The postal address of the Photon properties on lines: street and house number, postcode
/// and city, country.
QString postalAddress(const QString& street, const QString& houseNumber, const QString& postcode,
    const QString& city, const QString& country);

} // namespace PhotonPlaces
