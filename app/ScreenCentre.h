// Places a top-level window in the middle of its screen.
#pragma once

class QWidget;

void centreOnScreen(QWidget& window);
