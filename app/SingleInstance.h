// Only one copy of the program may own a data folder: two copies would each
// write "User.dic" at their close, and the last one would silently drop the
// other's words. The first copy started on a folder holds a lock keyed on the
// folder's path and listens on a local socket of the same key; a later copy
// finds the lock taken, asks the first one through the socket to bring its
// window to the front, and ends. The lock is a QLockFile: a copy that crashed
// leaves a lock whose process is gone, which the next start takes over.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <memory>

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this copy now owns the folder (or no lock can be made there at
    // all). False when another copy owns it; that copy has then been asked to
    // come to the front.
    bool claim();

signals:
    // A later copy was started on this folder.
    void activationRequested();

private:
    bool askOwnerToActivate() const;

    QString socketName;
    QLockFile lock;
    std::unique_ptr<QLocalServer> server;
};
