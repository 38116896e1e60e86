#pragma once
// One running copy per user: a lock file held for the whole run, and a local
// socket on which the running copy listens. A second copy that finds the lock
// taken sends "activate" over the socket (the first brings its window to the
// front) and ends. A lock left by a copy that died is taken over.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <memory>

class QWidget;

namespace tlv {

class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // `name` names both the lock file and the local socket, which lie in the
    // user's runtime folder (or `folder` when given).
    explicit SingleInstanceGuard(const QString& name, const QString& folder = {});
    ~SingleInstanceGuard() override;

    enum class Result { First, AlreadyRunning, NoGuard };
    // First: this copy holds the lock and listens. AlreadyRunning: another copy
    // holds it and was asked to come to the front. NoGuard: the lock could not
    // be created at all; start-up goes on without the guard.
    Result acquire();
    void release();

signals:
    void activateRequested();

private:
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

// Restores a minimised window and brings it to the front.
void BringWindowToFront(QWidget* window);

}  // namespace tlv
