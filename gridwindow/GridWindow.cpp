/*
 * Builds the window of the crossword editor and joins its parts: the grid view, the candidate
 * list, the clue line and list, the meanings and the status bar all follow one document. A change
 * of squares asks the worker for candidates, and its answer comes back later to refill the list
 * and the status; a cursor move shows what is already known of the slot under it. Edits made here
 * go through the document, which then signals the views. Saving compares fingerprints and formats
 * before it writes, and a keeper holds unsaved changes against a crash. Actions are stored by
 * name, so they must be made before the menus that look them up.
 */
#include "GridWindow.h"

#include "BannedWordsDialog.h"
#include "FillRunner.h"
#include "GridView.h"
#include "GridWorkspace.h"
#include "NewGridDialog.h"
#include "PuzzlePrinter.h"
#include "PuzzlePropertiesDialog.h"
#include "ScoreDelegate.h"
#include "Symmetry.h"
#include "WordMeanings.h"
#include "WordOptionsDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Not passed through tr, as it is the program's own name; it ends the window title and heads the
// question at closing.
const QString ProgramTitle = QStringLiteral("Lexorin! Grid");

// One row makes one checkable action: `text` is the label before translation, and `name` is the
// key under which buildActions stores the action and buildMenus and updateSymmetryActions find it
// again.
struct SymmetryChoice
{
    gridfiles::Symmetry symmetry;
    const char* text;
    const char* name;
};

// The order counts: it is the order of the menu and of the shortcuts, from Ctrl+Alt+1 for None to
// Ctrl+Alt+6 for Rotate90. The texts are only marked for translation here and translated by tr in
// buildActions, so their context must stay the class's name.
const SymmetryChoice symmetryChoices[] = {
    {gridfiles::Symmetry::None, QT_TRANSLATE_NOOP("GridWindow", "&None"), "symmetryNone"},
    {gridfiles::Symmetry::Rotate180, QT_TRANSLATE_NOOP("GridWindow", "&Half Turn (180°)"),
     "symmetryRotate180"},
    {gridfiles::Symmetry::LeftRight, QT_TRANSLATE_NOOP("GridWindow", "&Left-Right Mirror"),
     "symmetryLeftRight"},
    {gridfiles::Symmetry::TopBottom, QT_TRANSLATE_NOOP("GridWindow", "&Top-Bottom Mirror"),
     "symmetryTopBottom"},
    {gridfiles::Symmetry::BothMirrors, QT_TRANSLATE_NOOP("GridWindow", "&Both Mirrors"),
     "symmetryBothMirrors"},
    {gridfiles::Symmetry::Rotate90, QT_TRANSLATE_NOOP("GridWindow", "&Quarter Turn (90°)"),
     "symmetryRotate90"},
};

} // namespace

// The parts are made first, then connected, and the first grid is started last, since startNew
// already needs the keeper, the view and the symmetry actions.
GridWindow::GridWindow(GridWorkspace& workspace)
    : m_workspace(workspace), m_model(&m_document), m_clues(&m_document)
{
    m_keeper = std::make_unique<GridKeeper>(&m_document, workspace.dataFolder());
    // Nothing is lost yet, but a crash now would lose the changes: said at
    // every try until a copy is written again.
    connect(m_keeper.get(), &GridKeeper::keepingFailed, this, [this](const QString& reason) {
        m_keepingWarning = tr("Unsaved changes cannot be kept against a crash: %1. Save the grid "
                              "to keep them.")
                               .arg(reason);
        // Shown without a time limit, so it stays until another message takes its place or keeping
        // works again.
        statusBar()->showMessage(m_keepingWarning);
    });
    connect(m_keeper.get(), &GridKeeper::keepingResumed, this, [this] {
        // Another message may have replaced the warning since; that one is left to run its time.
        if (statusBar()->currentMessage() == m_keepingWarning)
            statusBar()->clearMessage();
        m_keepingWarning.clear();
    });
    // The order matters: buildLayout adds the grid's own key actions to the same table, and
    // buildMenus then looks up both kinds by name. The connections below need the view that
    // buildLayout makes.
    buildActions();
    buildLayout();
    buildMenus();

    connect(&m_document, &GridDocument::squaresChanged, this, [this](bool structure) {
        requestCandidates();
        // The list waits for the new grid's candidates, but for slots that
        // came or went: the old ones are no longer theirs.
        if (structure) {
            // No slot has the number -2 (currentSlot gives an index or -1), so
            // showCurrentCandidates cannot take the slot for the one already shown and return
            // early.
            m_shownSlot = -2;
            showCurrentCandidates();
        }
        showCurrentClue();
        // Starting a running timer begins its wait again, so letters typed less than 150 ms apart
        // lead to one look-up, after the last of them.
        m_meaningsTimer.start();
        // The slot through the cursor may be another one now, or none, though the cursor itself
        // has not moved.
        updateLockAction();
    });
    connect(&m_document, &GridDocument::cluesChanged, this, &GridWindow::showCurrentClue);
    connect(&m_document, &GridDocument::lockedChanged, this, &GridWindow::updateLockAction);
    connect(&m_document, &GridDocument::symmetryChanged, this, &GridWindow::updateSymmetryActions);
    connect(&m_document, &GridDocument::modifiedChanged, this, &GridWindow::updateTitle);
    connect(m_document.undoStack(), &QUndoStack::indexChanged, this, &GridWindow::updateTitle);
    connect(m_view, &GridView::cursorChanged, this, &GridWindow::cursorMoved);
    connect(m_view, &GridView::zoomed, this, &GridWindow::keepSquareSize);
    connect(m_view, &GridView::refused, this,
            [this](const QString& why) { statusBar()->showMessage(why, 6000); });
    connect(&m_worker, &CandidateWorker::found, this, &GridWindow::candidatesFound);
    connect(&workspace.words(), &WordSupply::wordsReady, this,
            [this](std::shared_ptr<const GridWords> words) { m_worker.setWords(words); });
    // The dictionaries may have been read before this window was made, and then the signal
    // connected above has already passed; what is there is taken directly.
    if (auto words = workspace.words().words())
        m_worker.setWords(words);

    m_meaningsTimer.setSingleShot(true);
    m_meaningsTimer.setInterval(150);
    connect(&m_meaningsTimer, &QTimer::timeout, this, &GridWindow::showMeanings);
    m_fill = new FillRunner(this);
    connect(m_fill, &FillRunner::finished, this, &GridWindow::fillEnded);

    // Zero stands for a fitted grid, as keepSquareSize stores it: the view is then left to fit its
    // squares.
    if (workspace.settings().squareSize > 0)
        m_view->setSquareSize(workspace.settings().squareSize);
    startNew(15, 15);
    // As large as it needs, within the screen at any scale.
    const QSize wanted(1000, 720);
    // Nine tenths of the free screen is the most it takes. With 1280 by 720 free, that is 1152 by
    // 648, so the wanted 1000 by 720 becomes 1000 by 648.
    const QSize room = screen() ? screen()->availableGeometry().size() * 9 / 10 : wanted;
    resize(wanted.boundedTo(room));
}

