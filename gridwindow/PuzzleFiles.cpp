/*
 * Carries puzzles between the window's Qt types and the std types that gridfiles works in, and
 * turns a failure into its reason as text. A fingerprint is a SHA-256 digest of a file's bytes:
 * read() returns one with the puzzle, and the two fingerprint() overloads give, for comparison,
 * that of the file on disk and that of the bytes a puzzle makes in a format. Nothing is kept
 * between calls.
 */
#include "PuzzleFiles.h"

#include "files/RegularFile.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

std::string localName(const QString& fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

QByteArray digest(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

PuzzleFormat PuzzleFiles::formatOf(const QString& fileName)
{
    return gridfiles::formatForFileName(localName(fileName)).value_or(PuzzleFormat::Text);
}

QString PuzzleFiles::extension(PuzzleFormat format)
{
    // The first character, the dot, is dropped, since nameFilters() puts its own "*." in front.
    return QString::fromLatin1(gridfiles::formatExtension(format).substr(1));
}

QStringList PuzzleFiles::nameFilters()
{
    struct Named
    {
        PuzzleFormat format;
        const char* name;
    };
    static const Named formats[] = {
        {PuzzleFormat::Ipuz, QT_TRANSLATE_NOOP("PuzzleFiles", "ipuz puzzles")},
        {PuzzleFormat::Puz, QT_TRANSLATE_NOOP("PuzzleFiles", ".puz puzzles")},
        {PuzzleFormat::Xd, QT_TRANSLATE_NOOP("PuzzleFiles", "xd puzzles")},
        {PuzzleFormat::Text, QT_TRANSLATE_NOOP("PuzzleFiles", "Grid text")},
    };
    QStringList filters, patterns;
    for (const Named& f : formats) {
        const QString pattern = QStringLiteral("*.") + extension(f.format);
        filters << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(f.name), pattern);
        patterns << pattern;
    }
    // Put in front only after the loop, because it needs the patterns of all four formats:
    // "Crosswords (*.ipuz *.puz *.xd *.txt)".
    filters.prepend(QStringLiteral("Crosswords (%1)").arg(patterns.join(QLatin1Char(' '))));
    filters << QStringLiteral("All files (*)");
    return filters;
}

std::variant<PuzzleRead, QString> PuzzleFiles::read(const QString& fileName)
{
    // Taken before the puzzle: a change in between shows as a change at the
    // save, rather than going unseen.
    const QByteArray before = fingerprint(fileName);
    auto read = gridfiles::readPuzzleFile(localName(fileName));
    // On a failure only the reason goes back; the fingerprint already taken is dropped.
    if (const auto* failure = std::get_if<gridfiles::Failure>(&read))
        return QString::fromStdString(failure->reason);
    auto& puzzle = std::get<gridfiles::PuzzleRead>(read);
    PuzzleRead result;
    result.puzzle = std::move(puzzle.puzzle);
    // The format the reader reports, not one asked of formatOf() here.
    result.format = puzzle.format;
    result.fingerprint = before;
    for (const std::string& warning : puzzle.warnings)
        result.warnings << QString::fromStdString(warning);
    return result;
}

std::optional<QString> PuzzleFiles::write(const QString& fileName, const gridfiles::Puzzle& puzzle,
                                          PuzzleFormat format)
{
    if (const auto failure = gridfiles::writePuzzleFile(localName(fileName), puzzle, format))
        return QString::fromStdString(failure->reason);
    return std::nullopt;
}

QByteArray PuzzleFiles::fingerprint(const QString& fileName)
{
    // Opened as the readers open a file: a FIFO at the name must not hold
    // the window up, nor a device feed it for ever.
    auto file = lexorin32::RegularFile::open(localName(fileName), gridfiles::MaxFileSize);
    switch (file.status()) {
    case lexorin32::RegularFile::Status::Missing:
        return {};
    case lexorin32::RegularFile::Status::Open:
        break;
    default:
        // There, but no file a window reads: unlike any file read.
        return QByteArrayLiteral("no puzzle file");
    }
    // Sized by file.size(), then cut to the count that read() returned, so that a short read
    // leaves no uninitialised bytes in the digest.
    QByteArray bytes(static_cast<qsizetype>(file.size()), Qt::Uninitialized);
    bytes.resize(static_cast<qsizetype>(file.read(bytes.data(), file.size())));
    // A failed read gives the same marker as a name that holds no regular file. The marker has 14
    // bytes and a SHA-256 digest 32, so the two can never compare equal.
    return file.failed() ? QByteArrayLiteral("no puzzle file") : digest(bytes);
}

QByteArray PuzzleFiles::fingerprint(const gridfiles::Puzzle& puzzle, PuzzleFormat format)
{
    const auto bytes = gridfiles::puzzleBytes(puzzle, format);
    const auto* text = std::get_if<std::string>(&bytes);
    // Empty here means that no bytes came back for the puzzle; in the overload above it means that
    // no file has the name.
    return text ? digest(QByteArrayView(text->data(), static_cast<qsizetype>(text->size())))
                : QByteArray();
}

QStringList PuzzleFiles::losses(const gridfiles::Puzzle& puzzle, PuzzleFormat format)
{
    QStringList lost;
    for (const std::string& part : gridfiles::lostInFormat(puzzle, format))
        lost << QString::fromStdString(part);
    return lost;
}
