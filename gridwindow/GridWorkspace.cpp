/*
 * Keeps the list of open grid windows and decides which window a file goes to, while holding the
 * one word index that reflects the settings and the banned words. Whatever changes the settings or
 * the bans goes on to hand the index a new choice, so the two stay in step. Opening looks first
 * for a window already on the file, then for a pristine one, and only then makes a new one.
 * Windows delete themselves when closed, so the list holds guarded pointers and the other methods
 * walk the copy that windows() returns.
 */
#include "GridWorkspace.h"

#include "GridWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

GridWorkspace::GridWorkspace(std::shared_ptr<const DictionaryWords> dictionaries,
                             const QString& dataFolder, WordMeanings* meanings, QObject* parent)
    : QObject(parent), m_dictionaries(std::move(dictionaries)), m_dataFolder(dataFolder),
      m_meanings(meanings), m_settings(GridSettings::load()),
      m_banned(BannedWords::fileNameIn(dataFolder))
{
    // A failed load does not stop the start. The reason is kept in m_bannedLeftOut so that
    // tellWhatWasLeftOut() can show it later, when there is a window to put the box on.
    if (!m_banned.load()) {
        m_bannedLeftOut = m_banned.error();
        qWarning("lexorin-grid: the banned words of %s are left out: %s",
                 qPrintable(m_banned.fileName()), qPrintable(m_banned.error()));
    }
    // Built after the load, because the word choice is made from the settings and the banned words
    // together.
    m_words = std::make_unique<WordSupply>(m_dictionaries, m_settings.wordChoice(m_banned.words()));
}

GridWorkspace::~GridWorkspace()
{
    // Each window holds a reference to this workspace, so the windows must go before the members
    // are destroyed. A window already closed has left a null pointer here, which delete ignores.
    for (const QPointer<GridWindow>& window : m_windows)
        delete window.data();
}

void GridWorkspace::setSettings(const GridSettings& settings)
{
    m_settings = settings;
    m_settings.save();
    m_words->setChoice(m_settings.wordChoice(m_banned.words()));
}

bool GridWorkspace::ban(const QString& word)
{
    // When the ban fails the index is left as it was, and the caller finds the reason in
    // bannedError().
    if (!m_banned.ban(word))
        return false;
    m_words->setChoice(m_settings.wordChoice(m_banned.words()));
    return true;
}

bool GridWorkspace::unban(const QString& word)
{
    if (!m_banned.unban(word))
        return false;
    m_words->setChoice(m_settings.wordChoice(m_banned.words()));
    return true;
}

QList<GridWindow*> GridWorkspace::windows() const
{
    // A fresh list of the windows still alive, so a caller may open or close windows while looping
    // over it without disturbing m_windows.
    QList<GridWindow*> open;
    for (const QPointer<GridWindow>& window : m_windows)
        if (window)
            open << window.data();
    return open;
}

GridWindow* GridWorkspace::newWindow()
{
    auto* window = new GridWindow(*this);
    // Closing then deletes the window, which turns its QPointer in m_windows null.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_windows << window;
    window->show();
    return window;
}

GridWindow* GridWorkspace::open(const QString& fileName, GridWindow* into)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    // Canonical paths resolve links and ".." steps, so a file reached by another route still finds
    // the window that has it open instead of getting a second one.
    for (GridWindow* window : windows()) {
        if (!window->fileName().isEmpty() && QFileInfo(window->fileName()).canonicalFilePath() ==
                                                 QFileInfo(path).canonicalFilePath()) {
            window->show();
            window->raise();
            window->activateWindow();
            return window;
        }
    }
    // Read before a window is chosen, so that a file that cannot be read leaves no empty new
    // window behind.
    auto read = PuzzleFiles::read(path);
    if (const QString* why = std::get_if<QString>(&read)) {
        QMessageBox::warning(into, tr("Open Grid"),
                             tr("Cannot open %1: %2.").arg(QFileInfo(path).fileName(), *why));
        return nullptr;
    }
    const PuzzleRead& puzzle = std::get<PuzzleRead>(read);
    GridWindow* window = into && into->isPristine() ? into : newWindow();
    window->showPuzzle(puzzle, path);
    if (!puzzle.warnings.isEmpty())
        QMessageBox::information(
            window, tr("Open Grid"),
            tr("%1 was opened, with these remarks:\n\n%2")
                .arg(QFileInfo(path).fileName(), puzzle.warnings.join(QLatin1Char('\n'))));
    return window;
}