// What is stopped here is whatever could still call back into the window while its members are
// being destroyed.
GridWindow::~GridWindow()
{
    // The runner is a child of the window, so it is deleted only after the window's own members
    // are gone; it is stopped while they still exist.
    m_fill->cancel();
    // The document clears its undo steps as it goes, after the window's
    // other parts: nothing of that may reach the window.
    m_document.undoStack()->disconnect(this);
    m_document.disconnect(this);
}

bool GridWindow::filling() const
{
    return m_fill->running();
}

// Gives null for a name that was not registered. The menus and the update methods use the result
// without a test, so a name changed where the action is made must change there too.
QAction* GridWindow::action(const QString& name) const
{
    const auto at = m_actions.find(name);
    return at == m_actions.end() ? nullptr : at->second;
}

// Runs before the view and the lists exist. That works because the handlers read m_view,
// m_candidateList and the others when they are triggered, not when they are connected.
void GridWindow::buildActions()
{
    // Makes an action, files it under its name and adds it to the window, which lets its shortcut
    // work wherever the focus is in the window. The handler may take the checked state, as the one
    // for "lock" does, or nothing.
    const auto make = [this](const QString& name, const QString& text,
                             const QList<QKeySequence>& keys, auto slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, slot);
        m_actions[name] = a;
        addAction(a);
        return a;
    };
    make(QStringLiteral("new"), tr("&New..."), {QKeySequence::New}, [this] {
        NewGridDialog dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // An untouched window is used again instead of leaving an empty one behind. The test comes
        // after the dialog, so cancelling opens no window.
        GridWindow* window = isPristine() ? this : m_workspace.newWindow();
        window->startNew(dialog.gridWidth(), dialog.gridHeight());
    });
    make(QStringLiteral("open"), tr("&Open..."), {QKeySequence::Open}, [this] {
        // Begins in the folder of the current file, or in the user's documents when the grid has
        // no file yet.
        const QString start =
            m_fileName.isEmpty()
                ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                : QFileInfo(m_fileName).absolutePath();
        const QString name = QFileDialog::getOpenFileName(
            this, tr("Open Grid"), start, PuzzleFiles::nameFilters().join(QStringLiteral(";;")));
        if (!name.isEmpty())
            m_workspace.open(name, this);
    });
    make(QStringLiteral("save"), tr("&Save"), {QKeySequence::Save}, [this] { save(); });
    make(QStringLiteral("saveAs"), tr("Save &As..."), {QKeySequence(tr("Ctrl+Shift+S"))},
         [this] { saveAs(); });
    make(QStringLiteral("properties"), tr("Puzzle &Properties..."),
         {QKeySequence(tr("Ctrl+Shift+P"))}, [this] {
             PuzzlePropertiesDialog dialog(m_document, this);
             if (dialog.exec() == QDialog::Accepted)
                 dialog.applyTo(m_document);
         });
    make(QStringLiteral("printPreview"), tr("Print Pre&view..."),
         {QKeySequence(tr("Ctrl+Shift+O"))}, [this] { printPreview(); });
    make(QStringLiteral("print"), tr("&Print..."), {QKeySequence::Print}, [this] { print(); });
    make(QStringLiteral("close"), tr("&Close"), {QKeySequence::Close}, [this] { close(); });
    make(QStringLiteral("quit"), tr("&Quit"), {QKeySequence(tr("Ctrl+Q"))},
         [this] { m_workspace.closeAll(); });

    // The undo stack makes these two actions itself and keeps their text and enabled state in step
    // with its steps, so they are registered by hand and not through `make`.
    QAction* undo = m_document.undoStack()->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcuts({QKeySequence::Undo});
    m_actions[QStringLiteral("undo")] = undo;
    addAction(undo);
    QAction* redo = m_document.undoStack()->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcuts({QKeySequence(tr("Ctrl+Shift+Z")), QKeySequence(tr("Ctrl+Y"))});
    m_actions[QStringLiteral("redo")] = redo;
    addAction(redo);

    make(QStringLiteral("fill"), tr("&Fill"), {QKeySequence(tr("Ctrl+Shift+F"))},
         [this] { fill(); });
    make(QStringLiteral("fillSelection"), tr("Fill &Selection"), {QKeySequence(tr("Ctrl+Alt+F"))},
         [this] { fillSelection(); });
    // Triggered passes the new checked state, so one handler both locks and unlocks.
    // updateLockAction sets the check mark by setChecked, which does not trigger the action, so
    // showing the state does not change the document.
    QAction* lock = make(QStringLiteral("lock"), tr("&Lock Entry"), {QKeySequence(tr("Ctrl+L"))},
                         [this](bool locked) {
                             if (const int slot = m_view->currentSlot(); slot >= 0)
                                 m_document.setLocked(slot, locked);
                         });
    lock->setCheckable(true);
    make(QStringLiteral("clearUnlocked"), tr("&Clear Unlocked Letters"),
         {QKeySequence(tr("Ctrl+Shift+Del"))}, [this] {
             // The changes are gathered first and handed over in one call, under one name. Blocks,
             // squares already empty and squares of locked slots are left out.
             std::vector<SquareChange> changes;
             const auto& squares = m_document.grid().squares;
             for (std::size_t q = 0; q < squares.size(); ++q)
                 if (squares[q] != lexorin32::Block && squares[q] != lexorin32::Empty &&
                     !m_document.isLockedSquare(static_cast<int>(q)))
                     changes.push_back({static_cast<int>(q), lexorin32::Empty});
             m_document.changeSquares(changes, tr("Clear Unlocked Letters"));
         });
    // An action group is exclusive unless told otherwise: checking one symmetry unchecks the one
    // before.
    m_symmetryGroup = new QActionGroup(this);
    int key = 1;
    for (const SymmetryChoice& choice : symmetryChoices) {
        QAction* a = make(QString::fromLatin1(choice.name), tr(choice.text),
                          {QKeySequence(QStringLiteral("Ctrl+Alt+%1").arg(key++))},
                          [this, symmetry = choice.symmetry] { m_document.setSymmetry(symmetry); });
        a->setCheckable(true);
        m_symmetryGroup->addAction(a);
    }

    // With no current candidate the row is -1. Using and banning both stop when the model has no
    // word for the row, so neither action needs to be disabled.
    make(QStringLiteral("useCandidate"), tr("&Use Candidate"), {QKeySequence(tr("Ctrl+Return"))},
         [this] { useCandidate(m_candidateList->currentIndex().row()); });
    make(QStringLiteral("banCandidate"), tr("&Ban Candidate"), {QKeySequence(tr("Ctrl+B"))},
         [this] { banCandidate(m_candidateList->currentIndex().row()); });
    make(QStringLiteral("wordOptions"), tr("&Words and Fill..."),
         {QKeySequence(tr("Ctrl+Shift+W"))}, [this] {
             WordOptionsDialog dialog(m_workspace.settings(), this);
             if (dialog.exec() == QDialog::Accepted)
                 m_workspace.setSettings(dialog.settings());
         });
    make(QStringLiteral("bannedWords"), tr("&Banned Words..."), {QKeySequence(tr("Ctrl+Shift+B"))},
         [this] {
             // The dialog calls back for a word to be let in again and learns from the result
             // whether it worked. On failure the reason is shown here, over this window, and false
             // goes back to the dialog.
             BannedWordsDialog dialog(
                 m_workspace.banned().words(),
                 [this](const QString& word) {
                     if (m_workspace.unban(word))
                         return true;
                     QMessageBox::warning(
                         this, tr("Banned Words"),
                         tr("Cannot let %1 in again: %2.").arg(word, m_workspace.bannedError()));
                     return false;
                 },
                 this);
             dialog.exec();
         });

    make(QStringLiteral("goGrid"), tr("&Grid"), {QKeySequence(tr("Ctrl+1"))},
         [this] { m_view->setFocus(); });
    make(QStringLiteral("goCandidates"), tr("&Candidates"), {QKeySequence(tr("Ctrl+2"))},
         [this] { m_candidateList->setFocus(); });
    make(QStringLiteral("goClues"), tr("C&lues"), {QKeySequence(tr("Ctrl+3"))},
         [this] { m_clueList->setFocus(); });
    make(QStringLiteral("editClue"), tr("&Edit Clue"), {QKeySequence(tr("Ctrl+E"))},
         [this] { m_clueEdit->setFocus(); });
    // Ctrl+= too: on most keyboards + is a shifted =.
    make(QStringLiteral("zoomIn"), tr("Zoom &In"),
         {QKeySequence::ZoomIn, QKeySequence(tr("Ctrl+="))}, [this] { m_view->zoomIn(); });
    make(QStringLiteral("zoomOut"), tr("Zoom &Out"), {QKeySequence::ZoomOut},
         [this] { m_view->zoomOut(); });
    // The fit is made first and stored after it: keepSquareSize asks the view whether it is
    // fitted, and would store the old size the other way round.
    make(QStringLiteral("zoomFit"), tr("&Fit to Window"), {QKeySequence(tr("Ctrl+0"))}, [this] {
        m_view->fitSquares();
        keepSquareSize();
    });
    make(QStringLiteral("keys"), tr("&Keys"), {QKeySequence::HelpContents}, [this] { showKeys(); });
    make(QStringLiteral("about"), tr("&About Lexorin! Grid"), {QKeySequence(tr("Ctrl+F1"))},
         [this] {
             QMessageBox::about(
                 this, tr("About Lexorin! Grid"),
                 tr("<p><b>Lexorin! Grid</b> %1</p><p>Draws crossword grids and fills them "
                    "from the dictionaries of Lexorin!, showing every slot's candidates as "
                    "the grid changes.</p>")
                     .arg(QApplication::applicationVersion()));
         });
}

