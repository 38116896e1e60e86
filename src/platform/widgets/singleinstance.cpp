#include "platform/widgets/singleinstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace tlv {

SingleInstanceGuard::SingleInstanceGuard(const QString& name, const QString& folder) {
    // The user's own runtime folder, so that two users of one machine each
    // run their copy; the socket lies beside the lock.
    QString dir = folder;
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    name_ = QDir(dir).filePath(name + ".socket");
    lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(name + ".lock"));
    // Held for hours: only a lock whose owner process is gone is stale.
    lock_->setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard() { release(); }

SingleInstanceGuard::Result SingleInstanceGuard::acquire() {
    if (lock_->tryLock(0)) {
        server_ = std::make_unique<QLocalServer>();
        QLocalServer::removeServer(name_);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        if (server_->listen(name_)) {
            connect(server_.get(), &QLocalServer::newConnection, this, [this] {
                while (QLocalSocket* s = server_->nextPendingConnection()) {
                    connect(s, &QLocalSocket::readyRead, this, [this, s] {
                        if (s->readAll().contains("activate")) emit activateRequested();
                        s->disconnectFromServer();
                    });
                    connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                }
            });
        }
        return Result::First;
    }
    if (lock_->error() == QLockFile::LockFailedError) {
        QLocalSocket socket;
        socket.connectToServer(name_);
        if (socket.waitForConnected(1000)) {
            socket.write("activate\n");
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
        }
        return Result::AlreadyRunning;
    }
    return Result::NoGuard;
}

void SingleInstanceGuard::release() {
    if (server_) {
        server_->close();
        server_.reset();
    }
    if (lock_ && lock_->isLocked()) lock_->unlock();
}

void BringWindowToFront(QWidget* window) {
    if (!window) return;
    // Restoring keeps the other states (full screen stays full screen).
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace tlv
