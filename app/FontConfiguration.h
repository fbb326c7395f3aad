// Fontconfig reads its whole configuration (dozens of XML files) when a font is
// first asked for, which the window's first caption does; nothing else at
// start-up costs as much. Read on a thread of its own from the start of main(),
// it is done while QApplication connects to the display.
#pragma once

#include <future>

// Starts reading the configuration. Wait for the result before the first
// widget is made: Qt then finds it ready instead of reading it a second time.
std::future<void> readFontConfigurationAhead();
