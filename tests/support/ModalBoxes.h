// For tests that open a real modal box: runs `act` on the box once it is open,
// from the box's own event loop. A fallback rejects the box after five seconds,
// so that a failing check inside `act` cannot leave the test waiting forever.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

inline void whenModalOpens(QObject* context, std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, context, [act] {
        QWidget* box = QApplication::activeModalWidget();
        QTimer::singleShot(5000, box, [box] {
            if (auto* dialog = qobject_cast<QDialog*>(box))
                dialog->done(QDialog::Rejected);
        });
        act(box);
    });
}
