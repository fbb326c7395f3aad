/*
 * Lists a set of words and lets the user remove them one at a time through a callback. The list is
 * filled once, in the constructor; a row then goes only when the callback reports success.
 */
#include "BannedWordsDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

BannedWordsDialog::BannedWordsDialog(const std::set<std::string>& words,
                                     std::function<bool(const QString&)> unban, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Banned Words"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&Words left out of candidates and fills:"), this);
    m_list = new QListWidget(this);
    m_list->setAccessibleName(tr("Banned words"));
    label->setBuddy(m_list);
    for (const std::string& word : words)
        m_list->addItem(QString::fromStdString(word));
    // An empty list has no row 0, so nothing becomes current and the button below starts disabled.
    m_list->setCurrentRow(0);
    layout->addWidget(label);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* allow = buttons->addButton(tr("&Allow Again"), QDialogButtonBox::ActionRole);
    allow->setEnabled(m_list->count() > 0);
    connect(allow, &QPushButton::clicked, this, [this, allow, unban] {
        QListWidgetItem* item = m_list->currentItem();
        // The callback runs first, so a failed save leaves the word listed. Deleting the item also
        // takes it out of the list, and count() below is already the new one.
        if (item && unban(item->text()))
            delete item;
        allow->setEnabled(m_list->count() > 0);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
