#include "ProgramIcon.h"

#include "CompiledPictures.h"

#include <QPixmap>

QIcon programIcon()
{
    // One icon for the whole program, made once from the compiled-in pixels.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const char* size : {"16", "24", "32", "48", "64", "128", "256"})
            sizes.addPixmap(QPixmap::fromImage(
                compiledPicture((QByteArrayLiteral("lexorin-") + size).constData())));
        return sizes;
    }();
    return icon;
}
