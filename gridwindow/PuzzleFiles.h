// Reading and writing the window's puzzles: the one place the window meets
// the file formats, which gridfiles/ reads and writes (PuzzleFile.h). Each
// format is told by the file name's extension: ipuz (.ipuz), .puz, .xd and
// the grid text of lexorin-dict (.txt, or any other name). What a format
// cannot hold of a puzzle is named before a save, so that nothing is left
// out unasked.
#pragma once

#include "gridfiles/PuzzleFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

using PuzzleFormat = gridfiles::Format;

struct PuzzleRead
{
    gridfiles::Puzzle puzzle;
    PuzzleFormat format = PuzzleFormat::Text;
    // What the file had that could not be taken as it was, one line each.
    QStringList warnings;
    // The file as it was read (fingerprint()), to tell at a save whether
    // another window or program has written it since.
    QByteArray fingerprint;
};

class PuzzleFiles
{
public:
    // The format of a file by its name's extension; the grid text when the
    // extension names none.
    static PuzzleFormat formatOf(const QString& fileName);
    // The file dialog's filters: every format, then each on its own.
    static QStringList nameFilters();
    // "ipuz", "puz", "xd", "txt"
    static QString extension(PuzzleFormat format);

    // The puzzle, or why the file cannot be read (a sentence without the
    // file's name).
    static std::variant<PuzzleRead, QString> read(const QString& fileName);
    // Written whole to a temporary file first and renamed over the old one,
    // so that a failed save leaves the old file as it was. Nothing when it
    // went well, else why not.
    static std::optional<QString> write(const QString& fileName, const gridfiles::Puzzle& puzzle,
                                        PuzzleFormat format);
    // A digest of the file's bytes as they are now; empty when there is no
    // such file.
    static QByteArray fingerprint(const QString& fileName);
    // The digest of the file that write() makes of the puzzle.
    static QByteArray fingerprint(const gridfiles::Puzzle& puzzle, PuzzleFormat format);
    // The parts of this puzzle the format leaves out ("the clues", "the
    // symmetry"), for a question before the save.
    static QStringList losses(const gridfiles::Puzzle& puzzle, PuzzleFormat format);
};