// Builds the splitter, with the grid, clue and meanings on the left and the two lists on the
// right, then the status labels and the keys that belong to the grid alone. Widgets get their
// parents here, and Qt deletes them with the window.
void GridWindow::buildLayout()
{
    auto* central = new QWidget(this);
    auto* columns = new QSplitter(Qt::Horizontal, central);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(columns);

    auto* left = new QWidget(columns);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    m_view = new GridView(&m_model, left);
    leftLayout->addWidget(m_view, 1);
    m_clueLabel = new QLabel(tr("C&lue:"), left);
    m_clueEdit = new QLineEdit(left);
    m_clueEdit->setAccessibleName(tr("Clue"));
    m_clueLabel->setBuddy(m_clueEdit);
    auto* clueRow = new QHBoxLayout;
    clueRow->addWidget(m_clueLabel);
    clueRow->addWidget(m_clueEdit, 1);
    leftLayout->addLayout(clueRow);
    // A few lines high, scrolled for a word of many senses: the grid keeps
    // its room.
    auto* meaningsArea = new QScrollArea(left);
    meaningsArea->setWidgetResizable(true);
    meaningsArea->setFrameShape(QFrame::NoFrame);
    // Five lines of the window's font, fixed, so that a longer text scrolls and does not push the
    // grid smaller as the cursor moves from word to word.
    meaningsArea->setFixedHeight(fontMetrics().lineSpacing() * 5);
    m_meanings = new QLabel(meaningsArea);
    // A reader reads a label's text as its name: what it is goes in the
    // description, so that the text itself is heard.
    m_meanings->setAccessibleDescription(tr("Meanings of the entry"));
    m_meanings->setWordWrap(true);
    m_meanings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_meanings->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No stop of the Tab key that shows nothing: the lines are read where
    // they are, by eye or by a screen reader.
    meaningsArea->setFocusPolicy(Qt::NoFocus);
    meaningsArea->setWidget(m_meanings);
    leftLayout->addWidget(meaningsArea);
    // textEdited comes from the user's typing and not from setText. showCurrentClue can therefore
    // fill the line for another slot without writing that text back into the document.
    connect(m_clueEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const int slot = m_view->currentSlot(); slot >= 0)
            m_document.setClue(slot, text);
    });
    // Enter in the clue's line goes back to the grid, on to the next slot.
    connect(m_clueEdit, &QLineEdit::returnPressed, this, [this] {
        m_view->nextSlot();
        m_view->setFocus();
    });

    auto* right = new QSplitter(Qt::Vertical, columns);
    auto* candidatePane = new QWidget(right);
    auto* candidateLayout = new QVBoxLayout(candidatePane);
    candidateLayout->setContentsMargins(0, 0, 0, 0);
    auto* candidateLabel = new QLabel(tr("Ca&ndidates:"), candidatePane);
    m_candidateList = new QListView(candidatePane);
    m_candidateList->setModel(&m_candidates);
    m_candidateList->setItemDelegate(new ScoreDelegate(m_candidateList));
    m_candidateList->setAccessibleName(tr("Candidates"));
    m_candidateList->setUniformItemSizes(true);
    m_candidateList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_candidateList->setContextMenuPolicy(Qt::CustomContextMenu);
    candidateLabel->setBuddy(m_candidateList);
    candidateLayout->addWidget(candidateLabel);
    candidateLayout->addWidget(m_candidateList);
    connect(m_candidateList, &QListView::activated, this,
            [this](const QModelIndex& index) { useCandidate(index.row()); });
    connect(m_candidateList, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        const QModelIndex index = m_candidateList->indexAt(at);
        if (!index.isValid())
            return;
        const QString word = m_candidates.word(index.row());
        QMenu menu(this);
        menu.addAction(tr("&Use %1").arg(word), this,
                       [this, row = index.row()] { useCandidate(row); });
        menu.addAction(tr("&Ban %1").arg(word), this,
                       [this, row = index.row()] { banCandidate(row); });
        // The position of the request is counted from the list's viewport, not from its frame, so
        // the viewport is what turns it into a place on the screen.
        menu.exec(m_candidateList->viewport()->mapToGlobal(at));
    });

    auto* cluePane = new QWidget(right);
    auto* clueLayout = new QVBoxLayout(cluePane);
    clueLayout->setContentsMargins(0, 0, 0, 0);
    auto* cluesLabel = new QLabel(tr("Cl&ues:"), cluePane);
    m_clueList = new QListView(cluePane);
    m_clueList->setModel(&m_clues);
    m_clueList->setAccessibleName(tr("Clues"));
    m_clueList->setWordWrap(true);
    m_clueList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cluesLabel->setBuddy(m_clueList);
    clueLayout->addWidget(cluesLabel);
    clueLayout->addWidget(m_clueList);
    // The test of the index is needed beside that of the slot: an invalid index has no data, which
    // toInt turns into 0, and that would send the cursor to slot 0. Rows with a negative slot
    // number move nothing.
    const auto toSlot = [this](const QModelIndex& index) {
        const int slot = index.data(ClueModel::SlotRole).toInt();
        if (index.isValid() && slot >= 0)
            m_view->goToSlot(slot);
    };
    connect(m_clueList, &QListView::clicked, this, toSlot);
    // Enter on a clue edits it.
    connect(m_clueList, &QListView::activated, this, [this, toSlot](const QModelIndex& index) {
        toSlot(index);
        m_clueEdit->setFocus();
    });

    // Extra width is shared three parts to one between the grid's side and the lists, so widening
    // the window by 400 pixels gives the grid's side about 300 of them.
    columns->setStretchFactor(0, 3);
    columns->setStretchFactor(1, 1);
    setCentralWidget(central);

    m_candidateStatus = new QLabel(this);
    m_candidateStatus->setAccessibleDescription(tr("Candidates of the current slot"));
    m_stuckStatus = new QLabel(this);
    m_stuckStatus->setAccessibleDescription(tr("Slots without candidates"));
    // Permanent widgets stay in sight while showMessage puts a passing message beside them;
    // ordinary ones would be covered by it.
    statusBar()->addPermanentWidget(m_candidateStatus);
    statusBar()->addPermanentWidget(m_stuckStatus);

    // The keys of the grid work while it has the focus, and only then: in
    // the clue's line a space or a full stop is text.
    const auto gridKey = [this](const QString& name, const QString& text, QKeySequence key,
                                auto slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        a->setShortcut(key);
        // With this context the shortcut works while the view itself has the focus. The default,
        // the whole window, would take spaces and full stops away from the clue line.
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, m_view, slot);
        m_view->addAction(a);
        m_actions[name] = a;
    };
    gridKey(QStringLiteral("toggleBlock"), tr("Toggle &Block"), QKeySequence(Qt::Key_Period),
            &GridView::toggleBlock);
    gridKey(QStringLiteral("clearSquares"), tr("&Clear Squares"), QKeySequence(Qt::Key_Delete),
            &GridView::clearSelection);
    gridKey(QStringLiteral("switchDirection"), tr("&Switch Direction"), QKeySequence(Qt::Key_Space),
            &GridView::switchDirection);
    gridKey(QStringLiteral("nextSlot"), tr("&Next Entry"), QKeySequence(Qt::Key_Tab),
            &GridView::nextSlot);
    gridKey(QStringLiteral("previousSlot"), tr("&Previous Entry"),
            QKeySequence(Qt::SHIFT | Qt::Key_Tab), &GridView::previousSlot);
    // A right click belongs to the view, which uses it to put or take away a block; a menu would
    // get in its way.
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setFocus();
}

