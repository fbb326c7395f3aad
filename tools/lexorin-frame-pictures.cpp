// Draws the decorative pictures of the main window's frames, each as a PNG of
// 32 x 32 pixels and one of 64 x 64 (NAME.png and NAME@2x.png) for displays
// scaled by up to two, into the directory given. The pictures carry their own
// colours, with a dark outline around light shapes, so that they look the same
// under every icon theme and stand out on light and dark palettes alike.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor outline(0x30, 0x30, 0x38);
const QColor paper(0xfa, 0xfa, 0xf5);
const QColor ink(0x50, 0x50, 0x58);

QPen outlinePen(double width = 1.5)
{
    return QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with lines of text, for the words found.
void drawWordList(QPainter& p)
{
    p.setPen(outlinePen());
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(6.5, 3.5, 19, 25), 1.5, 1.5);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 5; ++line) {
        const double y = 8.5 + 4 * line;
        p.drawLine(QPointF(10, y), QPointF(line % 2 ? 18 : 22, y));
    }
}

// A closed book, for the user's own words.
void drawBook(QPainter& p)
{
    p.setPen(outlinePen());
    p.setBrush(paper);
    p.drawRect(QRectF(9.5, 5.5, 16, 23));
    p.setBrush(QColor(0xb0, 0x28, 0x28));
    p.drawRoundedRect(QRectF(6.5, 3.5, 16, 23), 1.5, 1.5);
    p.setPen(QPen(QColor(0xf0, 0xd0, 0x60), 1.5));
    p.drawLine(QPointF(10, 9), QPointF(19, 9));
    p.drawLine(QPointF(10, 12), QPointF(19, 12));
}

// A magnifying glass over a line of text, for the search string.
void drawMagnifier(QPainter& p)
{
    p.setPen(outlinePen());
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(2.5, 17.5, 22, 10), 1.5, 1.5);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 22.5), QPointF(15, 22.5));
    p.setPen(QPen(outline, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 12), QPointF(28, 19));
    p.setPen(QPen(QColor(0x90, 0x60, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21.5, 12.5), QPointF(27.5, 18.5));
    p.setPen(QPen(outline, 2));
    p.setBrush(QColor(0xa8, 0xd8, 0xf8, 0xd0));
    p.drawEllipse(QPointF(15, 8.5), 6.5, 6.5);
}

// An arrow pointing at the Go button.
void drawGoArrow(QPainter& p)
{
    QPainterPath arrow;
    arrow.moveTo(4, 12);
    arrow.lineTo(16, 12);
    arrow.lineTo(16, 5);
    arrow.lineTo(28, 16);
    arrow.lineTo(16, 27);
    arrow.lineTo(16, 20);
    arrow.lineTo(4, 20);
    arrow.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(QColor(0x3c, 0xb0, 0x40));
    p.drawPath(arrow);
}

// A round sign with a small i, for the help and about buttons.
void drawInfo(QPainter& p)
{
    p.setPen(outlinePen());
    p.setBrush(QColor(0x2f, 0x6f, 0xc8));
    p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
    p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
}

struct Picture
{
    const char* name;
    void (*draw)(QPainter&);
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: lexorin-frame-pictures OUTPUT_DIRECTORY\n", stderr);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    const Picture pictures[] = {{"search-string", drawMagnifier},
                                {"execute-search", drawGoArrow},
                                {"words-found", drawWordList},
                                {"user-dictionary", drawBook},
                                {"info", drawInfo}};
    for (const Picture& picture : pictures) {
        for (int scale : {1, 2}) {
            QImage image(32 * scale, 32 * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            picture.draw(painter);
            painter.end();
            const QString path = directory.filePath(QString::fromLatin1(picture.name) +
                                                    (scale == 2 ? "@2x.png" : ".png"));
            if (!image.save(path, "PNG")) {
                std::fprintf(stderr, "lexorin-frame-pictures: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
