#include "ExamplePictures.h"

#include "SearchMode.h"

#include <QPainter>
#include <QPolygon>

#include <array>
#include <string_view>

namespace ExamplePictures {
namespace {

constexpr QRgb black = 0xff000000;
constexpr QRgb yellow = 0xffffff00;
constexpr QRgb white = 0xffffffff;

constexpr int squareSize = 8;
constexpr int pitch = squareSize + 1; // a square and the line after it

// Capitals of 5 x 6 pixels, drawn without anti-aliasing so that the picture
// keeps its three colours.
constexpr int glyphWidth = 5;
constexpr int glyphHeight = 6;

struct Glyph
{
    char letter;
    std::array<std::string_view, glyphHeight> rows;
};

constexpr Glyph glyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {'E', {"#####", "#....", "####.", "#....", "#....", "#####"}},
    {'G', {".###.", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'S', {".####", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'?', {".###.", "#...#", "...#.", "..#..", ".....", "..#.."}},
};

const Glyph* glyphFor(char letter)
{
    for (const Glyph& glyph : glyphs)
        if (glyph.letter == letter)
            return &glyph;
    return nullptr;
}

QImage blankPicture()
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(black);
    return image;
}

// One square with its top-left corner at (x, y): yellow for a blank, else white
// with the letter in black.
void drawSquare(QImage& image, int x, int y, char letter)
{
    const Glyph* glyph = glyphFor(letter);
    for (int row = 0; row < squareSize; ++row)
        for (int column = 0; column < squareSize; ++column)
            image.setPixel(x + column, y + row, glyph ? white : yellow);
    if (!glyph)
        return;
    // One pixel free above and below, two on the left and one on the right.
    const int left = x + 2;
    const int top = y + 1;
    for (int row = 0; row < glyphHeight; ++row)
        for (int column = 0; column < glyphWidth; ++column)
            if (glyph->rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#')
                image.setPixel(left + column, top + row, black);
}

// A fragment of a crossword grid: one string per row, a blank for a yellow
// square; the black background shows as the lines between the squares.
void drawGrid(QImage& image, int x, int y, std::initializer_list<std::string_view> rows)
{
    int top = y;
    for (std::string_view row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column)
            drawSquare(image, x + static_cast<int>(column) * pitch, top, row[column]);
        top += pitch;
    }
}

int gridWidth(int squares)
{
    return squares * pitch - 1;
}

enum class Direction
{
    Right,
    Down,
};

// A yellow arrow from `tail` to the point of its head at `tip`, its shaft three
// pixels thick.
void drawArrow(QImage& image, QPoint tail, QPoint tip, Direction direction)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(yellow));
    constexpr int headLength = 6;
    constexpr int headHalfWidth = 5;
    QPolygon head;
    if (direction == Direction::Right) {
        painter.drawRect(
            QRect(QPoint(tail.x(), tail.y() - 1), QPoint(tip.x() - headLength, tip.y() + 1)));
        head << QPoint(tip.x() - headLength, tip.y() - headHalfWidth) << tip
             << QPoint(tip.x() - headLength, tip.y() + headHalfWidth);
    } else {
        painter.drawRect(
            QRect(QPoint(tail.x() - 1, tail.y()), QPoint(tip.x() + 1, tip.y() - headLength)));
        head << QPoint(tip.x() - headHalfWidth, tip.y() - headLength) << tip
             << QPoint(tip.x() + headHalfWidth, tip.y() - headLength);
    }
    painter.drawPolygon(head);
}

} // namespace

QImage crosswords()
{
    QImage image = blankPicture();
    // Four squares wide and five high; the third column is the word sought.
    const int top = 1;
    const int rightLeft = width - 1 - gridWidth(4);
    drawGrid(image, 1, top, {" SAG", "  ? ", " ION", "  ? ", "  ? "});
    drawGrid(image, rightLeft, top, {" SAG", "  M ", " ION", "  N ", "  G "});
    const int middle = top + (5 * pitch - 1) / 2;
    drawArrow(image, QPoint(1 + gridWidth(4) + 3, middle), QPoint(rightLeft - 4, middle),
              Direction::Right);
    return image;
}

QImage anagrams()
{
    QImage image = blankPicture();
    const int left = (width - gridWidth(8)) / 2;
    drawGrid(image, left, 1, {" LISTEN "});
    drawGrid(image, left, height - 1 - squareSize, {" SILENT "});
    const int centre = left + gridWidth(8) / 2;
    drawArrow(image, QPoint(centre, 1 + squareSize + 4), QPoint(centre, height - squareSize - 5),
              Direction::Down);
    return image;
}

QImage inWords()
{
    QImage image = blankPicture();
    const int left = (width - gridWidth(9)) / 2;
    drawGrid(image, left, 1, {" MELTING "});
    const int bottom = height - 1 - squareSize;
    const int right = left + gridWidth(9) - gridWidth(3);
    drawGrid(image, left, bottom, {"GEM"});
    drawGrid(image, right, bottom, {"TIN"});
    const int arrowTop = 1 + squareSize + 4;
    const int arrowTip = bottom - 4;
    for (int wordLeft : {left, right}) {
        const int centre = wordLeft + gridWidth(3) / 2;
        drawArrow(image, QPoint(centre, arrowTop), QPoint(centre, arrowTip), Direction::Down);
    }
    return image;
}

QImage forMode(int mode)
{
    switch (mode) {
    case CrosswordsMode:
        return crosswords();
    case AnagramsMode:
        return anagrams();
    case InWordsMode:
        return inWords();
    default:
        return QImage();
    }
}

} // namespace ExamplePictures
