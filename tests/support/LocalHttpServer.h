#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>
#include <functional>

/// A small HTTP/1.1 server on 127.0.0.1 for tests of the network clients: each request is
/// recorded and answered by `handler`, which can also answer badly (stall, cut the body short).
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QUrl url; ///< path and query, on this server
        QByteArray userAgent;
    };
    struct Response {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        bool stall = false;    ///< never answer
        bool truncate = false; ///< announce the whole body, send half of it, close
        int delayMs = 0;
    };

    explicit LocalHttpServer(std::function<Response(const Request&)> handler);
    ~LocalHttpServer() override;
    QString baseUrl() const; ///< "http://127.0.0.1:PORT"
    QList<Request> requests;

    /// A GeoJSON answer with one feature per (name, city, country, latitude, longitude).
    static QByteArray photonBody(const QList<std::tuple<QString, QString, QString, double, double>>& places);

private:
    void serve(class QTcpSocket* socket);
    std::function<Response(const Request&)> m_handler;
    QTcpServer m_server;
};
