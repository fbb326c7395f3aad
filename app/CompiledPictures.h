// The program's pictures (its icon, the frames' decorations), compiled into it
// as pixels by tools/lexorin-compiled-pixels.cpp: showing them decodes no file
// and loads no image format plugin, which start-up would otherwise wait for.
#pragma once

#include <QImage>

struct CompiledPicture
{
    const char* name;
    int width;
    int height;
    const char* pixels; // premultiplied ARGB32, rows without padding
};

// Made at build time; ends with an entry whose name is null.
extern const CompiledPicture compiledPictureTable[];

// The picture NAME (its PNG's name without ".png"), sharing the compiled-in
// pixels; a null image if there is no such picture.
QImage compiledPicture(const char* name);
