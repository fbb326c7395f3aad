/*
 * Drives a real main window for the tests: it opens the window on a scripted engine and scripted
 * boxes, turns calls into mouse and key events, and reads back lists, status bar and recorded
 * boxes. Both constructors end in open(), so the window exists before another method uses it.
 * Widgets are looked up by object name at each call. A missing widget or entry, a disabled button
 * or a failed start-up ends the whole test program through qFatal, not just one check.
 */
#include "ListWindow.h"

// Mouse input goes through the window system layer, so that a double-click
// arrives as a real one does: press, release, double-click, release.
#define QTEST_QPA_MOUSE_HANDLING

#include "Dialogs.h"
#include "StatusLine.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

namespace {

// Takes the first row whose text is exactly equal, case included, so of two equal entries only the
// upper one can be reached. qFatal does not return, which is why no value follows the loop.
QListWidgetItem* findEntry(QListWidget* list, const QString& text)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text)
            return list->item(row);
    }
    qFatal("no entry %s in %s", qPrintable(text), qPrintable(list->objectName()));
}

// The point is in viewport coordinates, so callers must send their events to viewport() and not to
// the list itself. Nothing is scrolled here: the entry has to be in view already.
QPoint centreOf(QListWidget* list, const QString& text)
{
    return list->visualItemRect(findEntry(list, text)).center();
}

} // namespace

ListWindow::ListWindow(const QStringList& mainWords, const QStringList& userWords,
                       const DictionaryLanguage* language)
{
    for (const QString& word : mainWords)
        engine.words[DictEngine::MainDictionary].push_back(word.toStdString());
    for (const QString& word : userWords)
        engine.words[DictEngine::UserDictionary].push_back(word.toStdString());
    // Set together with the words before open(), because start-up runs in there.
    engine.loadResult[DictEngine::UserDictionary] = userWords.isEmpty() ? 0 : 1;
    open(engine, language);
}

// Only the address of the other engine is passed on, so the caller must keep it alive as long as
// the window. engineUserWords() still reads the member `engine`, not this one.
ListWindow::ListWindow(DictEngine& otherEngine)
{
    open(otherEngine);
}

void ListWindow::open(DictEngine& engineToUse, const DictionaryLanguage* language)
{
    // The services hold addresses of members, so a test can still change the boxes or meanings
    // after the window has opened. Those members are declared before `window` and are therefore
    // destroyed after it.
    MainServices services{&engineToUse, &dialogs, &help};
    services.meanings = &meanings;
    services.language = language;
    window = std::make_unique<MainWindow>(services);
    // The status bar exists only once the window is built. It is handed over before start-up runs,
    // so that boxes opened during start-up are recorded with its text too.
    dialogs.setStatusLine(form().Status_Bar);
    if (!window->open())
        qFatal("start-up failed");
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the main window did not become active");
}

void ListWindow::close()
{
    window->close();
}

ListWindow::~ListWindow() = default;

QListWidget* ListWindow::list(const char* name)
{
    auto* found = window->findChild<QListWidget*>(QLatin1String(name));
    if (!found)
        qFatal("no list %s", name);
    return found;
}

