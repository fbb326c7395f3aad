// The program's icon, in every size drawn for it (data/icons).
#pragma once

#include <QIcon>

QIcon programIcon();
