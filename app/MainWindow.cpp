#include "MainWindow.h"

#include "AboutBox.h"
#include "CaptionFrame.h"
#include "ClipboardExport.h"
#include "DictionaryLanguage.h"
#include "EntryMeanings.h"
#include "FramePictures.h"
#include "HelpViewer.h"
#include "ModeSelection.h"
#include "PicturePane.h"
#include "PrintWordsAction.h"
#include "ProgramIcon.h"
#include "RareEntryDimming.h"
#include "SearchCommand.h"
#include "ShutDown.h"
#include "StartUp.h"
#include "StatusLine.h"
#include "UserDictionaryEditor.h"
#include "WordMeanings.h"
#include "WordsFoundList.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The meanings of a language that has none.
class NoMeanings final : public WordMeanings
{
public:
    QString summary(const QString&) override { return {}; }
};

// Layout is given in twips; 15 twips make one logical pixel.
constexpr int twipsPerPixel = 15;

int px(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Frame rectangles are measured from the tab control's top-left corner, tab
// strip included; the page under the strip is placed by the tab widget itself.
const char* const tabRectProperty = "lexorinTabRect";

template <typename Widget> Widget* make(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QGroupBox* makeFrame(QWidget* page, const char* name, const QString& caption, const QRect& rect)
{
    auto* frame = make<CaptionFrame>(page, name, rect);
    frame->setTitle(caption);
    frame->setProperty(tabRectProperty, rect);
    return frame;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& rect, bool enabled)
{
    auto* button = make<QPushButton>(parent, name, rect);
    button->setText(caption);
    button->setEnabled(enabled);
    // Enter presses the focused button; elsewhere it presses Go.
    button->setAutoDefault(true);
    return button;
}

struct ButtonSpec
{
    QPushButton** control;
    const char* name;
    QString caption;
    bool enabled;
};

// The buttons beside a list stand in a column, 480 twips apart.
void makeButtonColumn(QWidget* frame, std::initializer_list<ButtonSpec> buttons)
{
    int top = 960;
    for (const ButtonSpec& button : buttons) {
        *button.control = makeButton(frame, button.name, button.caption,
                                     twipsRect(2520, top, 1335, 375), button.enabled);
        top += 480;
    }
}

// Enter or Return, without modifiers (the keypad's Enter included).
bool isEnterKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QListWidget* makeWordList(QWidget* parent, const char* name, const QString& accessibleName,
                          const QRect& rect)
{
    auto* list = make<QListWidget>(parent, name, rect);
    // Screen readers name the list after its frame.
    list->setAccessibleName(accessibleName);
    list->setSortingEnabled(true);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setUniformItemSizes(true);
    return list;
}

} // namespace

MainWindow::MainWindow(const MainServices& services_, QWidget* parent)
    : QMainWindow(parent), services(services_)
{
    setObjectName(QStringLiteral("Main"));
    const DictionaryLanguage& language = services.language ? *services.language : englishLanguage();
    // Windows of two languages side by side tell themselves apart in the task bar.
    setWindowTitle(language.isEnglish() ? QStringLiteral("Lexorin! 1.0")
                                        : QStringLiteral("Lexorin! 1.0 - ") + language.name);
    setWindowIcon(programIcon());
    controls.Main = this;

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client_Area"));
    setCentralWidget(client);

    controls.SS_Tab = make<QTabWidget>(client, "SS_Tab", twipsRect(120, 120, 6375, 5415));
    auto* searchPage = new QWidget;
    searchPage->setObjectName(QStringLiteral("Search_Tab"));
    auto* userPage = new QWidget;
    userPage->setObjectName(QStringLiteral("User_Dictionary_Tab"));
    controls.SS_Tab->addTab(searchPage, QStringLiteral("&Search"));
    controls.SS_Tab->addTab(userPage, QStringLiteral("&User Dictionary"));
    buildSearchTab(searchPage);
    buildUserDictionaryTab(userPage);
    decorate();
    searchPage->installEventFilter(this);
    userPage->installEventFilter(this);

    controls.Status_Bar = new StatusLine(this);
    controls.Status_Bar->setObjectName(QStringLiteral("Status_Bar"));
    controls.Status_Bar->setText(QStringLiteral("Welcome to Lexorin! - Hit F1 for help"));
    setStatusBar(controls.Status_Bar);

    setTabOrder();
    connectRules();
    connectHelpAndAbout();

    // Search
    new ModeSelection(controls, this);
    new SearchCommand(controls, *services.engine, *services.dialogs, this);

    // Word lists
    new WordsFoundList(controls, *services.dialogs, this);
    new ClipboardExport(controls, this);
    new UserDictionaryEditor(controls, *services.engine, *services.dialogs, this);
    new RareEntryDimming(controls.Words_Found_List, *services.engine);
    new RareEntryDimming(controls.UD_Words_List, *services.engine);
    // The meanings are English: another language's entries show none rather
    // than those of an English word spelled alike, but still how common they
    // are, where their dictionary says.
    setAccessibleDescription(language.dictionary);
    static NoMeanings noMeanings;
    if (services.meanings) {
        WordMeanings& meanings = language.hasMeanings ? *services.meanings : noMeanings;
        new EntryMeanings(controls.Words_Found_List, meanings, *services.engine);
        new EntryMeanings(controls.UD_Words_List, meanings, *services.engine);
    }

    // Printing, where the program has a printer (tests without one leave it out)
    if (services.printerDialog && services.printerSurface) {
        auto* printWords = new PrintWordsAction(
            controls, *services.dialogs, *services.printerDialog, *services.printerSurface, this);
        connect(controls.Print_Words, &QPushButton::clicked, printWords, &PrintWordsAction::run);
    }

    // Client area 6615 x 5910 twips, the status bar filling its bottom 270.
    client->setFixedSize(px(6615), px(5910) - px(270));
    controls.Status_Bar->setFixedHeight(px(270));
    setFixedSize(px(6615), px(5910));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowCloseButtonHint | Qt::WindowTitleHint) &
                   ~Qt::WindowMaximizeButtonHint);
}