QPushButton* ListWindow::button(const char* name)
{
    auto* found = window->findChild<QPushButton*>(QLatin1String(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

QString ListWindow::status()
{
    return form().Status_Bar->text();
}

// A list that lies on none of the tab pages leaves the current tab as it is.
void ListWindow::showTabOf(const char* listName)
{
    QTabWidget* tabs = form().SS_Tab;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->widget(tab)->isAncestorOf(list(listName)))
            tabs->setCurrentIndex(tab);
    }
}

void ListWindow::addThroughButton(const char* addButton, const QStringList& typed)
{
    for (const QString& text : typed) {
        // The text must be queued before the click, since the input box takes it while the click
        // is being handled. A click that opens no input box leaves it for the next one.
        dialogs.queueInput(text);
        click(addButton);
    }
}

void ListWindow::click(const char* buttonName)
{
    QPushButton* target = button(buttonName);
    // A disabled button would swallow the click silently, and the test would go on as if something
    // had happened.
    if (!target->isEnabled())
        qFatal("button %s is disabled", buttonName);
    QTest::mouseClick(target, Qt::LeftButton);
}

void ListWindow::clickEntry(const char* listName, const QString& text)
{
    QListWidget* target = list(listName);
    QTest::mouseClick(target->viewport(), Qt::LeftButton, {}, centreOf(target, text));
}

void ListWindow::spaceOnEntry(const char* listName, const QString& text)
{
    QListWidget* target = list(listName);
    target->setFocus();
    // NoUpdate moves the current entry without touching the selection, so that any change in it
    // comes from the space bar.
    target->setCurrentItem(findEntry(target, text), QItemSelectionModel::NoUpdate);
    QTest::keyClick(target, Qt::Key_Space);
}

void ListWindow::doubleClickEntry(const char* listName, const QString& text)
{
    QListWidget* target = list(listName);
    QTest::mouseDClick(target->viewport(), Qt::LeftButton, {}, centreOf(target, text));
}

// The entries must not reach down to the point used. In a viewport 200 wide and 100 high, bottom()
// is 99, so the double-click lands at x 99, y 97.
void ListWindow::doubleClickEmptySpace(const char* listName)
{
    QListWidget* target = list(listName);
    const QRect area = target->viewport()->rect();
    QTest::mouseDClick(target->viewport(), Qt::LeftButton, {},
                       QPoint(area.center().x(), area.bottom() - 2));
}

QStringList ListWindow::entries(const char* listName)
{
    QListWidget* target = list(listName);
    QStringList texts;
    for (int row = 0; row < target->count(); ++row)
        texts.append(target->item(row)->text());
    return texts;
}

// The result follows the rows, not the order in which entries were selected.
QStringList ListWindow::selected(const char* listName)
{
    QListWidget* target = list(listName);
    QStringList texts;
    for (int row = 0; row < target->count(); ++row) {
        if (target->item(row)->isSelected())
            texts.append(target->item(row)->text());
    }
    return texts;
}

QStringList ListWindow::engineUserWords() const
{
    QStringList words;
    for (const std::string& word : engine.words[DictEngine::UserDictionary])
        words.append(QString::fromStdString(word));
    // Sorting makes the result independent of the order in which the engine holds the words;
    // duplicates stay.
    std::sort(words.begin(), words.end());
    return words;
}

QList<ScriptedDialogs::Box> ListWindow::messageBoxes() const
{
    QList<ScriptedDialogs::Box> found;
    std::copy_if(dialogs.boxes.begin(), dialogs.boxes.end(), std::back_inserter(found),
                 [](const ScriptedDialogs::Box& box) { return !box.isInput; });
    return found;
}

QList<ScriptedDialogs::Box> ListWindow::inputBoxes() const
{
    QList<ScriptedDialogs::Box> found;
    std::copy_if(dialogs.boxes.begin(), dialogs.boxes.end(), std::back_inserter(found),
                 [](const ScriptedDialogs::Box& box) { return box.isInput; });
    return found;
}

// A failed check returns from this method only, and the calling test carries on. All message boxes
// recorded so far count, including those from start-up, so an earlier box makes the check fail.
void ListWindow::verifyRefusal(const QString& status, const QString& message)
{
    const auto boxes = messageBoxes();
    if (status.isEmpty()) {
        QVERIFY(boxes.isEmpty());
        return;
    }
    // The count comes first because boxes[0] needs an entry to exist.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(boxes[0].title, QStringLiteral("Problem With Entered Word"));
    QCOMPARE(boxes[0].style, int(Dialogs::StopOk));
    QCOMPARE(boxes[0].statusWhenOpened, status);
    // The text must still be there after the box has closed. `this->` is needed because the
    // parameter hides the method.
    QCOMPARE(this->status(), status);
}