// Needs both buildActions and buildLayout to have run: toggleBlock, clearSquares, switchDirection
// and the two slot moves are registered by the latter.
void GridWindow::buildMenus()
{
    // The actions of a menu by name; an empty name is a separator.
    const auto fillMenu = [this](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // An empty string has the terminating zero as its first character, which is false
            // here.
            if (name[0])
                menu->addAction(action(QString::fromLatin1(name)));
            else
                menu->addSeparator();
        }
    };
    fillMenu(menuBar()->addMenu(tr("&File")), {"new", "open", "save", "saveAs", "", "properties",
                                               "", "printPreview", "print", "", "close", "quit"});
    fillMenu(menuBar()->addMenu(tr("&Edit")), {"undo", "redo", "", "toggleBlock", "clearSquares"});
    QMenu* grid = menuBar()->addMenu(tr("&Grid"));
    // The empty name at the end draws the line above the Symmetry submenu, and the one that begins
    // the later list draws the line below it.
    fillMenu(grid, {"fill", "fillSelection", "", "lock", "clearUnlocked", ""});
    QMenu* symmetry = grid->addMenu(tr("S&ymmetry"));
    for (const SymmetryChoice& choice : symmetryChoices)
        symmetry->addAction(action(QString::fromLatin1(choice.name)));
    fillMenu(grid, {"", "useCandidate", "banCandidate"});
    fillMenu(menuBar()->addMenu(tr("G&o")), {"switchDirection", "nextSlot", "previousSlot", "",
                                             "goGrid", "goCandidates", "goClues", "editClue"});
    fillMenu(menuBar()->addMenu(tr("&View")), {"zoomIn", "zoomOut", "zoomFit"});
    fillMenu(menuBar()->addMenu(tr("O&ptions")), {"wordOptions", "bannedWords"});
    fillMenu(menuBar()->addMenu(tr("&Help")), {"keys", "about"});
}

// Turns this window over to a blank grid without asking about the present one, so callers must
// make sure that nothing in it is still wanted; New does so through isPristine.
void GridWindow::startNew(int width, int height)
{
    m_document.reset(GridDocument::blankPuzzle(width, height));
    // Without a file name, save turns to saveAs. The fingerprint goes with the name, as it
    // describes the contents of that file.
    m_fileName.clear();
    m_fileFingerprint.clear();
    m_format = PuzzleFormat::Ipuz;
    m_keeper->setOriginal(QString());
    m_view->goToStart();
    updateTitle();
    updateSymmetryActions();
}