void MainWindow::buildSearchTab(QWidget* page)
{
    MainForm& f = controls;

    f.Enter_Search_String_Frame =
        makeFrame(page, "Enter_Search_String_Frame", QStringLiteral("&Enter Search String:"),
                  twipsRect(120, 480, 2535, 735));
    f.Search_String = make<QLineEdit>(f.Enter_Search_String_Frame, "Search_String",
                                      twipsRect(720, 360, 1695, 285));
    f.Search_String->setMaxLength(32);

    f.Execute_Search_Frame =
        makeFrame(page, "Execute_Search_Frame", QStringLiteral("Execute Search:"),
                  twipsRect(2880, 360, 2055, 855));
    f.Go = makeButton(f.Execute_Search_Frame, "Go", QStringLiteral("&Go!"),
                      twipsRect(960, 360, 975, 375), false);

    f.Words_Found_Frame = makeFrame(page, "Words_Found_Frame", QStringLiteral("Word(s) Found:"),
                                    twipsRect(120, 1320, 3975, 3975));
    f.Words_Found_List =
        makeWordList(f.Words_Found_Frame, "Words_Found_List", QStringLiteral("Word(s) Found"),
                     twipsRect(120, 840, 2295, 2985));
    makeButtonColumn(
        f.Words_Found_Frame,
        {{&f.Add_Words, "Add_Words", QStringLiteral("&Add..."), true},
         {&f.Delete_Words, "Delete_Words", QStringLiteral("&Delete"), false},
         {&f.Clear_Words, "Clear_Words", QStringLiteral("Clear A&ll"), false},
         {&f.Print_Words, "Print_Words", QStringLiteral("&Print..."), false},
         {&f.Count_Words, "Count_Words", QStringLiteral("Coun&t"), false},
         {&f.WFL_To_Clipboard, "WFL_To_Clipboard", QStringLiteral("-> Clip&board"), false}});

    f.Search_Mode_Frame = makeFrame(page, "Search_Mode_Frame", QStringLiteral("Search Mode:"),
                                    twipsRect(4320, 1320, 1935, 2655));
    f.Search_Mode_Group = new QButtonGroup(this);
    f.Search_Mode_Group->setObjectName(QStringLiteral("Search_Mode"));
    const QString modeCaptions[3] = {QStringLiteral("&Crosswords"), QStringLiteral("A&nagrams"),
                                     QStringLiteral("&In-Words")};
    const char* const modeNames[3] = {"Search_Mode_0", "Search_Mode_1", "Search_Mode_2"};
    for (int i = 0; i < 3; ++i) {
        auto* option = make<QRadioButton>(f.Search_Mode_Frame, modeNames[i],
                                          twipsRect(120, 360 + 360 * i, 1695, 255));
        option->setText(modeCaptions[i]);
        f.Search_Mode_Group->addButton(option, i);
        f.Search_Mode[static_cast<std::size_t>(i)] = option;
    }
    f.Search_Mode[0]->setChecked(true);
    auto* exampleLabel =
        make<QLabel>(f.Search_Mode_Frame, "Example_Label", twipsRect(480, 1440, 975, 255));
    exampleLabel->setText(QStringLiteral("Example:"));
    exampleLabel->setAlignment(Qt::AlignCenter);
    f.Search_Example =
        make<PicturePane>(f.Search_Mode_Frame, "Search_Example", twipsRect(240, 1800, 1455, 735));
    f.Search_Example->setEnabled(false);
    f.Search_Example->setAccessibleName(QStringLiteral("Example"));

    f.Info_Frame =
        makeFrame(page, "Info_Frame", QStringLiteral("Info:"), twipsRect(4320, 4080, 1935, 1215));
    f.Help = makeButton(f.Info_Frame, "Help", QStringLiteral("Help"),
                        twipsRect(720, 240, 1095, 375), true);
    f.About = makeButton(f.Info_Frame, "About", QStringLiteral("Ab&out"),
                         twipsRect(720, 720, 1095, 375), true);
}

