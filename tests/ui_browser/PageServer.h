/*
 * Serves canned HTTP replies from inside the test process. Each new connection's socket is watched
 * for data, the end of the request head is awaited, and the path in its first line picks the
 * reply, after which the connection is closed. It needs a running Qt event loop, and the addresses
 * it hands out carry the port it got on construction.
 */
#pragma once

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// A few small pages on 127.0.0.1: "/one" and "/two" with their titles,
// "/menu" with a link and a text field at known places, and "/slow", which
// is never answered, for a load that only Stop can end.
class PageServer : public QObject {
public:
    PageServer() {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
        // No port is given, so the system picks a free one; listening() tells whether that worked.
        server.listen(QHostAddress::LocalHost);
    }
    bool listening() const { return server.isListening(); }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1/%2")
            .arg(server.serverPort())
            .arg(QLatin1String(path));
    }
    // Without the scheme, as a user types it.
    QString typed(const char* path) const {
        return QStringLiteral("127.0.0.1:%1/%2").arg(server.serverPort()).arg(QLatin1String(path));
    }

private:
    void answer(QTcpSocket* socket) {
        // A request may come in pieces. Peeking leaves them in the socket, so the next readyRead
        // sees the head from its start again.
        const QByteArray request = socket->peek(4096);
        if (!request.contains("\r\n\r\n"))
            return;
        socket->readAll();
        // "GET /one HTTP/1.1" splits into three parts, the second being the path; value() gives an
        // empty one if there is no second part.
        const QByteArray path = request.split(' ').value(1);
        QByteArray body;
        if (path == "/one")
            body = "<html><head><title>Page One</title></head><body><h1 id=\"help\">One</h1>"
                   "<a href=\"/two\">two</a></body></html>";
        else if (path == "/two")
            body = "<html><head><title>Page Two</title></head><body><h1>Two</h1></body></html>";
        else if (path == "/menu")
            body = "<html><head><title>Menu</title><style>"
                   "body{margin:0} #link,#field{position:absolute;left:0;width:300px;"
                   "height:60px;font-size:30px;margin:0;padding:0;border:0}"
                   "#link{top:0;display:block} #field{top:100px}</style></head><body>"
                   "<a id=\"link\" href=\"/two\">two</a>"
                   "<textarea id=\"field\">hola</textarea></body></html>";
        else if (path == "/slow")
            return;
        const QByteArray status = body.isEmpty() ? "404 Not Found" : "200 OK";
        socket->write("HTTP/1.0 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server;
};