GridWindow* GridWorkspace::openOrStart(const QString& fileName, GridWindow* into)
{
    // With /a present but no /a/new.ipuz, none of the three tests below holds and a blank grid is
    // started under that name. Were /a missing too, the name would go to open().
    const QFileInfo file(fileName);
    // A link to nothing is not a new name: open() says what is wrong.
    if (file.exists() || file.isSymLink() || !file.absoluteDir().exists())
        return open(fileName, into);
    // Compared by absolute path, as a file not there yet has no canonical one. Asking for the same
    // new name twice thus leads back to the first window.
    for (GridWindow* window : windows())
        if (window->fileName() == file.absoluteFilePath()) {
            window->activateWindow();
            return window;
        }
    GridWindow* window = into && into->isPristine() ? into : newWindow();
    window->startNamed(file.absoluteFilePath());
    return window;
}

void GridWorkspace::tellWhatWasLeftOut(QWidget* parent) const
{
    // Said on stderr too, which a window started from a menu has nobody read.
    QStringList told;
    // An empty file name means that no user dictionary was left out.
    if (const auto& [file, why] = m_dictionaries->userLeftOut(); !file.empty())
        told << tr("The user dictionary %1 is left out: %2. Candidates and fills take the "
                   "words of the main dictionary only.")
                    .arg(QString::fromStdString(file), QString::fromStdString(why));
    if (!m_bannedLeftOut.isEmpty())
        told << tr("The banned words of %1 are left out: %2. Candidates and fills may hold "
                   "them, and no word can be banned until the file can be read.")
                    .arg(m_banned.fileName(), m_bannedLeftOut);
    // Both remarks share one box, and nothing is shown when there are none.
    if (!told.isEmpty())
        QMessageBox::warning(parent, tr("Words Left Out"), told.join(QStringLiteral("\n\n")));
}

void GridWorkspace::offerKeptGrids(QWidget* parent)
{
    for (const KeptGrid& kept : GridKeeper::leftBehind(m_dataFolder)) {
        const QString name =
            kept.original.isEmpty() ? tr("an untitled grid") : QFileInfo(kept.original).fileName();
        QMessageBox box(
            QMessageBox::Question, tr("Recover Grid"),
            tr("Lexorin! Grid ended without closing %1: its changes were kept at "
               "%2. Recover them?")
                .arg(name, QLocale().toString(kept.kept.toLocalTime(), QLocale::ShortFormat)),
            QMessageBox::NoButton, parent);
        QPushButton* recover = box.addButton(tr("&Recover"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
        box.addButton(tr("&Later"), QMessageBox::RejectRole);
        box.setDefaultButton(recover);
        box.exec();
        // Only Discard removes the copy here. Later, or Escape, which picks the button with the
        // reject role, falls through to the next test and leaves the copy alone.
        if (box.clickedButton() == discard) {
            GridKeeper::discard(m_dataFolder, kept);
            continue;
        }
        if (box.clickedButton() != recover)
            continue;
        auto read = PuzzleFiles::read(kept.copy);
        if (const QString* why = std::get_if<QString>(&read)) {
            QMessageBox::warning(parent, tr("Recover Grid"),
                                 tr("Cannot recover %1 from %2: %3. The copy is left there.")
                                     .arg(name, kept.copy, *why));
            continue;
        }
        // The loop does not stop at the first match, so the last pristine window in the list is
        // the one used.
        GridWindow* window = nullptr;
        for (GridWindow* open : windows())
            if (open->isPristine())
                window = open;
        if (!window)
            window = newWindow();
        if (!window->recover(kept, std::get<PuzzleRead>(read)))
            QMessageBox::warning(parent, tr("Recover Grid"),
                                 tr("%1 is being recovered by another window.").arg(name));
    }
}

bool GridWorkspace::endSession(bool mayAsk)
{
    // Stops at the first window that refuses. With three windows and Cancel at the second, the
    // first is already closed while the second and third stay.
    for (GridWindow* window : windows()) {
        if (!mayAsk)
            window->closeKeepingChanges();
        else if (!window->close())
            return false;
    }
    return true;
}

bool GridWorkspace::closeAll()
{
    for (GridWindow* window : windows())
        if (!window->close())
            return false;
    return true;
}
