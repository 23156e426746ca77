/*
 * Reads a Photon GeoJSON reply into places for display. `parse` checks the document's shape, and
 * `placeOf` turns each feature into a title, a subtitle, an optional postal address and a checked
 * coordinate. The subtitle leaves out whatever already makes up the title. Every line goes through
 * `joined`, so blank parts never leave stray separators.
 */
#include "places/PhotonPlaces.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>

namespace {

// Trims every part and drops the blank ones before joining. For example, {"Main St", "", " 5 "}
// joined with " " gives "Main St 5", and parts that are all blank give an empty string.
QString joined(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

std::optional<PhotonPlace> placeOf(const QJsonObject& feature)
{
    const QJsonObject p = feature.value(QLatin1String("properties")).toObject();
    const auto text = [&](const char* key) { return p.value(QLatin1String(key)).toString().trimmed(); };
    const QString name = text("name");
    const QString street = text("street");
    const QString houseNumber = text("housenumber");
    const QString postcode = text("postcode");
    const QString city = text("city");
    // A city wins; without one, a district stands in for both the subtitle and the postal address.
    const QString locality = !city.isEmpty() ? city : text("district");
    const QString country = text("country");

    PhotonPlace place;
    const QString streetLine = joined({street, houseNumber}, QStringLiteral(" "));
    // The title falls back from the name to the street line, then the locality, then the country;
    // a feature with none of these is dropped.
    place.title = !name.isEmpty() ? name : streetLine;
    if (place.title.isEmpty())
        place.title = !locality.isEmpty() ? locality : country;
    if (place.title.isEmpty())
        return std::nullopt;
    // Each part equal to the title is left out so it is not shown twice. For a bare address titled
    // "Main St 5", the subtitle starts at the postcode line. For a place titled "Berlin" from its
    // locality, the whole postcode-and-city line is skipped.
    QStringList where;
    if (streetLine != place.title)
        where << streetLine;
    const QString cityLine = joined({postcode, locality}, QStringLiteral(" "));
    if (locality != place.title)
        where << cityLine;
    if (country != place.title)
        where << country;
    place.subtitle = joined(where, QStringLiteral(", "));
    // Only a place with a street or a locality gets a postal address; a country alone leaves it
    // empty.
    if (!street.isEmpty() || !locality.isEmpty())
        place.postalAddress = PhotonPlaces::postalAddress(street, houseNumber, postcode, locality, country);

    // GeoJSON puts the longitude first, so index 0 is the longitude and index 1 the latitude.
    const QJsonArray c = feature.value(QLatin1String("geometry")).toObject().value(QLatin1String("coordinates")).toArray();
    if (c.size() >= 2 && c.at(0).isDouble() && c.at(1).isDouble()) {
        const double lon = c.at(0).toDouble();
        const double lat = c.at(1).toDouble();
        // NaN, infinite or out-of-range values leave `hasCoordinate` false, but the place itself
        // is kept.
        if (std::isfinite(lat) && std::isfinite(lon) && std::abs(lat) <= 90 && std::abs(lon) <= 180) {
            place.hasCoordinate = true;
            place.latitude = lat;
            place.longitude = lon;
        }
    }
    return place;
}

} // namespace

std::optional<QList<PhotonPlace>> PhotonPlaces::parse(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    // Malformed JSON, or a document whose top level is an array, is not a feature collection.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonValue features = doc.object().value(QLatin1String("features"));
    if (!features.isArray())
        return std::nullopt;
    QList<PhotonPlace> places;
    // A non-object entry becomes an empty object, which has no title and is therefore skipped.
    for (const QJsonValue& f : features.toArray())
        if (auto place = placeOf(f.toObject()))
            places << *place;
    return places;
}

QString PhotonPlaces::postalAddress(const QString& street, const QString& houseNumber, const QString& postcode,
    const QString& city, const QString& country)
{
    // Empty lines vanish in the outer join too: with no street, the result starts at the
    // postcode-and-city line.
    return joined({joined({street, houseNumber}, QStringLiteral(" ")), joined({postcode, city}, QStringLiteral(" ")),
                      country},
        QStringLiteral("\n"));
}
