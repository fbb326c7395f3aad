/*
 * Finds a picture by a linear, case-sensitive search of the compiled-in table and wraps its pixels
 * in a QImage without copying them.
 */
#include "CompiledPictures.h"

#include <cstring>

QImage compiledPicture(const char* name)
{
    for (const CompiledPicture* picture = compiledPictureTable; picture->name; ++picture) {
        if (std::strcmp(picture->name, name) == 0)
            return QImage(reinterpret_cast<const uchar*>(picture->pixels), picture->width,
                          picture->height, QImage::Format_ARGB32_Premultiplied);
    }
    return QImage();
}
