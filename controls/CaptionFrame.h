// A frame with a caption around a group of controls, and maybe a decorative
// picture of its own.
//
// Unlike a plain QGroupBox it never takes a key for itself: on desktops whose
// platform theme counts Enter among the keys that press a button (GNOME, XFCE),
// QGroupBox accepts Enter as a press of its check box even when it has none,
// and the key would then never reach the window, where it presses the default
// button.
//
// The picture is painted by the frame rather than shown by a child label, so
// that screen readers, which would announce a label, never see it: it only
// repeats what the caption says.
#pragma once

#include <QGroupBox>
#include <QIcon>
#include <QRect>

class CaptionFrame : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    // Paints the picture into `place`, in the frame's coordinates.
    void setPicture(const QIcon& picture, const QRect& place);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon decoration;
    QRect decorationPlace;
};
