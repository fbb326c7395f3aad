#include "SessionEnd.h"

#include "Dialogs.h"
#include "MainWindow.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QSessionManager>

#include <cstdio>

namespace {

// The shut-down's boxes while the session manager waits for the program. A box
// that only informs is not waited for: it stays up without holding the logout
// (until its OK or the end of the session) and its text goes to the session's
// log as well. A question is asked as always: its answer decides the words.
class SessionEndDialogs : public Dialogs
{
public:
    explicit SessionEndDialogs(Dialogs& dialogs) : own(dialogs) {}

    int messageBox(const QString& text, const QString& title, int style) override
    {
        if (style != InformationOk)
            return own.messageBox(text, title, style);
        std::fprintf(stderr, "lexorin: %s\n", qPrintable(text));
        auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
        box->setObjectName(QStringLiteral("Message_Box"));
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        return Ok;
    }
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override
    {
        return own.inputBox(prompt, title, defaultText);
    }

private:
    Dialogs& own;
};

} // namespace

void closeAtSessionEnd(MainWindow& window, Dialogs& dialogs)
{
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [&window, &dialogs](QSessionManager& manager) {
                         // Asked first, so that a "Write Error!" box may come
                         // up; the save runs whatever the answer.
                         const bool mayAsk = manager.allowsInteraction();
                         SessionEndDialogs boxes(dialogs);
                         window.closeOnRequest(boxes);
                         if (mayAsk)
                             manager.release();
                     });
}