void MainWindow::buildUserDictionaryTab(QWidget* page)
{
    MainForm& f = controls;

    f.Words_In_User_Dictionary_Frame =
        makeFrame(page, "Words_In_User_Dictionary_Frame",
                  QStringLiteral("Word(s) In User Dictionary:"), twipsRect(120, 480, 3975, 4815));
    QWidget* frame = f.Words_In_User_Dictionary_Frame;
    f.UD_Words_List =
        makeWordList(frame, "UD_Words_List", QStringLiteral("Word(s) In User Dictionary"),
                     twipsRect(120, 840, 2295, 3765));
    makeButtonColumn(frame,
                     {{&f.UD_Add_Word, "UD_Add_Word", QStringLiteral("&Add..."), true},
                      {&f.UD_Delete_Words, "UD_Delete_Words", QStringLiteral("&Delete"), false},
                      {&f.UD_Clear_Words, "UD_Clear_Words", QStringLiteral("Clear A&ll..."), false},
                      {&f.UD_Count_Words, "UD_Count_Words", QStringLiteral("Coun&t"), false}});
    // The hidden tab's frame starts disabled, so its controls take no input.
    frame->setEnabled(false);
}

void MainWindow::decorate()
{
    MainForm& f = controls;
    // Frame captions sit on the frame's top line, so that the controls placed
    // below them stay clear of it. The lists' borders come from the style sheet
    // too: on displays scaled by a fraction (125 %) the style's own list frame
    // fell just outside the list, and its bottom line was cut off.
    f.SS_Tab->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 8px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 7px; padding: 0px 3px; }"
        "QListWidget { border: 1px solid palette(mid); }"));
    f.SS_Tab->setTabIcon(0, programIcon());

    // The frames' pictures, 32 x 32 logical pixels (every frame is a CaptionFrame,
    // made by makeFrame).
    const auto addPicture = [](QGroupBox* frame, const char* name, int top) {
        static_cast<CaptionFrame*>(frame)->setPicture(framePicture(QString::fromLatin1(name)),
                                                      twipsRect(120, top, 480, 480));
    };
    addPicture(f.Enter_Search_String_Frame, "search-string", 225);
    addPicture(f.Execute_Search_Frame, "execute-search", 300);
    addPicture(f.Info_Frame, "info", 360);
    addPicture(f.Words_Found_Frame, "words-found", 280);
    addPicture(f.Words_In_User_Dictionary_Frame, "user-dictionary", 280);
}

void MainWindow::setTabOrder()
{
    const MainForm& f = controls;
    QWidget* const order[] = {f.SS_Tab,           f.Search_String,  f.Go,
                              f.Words_Found_List, f.Add_Words,      f.Delete_Words,
                              f.Clear_Words,      f.Print_Words,    f.Count_Words,
                              f.WFL_To_Clipboard, f.Search_Mode[0], f.Search_Mode[1],
                              f.Search_Mode[2],   f.Help,           f.About,
                              f.UD_Words_List,    f.UD_Add_Word,    f.UD_Delete_Words,
                              f.UD_Clear_Words,   f.UD_Count_Words};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::connectRules()
{
    MainForm& f = controls;
    connect(f.SS_Tab, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = activeTab;
        activeTab = index;
        switchFrames(previous);
    });
    connect(f.Search_String, &QLineEdit::textChanged, this, [&f](const QString& text) {
        if (!text.isEmpty() && !f.Go->isEnabled())
            f.Go->setEnabled(true);
        else if (text.isEmpty() && f.Go->isEnabled())
            f.Go->setEnabled(false);
    });
    f.Search_String->installEventFilter(this);
    // Where the platform theme lets Enter press a button (GNOME, XFCE), it
    // would select a focused mode instead of searching; it presses Go there
    // as on every other desktop. Push buttons keep taking Enter themselves.
    for (QRadioButton* mode : f.Search_Mode)
        mode->installEventFilter(this);
    const auto followSelection = [](QListWidget* list, QPushButton* deleteButton) {
        connect(list, &QListWidget::itemSelectionChanged, deleteButton, [list, deleteButton] {
            deleteButton->setEnabled(!list->selectedItems().isEmpty());
        });
    };
    followSelection(f.Words_Found_List, f.Delete_Words);
    followSelection(f.UD_Words_List, f.UD_Delete_Words);
}

