// Message and input boxes answered from a script. Each box is recorded with the
// status bar text at the moment it opened, so tests can check "status first,
// then the box".
#pragma once

#include "Dialogs.h"

#include <QList>

#include <QQueue>
#include <QString>
#include <functional>

class StatusLine;

class ScriptedDialogs : public Dialogs
{
public:
    struct Box
    {
        bool isInput = false;
        QString text; // message text, or the input box's prompt
        QString title;
        int style = 0;       // message boxes only
        QString defaultText; // input boxes only
        QString statusWhenOpened;
    };

    explicit ScriptedDialogs(StatusLine* status = nullptr) : statusLine(status) {}
    void setStatusLine(StatusLine* status) { statusLine = status; }

    // Answers for the next message boxes, in order. When none is queued a box
    // gets its harmless answer: OK, No for a question, Cancel for Retry/Cancel.
    void queueAnswer(int answer) { answers.enqueue(answer); }
    // Texts for the next input boxes, in order; an empty text is Cancel. When
    // none is queued an input box is cancelled.
    void queueInput(const QString& text) { inputs.enqueue(text); }

    int messageBox(const QString& text, const QString& title, int style) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText = QString()) override;

    QList<Box> boxes;
    // Called as each message box opens, to look at the world at that moment.
    std::function<void()> whenOpened;

private:
    QString currentStatus() const;

    StatusLine* statusLine;
    QQueue<int> answers;
    QQueue<QString> inputs;
};
