// The search command behind Go: checks the search string against the selected
// mode's rules, asks the main and then the user dictionary for the matching
// words, fills Words_Found_List and reports the outcome.
#pragma once

#include <QObject>

#include <cstdint>
#include <string>

class DictEngine;
class Dialogs;
struct MainForm;

class SearchCommand : public QObject
{
    Q_OBJECT

public:
    // A search that yields more words than this fails as too many words.
    static constexpr int wordLimit = 400;

    SearchCommand(MainForm& form, DictEngine& engine, Dialogs& dialogs, QObject* parent = nullptr);

public slots:
    void run();

private:
    // Adds the matches of `dictionary` to the list; stops asking once `found`
    // has passed the limit, though every dictionary gets at least one call.
    void collect(std::uint8_t dictionary, int mode, const std::string& searchString, int& found);
    void report(int found, int mode);

    MainForm& form;
    DictEngine& engine;
    Dialogs& dialogs;
};