void MainWindow::connectHelpAndAbout()
{
    connect(controls.Help, &QPushButton::clicked, this, [this] {
        if (services.help)
            services.help->showContext(0);
    });
    // F1 anywhere in the window opens the help file at its contents.
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    helpKey->setObjectName(QStringLiteral("Help_Key"));
    helpKey->setContext(Qt::WindowShortcut);
    connect(helpKey, &QShortcut::activated, this, [this] {
        if (services.help)
            services.help->showContents();
    });
    connect(controls.About, &QPushButton::clicked, this, [this] {
        AboutBox box(this, services.language ? *services.language : englishLanguage());
        box.exec();
    });
}

bool MainWindow::open()
{
    if (!services.engine)
        return false;
    return open(readDictionaries(*services.engine));
}

bool MainWindow::open(DictionariesRead dictionaries)
{
    if (!services.engine || !services.dialogs)
        return false;
    if (!startUp(controls, *services.engine, *services.dialogs, dictionaries))
        return false;
    opened = true;
    show();
    activateWindow();
    controls.Search_String->setFocus(Qt::OtherFocusReason);
    return true;
}

void MainWindow::bringToFront()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = this;
    front->raise();
    front->activateWindow();
}

void MainWindow::closeOnRequest(Dialogs& dialogs)
{
    shutDownDialogs = &dialogs;
    closeOnRequest();
    shutDownDialogs = nullptr;
}

void MainWindow::closeOnRequest()
{
    if (!opened)
        return;
    // Each box's caller sees a cancel once the box's own event loop returns.
    // Nested boxes are answered from the top; a box that stays up despite its
    // answer cannot keep the loop going.
    for (int answered = 0; answered < 16; ++answered) {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            break;
        auto* messageBox = qobject_cast<QMessageBox*>(box);
        if (messageBox && messageBox->escapeButton())
            messageBox->escapeButton()->click();
        else if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->reject();
        else
            box->close();
    }
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (opened) {
        opened = false;
        shutDown(controls, *services.engine,
                 shutDownDialogs ? *shutDownDialogs : *services.dialogs);
    }
    event->accept();
}

void MainWindow::switchFrames(int previousTab)
{
    MainForm& f = controls;
    const bool leftSearchTab = previousTab == 0;
    for (QGroupBox* frame : {f.Enter_Search_String_Frame, f.Execute_Search_Frame,
                             f.Words_Found_Frame, f.Search_Mode_Frame, f.Info_Frame})
        frame->setEnabled(!leftSearchTab);
    f.Words_In_User_Dictionary_Frame->setEnabled(leftSearchTab);
    // The focus may have been left on the page itself while its frames were
    // still off; the tab strip takes it then, as after a click on a tab.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this && focus->focusPolicy() == Qt::NoFocus)
        f.SS_Tab->tabBar()->setFocus(Qt::TabFocusReason);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Go is the window's default button: an Enter that no control took presses it.
    if (isEnterKey(*event)) {
        if (controls.Go->isEnabled())
            controls.Go->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::event(QEvent* event)
{
    // A status tip would hide the status bar's sentence while the pointer
    // rests on a control or a menu entry; the program's sentence stays.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QRadioButton*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnterKey(*key)) {
            keyPressEvent(key);
            return true;
        }
    }
    if (watched == controls.Search_String && event->type() == QEvent::FocusOut) {
        // Capitals when the focus moves to another control, not while typing and
        // not when another window merely takes the activation.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            controls.Search_String->setText(controls.Search_String->text().toUpper());
    } else if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        if (auto* page = qobject_cast<QWidget*>(watched))
            placeFramesOn(page);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::placeFramesOn(QWidget* page)
{
    const QPoint origin = page->mapTo(controls.SS_Tab, QPoint(0, 0));
    for (auto* frame : page->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        QRect rect = frame->property(tabRectProperty).toRect().translated(-origin);
        // A frame that would reach into the tab strip starts just below it.
        if (rect.top() < 0)
            rect.moveTop(0);
        frame->setGeometry(rect);
    }
}
