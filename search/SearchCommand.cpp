#include "SearchCommand.h"

#include "CheckSearchString.h"
#include "Dialogs.h"
#include "DictEngine.h"
#include "MainForm.h"
#include "SearchMode.h"
#include "StatusLine.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int searchTab = 0;

// Keeps the window disabled, with the busy pointer, while a search runs.
class BusyWindow
{
public:
    explicit BusyWindow(QWidget* mainWindow) : window(mainWindow)
    {
        window->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyWindow()
    {
        QApplication::restoreOverrideCursor();
        window->setEnabled(true);
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    QWidget* window;
};

// Disabling the window took the focus away from `control`; gives it back once
// the control can take it. A list button that a failed search left switched off
// cannot: the search string, which the user is to change next, takes it.
void giveFocusBack(QWidget* control, QWidget* searchString)
{
    if (!control)
        return;
    QWidget* target = control->isEnabled() && control->isVisible() ? control : searchString;
    if (!target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
}

std::string search(DictEngine& engine, int mode, const std::string& searchString)
{
    switch (mode) {
    case CrosswordsMode:
        return engine.Dict_Search_Crosswords(searchString);
    case AnagramsMode:
        return engine.Dict_Search_Anagrams(searchString);
    default:
        return engine.Dict_Search_Inwords(searchString);
    }
}

const QString unsuccessfulTitle = QStringLiteral("Search Unsuccessful");

} // namespace

SearchCommand::SearchCommand(MainForm& form_, DictEngine& engine_, Dialogs& dialogs_,
                             QObject* parent)
    : QObject(parent), form(form_), engine(engine_), dialogs(dialogs_)
{
    connect(form.Go, &QPushButton::clicked, this, &SearchCommand::run);
}

void SearchCommand::run()
{
    // Enter presses Go on either tab; on the User Dictionary tab that is no search.
    if (form.SS_Tab->currentIndex() != searchTab)
        return;
    const QString capitals = form.Search_String->text().toUpper();
    if (capitals != form.Search_String->text())
        form.Search_String->setText(capitals);
    // Taken back from the box, so that what is searched is what is shown.
    QString searchString = form.Search_String->text();
    const int mode = selectedSearchMode(form);
    if (!Check_Search_String(searchString, mode, *form.Status_Bar, dialogs))
        return;

    const QPointer<QWidget> focus = QApplication::focusWidget();
    int found = 0;
    {
        const BusyWindow busy(form.Main);
        form.Status_Bar->setText(QStringLiteral("Search in progress..."));
        WFL_Set_Buttons(form, false);
        form.Delete_Words->setEnabled(false);
        form.Words_Found_List->clear();
        // The check let only capitals and ? through, so Latin-1 loses nothing.
        const std::string text = searchString.toLatin1().toStdString();
        collect(DictEngine::MainDictionary, mode, text, found);
        collect(DictEngine::UserDictionary, mode, text, found);
    }
    // Before a box of the report opens, so that closing the box returns there;
    // again after the report, which switches the list's buttons back on.
    giveFocusBack(focus, form.Search_String);
    report(found, mode);
    giveFocusBack(focus, form.Search_String);
}

void SearchCommand::collect(std::uint8_t dictionary, int mode, const std::string& searchString,
                            int& found)
{
    engine.Dict_Start(dictionary);
    do {
        const std::string word = search(engine, mode, searchString);
        if (word.empty())
            return;
        // Each word as delivered; the list sorts it in and keeps duplicates.
        form.Words_Found_List->addItem(
            QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
        ++found;
    } while (found <= wordLimit);
}

void SearchCommand::report(int found, int mode)
{
    if (found > wordLimit) {
        form.Words_Found_List->clear();
        WFL_Set_Buttons(form, false);
        const QString message = QStringLiteral("This search has found too many words!  Try "
                                               "another search string to narrow down the "
                                               "number of words.") +
                                searchModeTexts(mode).tooManyHint;
        form.Status_Bar->setText(
            QStringLiteral("Too many words found!  Try another search string"));
        dialogs.messageBox(message, unsuccessfulTitle, Dialogs::StopOk);
    } else if (found == 0) {
        const QString none = QStringLiteral("Sorry, no words found!");
        form.Status_Bar->setText(none);
        dialogs.messageBox(none, unsuccessfulTitle, Dialogs::InformationOk);
    } else {
        WFL_Set_Buttons(form, true);
        form.Status_Bar->setText(QStringLiteral("Search successful! ") + QLatin1Char(' ') +
                                 QString::number(found) + QStringLiteral(" word(s) found!"));
    }
}
