#include "PuzzlePropertiesDialog.h"

#include "GridDocument.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

PuzzlePropertiesDialog::PuzzlePropertiesDialog(const GridDocument& document, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Puzzle Properties"));
    auto* form = new QFormLayout(this);
    m_title = new QLineEdit(document.title(), this);
    m_author = new QLineEdit(document.author(), this);
    m_copyright = new QLineEdit(document.copyright(), this);
    m_notes = new QPlainTextEdit(document.notes(), this);
    // Otherwise Tab would put a tab character into the notes instead of moving on to the buttons.
    m_notes->setTabChangesFocus(true);
    form->addRow(tr("&Title:"), m_title);
    form->addRow(tr("&Author:"), m_author);
    form->addRow(tr("&Copyright:"), m_copyright);
    form->addRow(tr("&Notes:"), m_notes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void PuzzlePropertiesDialog::applyTo(GridDocument& document) const
{
    // All four go in one call, changed or not, rather than as four separate edits.
    document.setInfo(m_title->text(), m_author->text(), m_copyright->text(),
                     m_notes->toPlainText());
}
