// The folder the program keeps its files in: the dictionaries, the pictures, the
// help and the user dictionary "User.dic", all found there by bare file name.
// It is the current working directory: the one the program was started in, or,
// started from the installation, the user's own folder that the program makes
// current first (UserDataFolder.h).
#pragma once

#include <QString>

// The folder's canonical path (links resolved), the same however it was
// reached: what tells two running copies of the program apart.
QString dataFolderPath();
