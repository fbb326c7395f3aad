// A frame with a caption around a group of controls. Unlike a plain QGroupBox
// it never takes a key for itself: on desktops whose platform theme counts
// Enter among the keys that press a button (GNOME, XFCE), QGroupBox accepts
// Enter as a press of its check box even when it has none, and the key would
// then never reach the window, where it presses the default button.
#pragma once

#include <QGroupBox>

class CaptionFrame : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    bool event(QEvent* event) override;
};
