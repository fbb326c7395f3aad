#include "PuzzleFiles.h"

#include "grid/GridText.h"
#include "grid/Slots.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Larger than any grid file of 64 x 64 squares with its clues.
constexpr qint64 MostFileBytes = 16 << 20;

} // namespace

PuzzleFormat PuzzleFiles::formatOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("ipuz"))
        return PuzzleFormat::Ipuz;
    if (suffix == QLatin1String("puz"))
        return PuzzleFormat::Puz;
    if (suffix == QLatin1String("xd"))
        return PuzzleFormat::Xd;
    return PuzzleFormat::Text;
}

bool PuzzleFiles::handles(PuzzleFormat format)
{
    return format == PuzzleFormat::Text;
}

QString PuzzleFiles::extension(PuzzleFormat format)
{
    switch (format) {
    case PuzzleFormat::Ipuz:
        return QStringLiteral("ipuz");
    case PuzzleFormat::Puz:
        return QStringLiteral("puz");
    case PuzzleFormat::Xd:
        return QStringLiteral("xd");
    case PuzzleFormat::Text:
        break;
    }
    return QStringLiteral("txt");
}

QStringList PuzzleFiles::nameFilters()
{
    struct Named
    {
        PuzzleFormat format;
        const char* name;
    };
    static const Named formats[] = {
        {PuzzleFormat::Ipuz, QT_TRANSLATE_NOOP("PuzzleFiles", "ipuz puzzles (*.ipuz)")},
        {PuzzleFormat::Puz, QT_TRANSLATE_NOOP("PuzzleFiles", ".puz puzzles (*.puz)")},
        {PuzzleFormat::Xd, QT_TRANSLATE_NOOP("PuzzleFiles", "xd puzzles (*.xd)")},
        {PuzzleFormat::Text, QT_TRANSLATE_NOOP("PuzzleFiles", "Grid text (*.txt)")},
    };
    QStringList filters, patterns;
    for (const Named& f : formats) {
        if (!handles(f.format))
            continue;
        filters << QString::fromLatin1(f.name);
        patterns << QStringLiteral("*.") + extension(f.format);
    }
    filters.prepend(QStringLiteral("Crosswords (%1)").arg(patterns.join(QLatin1Char(' '))));
    filters << QStringLiteral("All files (*)");
    return filters;
}

std::variant<PuzzleRead, QString> PuzzleFiles::read(const QString& fileName)
{
    const PuzzleFormat format = formatOf(fileName);
    if (!handles(format))
        return QStringLiteral("this build of the program does not read .%1 files")
            .arg(extension(format));
    QFile file(fileName);
    const QFileInfo info(fileName);
    if (!info.exists())
        return QStringLiteral("there is no such file");
    if (!info.isFile())
        return QStringLiteral("it is not a regular file");
    if (info.size() > MostFileBytes)
        return QStringLiteral("it is larger than any crossword file (%1 MiB)")
            .arg(info.size() >> 20);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read: %1").arg(file.errorString());
    const QByteArray bytes = file.read(MostFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("it cannot be read: %1").arg(file.errorString());
    auto grid = lexorin32::readGridText(std::string_view(bytes.constData(), bytes.size()));
    if (const auto* error = std::get_if<lexorin32::GridError>(&grid))
        return QString::fromStdString(error->message());
    PuzzleRead read;
    read.format = format;
    read.puzzle.grid = std::get<lexorin32::Grid>(std::move(grid));
    return read;
}

std::optional<QString> PuzzleFiles::write(const QString& fileName, const gridfiles::Puzzle& puzzle,
                                          PuzzleFormat format)
{
    if (!handles(format))
        return QStringLiteral("this build of the program does not write .%1 files")
            .arg(extension(format));
    const std::string text = lexorin32::gridText(puzzle.grid);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return file.errorString();
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QStringList PuzzleFiles::losses(const gridfiles::Puzzle& puzzle, PuzzleFormat format)
{
    QStringList lost;
    if (format != PuzzleFormat::Text)
        return lost;
    if (!puzzle.clues.empty())
        lost << QStringLiteral("the clues");
    if (!puzzle.title.empty() || !puzzle.author.empty() || !puzzle.copyright.empty() ||
        !puzzle.notes.empty())
        lost << QStringLiteral("the title, author, copyright and notes");
    if (!puzzle.locked.empty())
        lost << QStringLiteral("the locked entries");
    if (puzzle.symmetry != gridfiles::Symmetry::Rotate180)
        lost << QStringLiteral("the symmetry");
    return lost;
}
