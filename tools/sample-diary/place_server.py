#!/usr/bin/env python3
"""A local stand-in for the place services, for screenshots of the sample diary.

Serves a Photon-compatible /api (places of a small Berlin list whose name or street contains
the query) and /reverse (one fixed address), and generated raster tiles under
/tiles/{z}/{x}/{y}.png that look like a plain street map. Nothing is fetched from anywhere.

    tools/sample-diary/place_server.py [PORT]     (default 8765; prints the base URL)

Point the settings at it: "placeSearchEndpoint": "http://127.0.0.1:PORT",
"mapTileUrl": "http://127.0.0.1:PORT/tiles/{z}/{x}/{y}.png", "onlinePlaceServices": true.
"""
import json
import struct
import sys
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse

PLACES = [
    ("Torstraße 18", "Torstraße", "18", "10119", "Berlin", 52.5291, 13.4010),
    ("Room 4.12", "Torstraße", "18", "10119", "Berlin", 52.5291, 13.4010),
    ("Brandenburger Tor", "Pariser Platz", "", "10117", "Berlin", 52.5163, 13.3777),
    ("Café Einstein", "Unter den Linden", "42", "10117", "Berlin", 52.5171, 13.3883),
    ("Tempelhofer Feld", "", "", "12101", "Berlin", 52.4732, 13.4018),
    ("Markthalle Neun", "Eisenbahnstraße", "42", "10997", "Berlin", 52.5021, 13.4318),
]


def feature(name, street, number, postcode, city, lat, lon):
    props = {"name": name, "postcode": postcode, "city": city, "country": "Deutschland"}
    if street:
        props["street"] = street
    if number:
        props["housenumber"] = number
    return {"type": "Feature", "geometry": {"type": "Point", "coordinates": [lon, lat]}, "properties": props}


def png(width, height, pixel):
    rows = b"".join(b"\x00" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))
    chunk = lambda tag, data: struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def tile(z, x, y):
    # A street grid whose blocks differ from tile to tile, a park now and then, and water.
    seed = (x * 73856093) ^ (y * 19349663) ^ (z * 83492791)
    step = 64
    park = (seed >> 3) % 4 == 0
    river = (seed >> 5) % 7 == 0

    def pixel(px, py):
        if river and abs(py - (128 + (px - 128) // 3)) < 14:
            return (170, 211, 223)
        street = (px + seed % 17) % step < 6 or (py + (seed >> 8) % 23) % step < 6
        if street:
            return (255, 255, 255)
        if park and 70 < px < 180 and 80 < py < 170:
            return (200, 230, 180)
        return (242, 239, 233)

    return png(256, 256, pixel)


class Handler(BaseHTTPRequestHandler):
    def do_GET(self):
        url = urlparse(self.path)
        query = parse_qs(url.query)
        if url.path.startswith("/tiles/"):
            try:
                z, x, y = (int(p) for p in url.path[len("/tiles/"):].removesuffix(".png").split("/"))
            except ValueError:
                return self.send_error(404)
            return self.reply(tile(z, x, y), "image/png")
        if url.path == "/api":
            q = query.get("q", [""])[0].lower()
            found = [p for p in PLACES if any(w in (p[0] + " " + p[1]).lower() for w in q.replace(",", " ").split())]
            limit = int(query.get("limit", ["10"])[0])
            return self.reply_places((found or PLACES[:3])[:limit])
        if url.path == "/reverse":
            return self.reply_places([PLACES[3]])
        self.send_error(404)

    def reply_places(self, places):
        body = {"type": "FeatureCollection", "features": [feature(*p) for p in places]}
        self.reply(json.dumps(body).encode(), "application/json")

    def reply(self, body, kind):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


if __name__ == "__main__":
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8765
    server = ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print(f"http://127.0.0.1:{port}", flush=True)
    server.serve_forever()