// Gives a blank grid a name that has not been read from disk. The fingerprint stays empty from
// startNew, so if a file of that name has appeared by the time of the first save, it differs from
// the empty one and save asks before replacing it.
void GridWindow::startNamed(const QString& fileName)
{
    startNew(15, 15);
    m_fileName = fileName;
    m_format = PuzzleFiles::formatOf(fileName);
    m_keeper->setOriginal(fileName);
    updateTitle();
    statusBar()->showMessage(
        tr("%1 is a new file: Save writes it.").arg(QFileInfo(fileName).fileName()), 8000);
}

// Takes a puzzle already read and makes its file the one Save writes to. As with startNew, what
// the window held is replaced without a question.
void GridWindow::showPuzzle(const PuzzleRead& read, const QString& fileName)
{
    m_document.reset(read.puzzle);
    m_fileName = fileName;
    // Taken from the reading itself and not from the disk now, so a change made to the file
    // between the reading and this call is still noticed by save.
    m_fileFingerprint = read.fingerprint;
    m_format = read.format;
    m_keeper->setOriginal(fileName);
    m_view->goToStart();
    updateTitle();
    updateSymmetryActions();
}

// Returns false when the kept copy cannot be adopted, and the document then holds again what it
// held before. The file name, fingerprint and format are touched only after that point, so a
// refusal leaves them as they were.
bool GridWindow::recover(const KeptGrid& kept, const PuzzleRead& read)
{
    // The kept copy is taken up only once the document holds it, unsaved:
    // a clean document's keeper removes its copy.
    const gridfiles::Puzzle before = m_document.puzzle();
    m_document.reset(read.puzzle);
    m_document.markUnsaved();
    if (!m_keeper->adopt(kept)) {
        m_document.reset(before);
        return false;
    }
    m_keeper->keepNow();
    m_fileName = kept.original;
    // Recovered, the grid replaces the file as it is now.
    m_fileFingerprint = PuzzleFiles::fingerprint(kept.original);
    // A grid that had no file keeps the format its copy was read in; otherwise the original's name
    // decides, since that is the file Save will write, whatever format the copy has.
    m_format = kept.original.isEmpty() ? read.format : PuzzleFiles::formatOf(kept.original);
    m_keeper->setOriginal(kept.original);
    m_view->goToStart();
    updateTitle();
    updateSymmetryActions();
    return true;
}

// True for a window that New may use again: no file, no change, no fill under way and nothing but
// empty squares. A running fill counts as use, because its answer is still to come for this grid;
// a single block or letter is enough to make it false.
bool GridWindow::isPristine() const
{
    if (!m_fileName.isEmpty() || m_document.isModified() || m_fill->running())
        return false;
    return std::all_of(m_document.grid().squares.begin(), m_document.grid().squares.end(),
                       [](char c) { return c == lexorin32::Empty; });
}

// Qt shows the [*] as its mark of unsaved changes, or hides it, by the flag set below. Both
// arguments go into one call of arg, so a file name that holds "%2" itself is not filled in a
// second time.
void GridWindow::updateTitle()
{
    const QString name = m_fileName.isEmpty() ? tr("Untitled") : QFileInfo(m_fileName).fileName();
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(name, ProgramTitle));
    setWindowModified(m_document.isModified());
}

// Shows the document's symmetry in the menu and disables those that the grid's width and height do
// not allow. setChecked does not trigger an action, so this does not set the symmetry in turn.
void GridWindow::updateSymmetryActions()
{
    for (const SymmetryChoice& choice : symmetryChoices) {
        QAction* a = action(QString::fromLatin1(choice.name));
        a->setChecked(choice.symmetry == m_document.symmetry());
        a->setEnabled(symmetryFits(choice.symmetry, m_document.width(), m_document.height()));
    }
}

// The slot is tested before the document is asked, since -1 is no slot: off any slot the action is
// both disabled and unchecked.
void GridWindow::updateLockAction()
{
    const int slot = m_view->currentSlot();
    QAction* lock = action(QStringLiteral("lock"));
    lock->setEnabled(slot >= 0);
    lock->setChecked(slot >= 0 && m_document.isLocked(slot));
}

// Returns without the candidates. They arrive at candidatesFound, and until then the model's
// candidates may not fit the grid, which showCurrentCandidates and updateStatus each test for.
void GridWindow::requestCandidates()
{
    m_worker.request(m_document.grid());
}

void GridWindow::candidatesFound(std::shared_ptr<const GridCandidates> candidates)
{
    m_model.setCandidates(std::move(candidates));
    // The slot may well be the same as before while its words are new, so the list has to be
    // filled again.
    m_shownSlot = -2;
    showCurrentCandidates();
    updateStatus();
}

void GridWindow::cursorMoved()
{
    showCurrentCandidates();
    showCurrentClue();
    updateLockAction();
    updateStatus();
    m_meaningsTimer.start();
}

// Does nothing when the slot is the one shown, so moving along a slot keeps the candidate chosen
// and the place scrolled to. Callers that need the list refilled for the same slot set m_shownSlot
// to -2 first.
void GridWindow::showCurrentCandidates()
{
    const int slot = m_view->currentSlot();
    if (slot == m_shownSlot)
        return;
    m_shownSlot = slot;
    const auto& candidates = m_model.candidates();
    // Candidates are read by the slot's number, which means something only for the grid they were
    // found for. Without them, or with those of another grid, the list is emptied, and
    // candidatesFound fills it later.
    if (slot < 0 || !candidates || !m_model.candidatesFit() ||
        static_cast<std::size_t>(slot) >= candidates->slotCount()) {
        m_candidates.setCandidates({});
        return;
    }
    m_candidates.setCandidates(candidates->words(static_cast<std::size_t>(slot)));
    // The first word is made current, so Ctrl+Return and Ctrl+B have a candidate without a visit
    // to the list.
    if (m_candidates.rowCount() > 0)
        m_candidateList->setCurrentIndex(m_candidates.index(0));
}

// Runs when the cursor moves and also after each letter typed into the clue, as that changes the
// document's clues. What is already right is therefore left alone.
void GridWindow::showCurrentClue()
{
    const int slot = m_view->currentSlot();
    if (slot < 0) {
        m_clueLabel->setText(tr("C&lue:"));
        m_clueEdit->clear();
        // With no slot there is nothing to attach a clue to, so the line takes no text.
        m_clueEdit->setEnabled(false);
        return;
    }
    const auto& s = m_document.slotList()[static_cast<std::size_t>(slot)];
    const QString name = QString::fromStdString(s.name());
    m_clueLabel->setText(tr("C&lue %1 %2:").arg(name, ClueModel::enumeration(s)));
    m_clueEdit->setEnabled(true);
    // Set only when it changes: each setting tells a screen reader anew.
    if (const QString clueName = tr("Clue %1").arg(name); m_clueEdit->accessibleName() != clueName)
        m_clueEdit->setAccessibleName(clueName);
    // Setting the text puts the caret at the end. While the user types in the middle of a clue,
    // line and document already agree, and this test keeps the caret where it is.
    if (m_clueEdit->text() != m_document.clue(slot))
        m_clueEdit->setText(m_document.clue(slot));
    m_clueEdit->setPlaceholderText(tr("The clue of %1").arg(name));
    if (const int row = m_clues.rowOf(slot); row >= 0)
        m_clueList->setCurrentIndex(m_clues.index(row));
}

