// Turns PNG files into a C++ source that holds their pixels, so that the
// program shows its pictures without decoding files or loading image format
// plugins at start-up. Each picture is named after its file without the
// ".png"; its pixels are premultiplied ARGB32 in this machine's byte order,
// row after row with no padding (QImage::Format_ARGB32_Premultiplied), which
// is how app/CompiledPictures.cpp reads them.
//
// Usage: lexorin-compiled-pixels OUTPUT.cpp PICTURE.png...
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

namespace {

// The bytes as a string literal, in octal escapes: three digits each, so that
// no escape runs into the next byte.
void writeBytes(QFile& out, const uchar* bytes, qsizetype size)
{
    QByteArray text;
    text.reserve(size * 4 + size / 16 * 4);
    char escape[5];
    for (qsizetype i = 0; i < size; ++i) {
        if (i % 32 == 0)
            text += i == 0 ? "\n    \"" : "\"\n    \"";
        std::snprintf(escape, sizeof escape, "\\%03o", bytes[i]);
        text += escape;
    }
    text += '"';
    out.write(text);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: lexorin-compiled-pixels OUTPUT.cpp PICTURE.png...\n", stderr);
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "lexorin-compiled-pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    out.write("// Made by tools/lexorin-compiled-pixels.cpp at build time; do not edit.\n"
              "#include \"CompiledPictures.h\"\n\nnamespace {\n");
    QByteArray table;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QImage image(path, "PNG");
        if (image.isNull()) {
            std::fprintf(stderr, "lexorin-compiled-pixels: cannot read %s\n", argv[i]);
            return 1;
        }
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray pixels = "pixels" + QByteArray::number(i - 2);
        out.write("\nalignas(4) const char " + pixels + "[] =");
        // Rows of this format need no padding: width * 4 bytes each.
        writeBytes(out, image.constBits(), image.sizeInBytes());
        out.write(";\n");
        table += "    {\"" + QFileInfo(path).completeBaseName().toUtf8() + "\", " +
                 QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) +
                 ", " + pixels + "},\n";
    }
    out.write("\n} // namespace\n\nconst CompiledPicture compiledPictureTable[] = {\n" + table +
              "    {nullptr, 0, 0, nullptr}};\n");
    if (!out.flush()) {
        std::fprintf(stderr, "lexorin-compiled-pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
