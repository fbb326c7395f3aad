// The real message and input boxes: QMessageBox and QInputDialog, modal over the
// active window.
#pragma once

#include "Dialogs.h"

class QtDialogs final : public Dialogs
{
public:
    int messageBox(const QString& text, const QString& title, int style) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText = QString()) override;
};
