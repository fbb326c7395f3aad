// Options > Banned Words: the words left out of candidates and fills, and a
// way to let one back in.
#pragma once

#include <QDialog>

#include <functional>
#include <set>
#include <string>

class QListWidget;

class BannedWordsDialog : public QDialog
{
    Q_OBJECT

public:
    // `unban` lets a word back in; false when that could not be saved.
    BannedWordsDialog(const std::set<std::string>& words, std::function<bool(const QString&)> unban,
                      QWidget* parent = nullptr);

private:
    QListWidget* m_list;
};
