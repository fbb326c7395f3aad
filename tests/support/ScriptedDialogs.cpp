/*
 * Answers boxes at once without showing them: each is recorded with the current status bar text,
 * then answered from its queue or, if that is empty, with a default.
 */
#include "ScriptedDialogs.h"

#include "StatusLine.h"

int ScriptedDialogs::messageBox(const QString& text, const QString& title, int style)
{
    boxes.append({false, text, title.isEmpty() ? applicationTitle() : title, style, QString(),
                  currentStatus()});
    // Runs before the queue is read, so the callback can still queue the answer to this very box.
    if (whenOpened)
        whenOpened();
    if (!answers.isEmpty())
        return answers.dequeue();
    switch (style) {
    case ExclamationYesNo:
        return No;
    case ExclamationRetryCancel:
        return Cancel;
    default:
        return Ok;
    }
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText)
{
    boxes.append({true, prompt, title.isEmpty() ? applicationTitle() : title, 0, defaultText,
                  currentStatus()});
    return inputs.isEmpty() ? QString() : inputs.dequeue();
}

QString ScriptedDialogs::currentStatus() const
{
    return statusLine ? statusLine->text() : QString();
}
