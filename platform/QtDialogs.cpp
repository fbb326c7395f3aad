#include "QtDialogs.h"

#include "TitleBarWidth.h"

#include <QApplication>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A style number is the sum of a button set (low digit: 0 OK, 4 Yes/No, 5 Retry/
// Cancel) and an icon (16 stop, 48 exclamation, 64 information).
struct BoxLook
{
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

BoxLook lookOf(int style)
{
    BoxLook look{QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    switch (style & 0x0F) {
    case 4:
        look = {look.icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
        break;
    case 5:
        look = {look.icon, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry,
                QMessageBox::Cancel};
        break;
    default:
        break;
    }
    switch (style & 0xF0) {
    case 16:
        look.icon = QMessageBox::Critical;
        break;
    case 48:
        look.icon = QMessageBox::Warning;
        break;
    case 64:
        look.icon = QMessageBox::Information;
        break;
    default:
        break;
    }
    return look;
}

int answerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Dialogs::Yes;
    case QMessageBox::No:
        return Dialogs::No;
    case QMessageBox::Retry:
        return Dialogs::Retry;
    case QMessageBox::Cancel:
        return Dialogs::Cancel;
    default:
        return Dialogs::Ok;
    }
}

QString shownTitle(const QString& title)
{
    return title.isEmpty() ? Dialogs::applicationTitle() : title;
}

} // namespace

int QtDialogs::messageBox(const QString& text, const QString& title, int style)
{
    const BoxLook look = lookOf(style);
    QMessageBox box(look.icon, shownTitle(title), text, look.buttons, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("Message_Box"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(look.defaultButton);
    box.setEscapeButton(look.escapeButton);
    box.exec();
    // Escape and the close box count as the escape button.
    QAbstractButton* pressed = box.clickedButton();
    const QMessageBox::StandardButton button =
        pressed ? box.standardButton(pressed) : QMessageBox::NoButton;
    return answerOf(button == QMessageBox::NoButton ? look.escapeButton : button);
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("Input_Box"));
    box.setWindowTitle(shownTitle(title));
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(defaultText);
    // Wide enough for the whole title in the window manager's title bar: left to
    // its prompt, the box would cut its title short. The box takes its size
    // from its layout, so the text field sets the width.
    if (auto* field = box.findChild<QLineEdit*>()) {
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        field->setMinimumWidth(titleBarWidth(box.windowTitle(), box.font()) - margins.left() -
                               margins.right());
    }
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.textValue();
}
