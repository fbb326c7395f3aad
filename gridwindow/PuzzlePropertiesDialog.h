// File > Puzzle Properties: the title, author, copyright and notes a
// puzzle's file carries.
#pragma once

#include <QDialog>

class GridDocument;
class QLineEdit;
class QPlainTextEdit;

class PuzzlePropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    PuzzlePropertiesDialog(const GridDocument& document, QWidget* parent = nullptr);

    // One undo step, when anything changed.
    void applyTo(GridDocument& document) const;

private:
    QLineEdit* m_title;
    QLineEdit* m_author;
    QLineEdit* m_copyright;
    QPlainTextEdit* m_notes;
};
