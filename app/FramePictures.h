// The decorative pictures of the main window's frames, drawn at build time by
// tools/lexorin-frame-pictures.cpp and compiled into the program.
#pragma once

#include <QIcon>

// The picture NAME ("search-string", "execute-search", "words-found",
// "user-dictionary", "info"), 32 x 32 logical pixels, sharp at scales up to 2.
QIcon framePicture(const QString& name);
