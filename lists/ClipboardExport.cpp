#include "ClipboardExport.h"

#include "MainForm.h"
#include "SelectedEntries.h"
#include "StatusLine.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>

ClipboardExport::ClipboardExport(MainForm& form_, QObject* parent) : QObject(parent), form(form_)
{
    connect(form.WFL_To_Clipboard, &QPushButton::clicked, this, &ClipboardExport::copyWords);
}

void ClipboardExport::copyWords()
{
    const QListWidget& list = *form.Words_Found_List;
    const bool someSelected = hasSelectedEntries(list);
    // Every word ends with CR LF, the last one too, so that pasting it into a
    // text on any system gives one word per line.
    QString text;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* entry = list.item(row);
        if (!someSelected || entry->isSelected())
            text += entry->text() + QStringLiteral("\r\n");
    }
    // setText reports no failure: should the platform refuse the text, nothing
    // else has changed and the program goes on.
    QGuiApplication::clipboard()->setText(text);
    form.Status_Bar->setText(
        someSelected
            ? QStringLiteral("The selected word(s) have been copied into the system clipboard")
            : QStringLiteral("The words found list has been copied into the system clipboard"));
}
