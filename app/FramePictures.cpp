#include "FramePictures.h"

QIcon framePicture(const QString& name)
{
    QIcon picture;
    const QString base = QStringLiteral(":/pictures/") + name;
    picture.addFile(base + QStringLiteral(".png"), QSize(32, 32));
    picture.addFile(base + QStringLiteral("@2x.png"), QSize(64, 64));
    return picture;
}
