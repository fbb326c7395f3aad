// Writes the example pictures of the three search modes, as BMP files named as
// the program loads them, into the directory given.
#include "ExamplePictures.h"
#include "SearchMode.h"

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: lexorin-pictures OUTPUT_DIRECTORY\n", stderr);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    for (int mode = 0; mode < searchModeCount; ++mode) {
        const QString path = directory.filePath(searchModeTexts(mode).pictureFile);
        if (!ExamplePictures::forMode(mode).save(path, "BMP")) {
            std::fprintf(stderr, "lexorin-pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
