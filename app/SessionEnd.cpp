#include "SessionEnd.h"

#include "MainWindow.h"

#include <QGuiApplication>
#include <QSessionManager>

void closeAtSessionEnd(MainWindow& window)
{
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager& manager) {
                         // Asked first, so that a "Write Error!" box may come
                         // up; the save runs whatever the answer.
                         const bool mayAsk = manager.allowsInteraction();
                         window.closeOnRequest();
                         if (mayAsk)
                             manager.release();
                     });
}