// Runs from the timer, a moment after the last move or change, and reads the slot as it is then.
void GridWindow::showMeanings()
{
    WordMeanings* meanings = m_workspace.meanings();
    const int slot = m_view->currentSlot();
    if (!meanings || slot < 0) {
        m_meanings->clear();
        return;
    }
    const QString pattern = m_document.pattern(slot);
    // Only a pattern without question marks is looked up: CAT would be, CA? clears the lines.
    if (pattern.contains(QLatin1Char('?'))) {
        m_meanings->clear();
        return;
    }
    const QString summary = meanings->summary(pattern);
    m_meanings->setText(summary.isEmpty() ? tr("%1: no meaning known.").arg(pattern) : summary);
}

// The cases run from the least known to the most: no fitting candidates yet, a grid refused with
// its reason, and then the counts. The first two clear the label of stuck slots, which would
// otherwise speak of an earlier grid.
void GridWindow::updateStatus()
{
    const auto& candidates = m_model.candidates();
    const int slot = m_view->currentSlot();
    if (!candidates || !m_model.candidatesFit()) {
        // Without words the worker has nothing to search, so the wait is for the dictionaries;
        // with them, it is for the search itself.
        m_candidateStatus->setText(m_workspace.words().words() ? tr("Finding candidates...")
                                                               : tr("Reading the dictionaries..."));
        m_stuckStatus->clear();
        return;
    }
    if (!candidates->refusal().empty()) {
        m_candidateStatus->setText(
            tr("No candidates: %1.").arg(QString::fromStdString(candidates->refusal())));
        m_stuckStatus->clear();
        return;
    }
    if (slot >= 0 && static_cast<std::size_t>(slot) < candidates->slotCount()) {
        const auto& s = m_document.slotList()[static_cast<std::size_t>(slot)];
        const std::size_t count = candidates->count(static_cast<std::size_t>(slot));
        const QString name = QString::fromStdString(s.name());
        m_candidateStatus->setText(count == 1 ? tr("%1: 1 candidate").arg(name)
                                              : tr("%1: %2 candidates").arg(name).arg(count));
    } else {
        m_candidateStatus->setText(tr("No slot here"));
    }
    const int stuck = static_cast<int>(candidates->emptySlots());
    // With three stuck slots, and 5D the first emptied, the label reads "3 slots without
    // candidates (5D ran out first)". With one, no name is added.
    QString stuckText = stuck == 0   ? tr("Every slot has candidates")
                        : stuck == 1 ? tr("1 slot without candidates")
                                     : tr("%1 slots without candidates").arg(stuck);
    if (const auto first = candidates->firstEmptied(); first && stuck > 1)
        stuckText =
            tr("%1 (%2 ran out first)")
                .arg(stuckText, QString::fromStdString(m_document.slotList()[*first].name()));
    // A repetition takes the place of the text built above, whatever the count of stuck slots.
    if (!candidates->repetition().empty())
        stuckText = QString::fromStdString(candidates->repetition());
    m_stuckStatus->setText(stuckText);
}

// Writes the word of that row into the current slot. Returns without a message when there is no
// slot, no word, or the length does not match.
void GridWindow::useCandidate(int row)
{
    const int slot = m_view->currentSlot();
    const QString word = m_candidates.word(row);
    if (slot < 0 || word.isEmpty())
        return;
    const auto& s = m_document.slotList()[static_cast<std::size_t>(slot)];
    // The list can be older than the grid while new candidates are being found. The equal length
    // also keeps every index into the word and the slot's squares within range below.
    if (word.size() != s.length())
        return;
    std::vector<SquareChange> changes;
    // Pairs each letter with its square: CAT in a slot of squares 4, 19 and 34 gives C at 4, A at
    // 19 and T at 34. All go to the document in one call.
    for (int p = 0; p < s.length(); ++p)
        changes.push_back({s.squares[static_cast<std::size_t>(p)], word[p].toLatin1()});
    if (!m_document.changeSquares(changes, tr("Entry %1").arg(word))) {
        statusBar()->showMessage(tr("The entry is locked: unlock it to change its letters."), 6000);
        return;
    }
    // The list now holds only the entry written: the work goes on in the grid.
    m_view->setFocus();
}

// The word goes to the workspace's list, not this window's. If that fails, the reason is shown and
// no message of success follows.
void GridWindow::banCandidate(int row)
{
    const QString word = m_candidates.word(row);
    if (word.isEmpty())
        return;
    if (!m_workspace.ban(word)) {
        QMessageBox::warning(this, tr("Ban Word"),
                             tr("Cannot ban %1: %2.").arg(word, m_workspace.bannedError()));
        return;
    }
    statusBar()->showMessage(tr("%1 is banned: Options > Banned Words lets it in again.").arg(word),
                             6000);
}

void GridWindow::fill()
{
    // An empty vector marks out no squares, where fillSelection passes one flag for each square of
    // the grid.
    startFill({});
}

void GridWindow::fillSelection()
{
    // One flag for each square, in the grid's own numbering: a 15 by 15 grid has 225, and a
    // selection of squares 0 to 2 sets the first three.
    std::vector<bool> squares(m_document.grid().squares.size(), false);
    for (const int q : m_view->selectedSquares())
        squares[static_cast<std::size_t>(q)] = true;
    startFill(std::move(squares));
}

// Starts a fill and returns; the outcome comes to fillEnded. A second call while one runs is
// ignored, and without dictionaries the user is told to wait.
void GridWindow::startFill(std::vector<bool> squares)
{
    if (m_fill->running())
        return;
    auto words = m_workspace.words().words();
    if (!words) {
        QMessageBox::information(this, tr("Fill"),
                                 tr("The dictionaries are still being read: try again in a "
                                    "moment."));
        return;
    }
    FillRequest request;
    request.grid = m_document.grid();
    // Kept so that fillEnded can tell whether the squares are still those the fill was asked for.
    m_fillGrid = request.grid;
    request.squares = std::move(squares);
    request.seed = m_workspace.settings().seed;
    request.timeout = m_workspace.settings().fillSeconds;
    m_fill->start(std::move(words), std::move(request));
}

void GridWindow::cancelFill()
{
    m_fill->cancel();
}

