#include "ProgramIcon.h"

QIcon programIcon()
{
    // One icon for the whole program, so that each size is decoded only once.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            sizes.addFile(QStringLiteral(":/icons/lexorin-%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return icon;
}
