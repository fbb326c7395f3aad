// A construction window as a test drives it: the real window on the real
// main dictionary, with a user data folder and settings of the test's own,
// shown and active so that its keys and shortcuts work.
#pragma once

#include "DictionaryWords.h"
#include "GridView.h"
#include "GridWindow.h"
#include "GridWorkspace.h"

#include <QAbstractItemView>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class GridFixture
{
    // First, so that the windows go before their folder does.
    QTemporaryDir m_own;
    QString m_dataFolder;

public:
    // Once per test program, before anything reads settings: they go to a
    // folder of the program's own.
    static void isolateSettings()
    {
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    static std::shared_ptr<const DictionaryWords> dictionaries()
    {
        static const auto loaded = [] {
            DictionaryFiles files;
            files.mainFile = LEXORIN_RUN_DIR "/Main.Dic";
            files.userFile = LEXORIN_RUN_DIR "/no-such-user-dictionary";
            auto words = DictionaryWords::load(files);
            return std::get<std::shared_ptr<const DictionaryWords>>(std::move(words));
        }();
        return loaded;
    }

    // A grid file's rows, joined by '/' as setGrid takes them.
    static QString gridFile(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll())
            .trimmed()
            .replace(QLatin1Char('\n'), QLatin1Char('/'));
    }
    // One of the benchmark's grids (bench/grids).
    static QString benchGrid(const QString& name)
    {
        return gridFile(QStringLiteral(LEXORIN_SOURCE_DIR "/bench/grids/") + name);
    }

    // `lexorin-dict COMMAND GRID ARGUMENTS...` on the test's dictionary, the
    // grid given as setGrid takes it; its standard output, and its standard
    // error in `errors`.
    static QString commandLine(const QString& command, const QString& rows,
                               const QStringList& arguments, QString* errors = nullptr)
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("grid.txt"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return {};
        out.write(QString(rows).replace(QLatin1Char('/'), QLatin1Char('\n')).toLatin1() + '\n');
        out.close();
        QProcess tool;
        tool.start(QStringLiteral(LEXORIN_DICT_TOOL),
                   QStringList{command, file, QStringLiteral("--main"),
                               QStringLiteral(LEXORIN_RUN_DIR "/Main.Dic"),
                               QStringLiteral("--user"),
                               QStringLiteral(LEXORIN_RUN_DIR "/no-such-user-dictionary")} +
                       arguments);
        tool.waitForFinished(120000);
        if (errors)
            *errors = QString::fromLatin1(tool.readAllStandardError());
        return QString::fromLatin1(tool.readAllStandardOutput());
    }

    // The texts of a list's rows, as it shows them.
    static QStringList rowsOf(const QAbstractItemView* list)
    {
        QStringList rows;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            rows << list->model()->index(row, 0).data().toString();
        return rows;
    }

    // `folder`: the user data folder; a fresh one when empty.
    explicit GridFixture(const QString& folder = QString(), WordMeanings* meanings = nullptr)
        : m_dataFolder(folder.isEmpty() ? m_own.path() : folder)
    {
        workspace = std::make_unique<GridWorkspace>(dictionaries(), m_dataFolder, meanings);
        window = workspace->newWindow();
        window->activateWindow();
        ready = QTest::qWaitForWindowActive(window);
        workspace->words().waitUntilReady();
        view()->setFocus();
    }

    // Active again, as a desktop makes a window after its dialog closes; the
    // offscreen platform does not.
    bool activate() const
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    GridView* view() const { return window->gridView(); }
    GridDocument& document() const { return window->document(); }
    QString dataFolder() const { return m_dataFolder; }

    // The grid as rows of text: '#' blocks, '.' empty squares, letters.
    QString gridText() const
    {
        const auto& grid = document().grid();
        QString text;
        for (int row = 0; row < grid.height; ++row) {
            if (row > 0)
                text += QLatin1Char('/');
            for (int column = 0; column < grid.width; ++column)
                text += QLatin1Char(grid.at(row, column));
        }
        return text;
    }

    // A grid given as rows separated by '/'.
    void setGrid(const QString& rows)
    {
        gridfiles::Puzzle puzzle;
        const QStringList lines = rows.split(QLatin1Char('/'));
        puzzle.grid.height = static_cast<int>(lines.size());
        puzzle.grid.width = static_cast<int>(lines.front().size());
        for (const QString& line : lines)
            for (const QChar c : line)
                puzzle.grid.squares.push_back(static_cast<char>(c.toLatin1()));
        PuzzleRead read;
        read.puzzle = puzzle;
        read.format = PuzzleFormat::Ipuz;
        window->showPuzzle(read, QString());
    }

    // Until the candidates of the grid as it is now are shown.
    bool waitForCandidates() const
    {
        return QTest::qWaitFor([this] {
            return !window->candidateWorker().pending() &&
                   window->gridView()->gridModel()->candidatesFit();
        });
    }

    bool ready = false;
    std::unique_ptr<GridWorkspace> workspace;
    GridWindow* window = nullptr;
};