// Takes every outcome of a fill. The document is changed in one case alone, a fill found for
// squares that are still the same; the others just tell the user why nothing happened.
void GridWindow::fillEnded(const FillAnswer& answer)
{
    switch (answer.outcome) {
    case FillAnswer::Filled: {
        // The progress, modal, shows only after a moment: until then the grid
        // takes keys. A fill of the grid as it was would undo what they did,
        // and might break a rule of the grid as it is.
        if (m_document.grid().squares != m_fillGrid.squares) {
            statusBar()->showMessage(tr("The grid was changed while it was being filled: the "
                                        "fill was left out. Fill again to fill it as it is."),
                                     8000);
            break;
        }
        // Only the squares that differ are passed on. If the answer equals the grid, nothing is
        // left to change, and the user is told so instead of being told of a fill.
        std::vector<SquareChange> changes;
        for (std::size_t q = 0; q < answer.grid.squares.size(); ++q)
            if (answer.grid.squares[q] != m_document.grid().squares[q])
                changes.push_back({static_cast<int>(q), answer.grid.squares[q]});
        if (changes.empty()) {
            statusBar()->showMessage(tr("Nothing to fill: the squares chosen have no empty "
                                        "square."),
                                     6000);
            break;
        }
        m_document.changeSquares(changes, tr("Fill"));
        statusBar()->showMessage(tr("Filled: Undo takes the fill back."), 6000);
        break;
    }
    case FillAnswer::Cancelled:
        statusBar()->showMessage(tr("Fill cancelled: nothing was changed."), 6000);
        break;
    case FillAnswer::NoFill:
        QMessageBox::information(
            this, tr("Fill"),
            tr("No fill: %1. Nothing was changed.").arg(QString::fromStdString(answer.message)));
        break;
    case FillAnswer::TimedOut:
        QMessageBox::information(this, tr("Fill"),
                                 tr("No fill was found within %1 seconds. Nothing was changed.")
                                     .arg(m_workspace.settings().fillSeconds));
        break;
    case FillAnswer::Refused:
        QMessageBox::information(this, tr("Fill"),
                                 tr("The grid cannot be filled as it is: %1.")
                                     .arg(QString::fromStdString(answer.message)));
        break;
    }
    // Each case ends in a break, so the signal comes after every outcome, and after any message
    // box has been closed.
    emit fillFinished();
}

