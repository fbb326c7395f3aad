/*
 * Two spin boxes, both starting at 15, ask for the size of a grid. gridWidth() and gridHeight()
 * read the boxes as they stand, whether the dialog was accepted or not.
 */
#include "NewGridDialog.h"

#include "grid/Grid.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

NewGridDialog::NewGridDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("New Grid"));
    auto* form = new QFormLayout(this);
    // One lambda makes both boxes, so that width and height share their range; the box itself
    // holds typed numbers to it.
    const auto side = [this] {
        auto* box = new QSpinBox(this);
        box->setRange(3, lexorin32::MaxGridSide);
        box->setValue(15);
        box->setSuffix(tr(" squares"));
        return box;
    };
    m_width = side();
    m_height = side();
    m_width->setAccessibleName(tr("Width"));
    m_height->setAccessibleName(tr("Height"));
    form->addRow(tr("&Width:"), m_width);
    form->addRow(tr("&Height:"), m_height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // With the 15 selected, the first digit typed replaces it.
    m_width->setFocus();
    m_width->selectAll();
}

int NewGridDialog::gridWidth() const
{
    return m_width->value();
}

int NewGridDialog::gridHeight() const
{
    return m_height->value();
}
