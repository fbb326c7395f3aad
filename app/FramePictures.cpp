/*
 * Puts the normal and the "@2x" pixmap into one icon, which picks by the size wanted.
 */
#include "FramePictures.h"

#include "CompiledPictures.h"

#include <QPixmap>

QIcon framePicture(const QString& name)
{
    QIcon picture;
    for (const QString& file : {name, name + QStringLiteral("@2x")})
        picture.addPixmap(QPixmap::fromImage(compiledPicture(file.toLatin1().constData())));
    return picture;
}