namespace {

// "the clues and the symmetry"
QString listed(const QStringList& parts)
{
    // One part is returned as it is, and no parts give an empty string; "and" needs at least two.
    if (parts.size() < 2)
        return parts.join(QString());
    // Commas join all but the last part: a, b and c give "a, b and c", and two parts give "a and
    // b".
    return QObject::tr("%1 and %2")
        .arg(parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")), parts.back());
}

// The words for a format inside "a %2 file" in the questions before saving: a dot and its
// extension, or "grid text" for the plain text one.
QString formatLabel(PuzzleFormat format)
{
    return format == PuzzleFormat::Text ? QObject::tr("grid text")
                                        : QLatin1Char('.') + PuzzleFiles::extension(format);
}

} // namespace

namespace {

enum class SaveAnswer
{
    SaveAs,
    Go,
    Cancel
};

// A question before a save: Save As (the default), `go` to save anyway, or
// Cancel.
SaveAnswer askBeforeSaving(QWidget* parent, const QString& text, const QString& go)
{
    QMessageBox box(QMessageBox::Warning, QObject::tr("Save"), text, QMessageBox::NoButton, parent);
    QPushButton* other = box.addButton(QObject::tr("Save &As..."), QMessageBox::AcceptRole);
    QPushButton* anyway = box.addButton(go, QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(other);
    box.exec();
    // Escape, or closing the box, matches neither of the two buttons added here and so counts as
    // Cancel: nothing is written without a clear choice.
    return box.clickedButton() == other    ? SaveAnswer::SaveAs
           : box.clickedButton() == anyway ? SaveAnswer::Go
                                           : SaveAnswer::Cancel;
}

} // namespace

// Returns true only when the grid was written, here or through saveAs; closeEvent relies on that
// to keep the window open otherwise. Up to two questions may come before the writing: one about a
// changed file, one about what the format cannot hold.
bool GridWindow::save()
{
    if (m_fileName.isEmpty())
        return saveAs();
    const QString name = QFileInfo(m_fileName).fileName();
    // Another window or program wrote the file since it was read here: a
    // save would silently undo its work.
    if (const QByteArray now = PuzzleFiles::fingerprint(m_fileName);
        !now.isEmpty() && now != m_fileFingerprint) {
        const SaveAnswer answer = askBeforeSaving(
            this,
            tr("%1 was changed on disk since this window read it, perhaps by another window "
               "or program. Saving here replaces those changes with this grid.")
                .arg(name),
            tr("&Replace"));
        // After Cancel this gives false without opening a dialog; after Save As the result is that
        // of saveAs.
        if (answer != SaveAnswer::Go)
            return answer == SaveAnswer::SaveAs && saveAs();
    }
    const QStringList lost = PuzzleFiles::losses(m_document.puzzle(), m_format);
    if (!lost.isEmpty()) {
        const SaveAnswer answer = askBeforeSaving(
            this,
            tr("%1 is a %2 file, which cannot hold %3: saved there, they would be lost.")
                .arg(name, formatLabel(m_format), listed(lost)),
            tr("Save &Without Them"));
        if (answer != SaveAnswer::Go)
            return answer == SaveAnswer::SaveAs && saveAs();
    }
    return writeTo(m_fileName, m_format);
}

// Asks for a name and writes there. The window moves to the new file only once it is written, so a
// cancelled dialog, a refused loss or a failed write leaves it with its old name and format.
bool GridWindow::saveAs()
{
    // A grid without a file is offered as Untitled in the documents folder, with the extension of
    // its present format; otherwise the present file is offered.
    const QString start =
        m_fileName.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                   QStringLiteral("/") + tr("Untitled") + QLatin1Char('.') +
                                   PuzzleFiles::extension(m_format)
                             : m_fileName;
    QString filter;
    QString name = QFileDialog::getSaveFileName(
        this, tr("Save Grid As"), start, PuzzleFiles::nameFilters().join(QStringLiteral(";;")),
        &filter);
    if (name.isEmpty())
        return false;
    // No extension: the one of the format chosen in the dialog, else ipuz.
    if (QFileInfo(name).suffix().isEmpty()) {
        // The filter chosen in the dialog tells the format by the "*." and extension it contains.
        // One that begins with "Crosswords" is passed over, which leaves ipuz.
        PuzzleFormat format = PuzzleFormat::Ipuz;
        for (const PuzzleFormat f :
             {PuzzleFormat::Ipuz, PuzzleFormat::Puz, PuzzleFormat::Xd, PuzzleFormat::Text})
            if (filter.contains(QStringLiteral("*.") + PuzzleFiles::extension(f)) &&
                !filter.startsWith(QLatin1String("Crosswords")))
                format = f;
        name += QLatin1Char('.') + PuzzleFiles::extension(format);
    }
    // Read from the finished name, so an extension the user typed counts for more than the filter
    // chosen in the dialog.
    const PuzzleFormat format = PuzzleFiles::formatOf(name);
    const QStringList lost = PuzzleFiles::losses(m_document.puzzle(), format);
    // Cancel is the default button here: pressing Enter without reading does not drop parts of the
    // puzzle.
    if (!lost.isEmpty() &&
        QMessageBox::warning(
            this, tr("Save Grid As"),
            tr("%1 is a %2 file, which cannot hold %3: saved there, they would "
               "be lost. Save it without them?")
                .arg(QFileInfo(name).fileName(), formatLabel(format), listed(lost)),
            QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Save)
        return false;
    if (!writeTo(name, format))
        return false;
    m_fileName = name;
    m_format = format;
    m_keeper->setOriginal(name);
    updateTitle();
    return true;
}

// Writes the puzzle and, only on success, takes the document as saved. On failure the old
// fingerprint and the unsaved state stay, so closing still asks.
bool GridWindow::writeTo(const QString& fileName, PuzzleFormat format)
{
    const gridfiles::Puzzle puzzle = m_document.puzzle();
    if (const auto error = PuzzleFiles::write(fileName, puzzle, format)) {
        QMessageBox::critical(this, tr("Save"),
                              tr("Cannot save %1: %2. The grid is still open, with its changes.")
                                  .arg(fileName, *error));
        return false;
    }
    // Worked out from the puzzle just written and not by reading the file back. If another program
    // writes the file right after, the next save sees the difference and asks.
    m_fileFingerprint = PuzzleFiles::fingerprint(puzzle, format);
    m_document.markSaved();
    statusBar()->showMessage(tr("Saved %1").arg(QFileInfo(fileName).fileName()), 4000);
    return true;
}

// Closes without a question, leaving the changes to the keeper. The copy is brought up to date
// first, and the flag must be set before close(), which runs closeEvent at once.
void GridWindow::closeKeepingChanges()
{
    m_keeper->keepNow();
    m_keeper->leaveForNextStart();
    m_closingUnasked = true;
    close();
}

void GridWindow::closeEvent(QCloseEvent* event)
{
    if (m_document.isModified() && !m_closingUnasked) {
        const QString name =
            m_fileName.isEmpty() ? tr("Untitled") : QFileInfo(m_fileName).fileName();
        const auto answer = QMessageBox::warning(
            this, ProgramTitle,
            tr("The grid %1 has changes that are not saved. Save them before closing?").arg(name),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        // A save that fails, or is cancelled in one of its own questions, keeps the window open
        // just as Cancel does, so the changes are not lost by the way.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !save())) {
            event->ignore();
            return;
        }
        // The user has given the changes up, so the copy kept against a crash is given up too.
        if (answer == QMessageBox::Discard)
            m_keeper->forget();
    }
    // Stopped only once closing is certain: a Cancel above leaves a running fill going.
    m_fill->cancel();
    event->accept();
}

// Made at the first use and then kept for the window's life, so the printer and page settings
// chosen for one print hold for the next and for the preview.
QPrinter& GridWindow::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

namespace {

// Gathers what the printed page needs from the document. Without a title the file's name serves,
// less its last extension: sunday.ipuz prints as "sunday", and my.grid.puz as "my.grid".
PrintedPuzzle printedPuzzle(const GridDocument& document, const QString& fileName)
{
    PrintedPuzzle printed;
    printed.title = document.title();
    if (printed.title.isEmpty())
        printed.title =
            fileName.isEmpty() ? QObject::tr("Untitled") : QFileInfo(fileName).completeBaseName();
    QStringList byline;
    if (!document.author().isEmpty())
        byline << QObject::tr("by %1").arg(document.author());
    if (!document.copyright().isEmpty())
        byline << document.copyright();
    printed.byline = byline.join(QStringLiteral(" · "));
    printed.grid = document.grid();
    printed.slotList = document.slotList();
    // Two passes over the slots put all across clues before the down ones, each group in the order
    // of the slot list.
    for (const bool across : {true, false})
        for (std::size_t i = 0; i < document.slotList().size(); ++i)
            if (document.slotList()[i].across == across)
                printed.clues.push_back({across, ClueModel::line(document, static_cast<int>(i))});
    return printed;
}

} // namespace

void GridWindow::print()
{
    QPrinter& device = printer();
    const PrintedPuzzle printed = printedPuzzle(m_document, m_fileName);
    // The job's name in the printer's queue, the PDF's title, and the name
    // the dialog offers for a PDF: the puzzle's, not "print.pdf".
    device.setDocName(printed.title);
    QPrintDialog dialog(&device, this);
    dialog.setWindowTitle(tr("Print Grid"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PuzzlePrinter(printed).print(device))
        QMessageBox::warning(this, tr("Print Grid"), tr("The printer could not be used."));
}

void GridWindow::printPreview()
{
    const PrintedPuzzle printed = printedPuzzle(m_document, m_fileName);
    printer().setDocName(printed.title);
    QPrintPreviewDialog dialog(&printer(), this);
    dialog.setWindowTitle(tr("Print Preview"));
    const PuzzlePrinter pages(printed);
    // The dialog asks for the pages again whenever its settings change, and each time the same
    // puzzle is painted. The reference to `pages` holds because exec returns only when the dialog
    // is closed.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&pages](QPrinter* device) { pages.print(*device); });
    dialog.exec();
}

// Copies the workspace's settings and changes the one value, so the others stay as they are. A
// fitted view is stored as 0 and a chosen size as its pixels; the constructor reads it back for
// the next window.
void GridWindow::keepSquareSize()
{
    GridSettings settings = m_workspace.settings();
    settings.squareSize = m_view->fitsSquares() ? 0 : m_view->squareSize();
    m_workspace.setSettings(settings);
}

// The text is written by hand and not drawn from the actions, so a key changed in buildLayout or
// in the view must be changed here as well.
void GridWindow::showKeys()
{
    QMessageBox::information(
        this, tr("Keys"),
        tr("<p>In the grid:</p><ul>"
           "<li>a letter fills the square and moves on</li>"
           "<li>Space turns between across and down</li>"
           "<li>Tab and Shift+Tab go to the next and the previous entry</li>"
           "<li>Backspace clears and moves back; Delete clears the selected squares</li>"
           "<li>. puts or takes away a block (a right click too), under the symmetry</li>"
           "<li>the arrows move; Shift with an arrow selects</li></ul>"
           "<p>Enter on a candidate writes it in; Ctrl+Tab leaves the grid.</p>"));
}
