/*
 * Listens on a free localhost port and, for each connection, gathers bytes until the blank line
 * ending the headers, parses the request line and User-Agent, records the request and passes it to
 * the handler. The handler's response is written, possibly late or cut short, and the connection
 * is closed. Only headers are read, and each socket is answered once.
 */
#include "LocalHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer(std::function<Response(const Request&)> handler)
    : m_handler(std::move(handler))
{
    // Port 0 lets the system choose a free port; baseUrl reads it back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            // Parented to the server, each socket is deleted with it at the latest.
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
        }
    });
}

LocalHttpServer::~LocalHttpServer() = default;

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void LocalHttpServer::serve(QTcpSocket* socket)
{
    // Bytes that arrived earlier are kept in a dynamic property on the socket, so headers split
    // over several reads add up.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // The answered flag makes any bytes arriving after the first complete header block be ignored.
    if (end < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // The request line is split on spaces: "GET /search?q=x HTTP/1.1" gives method "GET" and url
    // "/search?q=x".
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = first.value(0);
    request.url = QUrl::fromEncoded(first.value(1));
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Header names are compared in lower case, so "User-Agent" and "user-agent" both match.
        if (colon > 0 && line.left(colon).trimmed().toLower() == "user-agent")
            request.userAgent = line.mid(colon + 1).trimmed();
    }
    requests << request;
    const Response r = m_handler(request);
    // A stalled request stays recorded but gets no reply, and its connection stays open.
    if (r.stall)
        return;
    // The reason phrase is always "X"; Content-Length counts the whole body even when truncate
    // sends less, e.g. a 10-byte body is announced as 10 and 5 bytes are sent.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nContent-Type: " + r.contentType
        + "\r\nContent-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : r.headers)
        head += name + ": " + value + "\r\n";
    const QByteArray reply = head + "\r\n" + (r.truncate ? r.body.left(r.body.size() / 2) : r.body);
    const auto send = [socket, reply] {
        socket->write(reply);
        socket->disconnectFromHost();
    };
    if (r.delayMs > 0)
        QTimer::singleShot(r.delayMs, socket, send);
    else
        send();
}

QByteArray LocalHttpServer::photonBody(const QList<std::tuple<QString, QString, QString, double, double>>& places)
{
    QJsonArray features;
    for (const auto& [name, city, country, lat, lon] : places) {
        QJsonObject properties { { QStringLiteral("country"), country } };
        if (!name.isEmpty())
            properties.insert(QStringLiteral("name"), name);
        if (!city.isEmpty())
            properties.insert(QStringLiteral("city"), city);
        features.append(QJsonObject {
            { QStringLiteral("type"), QStringLiteral("Feature") },
            { QStringLiteral("geometry"),
                QJsonObject { { QStringLiteral("type"), QStringLiteral("Point") },
                    { QStringLiteral("coordinates"), QJsonArray { lon, lat } } } },
            { QStringLiteral("properties"), properties } });
    }
    return QJsonDocument(QJsonObject { { QStringLiteral("type"), QStringLiteral("FeatureCollection") },
                             { QStringLiteral("features"), features } })
        .toJson(QJsonDocument::Compact);
}
